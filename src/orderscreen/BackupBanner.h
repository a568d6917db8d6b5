#pragma once

#include <QFrame>

class BackupState;
class QLabel;
class QPushButton;

// The banner of the main screen for the backups (pnlBackup): a thin strip
// while a backup is under way, and what went wrong with the latest one in
// lBackup until a later backup passes; "Đã xem" (sbBackupSeen) puts the
// problem away until the next backup.
class BackupBanner : public QFrame
{
    Q_OBJECT

public:
    static constexpr int RunningHeight = 40;
    static constexpr int ProblemHeight = 112;
    static constexpr int ButtonHeight = 48;

    // `state` may be null: the banner then stays hidden.
    BackupBanner(BackupState *state, QWidget *parent = nullptr);

    // The height of what the banner shows now.
    int bannerHeight() const;
    void refresh();

private:
    BackupState *m_state;
    QLabel *m_text;
    QPushButton *m_seen;
    QString m_seenProblem; // the problem put away by the button
};
