/*
 * Ties touch buttons to the terminal's action table by their object names, and runs numbered
 * functions only after a right check.
 */
#include "orderscreen/ScreenActions.h"

#include "core/ActionTable.h"
#include "core/Privileges.h"
#include "core/Terminal.h"
#include "order/OrderFunctionTable.h"
#include "ui/Cursor.h"

#include <QPushButton>

bool runScreenAction(Terminal &terminal, const QString &key)
{
    // The pointer is parked before every action, even when the terminal has no action table.
    SetCurpos();
    return terminal.actions && terminal.actions->run(key);
}

bool runScreenFunction(Terminal &terminal, int id)
{
    // Ids of 0 or less, and ids whose needed right the user lacks, return false before the table
    // is consulted.
    if (id <= 0)
        return false;
    if (!checkRight(terminal, OrderFunctionTable::neededRight(id)))
        return false;
    return runScreenAction(terminal, ActionTable::functionKey(id));
}

QPushButton *actionButton(Terminal &terminal, const QString &name, const QString &caption, const char *role,
                          QWidget *parent)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setProperty("role", QString::fromLatin1(role));
    button->setFocusPolicy(Qt::NoFocus);
    button->setAutoDefault(false);
    // The terminal is captured by reference, so it must outlive the button; the name is captured
    // as a copy.
    QObject::connect(button, &QPushButton::clicked, button, [&terminal, name] { runScreenAction(terminal, name); });
    return button;
}
