#include "order/OrderFixture.h"
#include "display/PoleDisplay.h"
#include "display/screens/TfmDUAL.h"
#include "orderscreen/TfmMain.h"
#include "session/OrderSession.h"

#include <QApplication>
#include <QBuffer>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

namespace {

// A till's main screen on a cafe order of 20 lines.
struct Till
{
    explicit Till(bool withDisplays)
    {
        world.catalog->MenuGubun[1].iSeq = 1;
        world.catalog->MenuGubun[1].Name = QStringLiteral("Cà phê");
        world.terminal.settings.useDualMonitor = withDisplays;
        world.terminal.settings.GmzName = QStringLiteral("Cà Phê Phố Cổ");
        session = std::make_unique<OrderSession>(world.terminal);
        screen = std::make_unique<TfmMain>(world.terminal, *session);
        screen->show();
        if (withDisplays) {
            dual = std::make_unique<TfmDUAL>(world.terminal, *session);
            dual->show();
            port.open(QIODevice::WriteOnly);
            pole = std::make_unique<PoleDisplay>(1, PoleDisplay::Texts {QStringLiteral("Xin chào"), QString()}, port,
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
        port.buffer().clear();
        port.seek(0);
    }

    OrderWorld world;
    std::unique_ptr<OrderSession> session;
    std::unique_ptr<TfmMain> screen;
    std::unique_ptr<TfmDUAL> dual;
    QBuffer port;
    std::unique_ptr<PoleDisplay> pole;
    QList<OrderLine> lines;
};

// One touch on the order screen, with everything it sets off in the event
// loop (the list, the totals, and on the till with displays the second
// monitor's window and the pole display), on two tills in the same run: one
// without customer displays, one with both. Prints the time of a touch on
// each and what the displays add to it.
void BM_OrderTouchWithCustomerDisplay(benchmark::State &state)
{
    if (!qobject_cast<QApplication *>(QCoreApplication::instance())) {
        state.SkipWithError("widgets need a QApplication");
        return;
    }
    Till plain(false);
    Till displayed(true);
    using Clock = std::chrono::steady_clock;
    Clock::duration spentPlain{};
    Clock::duration spentDisplayed{};
    auto touch = [](Till &till, Clock::duration &spent) {
        const auto start = Clock::now();
        till.session->order().sbM01Click(1, 1);
        QCoreApplication::processEvents();
        spent += Clock::now() - start;
    };
    for (auto _ : state) {
        touch(plain, spentPlain);
        touch(displayed, spentDisplayed);
        state.PauseTiming();
        plain.reset();
        displayed.reset();
        state.ResumeTiming();
    }
    const double touches = double(std::max<benchmark::IterationCount>(1, state.iterations()));
    const double plainMs = 1000.0 * std::chrono::duration<double>(spentPlain).count() / touches;
    const double displayedMs = 1000.0 * std::chrono::duration<double>(spentDisplayed).count() / touches;
    state.counters["ms_per_touch_without"] = plainMs;
    state.counters["ms_per_touch_with"] = displayedMs;
    state.counters["display_ms_per_touch"] = displayedMs - plainMs;
}
BENCHMARK(BM_OrderTouchWithCustomerDisplay)->Unit(benchmark::kMicrosecond);

} // namespace
