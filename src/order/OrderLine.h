#pragma once

#include <QString>
#include <QtGlobal>

// One line of the order being edited: its display name (caption), the 24 fields
// the order list shows and the table store reads and writes, and the state that
// tells new, changed, cancelled and stored lines apart. Numbers are held as
// integers (amounts in whole dong); field(i) gives the text of field i as the
// order list shows it, setField(i, text) reads it back.
struct OrderLine
{
    // The line's state (the order list's state image).
    enum State {
        Loaded = -1,     // read from the table store, unchanged
        Cancelled = 0,   // cancelled stored line or reduction line: struck, never counted or merged
        New = 1,         // entered since the table was shown
        Changed = 2,     // stored line whose quantity was changed
        Excluded = 3,    // neither totalled nor saved (set by no order operation)
        ZeroLoaded = 4,  // read from the table store with quantity 0
        Takeaway = 5,    // takeaway line (ORDNO "1")
    };

    // Field indexes, in the order the list and the table store use.
    enum Field {
        fQty = 0, fAmount, fDCAmt, fOrderTime, fChasu, fSavedMark, fISeq, fDanga, fSVCgb, fDCgb,
        fStockCode, fChangeFlag, fKitPrn, fCheckIn, fStaffName, fSMan, fUnit, fOTime, fVatGB,
        fScaleMark, fStockName, fOrdNo, fGrossAmount, fMenuGaksu,
        FieldCount
    };

    QString caption;             // display name (add-on names in front, set/free prefixes)
    qint64 Qty = 0;              // 0: negative on reduction and cancelled lines
    qint64 Amount = 0;           // 1: after discount
    qint64 DCAmt = 0;            // 2: discount
    QString orderTime;           // 3: "HH:NN"
    int Chasu = 0;               // 4: order round the line was entered in
    QString SavedMark;           // 5: "*" for a line read from the table store
    int iSeq = 0;                // 6: number in the table store, 0 for new lines
    qint64 Danga = 0;            // 7: unit price
    QString SVCgb = QStringLiteral("0");      // 8: "0" none, "1"/"2" free, "8" set main line, "9" set component
    QString DCgb = QStringLiteral("0");       // 9: "0" none, "1" percentage, "2" amount, "3".."7" coupon
    QString StockCode;           // 10
    QString ChangeFlag = QStringLiteral("2"); // 11: "0" unchanged, "1" changed, "2" new, "3" reduction line
    QString KitPrn = QStringLiteral("0");     // 12: kitchen printer number
    QString CheckIn;             // 13: check-in time (new lines) or stored order time (loaded lines)
    QString staffName;           // 14: order taker's name
    QString sMan;                // 15: order taker's user ID
    qint64 UNIT = 0;             // 16: unit count; hundredths for items sold by weight
    QString oTime;               // 17: entry time "YYYYMMDDHHNNSS"
    QString VatGB;               // 18: VAT word of the product
    QString ScaleMark = QStringLiteral("0");  // 19: "0" pad or quantity change, "1" stored/code/set dialog, other: by weight
    QString StockName;           // 20: plain product name
    QString ORDNO = QStringLiteral("0");      // 21: "1" takeaway
    qint64 grossAmount = 0;      // 22: before discount
    int MenuGaksu = 0;           // 23: guests the product counts for

    int state = New;

    // Read from the table store (SavedMark "*").
    bool isStored() const { return SavedMark == QLatin1String("*"); }
    // Cancelled or reduction line.
    bool isCancelled() const { return state == Cancelled; }
    // Taken into the totals: neither cancelled/reduction nor excluded.
    bool isTotalled() const { return state != Cancelled && state != Excluded; }
    // Sets ChangeFlag to "1" unless the line is new ("2").
    void markChanged()
    {
        if (ChangeFlag != QLatin1String("2"))
            ChangeFlag = QStringLiteral("1");
    }

    // The text of field `index` (0..23) as the order list shows it: amounts and
    // discounts with '.' thousands separators, the rest plain.
    QString field(int index) const;
    // Sets field `index` from text. Quantities that are not numbers count as 1,
    // amounts and prices that are not numbers as 0; separators are accepted.
    void setField(int index, const QString &text);

    // Reads a typed or stored quantity: separators removed, rounded upward;
    // text that is not a number gives `fallback`.
    static qint64 quantityFromText(const QString &text, qint64 fallback = 1);
    // Reads an amount: separators removed, rounded upward; not a number gives 0.
    static qint64 moneyFromText(const QString &text);
};
