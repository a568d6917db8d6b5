/*
 * Records each key it sets in the ActionTable and removes all of those keys on destruction; with a
 * null table it does nothing.
 */
#include "orderscreen/ActionRegistration.h"

ActionRegistration::~ActionRegistration()
{
    if (!m_actions)
        return;
    for (const QString &key : std::as_const(m_keys))
        m_actions->remove(key);
}

void ActionRegistration::set(const QString &key, ActionTable::Action action)
{
    if (!m_actions)
        return;
    m_actions->set(key, std::move(action));
    if (!m_keys.contains(key))
        m_keys << key;
}
