#pragma once

#include "core/SupervisorCheck.h"

#include <QPointer>
#include <QWidget>

#include <functional>

class SystemActions;

// The supervisor confirmation through the login dialog in confirmation mode
// (Tag 1): the user who logs in is tested for the function code, and the
// user logged in before comes back afterwards.
class SupervisorLogin : public SupervisorCheck
{
public:
    explicit SupervisorLogin(SystemActions &system, QWidget *parent = nullptr);

    SupervisorConfirmation confirm(Terminal &terminal, const QString &functionCode) override;

    // The confirmation around any login: `login` shows a login and returns
    // whether someone logged in (setting the terminal's user).
    static SupervisorConfirmation confirmWith(Terminal &terminal, const QString &functionCode,
                                              const std::function<bool()> &login);

private:
    SystemActions *m_system;
    QPointer<QWidget> m_parent;
};
