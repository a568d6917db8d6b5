#pragma once

#include "backoffice/PastSaleStore.h"

#include <QChar>
#include <QDateTime>
#include <QList>
#include <QString>

struct Terminal;

// The rules of the sales change screen: finding settled bills of any business
// date and terminal (by the search fields, or by the bill number typed or
// scanned from the receipt), showing their lines, and cancelling a bill,
// taking a cancel back or re-booking it as paid in cash or by card. Each
// change updates the bill and its lines where the bill was found (open day or
// history) and writes its journal row, all in one transaction.
class SaleChange
{
public:
    // `cashFilter`: opened through function 65, with the cash filter chosen.
    explicit SaleChange(Terminal &terminal, bool cashFilter = false);

    // ---- Search fields ------------------------------------------------------------

    QString Edit1;                 // business date "YYYYMMDD"
    int posNo = 0;                 // the chosen terminal; 0 for none
    TenderFilter ComboBox1 = TenderFilter::All;
    QString Edit3;                 // total amount, digits
    static constexpr int DateLength = 8;
    static constexpr int AmountLength = 8;

    // The terminals to choose from: those with sales, or this one alone.
    const QList<int> &terminals() const { return m_terminals; }

    // A key of the keypad ("0".."9", "00", "CLEAR") applied to a field's
    // text: digits are added while it is shorter than `maxLength`.
    static QString typed(const QString &field, const QString &key, int maxLength);

    // ---- Finding bills --------------------------------------------------------------

    // Reads the terminals, logs the opening and runs the first search.
    void open();
    // Searches by the fields (SpeedButton5). False when nothing could be
    // searched (no terminal) or the database failed.
    bool search();
    // Searches for the bill of a number as the receipt shows or its barcode
    // holds it, whatever the fields say. False when the text is no bill
    // number or the database failed.
    bool searchNumber(const QString &number);
    // A character typed on the keyboard (a barcode scanner types too);
    // Enter searches for what was typed since the last Enter.
    void keyTyped(QChar c);
    bool enter();

    const QList<PastBill> &bills() const { return m_bills; }
    int SelectItem = -1;           // the selected row; -1 for none
    void select(int row);
    const PastBill *selected() const;
    // The lines of the selected bill; empty when none is selected.
    QList<PastBillLine> lines();

    // ---- Changes -----------------------------------------------------------------------

    bool cancel();   // SpeedButton12
    bool takeBack(); // SpeedButton13
    bool toCash();   // SpeedButton14
    bool toCard();   // SpeedButton16

    // The message line.
    QString lMsg() const { return m_message; }

    // The minutes from an order stamp "YYYYMMDDHHNNSS" to `now`, rounded;
    // "0" when the stamp cannot be read.
    static QString minutesSince(const QString &stamp, const QDateTime &now);

    // The right to change a bill of an earlier business date.
    static QString earlierDayRight() { return QStringLiteral("90013"); }

private:
    bool apply(BillChange change);
    bool changesSomething(const PastBill &bill, BillChange change) const;
    QString tenders(const PastBill &bill) const;
    void showBills(const StoreResult<QList<PastBill>> &found);

    Terminal &m_terminal;
    int m_tag = 0;
    QList<int> m_terminals;
    QList<PastBill> m_bills;
    QString m_typed;
    QString m_message;
};
