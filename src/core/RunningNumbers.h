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
// Checks the connection; when it is gone, reconnects and returns false, and
// tells the user when reconnecting fails too.
bool DBConnChk(Terminal &terminal);
