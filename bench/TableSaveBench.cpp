/*
 * Times OpenOrderTable's TableSave against a writer that sends one statement at a time, with the
 * values spliced into the SQL text, in two cases: a new 50-line order, and a stored order with 10
 * changed lines. SaveWorld links a terminal to a fresh TestDatabase and an OpenOrderTable. Each
 * benchmark prepares the order while timing is paused and times TableSave. It then times the
 * statement-by-statement writer with QElapsedTimer while the benchmark's own timing is paused.
 * report records both averages per iteration and their ratio.
 */
#include "tables/OpenOrderTable.h"
#include "order/OrderFixture.h"
#include "support/TestDatabase.h"

#include <QElapsedTimer>
#include <QSqlQuery>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int OrderLinesCount = 50;
constexpr int ChangedLines = 10;

// The cafe catalog on a counter till over a fresh database, table 1 shown.
struct SaveWorld : OrderWorld
{
    SaveWorld()
    {
        // database is a member, so it is built before this body runs, and its db() is valid here.
        terminal.db = &database.db();
        terminal.settings.useAdvance = true;
        terminal.day.SaleOrigin = QStringLiteral("20260302");
        table = std::make_unique<OpenOrderTable>(terminal, *order);
    }

    void exec(const QString &sql) { database.exec(sql); }
    void emptyStore()
    {
        // Empties these tables, so the next save or statement-by-statement insert starts on an
        // empty store.
        for (const char *name : {"HTABLE", "HTABLE_SUB", "ORDERCANCEL", "HDC"})
            exec(QStringLiteral("DELETE FROM %1").arg(QLatin1String(name)));
    }

    TestDatabase database;
    std::unique_ptr<OpenOrderTable> table;
};

// A new order of `count` different products, as the cashier enters it.
QList<OrderLine> newOrder(int count)
{
    QList<OrderLine> lines;
    for (int i = 0; i < count; ++i) {
        // Quantities run 1 to 3 and prices 10,000 to 19,500. For example, i = 21 gives quantity 1
        // at 10,500. Chasu is 0 and the state is New.
        OrderLine line = OrderWorld::stored(QStringLiteral("P%1").arg(i), QStringLiteral("Món %1").arg(i), 1 + i % 3,
                                            10000 + 500 * (i % 20), 0, OrderLine::New);
        line.SavedMark.clear();
        // naiveUpdate skips every line whose ChangeFlag is not "1", so these lines count as
        // changed only once BM_TableSaveChangedLines sets the flag to "1".
        line.ChangeFlag = QStringLiteral("2");
        line.ScaleMark = QStringLiteral("0");
        line.KitPrn = QStringLiteral("1");
        line.sMan = QStringLiteral("1001");
        lines << line;
    }
    return lines;
}

QString quoted(const QString &text)
{
    // Doubles each single quote inside the text, so it's becomes 'it''s'.
    return QLatin1Char('\'') + QString(text).replace(QLatin1Char('\''), QStringLiteral("''")) + QLatin1Char('\'');
}

// Runs one statement on its own, committed, as a statement-by-statement
// writer does.
int runText(QSqlDatabase db, const QString &sql)
{
    // Each statement gets its own transaction and commit. The result is the first column of the
    // first row, or 0 when the statement returns no row, as with INSERT and UPDATE.
    db.transaction();
    QSqlQuery q(db);
    q.exec(sql);
    const int value = q.next() ? q.value(0).toInt() : 0;
    // The query is released before the commit.
    q.clear();
    db.commit();
    return value;
}

// The same writes as a table save, one statement at a time with the values
// spliced into the SQL text: a MAX + 1 read before every insert.
void naiveInsert(QSqlDatabase db, const QList<OrderLine> &lines, int ordNo)
{
    for (const OrderLine &l : lines) {
        // On an empty HTABLE, MAX is NULL and converts to 0, so the first line gets ISEQ 0 and
        // each later line gets the current maximum plus one.
        const int seq = runText(db, QStringLiteral("SELECT MAX(ISEQ) + 1 FROM HTABLE"));
        runText(db, QStringLiteral("INSERT INTO HTABLE (ISEQ, TABLENO, POSNO, STOCKCODE, STOCKNAME, DANGA, QTY, AMOUNT,"
                                   " CHECKIN, KITPRN, CANGB, SVCGB, DCGB, DCAMT, CHASU, SMAN, OTIME, ORDNO, VATGB,"
                                   " UNIT, DLCARDNO) VALUES (%1, 1, 1, %2, %3, %4, %5, %6, '120000', %7, NULL, %8, %9,"
                                   " %10, %11, %12, %13, 0, %14, %15, '')")
                        .arg(seq)
                        .arg(quoted(l.StockCode), quoted(l.caption))
                        .arg(l.Danga)
                        .arg(l.Qty)
                        .arg(l.Amount)
                        .arg(quoted(l.KitPrn), quoted(l.SVCgb), quoted(l.DCgb))
                        .arg(l.DCAmt)
                        .arg(l.Chasu)
                        .arg(quoted(l.sMan), quoted(l.oTime), quoted(l.VatGB))
                        .arg(l.UNIT));
    }
    // A single header row carrying ordNo follows all the lines.
    runText(db, QStringLiteral("INSERT INTO HTABLE_SUB (POSNO, TABLENO, GAKSU, CHECKIN, SMAN, SALEDT, AMOUNT, ORDNO,"
                               " ORDERINC, ORDPOS, SPEC, BIGO) VALUES (1, 1, 1, '120000', '1001', '20260302', 0, %1,"
                               " 1, 1, 0, '')")
                    .arg(ordNo));
}

void naiveUpdate(QSqlDatabase db, const QList<OrderLine> &lines)
{
    for (const OrderLine &l : lines) {
        if (l.ChangeFlag != QLatin1String("1"))
            continue;
        // Lines are matched by their iSeq, so the rows must carry the iSeq values the save stored.
        runText(db, QStringLiteral("UPDATE HTABLE SET DANGA = %1, QTY = %2, AMOUNT = %3, SVCGB = %4, DCGB = %5,"
                                   " DCAMT = %6, KITPRN = %7, SMAN = %8, ORDNO = 0, VATGB = %9, STOCKNAME = %10,"
                                   " UNIT = %11 WHERE ISEQ = %12 AND TABLENO = 1 AND POSNO = 1")
                        .arg(l.Danga)
                        .arg(l.Qty)
                        .arg(l.Amount)
                        .arg(quoted(l.SVCgb), quoted(l.DCgb))
                        .arg(l.DCAmt)
                        .arg(quoted(l.KitPrn), quoted(l.sMan), quoted(l.VatGB), quoted(l.caption))
                        .arg(l.UNIT)
                        .arg(l.iSeq));
    }
    runText(db, QStringLiteral("UPDATE HTABLE_SUB SET AMOUNT = 0, ORDERINC = 2, SALEDT = '20260302', ORDNO = 1,"
                               " ORDPOS = 1, GAKSU = 1, SMAN = '1001', SPEC = 0, BIGO = '' WHERE POSNO = 1 AND"
                               " TABLENO = 1"));
}

void report(benchmark::State &state, double oursMs, double naiveMs)
{
    state.counters["table_save_ms"] = oursMs;
    state.counters["statement_by_statement_ms"] = naiveMs;
    // Guards against division by zero. For example, 12 ms for the save and 60 ms for the other
    // writer give a ratio of 5.
    state.counters["ratio"] = oursMs > 0 ? naiveMs / oursMs : 0.0;
}

// TableSave of a new order of 50 lines (one transaction, prepared statements,
// one number read) beside the same rows written statement by statement.
void BM_TableSaveNewOrder(benchmark::State &state)
{
    SaveWorld world;
    if (!world.database.ok()) {
        state.SkipWithError("could not build the database");
        return;
    }
    const QList<OrderLine> lines = newOrder(OrderLinesCount);
    double ours = 0;
    double naive = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // Empties the store and shows the table again, so each round's save writes a new order
        // rather than adding to the last one.
        world.emptyStore();
        world.table->FormShow();
        world.order->setLines(lines);
        // Computes the order's totals before the save, as on the till.
        world.order->GetTableTotal();
        state.ResumeTiming();

        QElapsedTimer timer;
        timer.start();
        if (!world.table->TableSave()) {
            state.SkipWithError("the table save failed");
            return;
        }
        ours += timer.nsecsElapsed() / 1e6;

        state.PauseTiming();
        // Empties the store again, so the statement-by-statement inserts write the same rows into
        // an empty table rather than on top of the rows TableSave just wrote.
        world.emptyStore();
        timer.restart();
        naiveInsert(world.database.handle(), lines, 1);
        naive += timer.nsecsElapsed() / 1e6;
        state.ResumeTiming();
    }
    // The sums are divided by the iteration count (10), giving averages per round.
    const double n = double(state.iterations());
    report(state, ours / n, naive / n);
}
BENCHMARK(BM_TableSaveNewOrder)->Iterations(10)->Unit(benchmark::kMillisecond)->UseRealTime();

// TableSave of a stored order of 50 lines of which 10 had their quantity
// changed, beside the same updates statement by statement.
void BM_TableSaveChangedLines(benchmark::State &state)
{
    SaveWorld world;
    if (!world.database.ok()) {
        state.SkipWithError("could not build the database");
        return;
    }
    world.table->FormShow();
    world.order->setLines(newOrder(OrderLinesCount));
    world.order->GetTableTotal();
    // The order is saved once and the table shown again. The lines read back from the order become
    // the base of the changed list, so they carry the iSeq values that naiveUpdate matches.
    if (!world.table->TableSave() || !world.table->FormShow()) {
        state.SkipWithError("the order could not be stored");
        return;
    }
    QList<OrderLine> changed = world.order->lines();
    for (int i = 0; i < ChangedLines; ++i) {
        OrderLine &line = changed[i * (OrderLinesCount / ChangedLines)];
        line.Qty += 1;
        line.UNIT = line.Qty;
        line.Amount = line.Qty * line.Danga;
        line.grossAmount = line.Amount;
        // Flag "1" selects this line for naiveUpdate.
        line.ChangeFlag = QStringLiteral("1");
        line.state = OrderLine::Changed;
    }

    double ours = 0;
    double naive = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // Every round loads the same changed list, so each TableSave, and the updates that follow
        // it, write the same 10 changes to the same rows.
        world.order->setLines(changed);
        world.order->GetTableTotal();
        state.ResumeTiming();

        QElapsedTimer timer;
        timer.start();
        if (!world.table->TableSave()) {
            state.SkipWithError("the table save failed");
            return;
        }
        ours += timer.nsecsElapsed() / 1e6;

        state.PauseTiming();
        timer.restart();
        naiveUpdate(world.database.handle(), changed);
        naive += timer.nsecsElapsed() / 1e6;
        state.ResumeTiming();
    }
    const double n = double(state.iterations());
    report(state, ours / n, naive / n);
}
BENCHMARK(BM_TableSaveChangedLines)->Iterations(10)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
