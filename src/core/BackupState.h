#pragma once

#include <QObject>
#include <QString>

// What the main screen shows of the backups: a backup under way, and the
// problem of the latest one (a failed backup or one that failed its check),
// which stays until a later backup passes.
class BackupState : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    bool running() const { return m_running; }
    // Empty while the latest backup is sound.
    QString problem() const { return m_problem; }

    void setRunning(bool running);
    void setProblem(const QString &problem);

signals:
    void changed();

private:
    bool m_running = false;
    QString m_problem;
};
