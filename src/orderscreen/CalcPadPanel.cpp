/*
 * Lays out the calc pad with fixed pixel geometry. The keys form a 4-by-4 grid on the left. A side
 * column starting at x 270 holds the totals, the read-only entry field and the message line. Every
 * key forwards its meaning to the session's OrderLines through SpeedButton1Click. The entry field
 * and the message line are only written by the order's calcChanged and messageChanged signals. A
 * release on the message line is caught by the event filter.
 */
#include "orderscreen/CalcPadPanel.h"

#include "order/OrderLines.h"
#include "orderscreen/ScreenActions.h"
#include "session/OrderSession.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

constexpr int Gap = 6;
constexpr int DigitWidth = 56;
// The fourth column (C, BACK, x10.000) is wider for its captions.
constexpr int OpWidth = CalcPadPanel::KeypadWidth - 3 * (DigitWidth + Gap);

QRect keyCell(int row, int column)
{
    const int x = column * (DigitWidth + Gap);
    const int width = column < 3 ? DigitWidth : OpWidth;
    // For example, row 2 column 3 gives x 186, y 104, width 76 and height 46.
    return QRect(x, row * (CalcPadPanel::KeyHeight + Gap), width, CalcPadPanel::KeyHeight);
}

} // namespace

CalcPadPanel::CalcPadPanel(Terminal &terminal, OrderSession &session, int width, QWidget *parent)
    : QWidget(parent), m_terminal(terminal)
{
    setObjectName(QStringLiteral("pCalc"));
    setFixedSize(width, Height);
    OrderLines &order = session.order();

    m_message = new QLabel(this);
    m_message->setObjectName(QStringLiteral("lMsg"));
    // sideX is 262 + 6 + 2 = 270.
    const int sideX = KeypadWidth + Gap + 2;
    const int sideWidth = width - sideX;
    // messageY is 78 + 6 + 44 + 6 = 134, so the message gets the last 202 - 134 = 68 pixels.
    const int messageY = TotalsHeight + Gap + EntryHeight + Gap;
    m_message->setGeometry(sideX, messageY, sideWidth, Height - messageY);
    m_message->setWordWrap(true);
    m_message->setText(order.lMsg());
    m_message->installEventFilter(this);
    connect(&order, &OrderLines::messageChanged, m_message, &QLabel::setText);

    auto *entry = new QLineEdit(this);
    entry->setObjectName(QStringLiteral("edCalc"));
    entry->setGeometry(sideX, TotalsHeight + Gap, sideWidth, EntryHeight);
    entry->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The field is read-only and never takes focus, so its text comes only from the order.
    entry->setReadOnly(true);
    entry->setFocusPolicy(Qt::NoFocus);
    entry->setPlaceholderText(QStringLiteral("0"));
    entry->setText(order.edCalc().text());
    connect(&order, &OrderLines::calcChanged, entry, &QLineEdit::setText);

    buildKeys(session);
}

void CalcPadPanel::buildKeys(OrderSession &session)
{
    // The "key" property is the key's meaning for the order's pad logic.
    struct Key
    {
        int number;
        const char *caption;
        const char *key;
        int row, column, rowSpan, columnSpan;
    };
    const Key keys[] = {
        {7, "7", "7", 0, 0, 1, 1},         {8, "8", "8", 0, 1, 1, 1},
        {9, "9", "9", 0, 2, 1, 1},         {11, "C", "CLEAR", 0, 3, 1, 1},
        {4, "4", "4", 1, 0, 1, 1},         {5, "5", "5", 1, 1, 1, 1},
        {6, "6", "6", 1, 2, 1, 1},         {12, "⌫", "BACK", 1, 3, 1, 1},
        {1, "1", "1", 2, 0, 1, 1},         {2, "2", "2", 2, 1, 1, 1},
        {3, "3", "3", 2, 2, 1, 1},         {17, "×10.000", "10000", 2, 3, 2, 1},
        {10, "0", "0", 3, 0, 1, 3},
    };
    OrderLines &order = session.order();
    for (const Key &k : keys) {
        // Only single-character meanings are digits; CLEAR, BACK and 10000 get "keyOp".
        const bool digit = QByteArray(k.key).size() == 1;
        QPushButton *button = actionButton(m_terminal, QStringLiteral("SpeedButton%1").arg(k.number),
                                           QString::fromUtf8(k.caption), digit ? "key" : "keyOp", this);
        const QString meaning = QString::fromLatin1(k.key);
        button->setProperty("key", meaning);
        const QRect first = keyCell(k.row, k.column);
        const QRect last = keyCell(k.row + k.rowSpan - 1, k.column + k.columnSpan - 1);
        // Spanning keys unite their first and last cells. ×10.000 covers rows 2 and 3, for a
        // height of 98. 0 covers columns 0 to 2, for a width of 180.
        button->setGeometry(first.united(last));
        // The order is captured by reference, so the session's order must outlive these buttons.
        connect(button, &QPushButton::clicked, this, [&order, meaning] { order.SpeedButton1Click(meaning); });
    }
}

void CalcPadPanel::setTotals(QWidget *totals)
{
    totals->setParent(this);
    const int sideX = KeypadWidth + Gap + 2;
    // The totals take the top of the side column across the panel's remaining width.
    totals->setGeometry(sideX, 0, width() - sideX, TotalsHeight);
    totals->show();
}

bool CalcPadPanel::eventFilter(QObject *watched, QEvent *event)
{
    // The touch is reported first, then the "lMsg" action runs. Returning true stops the label
    // from handling the release.
    if (watched == m_message && event->type() == QEvent::MouseButtonRelease) {
        emit messageTouched();
        runScreenAction(m_terminal, QStringLiteral("lMsg"));
        return true;
    }
    return QWidget::eventFilter(watched, event);
}
