#pragma once

#include <functional>

class PrintJobSink;
class QWidget;
class SystemActions;
struct Terminal;

// Puts the management menu and the back-office screens it owns into the
// terminal's action table:
// - "TfmManage": the management menu, for a user with the management right
//   (a refusal is told); the main screen's management button runs it;
// - "TfrmSaleReady": the opening-float dialog;
// - "TfmCloseSale": the day close screen;
// - "CloseCancel": the management menu's close cancel;
// - "Tfrexit": the exit dialog, run by `exitDialog`.
// `drawer` is the receipt printer the menu's drawer function kicks (may be
// null); `parent` is the window the dialogs open over.
void registerManagementActions(Terminal &terminal, SystemActions &system, QWidget *parent, PrintJobSink *drawer,
                               std::function<void()> exitDialog);
