#pragma once

#include "order/OrderLineCodes.h"

#include <QString>

// One line of the order list as the printouts read it: the caption and the
// text fields receipts, bills and kitchen tickets use, as the list holds them.
// printLineOf (OrderBill) converts an order line into one. The code fields
// hold the stored texts of LineCode; the predicates read them as OrderLine's do.
struct PrintLine
{
    QString caption;                        // display name
    QString Qty = QStringLiteral("1");      // quantity, integer text
    QString Amount = QStringLiteral("0");   // line amount, with separators
    QString DCAmt = QStringLiteral("0");    // line discount, with separators
    QString SavedMark;                      // LineCode::storedMark() for a line read from the table store
    QString Danga = QStringLiteral("0");    // unit price, integer text
    QString SVCgb = LineCode::toStored(LineCode::Service::None);
    QString DCgb = LineCode::toStored(LineCode::Discount::None);
    QString StockCode;                      // product code
    QString ChangeFlag = LineCode::toStored(LineCode::Change::Unchanged);
    QString KitPrn;                         // kitchen printer number
    QString UNIT = QStringLiteral("1");     // unit count; weighed items: the weight
    QString VatGB;                          // VAT kind of the product
    QString ScaleMark = LineCode::toStored(LineCode::Entry::Pad); // or the weight
    QString ORDNO = LineCode::toStored(LineCode::Serving::EatIn);
    int stateIndex = -1;                    // the line's state image (OrderLine::State)

    bool isStored() const { return SavedMark == LineCode::storedMark(); }
    // Made free of charge (by the service key or otherwise).
    bool isFree() const
    {
        return SVCgb == LineCode::toStored(LineCode::Service::Free)
            || SVCgb == LineCode::toStored(LineCode::Service::FreeOther);
    }
    bool isSetComponent() const { return SVCgb == LineCode::toStored(LineCode::Service::SetComponent); }
    // Neither a service or set mark nor a discount mark.
    bool isPlain() const
    {
        return SVCgb == LineCode::toStored(LineCode::Service::None)
            && DCgb == LineCode::toStored(LineCode::Discount::None);
    }
    bool isUnchangedEntry() const { return ChangeFlag == LineCode::toStored(LineCode::Change::Unchanged); }
    bool isTakeaway() const { return ORDNO == LineCode::toStored(LineCode::Serving::Takeaway); }
    // Sold by weight: ScaleMark holds neither "0" nor "1".
    bool isWeighed() const
    {
        return ScaleMark != LineCode::toStored(LineCode::Entry::Pad)
            && ScaleMark != LineCode::toStored(LineCode::Entry::Code);
    }
};
