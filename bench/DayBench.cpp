#include "backoffice/CashCheck.h"
#include "backoffice/DayClose.h"
#include "core/Database.h"
#include "core/Privileges.h"
#include "core/Terminal.h"
#include "support/FakeClock.h"
#include "support/SalesDayGenerator.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <memory>

#include <benchmark/benchmark.h>

namespace {

// A generated business day of 5,000 bills and 50,000 lines over two
// terminals in an embedded demo shop database, written once per run: either
// still open (the working sale tables) or closed (the history tables).
struct BusyDay
{
    explicit BusyDay(bool history)
    {
        const QString path = folder.path() + QStringLiteral("/POS_STOCK_V3.FDB");
        SalesDayPlan plan;
        plan.date = Date;
        plan.history = history;
        error = createDemoShopFile(path);
        if (error.isEmpty())
            error = fillSalesDayFile(path, plan);
        if (!error.isEmpty())
            return;
        DatabaseLocation location;
        location.filePath = path;
        if (const StoreResult<> opened = database.open(location); !opened)
            error = opened.error();
    }

    static inline const QString Date = QStringLiteral("20260302");
    QTemporaryDir folder;
    Database database;
    QString error;
};

BusyDay &busyDay(bool history)
{
    static BusyDay open(false);
    static BusyDay closed(true);
    return history ? closed : open;
}

// One cash check report of the busy day on terminal 1, as the show button
// runs it: its queries and the building of its lines. The figure is the
// time per report; each must stay within 1 s.
void BM_CashCheckReport(benchmark::State &state)
{
    const int report = int(state.range(0));
    const bool history = state.range(1) != 0;
    BusyDay &day = busyDay(history);
    if (!day.error.isEmpty()) {
        state.SkipWithError(qPrintable(day.error));
        return;
    }
    FakeClock clock(QDateTime(QDate(2026, 3, 2), QTime(15, 0)));
    Terminal terminal(clock);
    terminal.db = &day.database;
    terminal.settings.CurPosNo = QStringLiteral("1");
    terminal.settings.vatGB = 1;
    terminal.settings.DspTblinwon = true;
    terminal.settings.TimeOrigin = QStringLiteral("06:00");
    // The closed day is read while a later day is open.
    terminal.day.SaleOrigin = history ? QStringLiteral("20260303") : BusyDay::Date;
    CashCheck check(terminal);
    for (auto _ : state) {
        if (!check.show(report, BusyDay::Date)) {
            state.SkipWithError(qPrintable(check.message()));
            return;
        }
        benchmark::DoNotOptimize(check.lines().size());
    }
    state.SetLabel(QStringLiteral("%1%2").arg(CashCheck::reportName(report).trimmed(),
                                              history ? QStringLiteral(" (history)") : QString())
                       .toStdString());
}
BENCHMARK(BM_CashCheckReport)
    ->ArgsProduct({{0, 1, 2, 3, 4, 5, 6}, {0, 1}})
    ->ArgNames({"report", "history"})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5)
    ->UseRealTime();

// A copy of the open busy day in a file of its own, opened for one close:
// the close moves the day away, so each run needs a fresh one.
struct DayToClose
{
    explicit DayToClose(const QString &source)
    {
        const QString path = folder.path() + QStringLiteral("/POS_STOCK_V3.FDB");
        if (!QFile::copy(source, path)) {
            error = QStringLiteral("cannot copy %1").arg(source);
            return;
        }
        DatabaseLocation location;
        location.filePath = path;
        if (const StoreResult<> opened = database.open(location); !opened)
            error = opened.error();
    }

    QTemporaryDir folder;
    Database database;
    QString error;
};

// The busy day's file, written once and closed so that it can be copied.
QString busyDayFile(QString *error)
{
    static QTemporaryDir folder;
    static const QString path = folder.path() + QStringLiteral("/POS_STOCK_V3.FDB");
    static const QString failure = [] {
        SalesDayPlan plan;
        plan.date = BusyDay::Date;
        QString written = createDemoShopFile(path);
        if (written.isEmpty())
            written = fillSalesDayFile(path, plan);
        return written;
    }();
    *error = failure;
    return path;
}

// The till closing the busy day for the whole shop as the close button runs
// it: the look-up of the figures again, the settlement printout (built, not
// sent to a printer), the settlement row and the move of both terminals'
// bills and lines into the history tables. The moved lines leave the open
// day's table after the close, on a worker connection, while the cashier
// reads the close's message: the counter removal_ms is how long that takes
// after the close returns. With `cancel`, the figure is instead the close
// cancel that moves them back. Each must stay within 1 s.
void runDayClose(benchmark::State &state, bool cancel)
{
    QString error;
    const QString source = busyDayFile(&error);
    if (!error.isEmpty()) {
        state.SkipWithError(qPrintable(error));
        return;
    }
    FakeClock clock(QDateTime(QDate(2026, 3, 2), QTime(23, 30)));
    // Each run's copy is closed and removed while the timing is paused (the
    // last one after the loop, when nothing is timed any more).
    std::unique_ptr<DayToClose> day;
    double removalMs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        day.reset();
        day = std::make_unique<DayToClose>(source);
        if (!day->error.isEmpty()) {
            state.SkipWithError(qPrintable(day->error));
            return;
        }
        Terminal terminal(clock);
        terminal.db = &day->database;
        terminal.settings.CurPosNo = QStringLiteral("1");
        terminal.settings.vatGB = 1;
        terminal.settings.UseSale24 = false;
        terminal.user.UserID = QStringLiteral("1000");
        terminal.user.grantedCodes = {Right::DayClose, Right::CancelDayClose};
        terminal.day.SaleOrigin = BusyDay::Date;
        terminal.day.oSaleOrigin = BusyDay::Date;
        terminal.day.OpenStatus = QStringLiteral("1");
        DayClose close(terminal);
        close.setPrinter([](const TfmQRtype1 &form, QString *) {
            benchmark::DoNotOptimize(form.LV.size());
            return true;
        });
        // The screen reads the figures when it opens; the close button then
        // reads them again and closes.
        if (!close.lookup() || (cancel && !close.closeDay())) {
            state.SkipWithError(qPrintable(close.message()));
            return;
        }
        // A cancel comes long after its close has removed its lines.
        day->database.waitForBackgroundWork();
        state.ResumeTiming();
        const bool done = cancel ? close.cancelClose() : close.closeDay();
        state.PauseTiming();
        if (!done) {
            state.SkipWithError(qPrintable(close.message()));
            return;
        }
        QElapsedTimer removal;
        removal.start();
        day->database.waitForBackgroundWork();
        removalMs += double(removal.nsecsElapsed()) / 1e6;
        state.ResumeTiming();
    }
    if (!cancel)
        state.counters["removal_ms"] = removalMs / double(state.iterations());
}

void BM_DayClose(benchmark::State &state)
{
    runDayClose(state, false);
}
BENCHMARK(BM_DayClose)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

void BM_DayCloseCancel(benchmark::State &state)
{
    runDayClose(state, true);
}
BENCHMARK(BM_DayCloseCancel)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

} // namespace
