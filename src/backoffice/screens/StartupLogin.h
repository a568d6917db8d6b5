#pragma once

class QWidget;
class SystemActions;
struct Terminal;

// The login at start-up: shows the login dialog in its working mode. Returns
// false when it is closed without a login; the program then ends.
bool runStartupLogin(Terminal &terminal, SystemActions &system, QWidget *parent = nullptr);

// The login after a log-out from the exit dialog. Returns whether someone
// logged in; when the dialog is closed instead, the previous user stays.
bool runLogoutLogin(Terminal &terminal, SystemActions &system, QWidget *parent = nullptr);
