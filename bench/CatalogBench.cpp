#include "catalog/Catalog.h"
#include "catalog/CatalogLoader.h"
#include "core/Database.h"
#include "core/Settings.h"
#include "support/TestDatabase.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QFile>
#include <QRandomGenerator>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariantList>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <memory>

namespace {

constexpr int Products = 50000;
constexpr int Groups = 180;
constexpr int ButtonsPerGroup = 250;
constexpr int Sets = 100;
constexpr int ComponentsPerSet = 8;

// A line of /proc/self/status ("VmRSS", "VmHWM") in kB.
long statusKb(const char *key)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray prefix = QByteArray(key) + ':';
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(prefix))
            return line.mid(prefix.size()).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}

// Resident memory of this process in kB.
long residentKb()
{
    return statusKb("VmRSS");
}

constexpr const char *ChildVariable = "TAV_BENCH_CATALOG_CHILD";

QString code(int i)
{
    return QStringLiteral("P%1").arg(i, 6, 10, QLatin1Char('0'));
}

bool insertBatch(QSqlDatabase db, const QString &sql, const QList<QVariantList> &columns)
{
    QSqlQuery q(db);
    q.prepare(sql);
    for (const QVariantList &column : columns)
        q.addBindValue(column);
    if (!q.execBatch()) {
        qWarning("%s: %s", qPrintable(sql), qPrintable(q.lastError().text()));
        return false;
    }
    return true;
}

// A shop at the catalog's bounds: 50,000 products (a tenth with Vietnamese
// names), every one of the 180 groups full with 250 buttons, 100 sets.
// Built once per run, in one transaction with batched prepared inserts.
std::unique_ptr<TestDatabase> shop;

TestDatabase *bigShop()
{
    if (shop)
        return shop.get();
    shop = std::make_unique<TestDatabase>();
    // Closed while the application still exists: the database driver is gone
    // by the time static objects are destroyed.
    qAddPostRoutine([] { shop.reset(); });
    if (!shop->ok())
        return nullptr;
    QSqlDatabase db = shop->handle();
    db.transaction();

    QVariantList codes, names, names2, prices, kitPrns, vats, qtys;
    for (int i = 1; i <= Products; ++i) {
        codes << code(i);
        names << (i % 10 == 0 ? QStringLiteral("Cà phê sữa đá %1").arg(i) : QStringLiteral("Product %1").arg(i));
        names2 << QStringLiteral("89300%1").arg(i, 8, 10, QLatin1Char('0'));
        prices << qint64(1000 + i % 97 * 500);
        kitPrns << QString::number(i % 4);
        vats << QStringLiteral("thuế");
        qtys << i % 13;
    }
    bool ok = insertBatch(db, QStringLiteral("INSERT INTO HSTOCK (STOCKCODE, STOCKNAME, STOCKNAME2, SALEAMT, KITPRN,"
                                             " VAT, QTY) VALUES (?, ?, ?, ?, ?, ?, ?)"),
                          {codes, names, names2, prices, kitPrns, vats, qtys});

    QVariantList gSeq, gName, gBack, gFont;
    QVariantList mSeq, mNo, mCode, mBack, mFont;
    for (int g = 1; g <= Groups; ++g) {
        gSeq << g;
        gName << QStringLiteral("Group %1").arg(g);
        gBack << QStringLiteral("16777215");
        gFont << QStringLiteral("0");
        for (int j = 1; j <= ButtonsPerGroup; ++j) {
            mSeq << g;
            mNo << j;
            mCode << code(((g - 1) * ButtonsPerGroup + j - 1) % Products + 1);
            mBack << QStringLiteral("12632256");
            mFont << QStringLiteral("255");
        }
    }
    ok = ok && insertBatch(db, QStringLiteral("INSERT INTO HMENUGUBUN (ISEQ, GUBUNNM, BACKCOLOR, FONTCOLOR) VALUES (?, ?, ?, ?)"),
                           {gSeq, gName, gBack, gFont});
    ok = ok && insertBatch(db, QStringLiteral("INSERT INTO HMENU (ISEQ, MENUNO, STOCKCODE, BACKCOLOR, FONTCOLOR) VALUES (?, ?, ?, ?, ?)"),
                           {mSeq, mNo, mCode, mBack, mFont});

    QVariantList sCode, sName, sSeq1, sGubun, sCnt;
    QVariantList cSeq, cCode, cName, cQty, cAmt;
    for (int s = 1; s <= Sets; ++s) {
        sCode << QStringLiteral("S%1").arg(s, 3, 10, QLatin1Char('0'));
        sName << QStringLiteral("Set %1").arg(s);
        sSeq1 << s;
        sGubun << QStringLiteral("1");
        sCnt << 1;
        for (int k = 1; k <= ComponentsPerSet; ++k) {
            cSeq << s;
            cCode << code(s * ComponentsPerSet + k);
            cName << QStringLiteral("Component %1").arg(k);
            cQty << 1;
            cAmt << qint64(0);
        }
    }
    ok = ok && insertBatch(db, QStringLiteral("INSERT INTO HSET (SETCODE, SETNAME, ISEQ1, GUBUN, CNT) VALUES (?, ?, ?, ?, ?)"),
                           {sCode, sName, sSeq1, sGubun, sCnt});
    ok = ok && insertBatch(db, QStringLiteral("INSERT INTO HSETMENU (ISEQ, SETCODE, MENUNAME, INPUTQTY, INPUTAMT) VALUES (?, ?, ?, ?, ?)"),
                           {cSeq, cCode, cName, cQty, cAmt});
    if (!ok || !db.commit()) {
        db.rollback();
        shop.reset();
        return nullptr;
    }
    return shop.get();
}

// Loading the whole catalog of the big shop, and the memory it holds.
void BM_CatalogLoad(benchmark::State &state)
{
    TestDatabase *shop = bigShop();
    if (!shop) {
        state.SkipWithError("could not build the shop database");
        return;
    }
    Settings settings;
    const long before = residentKb();
    auto catalog = std::make_unique<Catalog>();
    const long empty = residentKb();
    CatalogLoadResult result;
    for (auto _ : state) {
        result = CatalogLoader(settings, shop->handle(), QStringLiteral("20260302")).load(*catalog);
        if (!result.ok) {
            state.SkipWithError(qPrintable(result.error));
            return;
        }
    }
    const long loaded = residentKb();
    state.counters["products"] = catalog->StockCount;
    state.counters["rss_after_load_MB"] = loaded / 1024.0;
    state.counters["catalog_empty_MB"] = (empty - before) / 1024.0;
    state.counters["catalog_loaded_MB"] = (loaded - before) / 1024.0;
}
BENCHMARK(BM_CatalogLoad)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();

// The catalog load as a till makes it at start: a fresh process (this
// program again) opens the shop's database, loads the catalog once and
// reports its load time, its resident memory after the load and its peak.
// Seven processes run; the best and the median load time are reported.
// This is what a till holds, without the pages the benchmark process keeps
// cached from building the shop.
void BM_CatalogLoadFreshProcess(benchmark::State &state)
{
    TestDatabase *shop = bigShop();
    if (!shop) {
        state.SkipWithError("could not build the shop database");
        return;
    }
    // The embedded engine lets one process hold the file at a time.
    shop->db().close();
    QList<double> figures;
    QList<double> loadTimes;
    for (auto _ : state) {
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QLatin1String(ChildVariable), shop->filePath());
        child.setProcessEnvironment(env);
        child.start(QCoreApplication::applicationFilePath(), {});
        if (!child.waitForFinished(120000) || child.exitCode() != 0) {
            state.SkipWithError("the loading process failed");
            break;
        }
        figures.clear();
        for (const QByteArray &part : child.readAllStandardOutput().trimmed().split(' '))
            figures << part.toDouble();
        if (!figures.isEmpty())
            loadTimes << figures[0];
    }
    DatabaseLocation location;
    location.filePath = shop->filePath();
    (void)shop->db().open(location);
    if (figures.size() == 4 && !loadTimes.isEmpty()) {
        // A shared machine slows single runs down at random: the best run
        // shows what the load itself costs, the median what a till meets.
        std::sort(loadTimes.begin(), loadTimes.end());
        state.counters["load_ms_best"] = loadTimes.first();
        state.counters["load_ms_median"] = loadTimes[loadTimes.size() / 2];
        state.counters["rss_before_load_MB"] = figures[1] / 1024.0;
        state.counters["rss_after_load_MB"] = figures[2] / 1024.0;
        state.counters["rss_peak_MB"] = figures[3] / 1024.0;
    }
}
BENCHMARK(BM_CatalogLoadFreshProcess)->Iterations(7)->Unit(benchmark::kMillisecond)->UseRealTime();

// Code entry against the full catalog: the hash index beside the scan from
// position 1 that compares every product's code and second name in upper case.
void BM_CatalogCodeLookup(benchmark::State &state)
{
    TestDatabase *shop = bigShop();
    if (!shop) {
        state.SkipWithError("could not build the shop database");
        return;
    }
    Settings settings;
    auto catalog = std::make_unique<Catalog>();
    CatalogLoader(settings, shop->handle(), QStringLiteral("20260302")).load(*catalog);
    const Catalog &c = *catalog;

    // Keys spread over the whole list, typed in lower case as a cashier might.
    QRandomGenerator random(42);
    QStringList keys;
    for (int i = 0; i < 200; ++i)
        keys << c.StockInfo[int(random.bounded(c.StockCount)) + 1].StockCode.toLower();

    auto scan = [&](const QString &key) {
        const QString upper = key.toUpper();
        for (int i = 1; i <= Catalog::StockBound; ++i) {
            const TStock &s = c.StockInfo[i];
            if (s.StockCode.isEmpty())
                break;
            if (s.StockCode.toUpper() == upper || s.StockName2.toUpper() == upper)
                return i;
        }
        return 0;
    };

    double hashNs = 0;
    double scanNs = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        constexpr int hashRounds = 500;
        for (int r = 0; r < hashRounds; ++r) {
            for (const QString &key : keys)
                benchmark::DoNotOptimize(c.findStockByKey(key));
        }
        hashNs = double(timer.nsecsElapsed()) / (hashRounds * keys.size());

        timer.restart();
        for (const QString &key : keys)
            benchmark::DoNotOptimize(scan(key));
        scanNs = double(timer.nsecsElapsed()) / keys.size();
    }
    for (const QString &key : keys) {
        if (c.findStockByKey(key) != scan(key)) {
            state.SkipWithError("the index and the scan disagree");
            return;
        }
    }
    state.counters["hash_ns_per_lookup"] = hashNs;
    state.counters["scan_ns_per_lookup"] = scanNs;
    state.counters["scan_to_hash_ratio"] = scanNs / hashNs;
}
BENCHMARK(BM_CatalogCodeLookup)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}

// The child of BM_CatalogLoadFreshProcess: prints "load_ms rss_before_kB
// rss_after_kB peak_kB". Returns -1 when this run is no such child.
int runCatalogLoadChild()
{
    const QString path = qEnvironmentVariable(ChildVariable);
    if (path.isEmpty())
        return -1;
    Database db;
    DatabaseLocation location;
    location.filePath = path;
    if (!db.open(location))
        return 1;
    Settings settings;
    auto catalog = std::make_unique<Catalog>();
    const long before = residentKb();
    QElapsedTimer timer;
    timer.start();
    const CatalogLoadResult result = CatalogLoader(settings, db.handle(), QStringLiteral("20260302")).load(*catalog);
    const double ms = double(timer.nsecsElapsed()) / 1e6;
    if (!result.ok || catalog->StockCount == 0)
        return 1;
    printf("%.1f %ld %ld %ld\n", ms, before, residentKb(), statusKb("VmHWM"));
    return 0;
}
