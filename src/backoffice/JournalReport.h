#pragma once

#include "backoffice/JournalSummary.h"
#include "core/JournalStore.h"
#include "printing/TfmQRtype1.h"

#include <QList>
#include <QString>

struct Terminal;

// The journal screen's rules: the rows of a range of business dates, their
// summary per kind and per staff member, and the printed list.
class JournalReport
{
public:
    explicit JournalReport(Terminal &terminal);

    // Reads the rows of the business dates from .. to ("YYYYMMDD", both
    // included; swapped when given the wrong way round). False, with the
    // reason in message(), when they cannot be read.
    bool load(const QString &from, const QString &to);

    const QList<JournalEntry> &rows() const { return m_rows; }
    const QList<JournalSummaryLine> &summary() const { return m_summary; }
    QString from() const { return m_from; }
    QString to() const { return m_to; }
    QString message() const { return m_message; }

    // The printed list: the summary first, then every row (its time, who and
    // kind with the amount, and below it what it was about).
    TfmQRtype1 report() const;

private:
    Terminal &m_terminal;
    QString m_from;
    QString m_to;
    QList<JournalEntry> m_rows;
    QList<JournalSummaryLine> m_summary;
    QString m_message;
};
