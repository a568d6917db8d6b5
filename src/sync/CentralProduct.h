#pragma once

#include <QList>
#include <QString>

// One changed product as the central service lists it, before it is written
// into the local product table. Texts are as the service gave them.
struct CentralProduct
{
    QString STOCKCODE;
    QString STOCKNAME; // the service's own name, used when it has no Vietnamese one
    QString VN_NAME;   // null when the service has no description row
    QString STOCKNAME1;
    QString STOCKNAME2;
    QString STOCKNAME3; // the product's last-change stamp "YYYYMMDDHHNNSS"
    QString GUBUNCODE;
    QString GUBUNCODE2;
    QString GUBUNCODE3;
    QString CUSTCODE;
    QString INPUTDT;
    QString SETCODE;
    qint64 SALEAMT = 0;
    qint64 QTY = 0;
    qint64 NOWMAEIP = 0;
};

using CentralProducts = QList<CentralProduct>;

// `text` cut to at most `maxBytes` bytes of UTF-8, before the first code point
// that would not fit whole.
QString leftUtf8Bytes(const QString &text, int maxBytes);

// The local product name of a downloaded product: its Vietnamese name (the
// service's own name when it has none), cut to 29 bytes of UTF-8.
QString downloadedStockName(const CentralProduct &product);
