#pragma once

#include "backup/BackupJob.h"

#include <QDate>
#include <QObject>
#include <QTimer>

#include <memory>

class BackupTool;
class QThread;
struct Terminal;

// The till's own backups: one after every day close, and one a day
// otherwise, into the folder `BackupDir` names, keeping the newest
// `BackupKeep`. Each runs on a thread of its own so the screen and the day
// close go on; the terminal's backup state shows it running and keeps the
// problem of a failed one until a later backup passes.
class BackupScheduler : public QObject
{
    Q_OBJECT

public:
    // How often the daily backup looks whether it is due, and when it
    // looks first after the start.
    static constexpr int DailyCheckMs = 30 * 60 * 1000;
    static constexpr int FirstCheckMs = 2 * 60 * 1000;

    BackupScheduler(Terminal &terminal, BackupTool &tool, QObject *parent = nullptr);
    // Waits for a backup under way.
    ~BackupScheduler() override;

    // The folder of the backups: `BackupDir`, or "backup" under the home folder.
    QString folder() const;

    // Makes a backup now (after a day close). While one is under way, one
    // more follows it.
    void startNow();
    // Makes the day's backup when none was made or tried today.
    void startIfDue();
    // Looks whether the day's backup is due after `firstCheckMs`, then
    // every half hour.
    void startDaily(int firstCheckMs);

    bool isRunning() const { return m_thread != nullptr; }
    // Blocks until the backup under way (and the one queued after it) ended.
    void waitForFinished();

    // The main screen's words for a backup that failed or failed its check.
    static QString problemText(const BackupOutcome &outcome);

signals:
    void finished(const BackupOutcome &outcome);

private:
    void start();
    void done();

    Terminal &m_terminal;
    BackupTool &m_tool;
    QThread *m_thread = nullptr;
    std::shared_ptr<BackupOutcome> m_outcome;
    bool m_again = false;
    QDate m_lastTried;
    QTimer m_daily;
};
