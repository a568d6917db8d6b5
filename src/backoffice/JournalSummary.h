#pragma once

#include "core/JournalStore.h"

#include <QList>
#include <QString>

// One line of the journal's summary: a label, how many acts and their amount.
struct JournalSummaryLine
{
    QString label;
    qint64 count = 0;
    qint64 amount = 0;
};

// The journal's summary of a day for the cash check and the day close:
// first the count and amount of each kind of act that happened, then the same
// per staff member (each member's kinds indented under a line with the
// member's own totals). Kinds without rows are left out.
QList<JournalSummaryLine> journalSummary(const QList<JournalEntry> &rows);
