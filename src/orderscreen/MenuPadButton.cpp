/*
 * Draws a menu pad key from a PadButton state instead of Qt's own button look. showState copies
 * the state into fields, splits the caption into its non-empty lines, keeps the price for item
 * keys and schedules a repaint. paintEvent uses only those fields plus the button's enabled and
 * pressed state. It draws the background, the pressed shade, the border and selection bar, the
 * price, the caption shrunk to fit and, last, a stopped badge. The caption, Hint and Tag also go
 * onto the widget itself for other code to read.
 */
#include "orderscreen/MenuPadButton.h"

#include <QCoreApplication>

#include "core/TextFormat.h"
#include "order/MenuPad.h"
#include "order/PadColours.h"

#include <QPainter>
#include <QPainterPath>

MenuPadButton::MenuPadButton(Kind kind, const QString &objectName, QWidget *parent)
    : QPushButton(parent), m_kind(kind)
{
    setObjectName(objectName);
    setFocusPolicy(Qt::NoFocus);
    setAutoDefault(false);
    setFlat(true);
    // With a flat, translucent background, areas the paint leaves unfilled, such as the
    // transparent fill in over-shape mode, show the widget behind.
    setAttribute(Qt::WA_TranslucentBackground);
}

void MenuPadButton::showState(const PadButton &state, bool overShape, int pointSize)
{
    setText(state.caption);
    setProperty("Hint", state.hint);
    setProperty("Tag", state.tag);
    setEnabled(state.enabled);
    m_overShape = overShape;
    m_down = state.down;
    m_function = state.isFunction;
    m_stopped = state.stopped;
    m_fontColor = PadColours::toQColor(state.fontColor);
    // Captions are never drawn below MinimumPointSize, so that they stay
    // readable at arm's length; larger sizes are honoured.
    m_pointSize = qMax(pointSize, MinimumPointSize);
    // Cleared before refilling, so a key that turns from item to group or to an empty slot drops
    // its previous lines and price.
    m_price.clear();
    m_lines.clear();

    // Item captions draw the name's caption lines and the price underneath,
    // group captions their own lines; empty lines only pad the caption.
    const QString lineSource = m_kind == Kind::Item && !state.isFunction && !state.hint.isEmpty()
                                   ? GetMeneName(state.name)
                                   : state.caption;
    // Captions use carriage returns as line breaks and whitespace-only lines are dropped: Tea, CR,
    // CR, Hot gives two lines. An empty result makes a non-function key draw as empty.
    for (const QString &line : lineSource.split(QLatin1Char('\r'))) {
        if (!line.trimmed().isEmpty())
            m_lines << line;
    }
    // The price is kept only for a real item key, one that is not a function and has a non-empty
    // hint, which is the same test that chose the name lines above.
    if (m_kind == Kind::Item && !state.isFunction && !state.hint.isEmpty())
        m_price = state.priceText;
    update();
}

void MenuPadButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Inset from the widget edge to leave room for the border stroke, which is centred on the
    // path.
    const QRectF box = QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5);
    const bool empty = m_lines.isEmpty() && !m_function;
    const bool pressed = isDown();
    // A button that cannot be touched (MenuLock) shows faded as a whole.
    if (!isEnabled())
        painter.setOpacity(0.4);

    // Background.
    QColor fill;
    QColor border;
    QColor text = m_fontColor;
    // The first matching case wins: a function key overrides over-shape mode, which overrides the
    // empty and selected looks.
    if (m_function) {
        fill = PadColours::functionFill();
        border = fill.darker(120);
        text = Qt::white;
    } else if (m_overShape) {
        fill = Qt::transparent; // the rectangle behind shows the colour
        border = QColor(0, 0, 0, 40);
    } else if (empty) {
        fill = PadColours::emptyFill();
        border = PadColours::emptyFill();
    } else if (m_kind == Kind::Group && m_down) {
        fill = PadColours::selectedGroupFill();
        border = PadColours::accent();
    } else {
        fill = Qt::white;
        border = PadColours::cardBorder();
    }
    QPainterPath path;
    path.addRoundedRect(box, 8, 8);
    painter.fillPath(path, fill);
    // A translucent black layer over the fill darkens any background, the transparent one
    // included, while the key is held down.
    if (pressed)
        painter.fillPath(path, QColor(0, 0, 0, 50));

    const bool selected = m_kind == Kind::Group && m_down;
    // A selected group gets a 3.5 pixel pen, dark over coloured shapes and the accent colour
    // otherwise; every other key uses a 1 pixel pen in its border colour.
    painter.setPen(QPen(selected ? (m_overShape ? QColor(15, 23, 42) : PadColours::accent()) : border,
                        selected ? 3.5 : 1.0));
    painter.drawPath(path);
    if (selected && !m_overShape) {
        // A bar along the bottom marks the group whose items are shown.
        painter.fillRect(QRectF(box.left() + 10, box.bottom() - 6, box.width() - 20, 4), PadColours::accent());
    }

    // Caption: the name lines word-wrapped into the space above the price,
    // the font shrinking (not below 8 points) until they fit.
    const QRect inner = rect().adjusted(6, 5, -6, -5);
    QFont font = this->font();
    font.setBold(true);
    QRect nameArea = inner;
    // The price is laid out first so that the name area can end 2 pixels above it; the price font
    // is one point larger than the caption's starting size.
    if (m_kind == Kind::Item && !m_price.isEmpty()) {
        QFont priceFont = font;
        priceFont.setPointSize(m_pointSize + 1);
        const int priceHeight = QFontMetrics(priceFont).height();
        const QRect priceRect(inner.left(), inner.bottom() - priceHeight, inner.width(), priceHeight + 1);
        nameArea.setBottom(priceRect.top() - 2);
        painter.setFont(priceFont);
        painter.setPen(m_overShape ? text : PadColours::priceText());
        painter.drawText(priceRect, Qt::AlignHCenter | Qt::AlignVCenter, m_price);
    }
    if (!m_lines.isEmpty()) {
        const QString caption = m_lines.join(QLatin1Char('\n'));
        const int flags = Qt::AlignCenter | Qt::TextWordWrap;
        int size = m_pointSize;
        font.setPointSize(size);
        auto overflows = [&] {
            const QRect needed = QFontMetrics(font).boundingRect(nameArea, flags, caption);
            return needed.height() > nameArea.height() || needed.width() > nameArea.width();
        };
        // Shrinks one point at a time from m_pointSize while the wrapped caption is taller or
        // wider than its area, stopping at 8 even if it still overflows. Example: starting at 12,
        // a long name that first fits at 10 is drawn at 10.
        while (size > 8 && overflows())
            font.setPointSize(--size);
        painter.setFont(font);
        painter.setPen(text);
        painter.drawText(nameArea, flags, caption);
    }

    if (m_stopped) {
        // Opacity is reset so the badge stays fully visible even on a disabled, faded key.
        painter.setOpacity(1.0);
        QFont tagFont = this->font();
        tagFont.setPointSize(8);
        tagFont.setBold(true);
        painter.setFont(tagFont);
        const QString tag = QCoreApplication::translate("MenuPadButton", "NGƯNG");
        const int w = QFontMetrics(tagFont).horizontalAdvance(tag) + 10;
        // Anchored 3 pixels inside the top-right corner and as wide as the text plus 10 pixels of
        // padding.
        const QRectF badge(box.right() - w - 3, box.top() + 3, w, 17);
        QPainterPath badgePath;
        badgePath.addRoundedRect(badge, 4, 4);
        painter.fillPath(badgePath, PadColours::stoppedFill());
        painter.setPen(Qt::white);
        painter.drawText(badge, Qt::AlignCenter, tag);
    }
}
