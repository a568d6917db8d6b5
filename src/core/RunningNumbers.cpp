/*
 * Terminal-level wrappers that run CoreStore's running-number queries on the terminal's database
 * and check its connection before writes.
 */
#include "core/RunningNumbers.h"

#include <QCoreApplication>

#include "core/Clock.h"
#include "core/ConnectionWatch.h"
#include "core/CoreStore.h"
#include "core/Database.h"
#include "core/Messages.h"
#include "core/Terminal.h"

StoreResult<int> NextSeq(Terminal &terminal, const QString &table, const QString &column)
{
    return CoreStore(terminal.db->handle()).NextSeq(table, column);
}

StoreResult<int> MaxBillNo(Terminal &terminal)
{
    return CoreStore(terminal.db->handle())
        .MaxBillNo(terminal.day.SaleOrigin, terminal.settings.CurPosNo);
}

StoreResult<int> GetOrdNo(Terminal &terminal)
{
    // With UseSale24, the business date is derived again from the clock and stored in terminal.day
    // before the counter is taken.
    if (terminal.settings.UseSale24)
        terminal.day.SaleOrigin = GetSaleDayByOrigin(terminal, terminal.clock->now());
    const Settings &s = terminal.settings;
    return CoreStore(terminal.db->handle())
        .takeOrderNumber(terminal.day.SaleOrigin, s.INITORDNO, s.useOrdnoRotate, s.ordNoRotateMax);
}

QString msgDatabaseUnreachable()
{
    return ConnectionWatch::msgUnreachable();
}

bool DBConnChk(Terminal &terminal)
{
    // When a connection watch is present, its answer is final; the reopen path below is not used.
    if (terminal.connection)
        return terminal.connection->check();
    if (CoreStore(terminal.db->handle()).checkConnection())
        return true;
    const DatabaseLocation location = terminal.db->location();
    // The location is read before close() so that the same database can be opened again.
    terminal.db->close();
    if (!terminal.db->open(location)) {
        PcmsMsg(terminal, msgDatabaseUnreachable(), MsgKind::Ok);
    }
    // The result is false even when the reopen succeeds, because the connection had been lost when
    // the check ran.
    return false;
}

bool DBConnChkBeforeWrite(Terminal &terminal)
{
    // Without a database there is nothing to check, so the write is let through.
    if (!terminal.db)
        return true;
    // An empty address is the embedded database; any address is a server, which is always checked.
    const bool server = !terminal.db->location().address.isEmpty();
    if (!server && !terminal.settings.useDBConnChk)
        return true;
    return DBConnChk(terminal);
}

void DBWriteFailed(Terminal &terminal)
{
    if (terminal.connection)
        terminal.connection->writeFailed();
}
