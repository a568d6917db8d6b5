/*
 * Loads the owner's journal rows for a range of business dates from the terminal's database, and
 * keeps them with their summary and a status message. It then turns both into a printable list
 * form. load() must run first, because report() only reads what the last load left. A failed load
 * leaves the rows and the summary empty.
 */
#include "backoffice/JournalReport.h"

#include "core/Database.h"
#include "core/Terminal.h"
#include "core/TextFormat.h"

#include <QCoreApplication>

namespace {

QString shownDate(const QString &yyyymmdd)
{
    // report() relies on this masked form putting the year and its separator in the first five
    // characters.
    return InMask(yyyymmdd, QStringLiteral("@@@@-@@-@@"));
}

} // namespace

JournalReport::JournalReport(Terminal &terminal) : m_terminal(terminal) {}

bool JournalReport::load(const QString &from, const QString &to)
{
    // The dates are digit strings of equal length, so qMin and qMax order them as dates, and a
    // reversed range is swapped.
    m_from = qMin(from, to);
    m_to = qMax(from, to);
    m_rows.clear();
    m_summary.clear();
    const StoreResult<QList<JournalEntry>> rows = JournalStore(m_terminal.db->handle()).between(m_from, m_to);
    if (!rows) {
        m_message = QCoreApplication::translate("JournalReport", "Có bất kỳ lỗi : ") + rows.error();
        return false;
    }
    m_rows = *rows;
    m_summary = journalSummary(m_rows);
    m_message = QCoreApplication::translate("JournalReport", "Số dòng: ") + QString::number(m_rows.size());
    return true;
}

TfmQRtype1 JournalReport::report() const
{
    TfmQRtype1 form;
    form.Title = QCoreApplication::translate("JournalReport", "Nhật ký chủ cửa hàng");
    // A single-day range shows one date instead of "from ~ to".
    form.sDT = m_from == m_to ? shownDate(m_from) : shownDate(m_from) + QStringLiteral(" ~ ") + shownDate(m_to);
    form.T1 = QCoreApplication::translate("JournalReport", "Nội dung");
    form.T2 = QCoreApplication::translate("JournalReport", "Số lần");
    form.T3 = QCoreApplication::translate("JournalReport", "Số tiền");
    form.ShowCols = {0, 0, 1, 2};
    form.LV << ListReportItem {QCoreApplication::translate("JournalReport", "Tổng hợp"), {}};
    for (const JournalSummaryLine &line : m_summary)
        form.LV << ListReportItem {{}, {line.label, QString::number(line.count),
                                        line.amount ? FormatAmount(line.amount) : QString()}};
    form.LV << ListReportItem {QCoreApplication::translate("JournalReport", "Chi tiết"), {}};
    for (const JournalEntry &row : m_rows) {
        // Each row gets two list lines: month-day and hour:minute with the user on the first (e.g.
        // JTime "143015" gives "14:30"), then the indented subject with "(before > after)" when
        // both are set.
        const QString when = shownDate(row.JDate).mid(5) + QLatin1Char(' ') + row.JTime.left(2) + QLatin1Char(':')
                             + row.JTime.mid(2, 2);
        form.LV << ListReportItem {{}, {when + QLatin1Char(' ') + row.UserID, JournalKind::text(row.Kind),
                                        row.Amount ? FormatAmount(row.Amount) : QString()}};
        QString what = QStringLiteral("  ") + row.What;
        if (!row.Before.isEmpty() && !row.After.isEmpty())
            what += QStringLiteral(" (") + row.Before + QStringLiteral(" > ") + row.After + QLatin1Char(')');
        form.LV << ListReportItem {{}, {what, QString(), QString()}};
    }
    // The height grows by 18 per list line over a fixed 130, e.g. 10 lines give 310.
    form.reportHeight = 18 * int(form.LV.size()) + 130;
    return form;
}
