#pragma once

#include "core/StoreResult.h"

#include <QString>

struct Terminal;

// Running numbers of the terminal, over its database.
StoreResult<int> NextSeq(Terminal &terminal, const QString &table, const QString &column);
// Next bill number of this terminal for the current business date.
StoreResult<int> MaxBillNo(Terminal &terminal);
// Next order number of the business date (recomputed first when the business
// date follows the clock); fails when the counter cannot be read or written.
StoreResult<int> GetOrdNo(Terminal &terminal);
// Checks the connection. With the terminal's connection watch, that watch
// decides (it reconnects, claims the terminal number again and goes offline
// when the database cannot be reached). Without one: when the connection is
// gone it is opened again and the result is false, and the user is told when
// reopening fails too.
bool DBConnChk(Terminal &terminal);
// The check before a write: always on a server database (its connection can
// drop), on the embedded one when useDBConnChk is on. True when the write may go on.
bool DBConnChkBeforeWrite(Terminal &terminal);
// A write failed: the connection watch finds out whether the connection went
// with it (then the write is in doubt and the order is read back later).
void DBWriteFailed(Terminal &terminal);
// Shown when the database cannot be reached.
QString msgDatabaseUnreachable();
