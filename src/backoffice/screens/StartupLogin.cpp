/*
 * Both entry points run the login dialog in mode 0 and report whether it was accepted; only the
 * log-out path puts the earlier user back when it is closed.
 */
#include "backoffice/screens/StartupLogin.h"

#include "backoffice/screens/TfmLogin.h"
#include "core/Clock.h"
#include "core/Database.h"
#include "core/Terminal.h"

bool runStartupLogin(Terminal &terminal, SystemActions &system, QWidget *parent)
{
    TfmLogin login(terminal, system, 0, parent);
    return login.exec() == QDialog::Accepted;
}

bool runLogoutLogin(Terminal &terminal, SystemActions &system, QWidget *parent)
{
    // The dialog changes the user only when someone logs in.
    const LoggedInUser previous = terminal.user;
    TfmLogin login(terminal, system, 0, parent);
    if (login.exec() == QDialog::Accepted)
        return true;
    // After a cancel, the terminal's user is exactly the copy taken before the dialog ran.
    terminal.user = previous;
    return false;
}
