/*
 * Fills the sale tables with a generated business day and sums what it wrote per terminal.
 * fillSalesDay runs a Writer inside one transaction. Writer::run reads the priced products,
 * prepares one insert for bill headers and one for bill lines, and draws each bill's time, line
 * count, products, discount and payment from a generator seeded by the plan. It adds each written
 * bill to its terminal's SalesDayTally, and only then does writeCash add each terminal's floats
 * and cash movements. The history flag switches both inserts to the WH tables and puts two stamp
 * columns first.
 */
#include "SalesDayGenerator.h"

#include "core/Database.h"
#include "core/SchemaFiles.h"
#include "core/VietnameseWords.h"

#include <QDate>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <algorithm>
#include <numeric>
#include <random>

namespace {

struct Product
{
    QString code;
    QString name;
    qint64 price = 0;
};

// Bills per hour of the day from 06:00: a morning rush, lunch, an afternoon
// and an evening peak, and a quiet night.
constexpr int HourWeights[24] = {4, 9, 10, 8, 6, 8, 9, 6, 5, 5, 6, 7, 8, 7, 5, 3, 2, 1, 1, 1, 1, 1, 1, 2};

class Writer
{
public:
    // The generator starts from plan.seed, so the same plan on the same catalogue writes the same
    // day; m_plan is held by reference and must outlive the Writer.
    Writer(QSqlDatabase db, const SalesDayPlan &plan) : m_db(db), m_plan(plan), m_random(plan.seed) {}

    QString run(QMap<int, SalesDayTally> *tally);

private:
    // Both helpers keep the driver's error text in m_error, which run() returns when either fails.
    bool prepare(QSqlQuery &query, const QString &sql);
    bool exec(QSqlQuery &query, const QVariantList &values);
    int pick(int from, int to) { return std::uniform_int_distribution<int>(from, to)(m_random); }
    bool chance(int percent) { return pick(1, 100) <= percent; }
    bool writeCash(int posNo, SalesDayTally &t);

    QSqlDatabase m_db;
    const SalesDayPlan &m_plan;
    std::mt19937 m_random;
    QString m_error;
};

bool Writer::prepare(QSqlQuery &query, const QString &sql)
{
    if (query.prepare(sql))
        return true;
    m_error = query.lastError().text();
    return false;
}

bool Writer::exec(QSqlQuery &query, const QVariantList &values)
{
    // Values bind by position, so each list must follow the placeholder order of its prepared
    // statement.
    for (int i = 0; i < values.size(); ++i)
        query.bindValue(i, values.at(i));
    if (query.exec())
        return true;
    m_error = query.lastError().text();
    return false;
}

bool Writer::writeCash(int posNo, SalesDayTally &t)
{
    const VietnameseWords &words = GetVietnam();
    QSqlQuery floatRow(m_db);
    // Each terminal gets float ISEQs posNo*10+1 and +2; for terminal 1 that is 11 and 12.
    if (!prepare(floatRow, QStringLiteral("INSERT INTO READYAMT (ISEQ, INPUTDT, INPUTTM, POSNO, USERID, SMAN, AMOUNT,"
                                          " SALEDT, CANGB) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)")))
        return false;
    // The float as entered, and a mistyped one that was cancelled.
    const struct { int iSeq; qint64 amount; const char *canGB; } floats[] = {
        {posNo * 10 + 1, 1000000, ""}, {posNo * 10 + 2, 5000000, "1"}};
    for (const auto &f : floats) {
        const QString canGB = QLatin1String(f.canGB);
        if (!exec(floatRow, {f.iSeq, m_plan.date, QStringLiteral("0555"), posNo, QStringLiteral("2000"),
                             QStringLiteral("2000"), f.amount, m_plan.date,
                             canGB.isEmpty() ? QVariant() : QVariant(canGB)}))
            return false;
        // Only the float without a CANGB counts, so every terminal's floats come to 1,000,000 and
        // the 5,000,000 one is left out.
        if (canGB.isEmpty())
            t.floats += f.amount;
    }
    QSqlQuery movement(m_db);
    if (!prepare(movement, QStringLiteral("INSERT INTO INOUT (ISEQ, INOUTDT, INOUTTM, POSNO, ACCCODE, ACCNAME,"
                                          " INOUTGB, AMOUNT, JUKYO, SMAN, SALEDT, CANGB)"
                                          " VALUES (?, ?, ?, ?, ?, ?, ?, ?, '', '2000', ?, ?)")))
        return false;
    const struct { const char *code; const char *name; bool in; qint64 amount; const char *time; bool cancelled; }
        movements[] = {
            {"01", "Tiền lẻ", true, 200000, "070000", false},
            {"11", "Mua nguyên liệu", false, 350000, "093000", false},
            {"11", "Mua nguyên liệu", false, 120000, "141500", false},
            {"12", "Nộp ngân hàng", false, 3000000, "160000", false},
            {"02", "Thu khác", true, 50000, "180000", false},
            {"13", "Chi phí khác", false, 999000, "190000", true},
        };
    // Movement ISEQs run from posNo*100+1; the uncancelled ones give moneyIn 250,000 and moneyOut
    // 3,470,000 per terminal, and the 999,000 cancelled one counts in neither.
    int iSeq = posNo * 100;
    for (const auto &m : movements) {
        if (!exec(movement, {++iSeq, m_plan.date, QLatin1String(m.time), posNo, QLatin1String(m.code),
                             QString::fromUtf8(m.name), m.in ? words.V_IN_AMT : words.V_OUT_AMT, m.amount,
                             m_plan.date, m.cancelled ? QVariant(QStringLiteral("1")) : QVariant()}))
            return false;
        if (m.cancelled)
            continue;
        (m.in ? t.moneyIn : t.moneyOut) += m.amount;
    }
    return true;
}

QString Writer::run(QMap<int, SalesDayTally> *tally)
{
    const QDate day = QDate::fromString(m_plan.date, QStringLiteral("yyyyMMdd"));
    if (!day.isValid() || m_plan.terminals.isEmpty() || m_plan.bills <= 0)
        return QStringLiteral("a sales day needs a date, terminals and bills");

    QList<Product> products;
    {
        QSqlQuery query(m_db);
        // Sorted by code, so a given seed picks the same products on every run over the same
        // catalogue.
        if (!query.exec(QStringLiteral("SELECT STOCKCODE, STOCKNAME, SALEAMT FROM HSTOCK WHERE SALEAMT > 0"
                                       " ORDER BY STOCKCODE")))
            return query.lastError().text();
        while (query.next())
            products << Product {query.value(0).toString(), query.value(1).toString(), query.value(2).toLongLong()};
    }
    if (products.isEmpty())
        return QStringLiteral("the catalogue has no products to sell");

    const VietnameseWords &words = GetVietnam();
    const bool history = m_plan.history;
    const QString stampColumns = history ? QStringLiteral("SALEDT, SALETM, ") : QString();
    const QString lineStampColumns = history ? QStringLiteral("INPUTDT, INPUTTM, ") : QString();
    const QString stampMarks = history ? QStringLiteral("?, ?, ") : QString();
    QSqlQuery bill(m_db);
    if (!prepare(bill, QStringLiteral("INSERT INTO %1 (%2POSNO, PNDT, PSEQ, MJDT, TOTALAMT, CASH, CREDIT, ADVAMT,"
                                      " GIFTAMT, POINTAMT, DIVAMT, SALEAMT, ACCEPTAMT, RECVAMT, SENDAMT, VATGB, VAT,"
                                      " SVCAMT, PANMEGB, GJGB, GAKCH, GAKSU, CHECKIN, CHECKOUT, GIFTCARD, INPUTID,"
                                      " INPUTDT, ITIME, OTIME, ASEQ, SALEAMT2)"
                                      " VALUES (%3?, ?, ?, ?, ?, ?, ?, 0, 0, 0, 0, ?, ?, ?, ?, 1, ?, ?, ?, ?, 0, ?, ?,"
                                      " ?, '', ?, ?, ?, ?, ?, 0)")
                                   .arg(history ? QStringLiteral("WHSALETOTAL") : QStringLiteral("HSALETOTAL"),
                                        stampColumns, stampMarks)))
        return m_error;
    QSqlQuery line(m_db);
    if (!prepare(line, QStringLiteral("INSERT INTO %1 (%2ISEQ, POSNO, PNDT, PSEQ, MJDT, PNTM, STOCKCODE, QTY, DANGA,"
                                      " AMOUNT, SVCGB, DCGB, DCAMT, VAT, PANMEGB, GJGB, JRAMT, JRUSEAMT, SMAN, TABLENO,"
                                      " CHECKIN, NAM, YU, GRSNO, SNO, SENDGB, STOCKNAME, OTIME, UNIT, ASEQ)"
                                      " VALUES (%3?, ?, ?, ?, ?, ?, ?, ?, ?, ?, '0', ?, ?, ?, ?, ?, 0, 0, ?, 1001, ?, 0,"
                                      " ?, '', ?, '1', ?, ?, ?, 0)")
                                   .arg(history ? QStringLiteral("WHSALE") : QStringLiteral("HSALE"), lineStampColumns,
                                        stampMarks)))
        return m_error;

    // Hours of the bills, in time order over the day.
    const int weightSum = std::accumulate(std::begin(HourWeights), std::end(HourWeights), 0);
    QList<int> secondsOfDay; // seconds after 06:00
    for (int i = 0; i < m_plan.bills; ++i) {
        // Picks an hour slot weighted by HourWeights, whose sum is 116: w = 15 loses 4 at slot 0
        // and 9 at slot 1, leaving 2, which fits in slot 2's weight of 10, so the bill lands
        // between 08:00 and 08:59.
        int w = pick(1, weightSum);
        int slot = 0;
        while (w > HourWeights[slot])
            w -= HourWeights[slot++];
        secondsOfDay << slot * 3600 + pick(0, 3599);
    }
    // Sorted so that bills go out in time order, and each terminal's PSEQ rises with the time of
    // day.
    std::sort(secondsOfDay.begin(), secondsOfDay.end());

    const int average = std::max(1, m_plan.lines / m_plan.bills);
    int linesLeft = m_plan.lines;
    int lineSeq = 0;
    int spread = 0;
    QMap<int, int> billNo;
    QMap<int, SalesDayTally> tallies;
    const QStringList cashiers {QStringLiteral("1000"), QStringLiteral("2000")};

    for (int b = 0; b < m_plan.bills; ++b) {
        // Terminals take bills in turn, and cashiers alternate the same way.
        const int posNo = m_plan.terminals.at(b % m_plan.terminals.size());
        SalesDayTally &t = tallies[posNo];
        const int pSeq = ++billNo[posNo];
        const int seconds = secondsOfDay.at(b);
        // Slots run past midnight, so a late bill's PNDT is the next date while MJDT stays the
        // business date.
        const QDateTime at = QDateTime(day, QTime(6, 0)).addSecs(seconds);
        const QString pnDT = at.date().toString(QStringLiteral("yyyyMMdd"));
        const QString time = at.time().toString(QStringLiteral("HHmmss"));
        const QString oTime = pnDT + time;
        const QString checkIn = at.addSecs(-pick(60, 1800)).time().toString(QStringLiteral("HHmmss"));

        // Lines: pairs of bills spread around the average so the day's total
        // is exact; the last bill takes what is left, and every bill still to
        // come keeps at least one.
        int count = 0;
        // With 5000 bills and 50000 lines the average is 10; an even bill draws spread 0..9 and
        // gets 10..19 lines, and the odd bill after it gets 10 minus the same spread, so each pair
        // adds 20.
        if (b == m_plan.bills - 1)
            count = linesLeft;
        else if (b % 2 == 0)
            count = average + (spread = pick(0, average - 1));
        else
            count = average - spread;
        // The upper bound leaves one line for each bill still to come, even when lines is smaller
        // than bills.
        count = std::clamp(count, 1, std::max(1, linesLeft - (m_plan.bills - 1 - b)));
        linesLeft -= count;

        // A few of each terminal's bills are cancelled or cash refunds.
        const bool cancelled = pSeq % 160 == 7;
        const bool refund = pSeq % 250 == 100;
        const int sign = refund ? -1 : 1;
        const QString panmeGB = cancelled ? words.V_CANCEL : words.V_PANME;
        const bool discounted = chance(15);

        qint64 gross = 0, discount = 0, qtySum = 0;
        QList<QVariantList> lineValues;
        for (int l = 0; l < count; ++l) {
            const Product &p = products.at(pick(0, int(products.size()) - 1));
            const int qty = sign * (chance(80) ? 1 : pick(2, 3));
            const qint64 lineGross = p.price * qty;
            // A discounted bill takes 10% off its even-numbered lines only.
            const qint64 dc = discounted && l % 2 == 0 ? lineGross / 10 : 0;
            gross += lineGross;
            discount += dc;
            qtySum += qty;
            QVariantList values;
            if (history)
                values << m_plan.date << QStringLiteral("235959");
            values << ++lineSeq << posNo << pnDT << pSeq << m_plan.date << time << p.code << qty << p.price
                   << lineGross - dc << (dc != 0 ? QStringLiteral("1") : QStringLiteral("0")) << dc << words.V_VAT
                   << panmeGB << words.V_CASH << QStringLiteral("2001") << checkIn << qty << QStringLiteral("2001")
                   << p.name << oTime << qty;
            lineValues << values;
        }
        const qint64 accept = gross - discount;
        // Integer division, so 110,000 carries 10,000 of VAT; for a refund it rounds toward zero.
        const qint64 vat = accept / 11; // included in the price
        const int payment = pick(1, 100);
        // Refunds are paid back in cash.
        const qint64 cash = refund || payment <= 60 ? accept : payment <= 95 ? 0 : accept / 2;
        const qint64 credit = accept - cash;
        // Cash handed over is rounded up to 50,000: cash 123,000 gives 150,000 received and 27,000
        // change; card-only and refund bills receive exactly the amount.
        const qint64 recv = cash > 0 ? ((cash + 49999) / 50000) * 50000 : cash + credit;
        const int guests = pick(1, 4);
        const QString cashier = cashiers.at(b % cashiers.size());

        QVariantList values;
        if (history)
            values << m_plan.date << QStringLiteral("235959");
        values << posNo << pnDT << pSeq << m_plan.date << gross << cash << credit << discount << accept << recv
               << std::max<qint64>(0, recv - accept) << vat << 0 << panmeGB
               << (cash > 0 && credit > 0 ? QStringLiteral("phức") : cash != 0 ? words.V_CASH : words.V_CREDIT)
               << guests << checkIn << time << cashier << oTime << pnDT + checkIn << oTime << pSeq;
        if (!exec(bill, values))
            return m_error;
        // Lines are written after their bill because the bill's totals come from every line first.
        for (const QVariantList &l : std::as_const(lineValues))
            if (!exec(line, l))
                return m_error;

        // A cancelled bill counts only its gross and none of the other figures.
        if (cancelled) {
            ++t.cancelledCount;
            t.cancelled += gross;
            continue;
        }
        // Refunds have a negative gross, so they count in salesCount and salesTotal but not as
        // sale bills or guests; their negative cash also lowers the cash total.
        if (gross >= 0) {
            ++t.saleBills;
            t.guests += guests;
        }
        ++t.salesCount;
        t.salesTotal += gross;
        if (discount != 0) {
            ++t.discountCount;
            t.discount += discount;
        }
        if (vat != 0) {
            ++t.vatCount;
            t.vat += vat;
        }
        if (cash != 0) {
            ++t.cashCount;
            t.cash += cash;
        }
        if (credit != 0) {
            ++t.cardCount;
            t.card += credit;
        }
        if (cash < 0) {
            ++t.refundCount;
            t.refund += cash;
        }
        t.lineQty += qtySum;
        t.lineAmount += accept;
        t.lineDiscount += discount;
        // Keyed by clock hour, 0 to 23, not by the slot after 06:00.
        t.hourAmount[at.time().hour()] += accept;
    }
    // tallies[posNo] makes an entry even for a terminal that got no bills, so every planned
    // terminal appears in the result.
    for (const int posNo : m_plan.terminals)
        if (!writeCash(posNo, tallies[posNo]))
            return m_error;
    if (tally)
        *tally = tallies;
    return {};
}

} // namespace

QString fillSalesDay(QSqlDatabase db, const SalesDayPlan &plan, QMap<int, SalesDayTally> *tally)
{
    // Every write of the day happens in this transaction; any error, including the plan check
    // before writing, rolls it all back.
    if (!db.transaction())
        return db.lastError().text();
    const QString error = Writer(db, plan).run(tally);
    if (!error.isEmpty()) {
        db.rollback();
        return error;
    }
    if (!db.commit())
        return db.lastError().text();
    return {};
}

QString fillSalesDayFile(const QString &path, const SalesDayPlan &plan, QMap<int, SalesDayTally> *tally)
{
    Database database;
    DatabaseLocation location;
    location.filePath = path;
    // Only filePath is set, so the file is opened directly rather than through a server address.
    if (const StoreResult<> opened = database.open(location); !opened)
        return opened.error();
    return fillSalesDay(database.handle(), plan, tally);
}

QString createDemoShopFile(const QString &path)
{
    // Each step runs only after the one before it succeeded, and the first failure's text is
    // returned; the schema must come before the demo rows.
    StoreResult<> built = Database::createFile(path);
    Database database;
    DatabaseLocation location;
    location.filePath = path;
    if (built)
        built = database.open(location);
    if (built)
        built = database.runScript(SchemaFiles::schemaScript());
    if (built)
        built = database.runScript(SchemaFiles::demoScript());
    return built ? QString() : built.error();
}
