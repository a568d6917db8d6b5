#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <array>

// The records held in the catalog's arrays. Amounts are whole dong in 64-bit
// integers; colours are the decimal text of a Windows colour value as stored.

// A menu group (one button of the group bar). Exists when iSeq > 0.
struct TMenuGubun
{
    int iSeq = 0;          // group number
    QString Name;
    QString FontColor;
    QString BackColor;
    QString EngName;       // not filled by the load
};

// A menu button of a group: its slot, the code of the product it sells and
// its colours. Name, price, stop mark and the rest are the product's
// (Catalog::productOf), so a change to the product shows on every button
// at once, and a full menu of 45,000 buttons holds no copies of them.
// Exists when StockCode is not empty.
struct TMenus
{
    int iSeq = 0;          // group number
    int MenuNo = 0;        // button number
    QString StockCode;
    QString FontColor;
    QString BackColor;
};

// A sellable product. Exists when StockCode is not empty.
// The small members sit together, so that 50,000 products carry no padding.
struct TStock
{
    QString StockCode;
    QString StockName;
    qint64 Amount = 0;     // price
    QString SetCode;
    QString VatGB;         // tax state word
    double SaleRate = 0.0;
    QString GubunCode;     // product class
    QString StockName2;    // second name
    int KitPrn = 0;        // kitchen printer number
    int MenuGaksu = 0;     // guests the product counts for, 0..9
    bool Close = false;    // product stopped
};

// A product class of HSTOCKGOO.
struct TGubunCode
{
    QString Code;
    QString Name;
    QString Term;
    double Amount = 0.0;   // not filled
};

// A set menu: its code, name and the SetMenu rows of its choice steps.
struct TSet
{
    QString Code;
    QString MenuName;
    std::array<int, 11> iSeq = {}; // iSeq[1..10] = iSeq1 .. iSeq10
    QString Gubun;
    int Cnt = 0;
};

// One component of a set.
struct TSetMenu
{
    int iSeq = 0;          // set number
    QString SetCode;       // component product code
    QString SetName;       // component name
    int Qty = 0;
    qint64 Amount = 0;
    int KitPrn = 0;
    QString VatGB;
    QString EngName;       // not filled
};

// A coupon valid today.
struct TCoupon
{
    int iSeq = 0;
    QString CName;
    QString IPATH;         // picture
    QString Gubun;
    double Rate = 0.0;
    QString OPT1;          // first valid date "YYYYMMDD"
    QString OPT2;          // last valid date "YYYYMMDD"
};

// One product of a coupon.
struct TCpStock
{
    int iSeq = 0;          // coupon number
    QString StockCode;
    QString StockName;
    int Qty = 0;
    qint64 Amount = 0;
    int KitPrn = 0;
};

// A preset open price.
struct TOpenDangaCode
{
    QString PosGrNo;       // price group
    QString DangaName;
    qint64 Amount = 0;
};

// A reason for cancelling an order line.
struct TordCancel
{
    QString CanCode;
    QString CanName;
};

// A gift certificate kind.
struct TGiftCode
{
    int Code = 0;
    QString Gubun;
    QString Name;
    qint64 Amount = 0;
};

// A payment method.
struct TPayGubun
{
    int iseq = 0;
    QString PCode;
};

// A staff member as the order screen knows them.
struct TordUser
{
    QString UserID;
    QString UserNM;
    QString CardNO;
    int LVL = 0;
    QString password;
};

// A held-order slot: occupied when pSeq > 0 (it then holds its own number).
struct TiDelay
{
    int pSeq = 0;
    qint64 amount = 0; // what the held order comes to
    QString heldAt;    // "HH:mm" the order was put on hold (or last ordered)
};

// A guest kind (declared with the catalog, never filled by the load).
struct TGaksu
{
    int Code = 0;
    QString Name;
};

// Records declared with the catalog for other parts of the till.
struct TGift
{
    QString Code;
    QString Name;
    int Qty = 0;
    qint64 Amount = 0;
};

struct TiTemCode
{
    QString Code;
    QString Gubun;
    QString Name;
    qint64 Amount = 0;
};

struct TJukripGB
{
    QString GBName;
    double CashRate = 0.0;
    double CardRate = 0.0;
};

struct TCredits
{
    int iSeq = 0;
    QString ShopName;
    QString RegNo;
    QString TermNo;
    QString Boss;
    QString Tel;
    QString Addr;
    QString Flag;
    qint64 Amount = 0;
    qint64 Net = 0;
    qint64 Vat = 0;
    QString PassNo;
    QString PassDT;
    QString GubunCode;
};

struct TPosinfo
{
    QString PosNo;
    int TableCount = 0;
    QString Name;
};

struct TCouponInfo
{
    QString C;
    QString A;
    QString S;
};
