/*
 * Shows a BackupState as a strip: blue text while a backup runs, red text with the "Đã xem" button
 * for the latest problem, and hidden otherwise. refresh rebuilds everything from the state. It
 * runs at construction, on each changed signal and after the button. The button stores the current
 * problem text so that text stays hidden until a backup runs or the problem clears.
 */
#include "orderscreen/BackupBanner.h"

#include "core/BackupState.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

BackupBanner::BackupBanner(BackupState *state, QWidget *parent) : QFrame(parent), m_state(state)
{
    setObjectName(QStringLiteral("pnlBackup"));
    setAttribute(Qt::WA_StyledBackground);
    m_text = new QLabel(this);
    m_text->setObjectName(QStringLiteral("lBackup"));
    m_text->setWordWrap(true);
    m_seen = new QPushButton(QCoreApplication::translate("BackupBanner", "Đã xem"), this);
    m_seen->setObjectName(QStringLiteral("sbBackupSeen"));
    m_seen->setFixedHeight(ButtonHeight);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 4, 8, 6);
    layout->setSpacing(4);
    layout->addWidget(m_text, 1);
    layout->addWidget(m_seen);

    connect(m_seen, &QPushButton::clicked, this, [this] {
        // Remembers the exact problem text; a different problem text still shows.
        if (m_state)
            m_seenProblem = m_state->problem();
        refresh();
    });
    if (m_state)
        connect(m_state, &BackupState::changed, this, &BackupBanner::refresh);
    refresh();
}

int BackupBanner::bannerHeight() const
{
    // This follows the button's visibility. Because a child of a hidden banner is not visible, a
    // hidden banner also reports RunningHeight.
    return m_seen->isVisible() ? ProblemHeight : RunningHeight;
}

void BackupBanner::refresh()
{
    const QString problem = m_state ? m_state->problem() : QString();
    const bool running = m_state && m_state->running();
    // What was put away is put away until the next backup: the same failure
    // again is shown again.
    if (problem.isEmpty() || running)
        m_seenProblem.clear();
    // While a backup runs its outcome is near: the strip says it runs.
    const bool showProblem = !running && !problem.isEmpty() && problem != m_seenProblem;
    // With a null state there is no problem and no run, so the banner simply hides.
    if (!showProblem && !running) {
        hide();
        return;
    }
    // Red for a backup the shop cannot count on; blue while one is made.
    const QString colour = showProblem ? QStringLiteral("#b91c1c") : QStringLiteral("#1d4ed8");
    const QString background = showProblem ? QStringLiteral("#fef2f2") : QStringLiteral("#eff6ff");
    // %1 is the text and border colour, %2 the background.
    setStyleSheet(QStringLiteral(
        "QFrame#pnlBackup { background: %2; border: 2px solid %1; border-radius: 8px; }"
        "QLabel#lBackup { color: %1; font-size: 15px; font-weight: 700; border: none; background: transparent; }"
        "QPushButton { background: %1; color: white; font-size: 17px; font-weight: 700; border: none;"
        " border-radius: 8px; padding: 0 8px; min-height: 48px; }").arg(colour, background));
    m_text->setText(showProblem ? problem : QCoreApplication::translate("BackupBanner", "Đang sao lưu dữ liệu..."));
    m_seen->setVisible(showProblem);
    show();
    // Raised so the strip sits above the sibling widgets it overlaps.
    raise();
}
