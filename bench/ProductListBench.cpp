#include "masterdata/ProductListModel.h"
#include "support/TestDatabase.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariantList>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int Products = 50000;

// 50,000 products: codes "P000001" ..., every 10th a "Cà phê sữa đá", every
// product a 13-digit barcode as its second name. Built once per run.
std::unique_ptr<TestDatabase> catalogue;

TestDatabase *bigCatalogue()
{
    if (catalogue)
        return catalogue.get();
    catalogue = std::make_unique<TestDatabase>();
    // Closed while the application still exists: the database driver is gone
    // by the time static objects are destroyed.
    qAddPostRoutine([] { catalogue.reset(); });
    if (!catalogue->ok())
        return nullptr;
    QSqlDatabase db = catalogue->handle();
    db.transaction();
    QVariantList codes, names, names2, prices, units;
    for (int i = 1; i <= Products; ++i) {
        codes << QStringLiteral("P%1").arg(i, 6, 10, QLatin1Char('0'));
        names << (i % 10 == 0 ? QStringLiteral("Cà phê sữa đá %1").arg(i) : QStringLiteral("Product %1").arg(i));
        names2 << QStringLiteral("89300%1").arg(i, 8, 10, QLatin1Char('0'));
        prices << qint64(1000 + i % 97 * 500);
        units << QStringLiteral("ly");
    }
    QSqlQuery q(db);
    q.prepare(QStringLiteral("INSERT INTO HSTOCK (STOCKCODE, STOCKNAME, STOCKNAME2, SALEAMT, UNIT, VAT, QTY)"
                             " VALUES (?, ?, ?, ?, ?, 'thuế', 0)"));
    for (const QVariantList &column : {codes, names, names2, prices, units})
        q.addBindValue(column);
    const bool ok = q.execBatch();
    if (!ok)
        qWarning("%s", qPrintable(q.lastError().text()));
    q.clear();
    if (!ok || !db.commit()) {
        db.rollback();
        catalogue.reset();
        return nullptr;
    }
    return catalogue.get();
}

// What a search as you type costs: the product list's first screen of rows
// for the text typed so far, from everything (the list as it opens) over a
// word many names share to a barcode and a text that no product has. Beside
// it, once, the search as one SQL statement with LIKE on the three columns,
// reading every matching row (what a list without the in-memory keys would
// run on each key), and the ratio of the two.
const char *const Searches[] = {"", "sữa", "P04999", "8930000049999", "no such product"};

double sqlLikeMs(QSqlDatabase db, const QString &text)
{
    QElapsedTimer timer;
    timer.start();
    db.transaction();
    {
        QSqlQuery q(db);
        q.setForwardOnly(true);
        q.prepare(QStringLiteral("SELECT * FROM HSTOCK WHERE STOCKNAME LIKE :p OR STOCKNAME2 LIKE :p"
                                 " OR STOCKCODE LIKE :p ORDER BY STOCKCODE"));
        q.bindValue(QStringLiteral(":p"), QLatin1Char('%') + text + QLatin1Char('%'));
        q.exec();
        while (q.next()) {
        }
    }
    db.rollback();
    return timer.nsecsElapsed() / 1e6;
}

void BM_ProductListSearch(benchmark::State &state)
{
    TestDatabase *db = bigCatalogue();
    if (!db) {
        state.SkipWithError("could not build the product database");
        return;
    }
    const QString text = QString::fromUtf8(Searches[state.range(0)]);
    state.SetLabel(text.isEmpty() ? "(all)" : Searches[state.range(0)]);
    ProductListModel model(db->handle());
    if (!model.reload()) {
        state.SkipWithError(qPrintable(model.error()));
        return;
    }
    double worstMs = 0;
    double totalMs = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        if (!model.search(text)) {
            state.SkipWithError(qPrintable(model.error()));
            return;
        }
        const double ms = timer.nsecsElapsed() / 1e6;
        worstMs = qMax(worstMs, ms);
        totalMs += ms;
    }
    const double sqlMs = sqlLikeMs(db->handle(), text);
    state.counters["matches"] = model.matchCount();
    state.counters["worst_ms"] = worstMs;
    state.counters["sql_like_ms"] = sqlMs;
    state.counters["sql_like_ratio"] = sqlMs / (totalMs / double(state.iterations()));
}
BENCHMARK(BM_ProductListSearch)->DenseRange(0, 4)->Iterations(20)->Unit(benchmark::kMillisecond)->UseRealTime();

// Opening the list: the codes and names of every product, and the first page.
void BM_ProductListOpen(benchmark::State &state)
{
    TestDatabase *db = bigCatalogue();
    if (!db) {
        state.SkipWithError("could not build the product database");
        return;
    }
    for (auto _ : state) {
        ProductListModel model(db->handle());
        if (!model.reload()) {
            state.SkipWithError(qPrintable(model.error()));
            return;
        }
        state.counters["products"] = model.matchCount();
    }
}
BENCHMARK(BM_ProductListOpen)->Iterations(5)->Unit(benchmark::kMillisecond)->UseRealTime();

// Scrolling to the end of the whole list: every page read in turn.
void BM_ProductListScrollToEnd(benchmark::State &state)
{
    TestDatabase *db = bigCatalogue();
    if (!db) {
        state.SkipWithError("could not build the product database");
        return;
    }
    ProductListModel model(db->handle());
    for (auto _ : state) {
        model.reload();
        while (model.canFetchMore(QModelIndex()))
            model.fetchMore(QModelIndex());
    }
    state.counters["rows"] = model.rowCount();
}
BENCHMARK(BM_ProductListScrollToEnd)->Iterations(2)->Unit(benchmark::kMillisecond)->UseRealTime();

}
