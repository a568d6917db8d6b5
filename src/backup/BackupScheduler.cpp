/*
 * Schedules the till's backups and runs each `BackupJob` on a low-priority thread of its own. At
 * most one runs at a time, and `m_again` queues one more. The thread writes into a shared
 * `BackupOutcome`, and `done` receives the thread's end through the event loop, then logs the
 * result, updates the terminal's backup state and emits `finished`. The daily timer calls
 * `startIfDue`, which allows one attempt per date.
 */
#include "backup/BackupScheduler.h"

#include "core/BackupState.h"
#include "core/Clock.h"
#include "core/DayLog.h"
#include "core/Terminal.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QThread>

BackupScheduler::BackupScheduler(Terminal &terminal, BackupTool &tool, QObject *parent)
    : QObject(parent), m_terminal(terminal), m_tool(tool)
{
    connect(&m_daily, &QTimer::timeout, this, [this] {
        // The first timeout comes after the `startDaily` delay, and every later one after
        // `DailyCheckMs`.
        m_daily.setInterval(DailyCheckMs);
        startIfDue();
    });
}

BackupScheduler::~BackupScheduler()
{
    // No queued backup starts once destruction has begun. The destructor blocks until the running
    // thread ends.
    m_again = false;
    if (m_thread) {
        m_thread->wait();
        delete m_thread;
    }
}

QString BackupScheduler::folder() const
{
    const QString configured = m_terminal.settings.BackupDir.trimmed();
    if (configured.isEmpty())
        return m_terminal.settings.PG_PATH + QStringLiteral("/backup");
    // For example, "bk" becomes PG_PATH + "/bk", and an empty setting becomes PG_PATH + "/backup".
    return QDir::isAbsolutePath(configured) ? configured
                                            : m_terminal.settings.PG_PATH + QLatin1Char('/') + configured;
}

QString BackupScheduler::problemText(const BackupOutcome &outcome)
{
    switch (outcome.result) {
    case BackupOutcome::Result::Passed:
        return {};
    case BackupOutcome::Result::CheckFailed:
        return QCoreApplication::translate("BackupScheduler", "Bản sao lưu %1 không đạt kiểm tra: %2")
            .arg(QFileInfo(outcome.file).fileName(), outcome.problem);
    case BackupOutcome::Result::BackupFailed:
        break;
    }
    return QCoreApplication::translate("BackupScheduler", "Không sao lưu được dữ liệu: %1").arg(outcome.problem);
}

void BackupScheduler::startNow()
{
    if (m_thread) {
        // Repeated calls while a backup runs still queue only one more.
        m_again = true;
        return;
    }
    start();
}

void BackupScheduler::startIfDue()
{
    const QDate today = m_terminal.clock->now().date();
    // `m_lastTried` is set by `start`, so a backup that failed today is not tried again until the
    // next date.
    if (m_thread || m_lastTried == today)
        return;
    // If a backup file of today already exists, passed or failed, the day counts as tried and
    // nothing starts.
    if (m_terminal.db && BackupJob::madeOn(folder(), m_terminal.db->location(), today)) {
        m_lastTried = today;
        return;
    }
    start();
}

void BackupScheduler::startDaily(int firstCheckMs)
{
    m_daily.start(firstCheckMs);
}

void BackupScheduler::waitForFinished()
{
    while (m_thread) {
        m_thread->wait();
        // The thread's end is delivered through the event loop.
        QCoreApplication::sendPostedEvents(this);
        QCoreApplication::processEvents();
    }
}

void BackupScheduler::start()
{
    // Without a database nothing starts, and `m_lastTried` stays unset, so the next timer check
    // tries again.
    if (!m_terminal.db)
        return;
    BackupRequest request;
    request.location = m_terminal.db->location();
    request.folder = folder();
    request.keep = m_terminal.settings.BackupKeep;
    request.now = m_terminal.clock->now();
    m_lastTried = request.now.date();
    m_terminal.log->SetErrorLog(QStringLiteral("Backup started into %1.").arg(request.folder));
    if (m_terminal.backup)
        m_terminal.backup->setRunning(true);

    // The outcome is shared by the thread, which writes it, and by `done`, which reads it only
    // after the thread finished.
    auto outcome = std::make_shared<BackupOutcome>();
    m_outcome = outcome;
    BackupTool *tool = &m_tool;
    // The request is copied into the thread, so later settings changes do not affect a backup
    // under way.
    m_thread = QThread::create([tool, request, outcome] { *outcome = BackupJob(*tool).run(request); });
    // The queued connection runs `done` in the scheduler's own thread, not in the finished worker.
    connect(m_thread, &QThread::finished, this, &BackupScheduler::done, Qt::QueuedConnection);
    m_thread->start(QThread::LowPriority);
}

void BackupScheduler::done()
{
    // This ignores a stale delivery, for example one that arrives after `waitForFinished` or the
    // destructor already handled the thread.
    if (!m_thread || !m_thread->isFinished())
        return;
    delete m_thread;
    m_thread = nullptr;
    const BackupOutcome outcome = *m_outcome;
    m_outcome.reset();

    if (outcome.passed())
        m_terminal.log->SetErrorLog(QStringLiteral("Backup %1 made and checked.").arg(outcome.file));
    else
        m_terminal.log->SetErrorLog(outcome.file.isEmpty()
                                        ? QStringLiteral("Backup failed: %1").arg(outcome.problem)
                                        : QStringLiteral("Backup %1 failed its check: %2").arg(outcome.file, outcome.problem));
    for (const QString &removed : outcome.removed)
        m_terminal.log->SetErrorLog(QStringLiteral("Old backup %1 removed.").arg(removed));
    if (m_terminal.backup) {
        m_terminal.backup->setRunning(false);
        // A passed backup sets an empty problem, which clears the problem an earlier failure left.
        m_terminal.backup->setProblem(problemText(outcome));
    }
    // `finished` is emitted before the queued backup starts, so listeners see this outcome while
    // `isRunning()` is still false.
    emit finished(outcome);
    if (m_again) {
        m_again = false;
        start();
    }
}
