#pragma once

#include <functional>

class QWidget;
struct Terminal;

// Registers the upgrade dialog (management menu function 13, "TfmUpgrade")
// in the terminal's action table, behind the upgrade right.
void registerSyncActions(Terminal &terminal, QWidget *parent);

// The product download at start-up: shows TfmAutoLogin until the download
// ends or is given up; returns at once when no central service is set.
void runStartupDownload(Terminal &terminal);
