#pragma once

#include "backoffice/SaleTables.h"
#include "core/StoreResult.h"

#include <QList>
#include <QSqlDatabase>
#include <QString>

#include <array>
#include <optional>

// One figure of a day: how many bills and their amount.
struct BillFigure
{
    qint64 count = 0;
    qint64 amount = 0;
};

// The figures of the summary, by row: 0 guests (count) and bills (amount) of
// the sales with a total of 0 or more; 1 sales total; 2 SALEAMT2 discounts;
// 3 discounts; 4 VAT; 5 service; 6 cash; 7 card; 8 vouchers; 9 on account;
// 10 "AA" bills; 11 "BB" bills; 12 cancelled bills; 13 cash paid back;
// 14 card paid back.
using SummaryFigures = std::array<BillFigure, 15>;

// The figures of one cashier's bills, by row: 0 all the cashier's bills
// (count); 1 guests of the sales (count); 2 sales total; 3 SALEAMT2
// discounts; 4 discounts; 5 VAT; 6 service; 7 cash; 8 card; 9 vouchers;
// 10 on account; 11 "AA" bills; 12 "BB" bills; 13 cancelled bills.
using CashierFigures = std::array<BillFigure, 14>;

// An opening float or a cash movement of the day.
struct CashEntry
{
    QString accCode; // account code of a movement; empty for a float
    QString name;    // account name of a movement
    QString inOutGB; // "gửi" money in, "rút" money out; empty for a float
    QString time;    // "HHNN" or "HHNNSS"
    qint64 amount = 0;
};

// One product, category or hour row of the list reports.
struct ProductFigure
{
    QString code;
    QString name;
    QString groupCode;
    QString groupName;
    qint64 qty = 0;
    qint64 amount = 0;
    qint64 discount = 0;
};

// A sale bill of the hourly report.
struct TimedBill
{
    QString oTime;  // "YYYYMMDDHHNNSS"
    qint64 amount = 0;
    qint64 guests = 0;
};

// A cashier who took bills on the date, with the name the staff list gives.
struct CashierRow
{
    QString userID;
    QString name;
};

// The SQL of the cash check: the day's figures of a terminal read from the
// open-day or the history sale tables, its floats and cash movements.
// Values are always bound parameters; the sale and cancel words are bound too.
class CashCheckStore
{
public:
    explicit CashCheckStore(QSqlDatabase db) : m_db(std::move(db)) {}

    // The fifteen summary rows of the bills of `date` on terminal `posNo`,
    // read in one pass over the day's bills.
    StoreResult<SummaryFigures> summary(SaleTables tables, const QString &date, int posNo);

    // The day's opening floats of the terminal (not cancelled), or of the
    // cashier `sman` on any terminal when `sman` is given.
    StoreResult<QList<CashEntry>> floats(const QString &date, int posNo, const std::optional<QString> &sman = {});

    // The day's cash movements (not cancelled) in account code and time order,
    // of the terminal, or of the cashier `sman` on any terminal when given.
    StoreResult<QList<CashEntry>> movements(const QString &date, int posNo, const std::optional<QString> &sman = {});

    // Vouchers sold on the terminal on the date (not cancelled).
    StoreResult<qint64> vouchersSold(const QString &date, int posNo);

    // Cash registered at the close (SALEGB "3" rows): the counted cash and the
    // cash the till computed.
    StoreResult<BillFigure> registeredCash(const QString &date, int posNo);

    // Sale lines summed per product, with the product's category, in category
    // and product order.
    StoreResult<QList<ProductFigure>> salesByProduct(SaleTables tables, const QString &date, int posNo);

    // Quantities per catalogue product of every line that is not cancelled.
    StoreResult<QList<ProductFigure>> quantitiesByProduct(SaleTables tables, const QString &date, int posNo);

    // Sale lines summed per category, in category order.
    StoreResult<QList<ProductFigure>> salesByCategory(SaleTables tables, const QString &date, int posNo);

    // The sale bills of the date and terminal with their amount after
    // discount and voucher, in bill order.
    StoreResult<QList<TimedBill>> timedBills(SaleTables tables, const QString &date, int posNo);

    // Sale totals of the short summary: SUM(TOTALAMT), positive discounts,
    // positive VAT.
    StoreResult<std::array<qint64, 3>> shortSummary(SaleTables tables, const QString &date, int posNo);

    // The cashiers who took bills on the date, on any terminal.
    StoreResult<QList<CashierRow>> cashiers(SaleTables tables, const QString &date);

    // The figures of one cashier's bills on the date, on any terminal.
    StoreResult<CashierFigures> cashierFigures(SaleTables tables, const QString &date, const QString &userID);

private:
    QSqlDatabase m_db;
};
