#include "core/ActionTable.h"

void ActionTable::set(const QString &key, Action action)
{
    if (action)
        m_actions.insert(key, std::move(action));
    else
        m_actions.remove(key);
}

void ActionTable::remove(const QString &key)
{
    m_actions.remove(key);
}

bool ActionTable::has(const QString &key) const
{
    return m_actions.contains(key);
}

bool ActionTable::run(const QString &key) const
{
    const auto it = m_actions.constFind(key);
    if (it == m_actions.cend())
        return false;
    // A copy, so that an action may replace or remove its own key while it runs.
    const Action action = *it;
    action();
    return true;
}

QString ActionTable::functionKey(int id)
{
    return QStringLiteral("func:%1").arg(id);
}

