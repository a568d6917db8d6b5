/*
 * Builds the barcode bar as a frame holding a code label and three keys, and forwards each key's
 * click as one of the frame's own signals. Apart from the active flag and its colour the frame
 * holds no logic: the code text is set and read from outside through setText and text. A
 * left-button touch anywhere on the frame, including on the label, comes out as touched().
 */
#include "orderscreen/TfrmBarKey.h"

#include <QCoreApplication>

#include <QColor>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

namespace {

// A Windows colour value (red in the low byte) as a colour.
QColor windowsColour(int value)
{
    // For example 0x0000FF gives red (255, 0, 0), and 0xFF0000 gives blue (0, 0, 255).
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

} // namespace

TfrmBarKey::TfrmBarKey(QWidget *parent)
    : QFrame(parent)
{
    setObjectName(QStringLiteral("TfrmBarKey"));
    m_code = new QLabel(this);
    m_code->setObjectName(QStringLiteral("edBarCode"));
    // The label lets mouse events pass, so touching the code text also reaches mouseReleaseEvent
    // and emits touched.
    m_code->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto makeKey = [this](const char *name, const QString &caption) {
        auto *key = new QPushButton(caption, this);
        key->setObjectName(QLatin1String(name));
        key->setFocusPolicy(Qt::NoFocus);
        // "ENTER" has five characters and gets 72 pixels; "C" and "◆" have one each and get 44.
        key->setFixedWidth(caption.size() > 2 ? 72 : 44);
        return key;
    };
    QPushButton *enter = makeKey("sbBarEnter", QStringLiteral("ENTER"));
    QPushButton *clear = makeKey("sbBarClear", QStringLiteral("C"));
    QPushButton *toggle = makeKey("sbBarToggle", QStringLiteral("◆"));
    connect(enter, &QPushButton::clicked, this, &TfrmBarKey::enterPressed);
    connect(clear, &QPushButton::clicked, this, &TfrmBarKey::clearPressed);
    connect(toggle, &QPushButton::clicked, this, &TfrmBarKey::toggleHeight);

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(8, 3, 3, 3);
    layout->setSpacing(4);
    layout->addWidget(new QLabel(QCoreApplication::translate("TfrmBarKey", "Mã vạch:"), this));
    layout->addWidget(m_code, 1);
    layout->addWidget(clear);
    layout->addWidget(enter);
    layout->addWidget(toggle);
    // This applies the white, inactive style sheet at start; without the call the frame would have
    // no style at all.
    setActive(false);
}

void TfrmBarKey::setText(const QString &text)
{
    m_code->setText(text);
}

QString TfrmBarKey::text() const
{
    return m_code->text();
}

void TfrmBarKey::setActive(bool active)
{
    m_active = active;
    const QColor background = active ? windowsColour(ActiveColour) : QColor(Qt::white);
    // The whole style sheet is rebuilt on each call; only the background colour changes between
    // the two states.
    setStyleSheet(QStringLiteral("QFrame#TfrmBarKey { background: %1; border: 1px solid #94a3b8; border-radius: 6px; }"
                                 "QFrame#TfrmBarKey QLabel { color: #0f172a; font-size: 15px; background: transparent; }")
                      .arg(background.name()));
}

void TfrmBarKey::mouseReleaseEvent(QMouseEvent *event)
{
    // Only left-button releases emit touched; the base handler still runs for every release.
    if (event->button() == Qt::LeftButton)
        emit touched();
    QFrame::mouseReleaseEvent(event);
}
