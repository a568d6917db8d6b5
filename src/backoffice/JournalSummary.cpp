/*
 * Counts journal rows into a flat list of labelled lines. First comes a grand total, then each
 * kind's count and amount. After that, for each UserID there is a header with that member's count,
 * followed by their kinds. QMap keeps the staff in UserID order, and kindLines puts the kinds in
 * JournalKind::all() order.
 */
#include "backoffice/JournalSummary.h"

#include <QCoreApplication>
#include <QMap>

namespace {

struct Tally
{
    qint64 count = 0;
    qint64 amount = 0;
    void add(const JournalEntry &row)
    {
        ++count;
        amount += row.Amount;
    }
};

// Lines of the kinds in `tallies`, in the kinds' own order.
QList<JournalSummaryLine> kindLines(const QMap<QString, Tally> &tallies, const QString &indent)
{
    QList<JournalSummaryLine> lines;
    // Kinds missing from JournalKind::all() are appended after it in key order, so no tallied row
    // drops out; kinds with no tally get no line.
    QStringList kinds = JournalKind::all();
    for (auto it = tallies.cbegin(); it != tallies.cend(); ++it)
        if (!kinds.contains(it.key()))
            kinds << it.key();
    for (const QString &kind : std::as_const(kinds)) {
        const auto found = tallies.constFind(kind);
        if (found != tallies.cend())
            lines << JournalSummaryLine{indent + JournalKind::text(kind), found->count, found->amount};
    }
    return lines;
}

} // namespace

QList<JournalSummaryLine> journalSummary(const QList<JournalEntry> &rows)
{
    QMap<QString, Tally> byKind;
    QMap<QString, QMap<QString, Tally>> byUser;
    QMap<QString, Tally> userTotals;
    for (const JournalEntry &row : rows) {
        byKind[row.Kind].add(row);
        byUser[row.UserID][row.Kind].add(row);
        userTotals[row.UserID].add(row);
    }
    QList<JournalSummaryLine> lines;
    lines << JournalSummaryLine{QCoreApplication::translate("JournalSummary", "Nhật ký"), qint64(rows.size()), 0};
    lines += kindLines(byKind, QStringLiteral("  "));
    for (auto it = byUser.cbegin(); it != byUser.cend(); ++it) {
        // Header lines carry only a count; the amounts are on the kind lines beneath them. An
        // empty UserID is shown as "-".
        const Tally &total = userTotals[it.key()];
        const QString who = it.key().isEmpty() ? QStringLiteral("-") : it.key();
        lines << JournalSummaryLine{QCoreApplication::translate("JournalSummary", "Nhân viên ") + who, total.count, 0};
        lines += kindLines(it.value(), QStringLiteral("  "));
    }
    return lines;
}
