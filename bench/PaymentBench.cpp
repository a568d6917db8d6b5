#include "tables/OpenOrderTable.h"
#include "order/OrderFixture.h"
#include "payment/FakePaymentHooks.h"
#include "payment/PaymentFlow.h"
#include "payment/TerminalRush.h"
#include "support/FirebirdServer.h"
#include "support/TestDatabase.h"

#include <QElapsedTimer>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

// A cash settlement of a new 10-line order on the embedded database, as the
// cash button runs it: the order saved to the open-order store and listed
// summed per product, the sale written in one transaction, and the empty
// order loaded with the next bill number. Ringing the lines is not timed.
// The figure is ms_per_settlement.
void BM_SettleTenLineOrderEmbedded(benchmark::State &state)
{
    TestDatabase t;
    OrderWorld world;
    world.terminal.db = &t.db();
    world.terminal.settings.useAdvance = true;
    world.terminal.settings.UseSale24 = false;
    world.terminal.settings.ReceiptPrn = 2;
    world.terminal.settings.AutoOpenDrawer = false;
    world.terminal.day.SaleOrigin = QStringLiteral("20260302");
    OpenOrderTable table(world.terminal, *world.order);
    FakePaymentHooks hooks;
    PaymentFlow flow(world.terminal, *world.order, table, hooks);
    if (!table.FormShow()) {
        state.SkipWithError("the open-order store cannot be read");
        return;
    }
    int settled = 0;
    double elapsedMs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // Ten lines: coffee and peach tea in five rounds each, never merged.
        for (int i = 0; i < 10; ++i) {
            world.order->form().Chasu = i + 1;
            world.touch(1 + i % 2);
        }
        state.ResumeTiming();
        QElapsedTimer timer;
        timer.start();
        flow.SpeedButton30Click(PaymentFlow::Sender::SpeedButton30);
        elapsedMs += timer.nsecsElapsed() / 1e6;
        if (flow.lastResult() != PaymentFlow::Result::Settled) {
            state.SkipWithError("a settlement failed");
            return;
        }
        ++settled;
    }
    state.counters["ms_per_settlement"] = settled > 0 ? elapsedMs / settled : 0.0;
    state.counters["settlements_per_s"] = benchmark::Counter(double(settled), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_SettleTenLineOrderEmbedded)->Iterations(50)->Unit(benchmark::kMillisecond)->UseRealTime();

// The sale transaction alone on the embedded database: a stored 10-line
// order becomes a bill and its lines, and the open order is removed.
void BM_SaleTransactionEmbedded(benchmark::State &state)
{
    TestDatabase t;
    const TerminalRush::Till till {1, 1};
    int n = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const QList<OpenOrderRows::Line> lines = TerminalRush::orderOf(till, n, 10);
        QString error;
        if (!OpenOrderRows::store(t.handle(), 1, 1, lines, 1 + 100 * n, {}, &error)) {
            state.SkipWithError(qPrintable(error));
            return;
        }
        const SaleRecord sale = OpenOrderRows::cashSale(1, 1, lines, QDateTime(QDate(2026, 3, 2), QTime(16, 0)),
                                                        QStringLiteral("20260302"));
        ++n;
        state.ResumeTiming();
        if (!SaleStore(t.handle()).record(sale).stored()) {
            state.SkipWithError("a sale failed");
            return;
        }
    }
    state.counters["sales_per_s"] = benchmark::Counter(double(n), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_SaleTransactionEmbedded)->Iterations(100)->Unit(benchmark::kMillisecond)->UseRealTime();

// Terminals settling at the same time on one Firebird server on loopback,
// each storing a 10-line order and settling it, 40 orders a terminal. The
// figure is settlements per second over all terminals; one terminal alone
// is measured beside four.
void BM_SettlementsPerSecondOnServer(benchmark::State &state)
{
    if (!FirebirdServer::isListening()) {
        state.SkipWithError("no Firebird server on 127.0.0.1:3050");
        return;
    }
    const int terminals = int(state.range(0));
    constexpr int Orders = 40;
    double perSecond = 0;
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir dir;
        const QString path = dir.path() + QStringLiteral("/POS_STOCK_V3.FDB");
        const QString error = FirebirdServer::createDatabase(path);
        if (!error.isEmpty()) {
            state.SkipWithError(qPrintable(error));
            return;
        }
        QList<TerminalRush::Till> tills;
        for (int k = 1; k <= terminals; ++k)
            tills << TerminalRush::Till {k, 1};
        state.ResumeTiming();
        const TerminalRush::Result result =
            TerminalRush::run(FirebirdServer::location(path), tills, Orders, 10);
        if (result.failed > 0) {
            state.SkipWithError(qPrintable(result.errors.value(0)));
            return;
        }
        perSecond = result.settled * 1000.0 / double(std::max<qint64>(1, result.elapsedMs));
    }
    state.counters["terminals"] = terminals;
    state.counters["settlements_per_s"] = perSecond;
}
BENCHMARK(BM_SettlementsPerSecondOnServer)->Arg(1)->Arg(4)->Iterations(2)->Unit(benchmark::kMillisecond)->UseRealTime();

}
