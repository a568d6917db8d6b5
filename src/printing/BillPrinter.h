#pragma once

#include "printing/PrintLine.h"

#include <QCoreApplication>

#include <QList>
#include <QStringList>

class PrintJobSink;
struct Settings;
struct Terminal;

// A whole-order discount of the table, as the hidden discount list holds it.
struct BillDiscount
{
    QString name;
    QString amount; // as shown
};

// What the bill prints of the order on the main screen.
struct BillOrder
{
    QList<PrintLine> lines;         // the order list, in list order
    QList<BillDiscount> discounts;  // whole-order discounts
    qint64 lSaleAmt = 0;            // discount total
    qint64 lAccept = 0;             // amount to pay
};

// The bill of the order on the main screen, as a print job: the pre-payment
// bill "< hóa đơn >" (BillGubun 0) or the order sheet titled PrnTitle2
// (BillGubun 1), printed RecpCnt times.
class BillPrinter
{
public:
    BillPrinter(Terminal &terminal, PrintJobSink &printer);

    // Builds the job of one copy.
    QStringList compose(int BillGubun, const BillOrder &order) const;

    // Builds the bill and prints RecpCnt copies. An error is logged as
    // "Receipt Print Error." and shown as "Lỗi nhận In." with its text; no
    // copy is printed after it. Returns false after an error.
    bool PrintReceipt(int BillGubun, const BillOrder &order);

    // Set while PrintReceipt runs.
    bool BillPrinting() const { return m_printing; }

    // The width of the item name column: the line formats take 22, 20 or 25
    // characters besides the name, and every line stays one character
    // shorter than RecColCnt so that the renderer ends its row.
    static int iStockLen(const Settings &settings);

    static QString preBillTitle() { return QCoreApplication::translate("BillPrinter", "< hóa đơn >"); }

private:
    QStringList itemLines(int BillGubun, const BillOrder &order) const;

    Terminal &m_terminal;
    PrintJobSink &m_printer;
    bool m_printing = false;
};
