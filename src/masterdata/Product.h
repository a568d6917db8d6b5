#pragma once

#include <QString>
#include <QtGlobal>

// One row of the product table HSTOCK as the product screen reads and writes
// it. Text columns are trimmed on reading.
struct Product
{
    QString StockCode;
    QString StockName;
    QString StockName2; // second name, also an alternative barcode
    QString Standard;
    QString Unit;
    qint64 MaeipAmt = 0; // purchase price
    qint64 SaleAmt = 0;
    qint64 NowMaeip = 0; // current cost
    QString KitPrn;      // "k" no kitchen printing, else "1" .. "11"
    QString GubunCode;   // category
    QString Vat;         // tax kind word, "thuế" or "miễn"
    QString SETCODE;
    int QTY = 0;
};

// What the product list searches in: code, name and second name.
struct ProductKey
{
    QString code;
    QString name;
    QString name2;
};

// A category of HSTOCKGOO.
struct ProductCategory
{
    QString GubunCode;
    QString GubunName;
    QString GubunName1;
    QString GubunName2;
};

// A code and its name, for the category and set choices.
struct CodeName
{
    QString code;
    QString name;
};
