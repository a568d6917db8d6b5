#pragma once

#include <QString>

#include <optional>

// The identity of a settled bill: business date, terminal, bill number.
struct BillKey
{
    QString mjDT; // "YYYYMMDD"
    int PosNo = 0;
    int pSeq = 0;
    bool operator==(const BillKey &) const = default;
};

// How the past-sales screens write and read a bill number.
namespace BillNumber {

// "YYMMDD-PP-SSS": the business date without its century, the terminal in
// two digits and the bill number in at least three.
QString shown(const BillKey &key);

// Reads a bill number as a cashier types it or a scanner reads it from the
// receipt's barcode: "YYMMDD-PP-SSS" with its dashes, or the digits alone
// (YYMMDD, terminal in two, the bill number in the rest: four on the
// receipt). Asterisks of the barcode and blanks around are ignored. Nothing
// when it is not a bill number.
std::optional<BillKey> parse(const QString &text);

} // namespace BillNumber
