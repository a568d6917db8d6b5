#include "order/OrderFixture.h"
#include "orderscreen/TfmMain.h"
#include "session/OrderSession.h"

#include <QApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

namespace {

constexpr int StartLines = 200;
constexpr double FrameSeconds = 1.0 / 60.0;

// An order of `lines` lines of different products from an earlier round, so
// a touch scans every one of them for a line to merge with and then adds a
// line of its own.
void fillOrder(OrderLines &target, int lines)
{
    QList<OrderLine> order;
    order.reserve(lines);
    for (int i = 0; i < lines; ++i)
        order << OrderWorld::stored(QStringLiteral("P%1").arg(i), QStringLiteral("Món %1").arg(i), 1 + i % 3,
                                    10000 + 500 * (i % 20), i + 1);
    target.setLines(order);
    target.form().Chasu = 2;
}

// One touch: a new round each time, so the touch always adds a line rather
// than merging; every StartLines touches the order goes back to StartLines
// lines (outside the timing). Reports the wall time of a touch as a share of
// one 60 Hz frame (16.7 ms), in percent.
template <typename AfterTouch>
void runTouches(benchmark::State &state, OrderLines &order, AfterTouch afterTouch)
{
    using Clock = std::chrono::steady_clock;
    Clock::duration spent{};
    int added = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        order.form().Chasu += 1;
        order.sbM01Click(1, 1);
        afterTouch();
        spent += Clock::now() - start;
        if (++added == StartLines) {
            state.PauseTiming();
            fillOrder(order, StartLines);
            added = 0;
            state.ResumeTiming();
        }
    }
    benchmark::DoNotOptimize(order.totals().Accept);
    const double perTouch =
        std::chrono::duration<double>(spent).count() / double(std::max<benchmark::IterationCount>(1, state.iterations()));
    state.counters["frame_percent"] = 100.0 * perTouch / FrameSeconds;
}

// Adding an item and recomputing the totals, logic alone.
void BM_OrderTouchLogic(benchmark::State &state)
{
    OrderWorld world;
    fillOrder(*world.order, StartLines);
    runTouches(state, *world.order, [] {});
}
BENCHMARK(BM_OrderTouchLogic)->Unit(benchmark::kMicrosecond);

// The same touch on the main screen: the order list LV, lAccept and lCount
// kept up to date, and the screen repainted.
void BM_OrderTouchWithList(benchmark::State &state)
{
    if (!qobject_cast<QApplication *>(QCoreApplication::instance())) {
        state.SkipWithError("widgets need a QApplication; the benchmark main creates a QCoreApplication");
        return;
    }
    OrderWorld world;
    world.catalog->MenuGubun[1].iSeq = 1;
    world.catalog->MenuGubun[1].Name = QStringLiteral("Cà phê");
    OrderSession session(world.terminal);
    TfmMain screen(world.terminal, session);
    screen.show();
    fillOrder(session.order(), StartLines);
    QCoreApplication::processEvents();
    runTouches(state, session.order(), [] { QCoreApplication::processEvents(); });
}
BENCHMARK(BM_OrderTouchWithList)->Unit(benchmark::kMicrosecond);

// A touch on a session that keeps the crash copy of the unsaved order: the
// touch, the totals and the copy rewritten whole and renamed into place.
// A cafe order of 20 lines; the copy's cost is the difference to the logic
// alone of the benchmark above (which runs on 200 lines).
void BM_OrderTouchKeepingUnsavedCopy(benchmark::State &state)
{
    QTemporaryDir home;
    OrderWorld world;
    world.terminal.settings.PG_PATH = home.path();
    OrderSession session(world.terminal);
    session.restoreUnsavedOrder();
    QList<OrderLine> order;
    for (int i = 0; i < 20; ++i)
        order << OrderWorld::stored(QStringLiteral("P%1").arg(i), QStringLiteral("Món %1").arg(i), 1, 25000, i + 1);
    session.order().setLines(order);
    using Clock = std::chrono::steady_clock;
    Clock::duration spent{};
    for (auto _ : state) {
        const auto start = Clock::now();
        session.order().sbM01Click(1, 1);
        spent += Clock::now() - start;
        state.PauseTiming();
        session.order().setLines(order);
        state.ResumeTiming();
    }
    const double perTouch =
        std::chrono::duration<double>(spent).count() / double(std::max<benchmark::IterationCount>(1, state.iterations()));
    state.counters["ms_per_touch"] = 1000.0 * perTouch;
}
BENCHMARK(BM_OrderTouchKeepingUnsavedCopy)->Unit(benchmark::kMicrosecond);

} // namespace
