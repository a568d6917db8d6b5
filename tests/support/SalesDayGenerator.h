#pragma once

#include <QList>
#include <QMap>
#include <QSqlDatabase>
#include <QString>

// A business day of a busy shop written straight into the sale tables, for
// the benchmarks of the cash check and the day close and for tests that
// need a day with known figures. Bills spread over every hour of the day
// from 06:00 to 05:59 the next morning, on several terminals; each has 1 to
// 19 lines of the catalogue's products (read from HSTOCK, so the database
// needs the demo shop or another catalogue). Payment mixes cash, card and
// both; some lines carry a discount; VAT is included (VATGB 1); a few bills
// are cancelled and a few are cash refunds. Each terminal also gets an
// opening float, cash movements in and out, and one cancelled float and one
// cancelled movement that must not count.
struct SalesDayPlan
{
    QString date;                // business date "YYYYMMDD"
    int bills = 5000;            // over all terminals
    int lines = 50000;           // over all bills
    QList<int> terminals {1, 2};
    bool history = false;        // write WHSALETOTAL / WHSALE, as a closed day
    unsigned seed = 17;
};

// What the generator wrote for one terminal, summed the way the cash check
// sums it, so a test can hold a report against it.
struct SalesDayTally
{
    qint64 saleBills = 0;     // sales with a total of 0 or more
    qint64 guests = 0;        // their guests
    qint64 salesCount = 0;    // every sale bill, refunds included
    qint64 salesTotal = 0;    // TOTALAMT + SVCAMT of the sales
    qint64 discountCount = 0;
    qint64 discount = 0;
    qint64 vatCount = 0;
    qint64 vat = 0;
    qint64 cashCount = 0;
    qint64 cash = 0;
    qint64 cardCount = 0;
    qint64 card = 0;
    qint64 refundCount = 0;   // sales with negative cash
    qint64 refund = 0;
    qint64 cancelledCount = 0;
    qint64 cancelled = 0;     // TOTALAMT of the cancelled bills
    qint64 floats = 0;        // opening floats not cancelled
    qint64 moneyIn = 0;       // cash movements not cancelled
    qint64 moneyOut = 0;
    qint64 lineQty = 0;       // quantities of the sale lines
    qint64 lineAmount = 0;
    qint64 lineDiscount = 0;
    QMap<int, qint64> hourAmount; // amount after discount of the sales, by hour
};

// Writes the day into `db` in one transaction; returns the error text, empty
// on success. `tally`, when given, receives the figures per terminal.
QString fillSalesDay(QSqlDatabase db, const SalesDayPlan &plan, QMap<int, SalesDayTally> *tally = nullptr);

// The same for a database file opened with the embedded engine (for a
// benchmark that prepares a file and then runs the till's code on it).
QString fillSalesDayFile(const QString &path, const SalesDayPlan &plan, QMap<int, SalesDayTally> *tally = nullptr);

// Creates a new database file at `path` with the till's tables and the demo
// shop (whose catalogue the generated day sells); the error text, empty on
// success.
QString createDemoShopFile(const QString &path);
