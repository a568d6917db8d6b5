#pragma once

#include "OpenOrderRows.h"
#include "support/FakeClock.h"

#include "core/Database.h"
#include "core/Terminal.h"
#include "payment/SaleRecorder.h"
#include "support/FakePrompter.h"
#include "support/FirebirdServer.h"

#include <QElapsedTimer>
#include <QString>

#include <atomic>
#include <thread>
#include <vector>

// Several terminals settling orders on one shop database at the same time,
// each on its own connection and thread: each stores an open order, then
// settles it, again and again. Used by the several-terminal test and the
// benchmark.
namespace TerminalRush {

struct Till
{
    int posNo = 1;   // terminal number
    int tableNo = 1; // table it settles (two tills with one number use two tables)
};

struct Result
{
    int settled = 0;
    int failed = 0;
    qint64 elapsedMs = 0;
    QStringList errors;
};

// The lines of order `n` of a till: codes that name the till, table and order,
// so every stored line can be traced back to the one order it came from.
inline QList<OpenOrderRows::Line> orderOf(const Till &till, int n, int lineCount)
{
    QList<OpenOrderRows::Line> lines;
    for (int i = 0; i < lineCount; ++i)
        lines << OpenOrderRows::Line {QStringLiteral("%1-%2-%3-%4").arg(till.posNo).arg(till.tableNo).arg(n).arg(i),
                                      QStringLiteral("Món %1").arg(i), 1000 * (1 + (n + i) % 9), 1 + i % 3,
                                      i == 1 ? 500 : 0};
    return lines;
}

// Runs the tills at once, each settling `orders` orders of `lineCount` lines.
inline Result run(const DatabaseLocation &location, const QList<Till> &tills, int orders, int lineCount,
                  const QString &saleOrigin = QStringLiteral("20260302"))
{
    Result result;
    std::atomic<int> settled {0};
    std::atomic<int> failed {0};
    std::atomic<int> ready {0};
    std::atomic<bool> go {false};
    std::vector<QStringList> errors(size_t(tills.size()));
    std::vector<std::thread> threads;
    QElapsedTimer timer;

    for (int k = 0; k < tills.size(); ++k) {
        threads.emplace_back([&, k] {
            const Till till = tills.at(k);
            QStringList &myErrors = errors[size_t(k)];
            Database db;
            if (const StoreResult<> opened = db.open(location); !opened) {
                myErrors << opened.error();
                failed += orders;
                ++ready;
                return;
            }
            FakePrompter prompter;
            FakeClock clock;
            Terminal terminal{clock};
            terminal.db = &db;
            terminal.prompter = &prompter;
            ++ready;
            while (!go)
                std::this_thread::yield();
            for (int n = 0; n < orders; ++n) {
                const QList<OpenOrderRows::Line> lines = orderOf(till, n, lineCount);
                QString error;
                const int firstIseq = till.posNo * 1000000 + till.tableNo * 100000 + n * 100;
                if (!OpenOrderRows::store(db.handle(), till.posNo, till.tableNo, lines, firstIseq, {}, &error)) {
                    myErrors << error;
                    ++failed;
                    continue;
                }
                const QDateTime now(QDate(2026, 3, 2), QTime(16, 0).addSecs(n));
                const SaleOutcome outcome = SaleRecorder(terminal).WriteSale(
                    OpenOrderRows::cashSale(till.posNo, till.tableNo, lines, now, saleOrigin));
                if (outcome.stored()) {
                    ++settled;
                } else {
                    myErrors << outcome.error + prompter.texts.join(QLatin1Char('|'));
                    ++failed;
                }
            }
        });
    }
    while (ready < tills.size())
        std::this_thread::yield();
    timer.start();
    go = true;
    for (std::thread &t : threads)
        t.join();
    result.elapsedMs = timer.elapsed();
    result.settled = settled;
    result.failed = failed;
    for (const QStringList &e : errors)
        result.errors << e;
    return result;
}

}
