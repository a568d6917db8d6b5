#pragma once

#include "core/ActionTable.h"

#include <QStringList>

// The actions one part of the main screen puts into the terminal's action
// table. They point into that part, so they are taken out again when it
// goes. Without an action table nothing is registered.
class ActionRegistration
{
public:
    explicit ActionRegistration(ActionTable *actions) : m_actions(actions) {}
    ~ActionRegistration();
    ActionRegistration(const ActionRegistration &) = delete;
    ActionRegistration &operator=(const ActionRegistration &) = delete;

    // Registers (or replaces) the action of `key`.
    void set(const QString &key, ActionTable::Action action);

private:
    ActionTable *m_actions;
    QStringList m_keys;
};
