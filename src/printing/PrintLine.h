#pragma once

#include <QString>

// One line of the order list as the printouts read it: the caption and the
// text fields receipts, bills and kitchen tickets use, as the list holds them.
// The order screen converts its lines into these.
struct PrintLine
{
    QString caption;                        // display name
    QString Qty = QStringLiteral("1");      // quantity, integer text
    QString Amount = QStringLiteral("0");   // line amount, with separators
    QString SavedMark;                      // "*" for a line read from the table store
    QString Danga = QStringLiteral("0");    // unit price, integer text
    QString SVCgb = QStringLiteral("0");    // service / set flag
    QString DCgb = QStringLiteral("0");     // discount flag
    QString StockCode;                      // product code
    QString ChangeFlag = QStringLiteral("0"); // "0" unchanged since loaded
    QString KitPrn;                         // kitchen printer number
    QString UNIT = QStringLiteral("1");     // unit count; weighed items: the weight
    QString VatGB;                          // VAT kind of the product
    QString ScaleMark = QStringLiteral("0"); // neither "0" nor "1": sold by weight
    QString ORDNO = QStringLiteral("0");    // "1" for a takeaway line
    int stateIndex = -1;                    // the line's state image

    bool isWeighed() const { return ScaleMark != QLatin1String("0") && ScaleMark != QLatin1String("1"); }
};
