#pragma once

#include "core/JournalStore.h"

struct Terminal;

// A journal row of this terminal now: terminal number, business date, the
// clock's date and time and the logged-in user filled in.
JournalEntry journalRow(const Terminal &terminal, const QString &kind, const QString &what = {},
                        qint64 amount = 0);
