#pragma once

#include "core/Prompter.h"

struct Terminal;

// Logs `text` to the day's log, then shows it in the touch message box of the
// given kind and returns the button pressed. The box is shown even when the
// log cannot be written: a full disk must not hide a message from the cashier.
ModalResult PcmsMsg(Terminal &terminal, const QString &text, int kind);
