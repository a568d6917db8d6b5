/*
 * Touch message box whose kind, set through setTag, decides which of the four buttons are visible
 * and which background picture is shown. Every button, the auto-close timer and reject each end in
 * a ModalResult stored in m_result before the dialog closes, and run returns that value after
 * exec. Only the auto-close kind starts the single-shot timer, and it does so when the box is
 * shown.
 */
#include "ui/TfmMessage.h"

#include <QCoreApplication>

#include "ui/Cursor.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace {
// The kinds the box knows; anything else is shown as a plain OK box.
int effectiveKind(int kind)
{
    // Unknown kinds fall back to Ok for buttons, picture, timer and reject, while m_tag keeps the
    // raw value for tag().
    switch (kind) {
    case MsgKind::OkCancel:
    case MsgKind::AutoClose:
    case MsgKind::YesCancelNo:
        return kind;
    default:
        return MsgKind::Ok;
    }
}
}

TfmMessage::TfmMessage(QWidget *parent, const QString &pgPath)
    : TouchDialog(parent), m_pgPath(pgPath)
{
    setObjectName(QStringLiteral("TfmMessage"));
    setMinimumSize(480, 300);

    lMsg = new QLabel(this);
    lMsg->setObjectName(QStringLiteral("lMsg"));
    lMsg->setWordWrap(true);
    lMsg->setAlignment(Qt::AlignCenter);
    lMsg->setTextFormat(Qt::PlainText);
    QFont big = lMsg->font();
    big.setPointSize(18);
    big.setBold(true);
    lMsg->setFont(big);

    SpeedButton1 = touchButton(QStringLiteral("SpeedButton1"), QCoreApplication::translate("TfmMessage", "Đồng ý"));
    SpeedButton2 = touchButton(QStringLiteral("SpeedButton2"), QCoreApplication::translate("TfmMessage", "Hủy bỏ"));
    // SpeedButton3 has the same caption as SpeedButton1; setTag shows exactly one of the two,
    // button 3 for the single-answer kinds.
    SpeedButton3 = touchButton(QStringLiteral("SpeedButton3"), QCoreApplication::translate("TfmMessage", "Đồng ý"));
    SpeedButton4 = touchButton(QStringLiteral("SpeedButton4"), QCoreApplication::translate("TfmMessage", "Không"));
    connect(SpeedButton1, &QPushButton::clicked, this, &TfmMessage::SpeedButton1Click);
    connect(SpeedButton2, &QPushButton::clicked, this, &TfmMessage::SpeedButton2Click);
    connect(SpeedButton3, &QPushButton::clicked, this, &TfmMessage::SpeedButton3Click);
    connect(SpeedButton4, &QPushButton::clicked, this, &TfmMessage::SpeedButton4Click);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setSingleShot(true);
    Timer1->setInterval(AutoCloseMs);
    connect(Timer1, &QTimer::timeout, this, &TfmMessage::Timer1Timer);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    // Yes / No / Cancel read left to right for kind 4; OK / Cancel for kind 1.
    for (QPushButton *b : {SpeedButton1, SpeedButton3, SpeedButton4, SpeedButton2})
        buttons->addWidget(b);
    buttons->addStretch();

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 20, 20, 20);
    layout->setSpacing(16);
    layout->addWidget(lMsg, 1);
    layout->addLayout(buttons);

    // The box starts as a plain OK box until the caller sets another kind.
    setTag(MsgKind::Ok);
}

void TfmMessage::setText(const QString &text)
{
    QString shown = text;
    // "\r\n" is replaced before a lone "\r", so "a\r\nb" becomes one break, "a\nb", rather than
    // two.
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    lMsg->setText(shown);
}

QString TfmMessage::text() const
{
    return lMsg->text();
}

void TfmMessage::setTag(int kind)
{
    m_tag = kind;
    const int shown = effectiveKind(kind);
    const bool okCancel = shown == MsgKind::OkCancel;
    const bool yesNo = shown == MsgKind::YesCancelNo;

    SpeedButton1->setText(yesNo ? QCoreApplication::translate("TfmMessage", "Có") : QCoreApplication::translate("TfmMessage", "Đồng ý"));
    // Hidden buttons are also disabled, so a hidden button cannot emit clicked.
    const struct {
        QPushButton *button;
        bool on;
    } states[] = {
        {SpeedButton1, okCancel || yesNo},
        {SpeedButton2, okCancel || yesNo},
        {SpeedButton3, !okCancel && !yesNo},
        {SpeedButton4, yesNo},
    };
    for (const auto &s : states) {
        s.button->setVisible(s.on);
        s.button->setEnabled(s.on);
    }

    // Ok, auto-close and unknown kinds all share MS03B.JPG.
    const char *picture = okCancel ? "MS02B.JPG" : yesNo ? "MS04B.JPG" : "MS03B.JPG";
    setPicture(m_pgPath.isEmpty() ? QString() : m_pgPath + QStringLiteral("/image/") + QLatin1String(picture));
}

int TfmMessage::autoCloseMs() const
{
    return Timer1->interval();
}

void TfmMessage::setAutoCloseMs(int ms)
{
    // Negative intervals are clamped to 0.
    Timer1->setInterval(std::max(ms, 0));
}

ModalResult TfmMessage::run()
{
    exec();
    // The return code of exec is ignored, because m_result tells OK, Cancel and No apart and
    // accepted/rejected cannot.
    return m_result;
}

void TfmMessage::showEvent(QShowEvent *event)
{
    TouchDialog::showEvent(event);
    // The timer starts on each show, so the delay counts from when the box appears, not from
    // setTag.
    if (effectiveKind(m_tag) == MsgKind::AutoClose)
        Timer1->start();
}

void TfmMessage::SpeedButton1Click()
{
    SetCurpos();
    finish(ModalResult::mrOK);
}

void TfmMessage::SpeedButton2Click()
{
    SetCurpos();
    finish(ModalResult::mrCancel);
}

void TfmMessage::SpeedButton3Click()
{
    SetCurpos();
    finish(ModalResult::mrOK);
}

void TfmMessage::SpeedButton4Click()
{
    SetCurpos();
    finish(ModalResult::mrNO);
}

void TfmMessage::Timer1Timer()
{
    // Ends the auto-close kind with OK, as if its OK button had been pressed.
    finish(ModalResult::mrOK);
}

void TfmMessage::reject()
{
    const int shown = effectiveKind(m_tag);
    const bool hasCancel = shown == MsgKind::OkCancel || shown == MsgKind::YesCancelNo;
    // Stopping the timer keeps a pending auto-close from overwriting m_result after the box has
    // closed.
    Timer1->stop();
    m_result = hasCancel ? ModalResult::mrCancel : ModalResult::mrOK;
    QDialog::reject();
}

void TfmMessage::finish(ModalResult result)
{
    // Stopping the timer first makes a button pressed before the timeout the final answer.
    Timer1->stop();
    m_result = result;
    // Cancel and No go straight to QDialog::reject rather than the overridden reject, which would
    // turn No into Cancel.
    if (result == ModalResult::mrOK)
        accept();
    else
        QDialog::reject();
}
