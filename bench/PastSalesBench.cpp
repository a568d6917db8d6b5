#include "backoffice/SalesCalendar.h"
#include "backoffice/screens/TfmSaleCalendar.h"
#include "core/Transaction.h"
#include "support/FakeClock.h"
#include "support/TestDatabase.h"

#include "core/Terminal.h"

#include <QElapsedTimer>
#include <QSqlQuery>

#include <benchmark/benchmark.h>

namespace {

// A closed month of 3,000 bills in the history: 100 a day over February 2026,
// with the same number of bills of the months around it, so the calendar's
// range query has to pick its days out of a larger table.
bool fillHistory(TestDatabase &t)
{
    Transaction tx(t.handle());
    QSqlQuery q(t.handle());
    if (!q.prepare(QStringLiteral("INSERT INTO WHSALETOTAL (SALEDT, POSNO, PNDT, PSEQ, MJDT, TOTALAMT, CASH, CREDIT,"
                                  " SALEAMT, VATGB, VAT, SVCAMT, PANMEGB) VALUES (:saledt, 1, :pndt, :pseq, :mjdt,"
                                  " :total, :cash, :credit, 0, 1, 0, 0, 'bán')")))
        return false;
    const QDate from(2026, 1, 1);
    for (QDate day = from; day < QDate(2026, 4, 1); day = day.addDays(1)) {
        const QString date = day.toString(QStringLiteral("yyyyMMdd"));
        const int bills = 3000 / QDate(2026, 2, 1).daysInMonth() + 1;
        for (int n = 1; n <= bills; ++n) {
            const qint64 total = 25000 + 1000 * (n % 40);
            q.bindValue(QStringLiteral(":saledt"), date);
            q.bindValue(QStringLiteral(":pndt"), date);
            q.bindValue(QStringLiteral(":pseq"), n);
            q.bindValue(QStringLiteral(":mjdt"), date);
            q.bindValue(QStringLiteral(":total"), total);
            q.bindValue(QStringLiteral(":cash"), n % 3 ? total : 0);
            q.bindValue(QStringLiteral(":credit"), n % 3 ? 0 : total);
            if (!q.exec())
                return false;
        }
    }
    return tx.commit();
}

// Opening the sales calendar on February 2026 (3,000 bills in the history):
// the screen built, the month searched and its 35 cells and week totals
// drawn. The figure is ms_per_open; the till's target is under 300 ms.
void BM_SalesCalendarOpensAMonthOf3000Bills(benchmark::State &state)
{
    TestDatabase t;
    if (!t.ok() || !fillHistory(t)) {
        state.SkipWithError("the history could not be filled");
        return;
    }
    FakeClock clock(QDateTime(QDate(2026, 2, 20), QTime(12, 0)));
    Terminal terminal(clock);
    terminal.db = &t.db();
    double elapsedMs = 0;
    int opened = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        TfmSaleCalendar screen(terminal);
        benchmark::DoNotOptimize(screen.logic().monthTotal());
        elapsedMs += timer.nsecsElapsed() / 1e6;
        if (screen.logic().cells().size() != 35 || screen.logic().monthTotal().net == 0) {
            state.SkipWithError("the month was not read");
            return;
        }
        ++opened;
    }
    state.counters["ms_per_open"] = opened > 0 ? elapsedMs / opened : 0.0;
    state.counters["target_ms"] = 300;
}
BENCHMARK(BM_SalesCalendarOpensAMonthOf3000Bills)->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace
