/*
 * Picks the first active staff member as the terminal's user and marks the business day open, with
 * the sale date taken from the terminal clock.
 */
#include "backoffice/StartupLogin.h"

#include "backoffice/LoginStore.h"
#include "core/Clock.h"
#include "core/Database.h"
#include "core/Terminal.h"

bool loginAtStartup(Terminal &terminal)
{
    const auto user = LoginStore(terminal.db->handle()).firstActiveStaff();
    if (!user)
        return false;
    terminal.user = *user;
    terminal.day.OpenStatus = QStringLiteral("1");
    terminal.day.SaleOrigin = GetSaleDayByOrigin(terminal, terminal.clock->now());
    terminal.day.OriginStatus = true;
    // Keeps a second copy of the date just computed in oSaleOrigin.
    terminal.day.oSaleOrigin = terminal.day.SaleOrigin;
    return true;
}
