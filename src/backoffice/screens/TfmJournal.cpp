/*
 * Shows the owner's journal for a date range, with one row per entry and a summary table beneath.
 * The range is kept as two yyyyMMdd strings that start at the business date, or at today when that
 * date does not parse. The date buttons open a calendar; after either pick the range is kept in
 * order and sbSearchClick reloads. sbSearchClick loads the logic for the range and rebuilds both
 * tables and the message. Printing sends the logic's report to the receipt printer.
 */
#include "backoffice/screens/TfmJournal.h"

#include "core/Terminal.h"
#include "core/TextFormat.h"
#include "printing/devices/PrinterOutput.h"
#include "printing/devices/TerminalPrinters.h"
#include "ui/Cursor.h"
#include "ui/TfmCalendar.h"

#include <QCoreApplication>
#include <QDate>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Applies the dashed mask to an eight-character yyyymmdd string for the date button captions.
QString shownDate(const QString &yyyymmdd)
{
    return InMask(yyyymmdd, QStringLiteral("@@@@-@@-@@"));
}

} // namespace

TfmJournal::TfmJournal(Terminal &terminal, QWidget *parent)
    : TouchDialog(parent), m_terminal(terminal), m_logic(terminal)
{
    setObjectName(QStringLiteral("TfmJournal"));
    auto *caption = new QLabel(QCoreApplication::translate("TfmJournal", "Nhật ký chủ cửa hàng"), this);
    QFont bold = caption->font();
    bold.setPointSize(16);
    bold.setBold(true);
    caption->setFont(bold);

    const QDate day = QDate::fromString(terminal.day.SaleOrigin, QStringLiteral("yyyyMMdd"));
    // Both ends start on the same day, so the screen opens on a single day's journal.
    m_from = m_to = (day.isValid() ? day : QDate::currentDate()).toString(QStringLiteral("yyyyMMdd"));

    // The dates are buttons, not date editors, so touching one opens the calendar instead of a
    // spin field.
    DT1 = touchButton(QStringLiteral("DT1"), QString());
    DT2 = touchButton(QStringLiteral("DT2"), QString());
    DT1->setMinimumWidth(170);
    DT2->setMinimumWidth(170);
    sbSearch = touchButton(QStringLiteral("sbSearch"), QCoreApplication::translate("TfmJournal", "Xem"));
    SpeedButton3 = touchButton(QStringLiteral("SpeedButton3"), QCoreApplication::translate("TfmJournal", "In"));
    SpeedButton1 = touchButton(QStringLiteral("SpeedButton1"), QCoreApplication::translate("TfmJournal", "Đóng"));
    connect(DT1, &QPushButton::clicked, this, &TfmJournal::DT1Click);
    connect(DT2, &QPushButton::clicked, this, &TfmJournal::DT2Click);
    connect(sbSearch, &QPushButton::clicked, this, &TfmJournal::sbSearchClick);
    connect(SpeedButton3, &QPushButton::clicked, this, &TfmJournal::SpeedButton3Click);
    connect(SpeedButton1, &QPushButton::clicked, this, [this] {
        SetCurpos();
        accept();
    });

    LV = new QTreeWidget(this);
    LV->setObjectName(QStringLiteral("LV"));
    LV->setRootIsDecorated(false);
    LV->setHeaderLabels({QCoreApplication::translate("TfmJournal", "Ngày"), QCoreApplication::translate("TfmJournal", "Giờ"),
                         QCoreApplication::translate("TfmJournal", "Máy"), QCoreApplication::translate("TfmJournal", "Nhân viên"),
                         QCoreApplication::translate("TfmJournal", "Loại"), QCoreApplication::translate("TfmJournal", "Nội dung"),
                         QCoreApplication::translate("TfmJournal", "Số tiền"), QCoreApplication::translate("TfmJournal", "Trước"),
                         QCoreApplication::translate("TfmJournal", "Sau")});
    LV->setColumnWidth(0, 100);
    LV->setColumnWidth(1, 60);
    LV->setColumnWidth(2, 45);
    LV->setColumnWidth(3, 90);
    LV->setColumnWidth(4, 150);
    LV->setColumnWidth(5, 260);
    LV->setColumnWidth(6, 100);

    LV2 = new QTreeWidget(this);
    LV2->setObjectName(QStringLiteral("LV2"));
    LV2->setRootIsDecorated(false);
    LV2->setHeaderLabels({QCoreApplication::translate("TfmJournal", "Tổng hợp"),
                          QCoreApplication::translate("TfmJournal", "Số lần"),
                          QCoreApplication::translate("TfmJournal", "Số tiền")});
    LV2->setColumnWidth(0, 300);
    LV2->setColumnWidth(1, 80);

    lMsg = new QLabel(this);
    lMsg->setObjectName(QStringLiteral("lMsg"));
    lMsg->setMinimumHeight(30);

    auto *bar = new QHBoxLayout;
    bar->addWidget(new QLabel(QCoreApplication::translate("TfmJournal", "Từ ngày"), this));
    bar->addWidget(DT1);
    bar->addWidget(new QLabel(QCoreApplication::translate("TfmJournal", "Đến ngày"), this));
    bar->addWidget(DT2);
    bar->addWidget(sbSearch);
    bar->addStretch();
    bar->addWidget(SpeedButton3);
    bar->addWidget(SpeedButton1);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(caption);
    layout->addLayout(bar);
    layout->addWidget(LV, 3);
    layout->addWidget(LV2, 2);
    layout->addWidget(lMsg);
    resize(1010, 740);
    // The captions are set before the first load, and the first load runs at construction, so the
    // screen opens already filled.
    showDates();
    sbSearchClick();
}

void TfmJournal::showDates()
{
    DT1->setText(shownDate(m_from));
    DT2->setText(shownDate(m_to));
}

bool TfmJournal::pickDate(QString &date)
{
    TfmCalendar calendar(this, m_terminal.settings.PG_PATH);
    // The calendar starts on the current value. On cancel the string is left untouched and false
    // is returned, so the caller neither changes the range nor reloads.
    calendar.setDate(date);
    if (calendar.exec() != QDialog::Accepted)
        return false;
    date = calendar.date();
    return true;
}

void TfmJournal::DT1Click()
{
    SetCurpos();
    if (!pickDate(m_from))
        return;
    // A start after the end moves the end along.
    if (m_to < m_from)
        m_to = m_from;
    showDates();
    sbSearchClick();
}

void TfmJournal::DT2Click()
{
    SetCurpos();
    if (!pickDate(m_to))
        return;
    // An end before the start moves the start back to it, so the range always covers at least one
    // day.
    if (m_to < m_from)
        m_from = m_to;
    showDates();
    sbSearchClick();
}

void TfmJournal::sbSearchClick()
{
    SetCurpos();
    LV->clear();
    LV2->clear();
    // The trees are cleared before loading, so a failed or empty load shows empty tables with the
    // logic's message.
    m_logic.load(m_from, m_to);
    lMsg->setText(m_logic.message());
    const QString dateMask = QStringLiteral("@@@@-@@-@@");
    for (const JournalEntry &row : m_logic.rows()) {
        auto *item = new QTreeWidgetItem(
            LV, {InMask(row.JDate, dateMask), row.JTime.left(2) + QLatin1Char(':') + row.JTime.mid(2, 2),
                 QString::number(row.PosNo), row.UserID, JournalKind::text(row.Kind), row.What,
                 row.Amount ? FormatAmount(row.Amount) : QString(), row.Before, row.After});
        item->setTextAlignment(6, Qt::AlignRight | Qt::AlignVCenter);
    }
    for (const JournalSummaryLine &line : m_logic.summary()) {
        auto *item = new QTreeWidgetItem(LV2, {line.label, QString::number(line.count),
                                               line.amount ? FormatAmount(line.amount) : QString()});
        item->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
        item->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
    }
}

void TfmJournal::SpeedButton3Click()
{
    SetCurpos();
    if (!m_terminal.printers)
        return;
    QString error;
    // The report is sent to the receipt printer under the name "journal". With no printers
    // configured, nothing happens.
    if (!m_terminal.printers->receipt().printReport(m_logic.report().document(), QStringLiteral("journal"), &error))
        lMsg->setText(QCoreApplication::translate("TfmJournal", "Có bất kỳ lỗi : ") + error);
}
