/*
 * Runs a login only to check a supervisor: whoever logs in is tested with PrivilProc for the
 * function code, and the earlier terminal user is then put back, so a confirmation never changes
 * who is logged in.
 */
#include "backoffice/screens/SupervisorLogin.h"

#include "backoffice/screens/TfmLogin.h"
#include "core/Privileges.h"
#include "core/Terminal.h"

SupervisorLogin::SupervisorLogin(SystemActions &system, QWidget *parent)
    : m_system(&system), m_parent(parent)
{
}

SupervisorConfirmation SupervisorLogin::confirm(Terminal &terminal, const QString &functionCode)
{
    return confirmWith(terminal, functionCode, [&] {
        TfmLogin login(terminal, *m_system, 1, m_parent);
        return login.exec() == QDialog::Accepted;
    });
}

SupervisorConfirmation SupervisorLogin::confirmWith(Terminal &terminal, const QString &functionCode,
                                                    const std::function<bool()> &login)
{
    const LoggedInUser kept = terminal.user;
    SupervisorConfirmation answer;
    answer.loggedIn = login();
    if (answer.loggedIn) {
        answer.user = terminal.user;
        answer.granted = PrivilProc(answer.user, functionCode);
    }
    // Runs on both outcomes, so not even a successful login leaves its user in place.
    terminal.user = kept;
    return answer;
}
