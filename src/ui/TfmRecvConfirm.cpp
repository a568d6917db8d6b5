/*
 * Shows the change screen; how long its countdown runs, and whether it runs at all, come from the
 * ConfirmDelay key of the ORBANA section. The constructor reads that key once into m_delay and
 * sets up a single-shot timer from it. showEvent starts the timer, and the timeout or the Close
 * button accepts. Touching the picture stops the timer and reveals the delay box. Every close
 * passes through done, which stops the timer and writes the delay back once per show: the box's
 * value if the box was revealed, otherwise m_delay as read.
 */
#include "ui/TfmRecvConfirm.h"

#include <QCoreApplication>

#include "core/IniFile.h"
#include "ui/Cursor.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace {
const QString Section = QStringLiteral("ORBANA");
const QString Key = QStringLiteral("ConfirmDelay");
}

TfmRecvConfirm::TfmRecvConfirm(IniFile &ini, QWidget *parent, const QString &pgPath)
    : TouchDialog(parent), m_ini(ini)
{
    setObjectName(QStringLiteral("TfmRecvConfirm"));
    setMinimumSize(480, 320);

    bool isNumber = false;
    // A missing key gives "5". Text that is not a whole number, such as "abc" or an empty value,
    // leaves isNumber false, and m_delay becomes DefaultDelay. A number is kept as read, even
    // outside MinDelay..MaxDelay.
    const int read = m_ini.readString(Section, Key, QStringLiteral("5")).trimmed().toInt(&isNumber);
    m_delay = isNumber ? read : DefaultDelay;

    if (!pgPath.isEmpty())
        setPicture(pgPath + QStringLiteral("/image/PG20S10.jpg"));

    // The picture area: a flat touch area with the title, so the screen reads
    // the same with or without the picture.
    Image1 = new QPushButton(QCoreApplication::translate("TfmRecvConfirm", "Tiền thừa trả khách"), this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setFlat(true);
    Image1->setFocusPolicy(Qt::NoFocus);
    Image1->setAutoDefault(false);
    Image1->setMinimumHeight(TouchButtonHeight);
    Image1->setStyleSheet(QStringLiteral("QPushButton#Image1 { background: transparent; border: none;"
                                         " color: palette(window-text); font-size: 22px; }"));
    connect(Image1, &QPushButton::clicked, this, &TfmRecvConfirm::Image1Click);

    lAmt = new QLabel(this);
    lAmt->setObjectName(QStringLiteral("lAmt"));
    lAmt->setAlignment(Qt::AlignCenter);
    QFont big = lAmt->font();
    big.setPointSize(36);
    big.setBold(true);
    lAmt->setFont(big);

    Edit1 = new QSpinBox(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setRange(MinDelay, MaxDelay);
    // The box shows the delay in force, brought into its range, so that a
    // close without touching it does not silently change the delay.
    Edit1->setValue(isNumber ? std::clamp(read, MinDelay, MaxDelay) : DefaultDelay);
    Edit1->setSuffix(QCoreApplication::translate("TfmRecvConfirm", " giây"));
    Edit1->setMinimumSize(TouchButtonWidth + 40, TouchButtonHeight);
    Edit1->setStyleSheet(QStringLiteral("QSpinBox#Edit1 { font-size: 20px; padding-right: 48px; }"
                                        " QSpinBox#Edit1::up-button, QSpinBox#Edit1::down-button { width: 48px; }"));
    Edit1->setVisible(false);

    SpeedButton1 = touchButton(QStringLiteral("SpeedButton1"), QCoreApplication::translate("TfmRecvConfirm", "Đóng"));
    connect(SpeedButton1, &QPushButton::clicked, this, &TfmRecvConfirm::SpeedButton1Click);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setSingleShot(true);
    // A negative delay gives a zero interval; showEvent only starts the timer when m_delay is
    // above 0. Example: a delay of 7 gives 7000 ms.
    Timer1->setInterval(std::max(m_delay, 0) * 1000);
    connect(Timer1, &QTimer::timeout, this, &TfmRecvConfirm::Timer1Timer);

    auto *bottom = new QHBoxLayout;
    bottom->addWidget(Edit1);
    bottom->addStretch();
    bottom->addWidget(SpeedButton1);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 20, 20, 20);
    layout->setSpacing(12);
    layout->addWidget(Image1);
    layout->addWidget(lAmt, 1);
    layout->addLayout(bottom);
}

int TfmRecvConfirm::closeDelayMs() const
{
    return Timer1->interval();
}

void TfmRecvConfirm::setCloseDelayMs(int ms)
{
    Timer1->setInterval(std::max(ms, 0));
}

void TfmRecvConfirm::showEvent(QShowEvent *event)
{
    TouchDialog::showEvent(event);
    // Cleared on every show, so each showing of the same window writes the delay once in done.
    m_written = false;
    // A delay of 0 (or less) never closes the window by itself.
    if (m_delay > 0 && !m_delayShown)
        Timer1->start();
}

void TfmRecvConfirm::SpeedButton1Click()
{
    SetCurpos();
    accept();
}

void TfmRecvConfirm::Image1Click()
{
    Timer1->stop();
    // This stays set for the life of the window, so later shows do not restart the countdown, and
    // done writes the box's value from then on.
    m_delayShown = true;
    Edit1->setVisible(true);
}

void TfmRecvConfirm::Timer1Timer()
{
    accept();
}

void TfmRecvConfirm::done(int result)
{
    Timer1->stop();
    if (!m_written) {
        m_written = true;
        // Example: ConfirmDelay=45 counts down 45 s and, if closed untouched, writes 45 back.
        // After a touch on the picture the box shows 30 (clamped), and that value is written
        // unless the cashier changes it.
        m_ini.writeInteger(Section, Key, m_delayShown ? Edit1->value() : m_delay);
    }
    TouchDialog::done(result);
}
