#pragma once

#include "core/BusinessDay.h"
#include "core/DayLog.h"
#include "core/LoggedInUser.h"
#include "core/Prompter.h"
#include "core/Settings.h"

class ActionTable;
class BackupState;
struct Catalog;
class Clock;
class ConnectionWatch;
class CustomerDisplay;
class Database;
class KitchenDispatch;
class TerminalPrinters;

// Everything one running terminal knows: its settings, the logged-in user, the
// business day, and the services it talks to. Passed to whoever needs it, so
// there are no mutable globals and tests build exactly the terminal they need.
struct Terminal
{
    // A terminal always has a clock: every "now" of the till is read from it.
    explicit Terminal(const Clock &clock) : clock(&clock) {}

    Settings settings;
    LoggedInUser user;
    BusinessDay day;

    Database *db = nullptr;
    const Clock *clock;
    Prompter *prompter = &Prompter::silent(); // never null
    DayLog *log = &DayLog::discarding();      // never null
    Catalog *catalog = nullptr;
    ActionTable *actions = nullptr;
    TerminalPrinters *printers = nullptr; // receipt and kitchen printers
    KitchenDispatch *kitchen = nullptr;   // delivery of the kitchen queue; none: lines stay queued
    ConnectionWatch *connection = nullptr; // reconnects a dropped database connection; none: DBConnChk alone
    CustomerDisplay *customerDisplay = nullptr; // what the customer sees (second monitor, pole display); none: nothing
    BackupState *backup = nullptr;         // the backups' progress and problem; none: nothing shown
};
