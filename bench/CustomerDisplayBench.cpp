#include "order/OrderFixture.h"
#include "display/PoleDisplay.h"
#include "display/screens/TfmDUAL.h"
#include "session/OrderSession.h"

#include <QApplication>
#include <QBuffer>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

namespace {

// A till on a cafe order of 20 lines, with or without its customer displays
// (the second monitor's window and a pole display).
struct Till
{
    explicit Till(bool withDisplays)
    {
        world.catalog->MenuGubun[1].iSeq = 1;
        world.catalog->MenuGubun[1].Name = QStringLiteral("Cà phê");
        world.terminal.settings.useDualMonitor = withDisplays;
        world.terminal.settings.GmzName = QStringLiteral("Cà Phê Phố Cổ");
        session = std::make_unique<OrderSession>(world.terminal);
        if (withDisplays) {
            dual = std::make_unique<TfmDUAL>(world.terminal, *session);
            dual->show();
            port.open(QIODevice::WriteOnly);
            pole = std::make_unique<PoleDisplay>(1, [] { return PoleDisplay::Texts {QStringLiteral("Xin chào"), QString()}; }, port,
                                                 session->order());
        }
        for (int i = 0; i < 20; ++i)
            lines << OrderWorld::stored(QStringLiteral("P%1").arg(i), QStringLiteral("Món %1").arg(i), 1, 25000, i + 1);
        reset();
    }
    void reset()
    {
        session->order().setLines(lines);
        QCoreApplication::processEvents();
        // The window's redraw due from the last touch is done here, outside
        // the timing: it runs a moment after a touch, and would otherwise fall
        // into the next touch measured, on either till (BM_CustomerDisplayRedraw
        // measures it).
        if (dual)
            dual->refreshNow();
        if (port.isOpen()) {
            port.buffer().clear();
            port.seek(0);
        }
    }

    OrderWorld world;
    std::unique_ptr<OrderSession> session;
    std::unique_ptr<TfmDUAL> dual;
    QBuffer port;
    std::unique_ptr<PoleDisplay> pole;
    QList<OrderLine> lines;
};

using Clock = std::chrono::steady_clock;

// One touch with everything it sets off in the event loop.
void touch(Till &till, Clock::duration &spent)
{
    const auto start = Clock::now();
    till.session->order().sbM01Click(1, 1);
    QCoreApplication::processEvents();
    spent += Clock::now() - start;
}

// Runs touches on two tills in turn, in the same run, and reports the time
// of a touch on each and what the second one adds to it.
void compareTouches(benchmark::State &state, Till &without, Till &with)
{
    Clock::duration spentWithout{};
    Clock::duration spentWith{};
    for (auto _ : state) {
        touch(without, spentWithout);
        touch(with, spentWith);
        state.PauseTiming();
        without.reset();
        with.reset();
        state.ResumeTiming();
    }
    const double touches = double(std::max<benchmark::IterationCount>(1, state.iterations()));
    const double withoutMs = 1000.0 * std::chrono::duration<double>(spentWithout).count() / touches;
    const double withMs = 1000.0 * std::chrono::duration<double>(spentWith).count() / touches;
    state.counters["ms_per_touch_without"] = withoutMs;
    state.counters["ms_per_touch_with"] = withMs;
    state.counters["display_ms_per_touch"] = withMs - withoutMs;
}



bool hasWidgets(benchmark::State &state)
{
    if (qobject_cast<QApplication *>(QCoreApplication::instance()))
        return true;
    state.SkipWithError("widgets need a QApplication");
    return false;
}

// What the customer displays (the second monitor's window and a pole
// display) add to a touch. Measured without the main screen: its repaint
// runs on a timer of the platform a few milliseconds after the touch and
// would fall into whichever till is measured next.
void BM_CustomerDisplayCostPerTouch(benchmark::State &state)
{
    if (!hasWidgets(state))
        return;
    Till without(false);
    Till with(true);
    compareTouches(state, without, with);
}
BENCHMARK(BM_CustomerDisplayCostPerTouch)->Unit(benchmark::kMicrosecond);


// The customer's window drawn after a burst of touches (a moment after them,
// outside the touch): the work the display does at most 20 times a second.
void BM_CustomerDisplayRedraw(benchmark::State &state)
{
    if (!hasWidgets(state))
        return;
    Till with(true);
    for (auto _ : state) {
        state.PauseTiming();
        with.reset();
        with.session->order().sbM01Click(1, 1);
        state.ResumeTiming();
        with.dual->refreshNow();
        with.dual->repaint();
    }
}
BENCHMARK(BM_CustomerDisplayRedraw)->Unit(benchmark::kMicrosecond);

} // namespace
