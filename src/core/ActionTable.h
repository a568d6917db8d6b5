#pragma once

#include <QHash>
#include <QString>

#include <functional>

// What the hub screens run when a button or a numbered function is touched,
// keyed by a control's name ("sbCalc", "SpeedButton30") or by a function code
// ("func:26"). The screens only look keys up; start-up registers the handlers,
// so a screen never needs to know the higher screens it opens.
class ActionTable
{
public:
    using Action = std::function<void()>;

    // Registers (or replaces) the action of a key; an empty action removes it.
    void set(const QString &key, Action action);
    void remove(const QString &key);
    bool has(const QString &key) const;

    // Runs the action of the key; false when none is registered.
    bool run(const QString &key) const;

    // The key of numbered function id ("func:26").
    static QString functionKey(int id);

private:
    QHash<QString, Action> m_actions;
};
