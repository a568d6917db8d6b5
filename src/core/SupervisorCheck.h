#pragma once

#include "core/LoggedInUser.h"

#include <QString>

struct Terminal;

// What a supervisor confirmation tells the screen that asked for it.
struct SupervisorConfirmation
{
    bool loggedIn = false; // someone logged in (false: the login was cancelled)
    bool granted = false;  // that user holds the function code asked for
    LoggedInUser user;     // who logged in, with the granted codes

    // The action may go on.
    bool confirmed() const { return loggedIn && granted; }
};

// Asks for a supervisor's login before an action that needs a right. Screens
// of the order and payment subsystems use it without knowing the login screen.
// The terminal's logged-in user is the same before and after the call.
class SupervisorCheck
{
public:
    virtual ~SupervisorCheck() = default;

    // The shared check of a till without the login screen: nobody can
    // confirm, so every request is refused as if the right were missing.
    static SupervisorCheck &refusing();

    // Shows the login in confirmation mode and tests `functionCode` for the
    // user who logs in; restores the previous user afterwards.
    virtual SupervisorConfirmation confirm(Terminal &terminal, const QString &functionCode) = 0;
};
