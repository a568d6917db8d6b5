#pragma once

#include <QString>

struct Terminal;

// Running numbers of the terminal, over its database.
int NextSeq(Terminal &terminal, const QString &table, const QString &column);
// Next bill number of this terminal for the current business date.
int MaxBillNo(Terminal &terminal);
// Next order number of the business date (recomputed first when the business
// date follows the clock); -1 when the counter cannot be read or written.
int GetOrdNo(Terminal &terminal);
// Checks the connection; when it is gone, reconnects and returns false, and
// tells the user when reconnecting fails too.
bool DBConnChk(Terminal &terminal);
