/*
 * Builds the fixed-size main window: a header with the business date, the bill number and the
 * user's name, and a bottom row with the minimise and exit buttons and a clock. A QTimer calls
 * Timer2Timer every second to redraw the clock from the terminal's clock. refreshHeader fills the
 * header from the terminal and is also public so callers can refresh it later. Exiting is only
 * signalled through exitRequested; the window does not close itself.
 */
#include "order/TfmMain.h"

#include "core/Clock.h"
#include "core/RunningNumbers.h"
#include "core/Terminal.h"
#include "core/TextFormat.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

TfmMain::TfmMain(Terminal &terminal, QWidget *parent)
    : QWidget(parent), m_terminal(terminal)
{
    setObjectName(QStringLiteral("TfmMain"));
    setWindowTitle(QStringLiteral("TAV_V"));
    setFixedSize(1024, 768);
    setStyleSheet(QStringLiteral("TfmMain { background: #f2f4f7; }"
                                 "QLabel#Label3 { font-size: 22px; font-weight: 600; color: #1d2a38; }"
                                 "QLabel[role=\"header\"] { font-size: 18px; color: #1d2a38; }"));

    auto header = new QHBoxLayout;
    // The "role" property matches the stylesheet's header rule, so every label made here gets the
    // header font.
    auto makeHeaderLabel = [&](const char *name) {
        auto label = new QLabel(this);
        label->setObjectName(QLatin1String(name));
        label->setProperty("role", QStringLiteral("header"));
        header->addWidget(label);
        return label;
    };
    m_saleDate = makeHeaderLabel("lSaleDate");
    m_billNo = makeHeaderLabel("lBillNo");
    header->addStretch();
    m_userName = makeHeaderLabel("lUserNm");

    auto minimise = new QPushButton(QStringLiteral("Thu nhỏ"), this);
    minimise->setObjectName(QStringLiteral("SpeedButton24"));
    connect(minimise, &QPushButton::clicked, this, &QWidget::showMinimized);

    auto exitButton = new QPushButton(QStringLiteral("Thoát"), this);
    exitButton->setObjectName(QStringLiteral("SpeedButton28"));
    // The exit button only emits exitRequested; whoever listens decides what happens next.
    connect(exitButton, &QPushButton::clicked, this, &TfmMain::exitRequested);

    // The hidden twin of the exit button, kept for callers that use its name.
    auto hiddenClose = new QPushButton(QStringLiteral("Thoát"), this);
    hiddenClose->setObjectName(QStringLiteral("sbClose"));
    hiddenClose->hide();
    connect(hiddenClose, &QPushButton::clicked, this, &TfmMain::exitRequested);

    m_clock = new QLabel(this);
    m_clock->setObjectName(QStringLiteral("Label3"));

    auto bottom = new QHBoxLayout;
    bottom->addWidget(minimise);
    bottom->addWidget(exitButton);
    bottom->addStretch();
    bottom->addWidget(m_clock);

    auto layout = new QVBoxLayout(this);
    layout->addLayout(header);
    layout->addStretch();
    layout->addLayout(bottom);

    m_clockTimer = new QTimer(this);
    m_clockTimer->setObjectName(QStringLiteral("Timer2"));
    m_clockTimer->setInterval(1000);
    connect(m_clockTimer, &QTimer::timeout, this, &TfmMain::Timer2Timer);
    m_clockTimer->start();
    // Fills the clock and header at once, so the labels are not blank during the first second.
    Timer2Timer();
    refreshHeader();
}

void TfmMain::refreshHeader()
{
    m_saleDate->setText(InMask(m_terminal.day.SaleOrigin, QStringLiteral("@@@@-@@-@@")));
    // Without a database the bill number is -1, and any non-positive number leaves the label
    // empty.
    const int bill = m_terminal.db ? MaxBillNo(m_terminal) : -1;
    // For example, bill 7 shows as "Hóa đơn 0007".
    m_billNo->setText(bill > 0 ? QStringLiteral("Hóa đơn %1").arg(bill, 4, 10, QLatin1Char('0')) : QString());
    m_userName->setText(m_terminal.user.UserNM);
}

void TfmMain::Timer2Timer()
{
    m_clock->setText(m_terminal.clock->now().toString(QStringLiteral("HH:mm:ss")));
}
