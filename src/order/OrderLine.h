#pragma once

#include "order/OrderLineCodes.h"

#include <QString>
#include <QtGlobal>

// One line of the order being edited: its display name (caption), the 24 fields
// the order list shows and the table store reads and writes, and the state that
// tells new, changed, cancelled and stored lines apart. Numbers are held as
// integers (amounts in whole dong); field(i) gives the text of field i as the
// order list shows it, setField(i, text) reads it back. The code fields keep
// their stored text; the predicates and setters below read and write them by
// name (LineCode).
struct OrderLine
{
    using Service = LineCode::Service;
    using Discount = LineCode::Discount;
    using Change = LineCode::Change;
    using Entry = LineCode::Entry;
    using Serving = LineCode::Serving;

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
    QString SVCgb = LineCode::toStored(Service::None);    // 8: Service
    QString DCgb = LineCode::toStored(Discount::None);    // 9: Discount
    QString StockCode;           // 10
    QString ChangeFlag = LineCode::toStored(Change::New); // 11: Change
    QString KitPrn = LineCode::noKitchenPrinter();        // 12: kitchen printer number
    QString CheckIn;             // 13: check-in time (new lines) or stored order time (loaded lines)
    QString staffName;           // 14: order taker's name
    QString sMan;                // 15: order taker's user ID
    qint64 UNIT = 0;             // 16: unit count; hundredths for items sold by weight
    QString oTime;               // 17: entry time "YYYYMMDDHHNNSS"
    QString VatGB;               // 18: VAT word of the product
    QString ScaleMark = LineCode::toStored(Entry::Pad);   // 19: Entry, or the weight
    QString StockName;           // 20: plain product name
    QString ORDNO = LineCode::toStored(Serving::EatIn);   // 21: Serving
    qint64 grossAmount = 0;      // 22: before discount
    int MenuGaksu = 0;           // 23: guests the product counts for

    int state = New;

    // What the owner's journal records of the line the next time it is
    // stored. Kept on the screen only; a stored or reloaded line has none.
    struct JournalMarks
    {
        qint64 priceBefore = -1;     // the unit price before a price change; -1: not changed
        bool madeFree = false;       // given free of charge by the service key
        bool orderCancelled = false; // cancelled together with the whole order
        bool any() const { return priceBefore >= 0 || madeFree || orderCancelled; }
    };
    JournalMarks journal;

    // Who enters a line, in which order round of which table visit, and when.
    struct Entered
    {
        int Chasu = 0;
        QString CheckIn;    // the table's check-in time
        QString sMan;       // order taker's user ID
        QString staffName;  // order taker's name
        QString oTime;      // "YYYYMMDDHHNNSS"
    };
    // What a new line takes from the product (menu button, stock row, set
    // component or coupon product) it is made of.
    struct Item
    {
        QString StockCode;
        QString StockName;
        qint64 Danga = 0;
        QString KitPrn = LineCode::noKitchenPrinter();
        QString VatGB;
        int MenuGaksu = 0;
    };

    // A new line of `qty` of `item` at its price, without discount or marks,
    // entered on the pad (the caller marks sets, discounts, code entries).
    static OrderLine fromProduct(const Item &item, qint64 qty, const Entered &entered);
    // One more of a stored line, which cannot grow itself: a new line of
    // quantity 1 at the stored price, without free mark (caption prefix
    // `servicePrefix`) or discount, keeping the stored line's check-in and
    // entry time, a takeaway line staying takeaway. iSeq is left 0.
    static OrderLine oneMoreOf(const OrderLine &stored, const QString &servicePrefix, const QString &kitPrn,
                               const Entered &entered);
    // The line recording that a stored line's quantity went down by -qty
    // (`qty` < 0): a cancelled reduction line of qty at the stored price,
    // round 0, entered by `entered`'s order taker at the stored line's times.
    // iSeq is left 0.
    static OrderLine reductionOf(const OrderLine &stored, qint64 qty, const QString &kitPrn,
                                 const Entered &entered);

    // ---- Codes by name ----
    Service service() const { return LineCode::serviceOf(SVCgb); }
    Discount discount() const { return LineCode::discountOf(DCgb); }
    Change change() const { return LineCode::changeOf(ChangeFlag); }
    Entry entry() const { return LineCode::entryOf(ScaleMark); }
    Serving serving() const { return LineCode::servingOf(ORDNO); }

    void setService(Service code) { SVCgb = LineCode::toStored(code); }
    void setDiscount(Discount code) { DCgb = LineCode::toStored(code); }
    void setCoupon(int n) { DCgb = LineCode::couponMark(n); }
    void setChange(Change code) { ChangeFlag = LineCode::toStored(code); }
    void setEntry(Entry code) { ScaleMark = LineCode::toStored(code); }
    void setServing(Serving code) { ORDNO = LineCode::toStored(code); }
    void setStored(bool stored) { SavedMark = stored ? LineCode::storedMark() : QString(); }

    // The predicates compare the stored text itself: a text this till does
    // not write answers false to all of them.
    // Read from the table store (SavedMark "*").
    bool isStored() const { return SavedMark == LineCode::storedMark(); }
    bool isSetMain() const { return SVCgb == LineCode::toStored(Service::SetMain); }
    bool isSetComponent() const { return SVCgb == LineCode::toStored(Service::SetComponent); }
    bool isSetLine() const { return LineCode::isSetMark(SVCgb); }
    // Free of charge, by the service key or otherwise.
    bool isFree() const { return hasServiceMark() || SVCgb == LineCode::toStored(Service::FreeOther); }
    // Made free by the service key, which takes the mark off again.
    bool hasServiceMark() const { return SVCgb == LineCode::toStored(Service::Free); }
    bool hasPercentDiscount() const { return DCgb == LineCode::toStored(Discount::Percent); }
    bool hasAmountDiscount() const { return DCgb == LineCode::toStored(Discount::Amount); }
    bool hasNoDiscount() const { return DCgb == LineCode::toStored(Discount::None); }
    bool hasCoupon() const { return LineCode::couponOf(DCgb) != 0; }
    // The coupon marking the line, 0 for none.
    int coupon() const { return LineCode::couponOf(DCgb); }
    // Neither a service or set mark nor a discount mark ("0" and "0").
    bool isPlain() const
    {
        return SVCgb == LineCode::toStored(Service::None) && hasNoDiscount();
    }
    bool isUnchangedEntry() const { return ChangeFlag == LineCode::toStored(Change::Unchanged); }
    bool isChangedEntry() const { return ChangeFlag == LineCode::toStored(Change::Changed); }
    bool isNewEntry() const { return ChangeFlag == LineCode::toStored(Change::New); }
    bool isReduction() const { return ChangeFlag == LineCode::toStored(Change::Reduction); }
    // Sold by weight: ScaleMark holds neither "0" nor "1" (an empty mark too).
    bool isWeighed() const
    {
        return ScaleMark != LineCode::toStored(Entry::Pad) && ScaleMark != LineCode::toStored(Entry::Code);
    }
    // Marked takeaway in ORDNO (state Takeaway is how the list shows it; a
    // food court keeps ORDNO when the state changes).
    bool isTakeaway() const { return ORDNO == LineCode::toStored(Serving::Takeaway); }

    // Cancelled or reduction line.
    bool isCancelled() const { return state == Cancelled; }
    // Taken into the totals: neither cancelled/reduction nor excluded.
    bool isTotalled() const { return state != Cancelled && state != Excluded; }
    // Marks the line changed unless it is new.
    void markChanged()
    {
        if (!isNewEntry())
            setChange(Change::Changed);
    }
    // Takes the free mark off: the caption prefix `servicePrefix`, the
    // amounts (charged at the gross amount again), the service and discount marks.
    void takeOffService(const QString &servicePrefix);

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
