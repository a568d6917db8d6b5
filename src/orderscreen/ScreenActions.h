#pragma once

class QPushButton;
class QString;
class QWidget;
struct Terminal;

// The main screen's controls run the terminal's action table under their own
// names ("sbCalc", "SpeedButton21", ...), and numbered functions under
// "func:<id>", so later parts of the till register what a control does
// without touching the screen. Every touch first parks the pointer.

// Runs the action registered under `key`; false when none is registered.
bool runScreenAction(Terminal &terminal, const QString &key);
// Runs numbered function `id` ("func:<id>") when the user holds the right it
// needs (a refusal is told); ids of 0 or less do nothing.
bool runScreenFunction(Terminal &terminal, int id);
// A touch button named `name` that runs the action of that name; `role`
// picks its look in the screen's style sheet.
QPushButton *actionButton(Terminal &terminal, const QString &name, const QString &caption, const char *role,
                          QWidget *parent);
