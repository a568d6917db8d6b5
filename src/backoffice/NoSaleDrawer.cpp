/*
 * Opens the cash drawer, then writes a no-sale journal row only when the kick succeeded.
 */
#include "backoffice/NoSaleDrawer.h"

#include "core/JournalRow.h"
#include "core/Database.h"
#include "core/DayLog.h"
#include "core/Terminal.h"
#include "printing/CashDrawer.h"

bool openDrawerWithoutSale(Terminal &terminal, PrintJobSink &printer,
                           const std::function<bool(const QString &code)> &PrivilProc)
{
    if (!openCashDrawer(terminal, printer, PrivilProc))
        return false;
    if (terminal.db) {
        const StoreResult<int> written = JournalStore(terminal.db->handle())
                                             .appendAlone(journalRow(terminal, JournalKind::DrawerOpened,
                                                                     QStringLiteral("no sale")));
        // A journal failure is only logged and true is still returned, since the drawer is already
        // open; without a database no row is written.
        if (!written)
            terminal.log->SetErrorLog(QStringLiteral("Journal not written: ") + written.error());
    }
    return true;
}
