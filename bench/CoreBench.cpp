/*
 * Benchmarks for the core, plus the entry point shared with the catalog and customer display
 * benchmarks. One benchmark takes order numbers from one or two connections at once on a fresh
 * test database. Another runs the real executable from its start, through the login, to the main
 * window and out again. main first checks whether this process is the catalog benchmark's child
 * and only then hands the arguments to the benchmark library.
 */
#include "core/CoreStore.h"
#include "core/Database.h"
#include "support/TestDatabase.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <thread>

namespace {

// Takes `count` order numbers on each of `connections` connections at once;
// returns the numbers per second over all connections.
double takeOrderNumbers(const QString &file, int connections, int count)
{
    QElapsedTimer clock;
    std::vector<std::thread> workers;
    clock.start();
    for (int c = 0; c < connections; ++c) {
        // Each thread opens its own Database connection on the same file; file and count are
        // captured by reference and outlive the threads, which are all joined below.
        workers.emplace_back([&] {
            Database db;
            DatabaseLocation location;
            location.filePath = file;
            if (!db.open(location))
                return;
            CoreStore store(db.handle());
            for (int i = 0; i < count; ++i)
                (void)store.takeOrderNumber(QStringLiteral("20260302"), 1, false, 99);
        });
    }
    for (auto &w : workers)
        w.join();
    // Example: 2 connections of 100 numbers in 250 ms give 200 × 1000 / 250 = 800 numbers per
    // second; the floor of 1 ms keeps a run faster than a millisecond from dividing by zero.
    return connections * count * 1000.0 / std::max<qint64>(1, clock.elapsed());
}

void BM_GetOrdNo(benchmark::State &state)
{
    // One database for each argument, shared by its three iterations, so the order numbers keep
    // growing from one iteration to the next.
    TestDatabase t;
    const int connections = int(state.range(0));
    double perSecond = 0;
    for (auto _ : state)
        perSecond = takeOrderNumbers(t.filePath(), connections, 100);
    state.counters["numbers_per_s"] = perSecond;
    state.counters["connections"] = connections;
}
// Arg(1) and Arg(2) reach the benchmark as state.range(0), the number of connections.
BENCHMARK(BM_GetOrdNo)->Arg(1)->Arg(2)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();

// From the start of the process through the login to the main window on the
// demo shop (and out again through the exit dialog), with the real executable.
void BM_StartupToMainWindow(benchmark::State &state)
{
    const QString binary = qEnvironmentVariable("TAV_BINARY");
    if (binary.isEmpty()) {
        state.SkipWithError("TAV_BINARY is not set");
        return;
    }
    QTemporaryDir home;
    QProcess init;
    init.start(binary, {QStringLiteral("--init-db"), home.path() + QStringLiteral("/DATABASE/POS_STOCK_V3.FDB"),
                        QStringLiteral("--demo")});
    init.waitForFinished(60000);
    QFile servers(home.path() + QStringLiteral("/Servers.ini"));
    servers.open(QIODevice::WriteOnly);
    // Servers.ini points DBPATH at the temporary home's DATABASE folder and leaves the address
    // empty.
    servers.write(QStringLiteral("[POS]\nDBPATH=%1/DATABASE\naddress=\n").arg(home.path()).toUtf8());
    servers.close();
    QFile script(home.path() + QStringLiteral("/quit.txt"));
    script.open(QIODevice::WriteOnly);
    // Types 1000 and 1234, each followed by Enter, then clicks two buttons; the run must end with
    // exit status 0.
    script.write("type 1000\nkey Enter\ntype 1234\nkey Enter\nclick SpeedButton28\nclick SpeedButton4\n");
    script.close();

    for (auto _ : state) {
        QProcess till;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("POS_HOME"), home.path());
        // POS_HOME points the till at the temporary home, and the offscreen platform lets it run
        // without a display.
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        till.setProcessEnvironment(env);
        till.start(binary, {QStringLiteral("--script"), script.fileName()});
        till.waitForFinished(60000);
        if (till.exitCode() != 0)
            state.SkipWithError("the till did not start and end cleanly");
    }
}
BENCHMARK(BM_StartupToMainWindow)->Iterations(5)->Unit(benchmark::kMillisecond)->UseRealTime();

}

int runCatalogLoadChild();

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    // A run of this program as the catalog benchmark's fresh till process.
    if (const int child = runCatalogLoadChild(); child >= 0)
        return child;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
