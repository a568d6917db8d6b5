#pragma once

#include "backoffice/PastBill.h"
#include "printing/TfmReceipt.h"

#include <QList>
#include <QString>

#include <optional>

struct Terminal;

// The rules of the receipt reprint screen: the settled bills of a date range
// on a terminal that are not cancelled (open day and closed days), the
// receipt of one of them laid out again and marked as a copy, and the
// journal row of each copy printed.
class ReceiptReprint
{
public:
    explicit ReceiptReprint(Terminal &terminal);

    QString Edit1; // from "YYYYMMDD"
    QString Edit2; // to "YYYYMMDD"
    int posNo = 0; // the chosen terminal; 0 for none

    const QList<int> &terminals() const { return m_terminals; }

    // Reads the terminals, sets both dates to today and searches.
    void open();
    // Lists the bills of the dates and terminal. False when nothing could be
    // searched (no terminal) or the database failed.
    bool search();
    const QList<PastBill> &bills() const { return m_bills; }

    // The receipt of bill `row`, marked as a copy; nothing, with the reason
    // on the message line, when it has no lines to print or cannot be read.
    std::optional<TfmReceipt> receipt(int row);
    // Writes the journal row of a printed copy of bill `row`. False, with the
    // reason on the message line, when it could not be written.
    bool recordCopy(int row);

    QString lMsg() const { return m_message; }

private:
    Terminal &m_terminal;
    QList<int> m_terminals;
    QList<PastBill> m_bills;
    QString m_message;
};
