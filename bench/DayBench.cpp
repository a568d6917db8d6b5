#include "backoffice/CashCheck.h"
#include "core/Database.h"
#include "core/Terminal.h"
#include "support/FakeClock.h"
#include "support/SalesDayGenerator.h"

#include <QTemporaryDir>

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

} // namespace
