#pragma once

struct Terminal;

// Logs in at start-up or after a log-out. Until the login screen exists this
// logs in the first active staff member. Sets the user and the business date;
// returns false when nobody can log in.
bool loginAtStartup(Terminal &terminal);
