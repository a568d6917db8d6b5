/*
 * Both setters emit changed() only when the value actually differs, so repeated equal updates
 * raise no signal.
 */
#include "core/BackupState.h"

void BackupState::setRunning(bool running)
{
    if (m_running == running)
        return;
    m_running = running;
    emit changed();
}

void BackupState::setProblem(const QString &problem)
{
    if (m_problem == problem)
        return;
    m_problem = problem;
    emit changed();
}
