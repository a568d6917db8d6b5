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
// - past sales: "TfmSaleDel" (and "TfmSaleDel:cash", the cash filter
//   chosen) and "TfmrePrint", each behind its right, "TfmSimpleRec" and
//   "TfmSaleCalendar";
// - "TfmInOut", "TfmJournal": cash in/out and the owner's journal;
// - "TfmCashCheck": the cash check and sales inquiry;
// - "TfmCloseSale": the day close screen;
// - "CloseCancel": the management menu's close cancel;
// - "Tfrexit": the exit dialog, run by `exitDialog`.
// `drawer` is the receipt printer the menu's drawer function kicks (may be
// null); `parent` is the window the dialogs open over.
void registerManagementActions(Terminal &terminal, SystemActions &system, QWidget *parent, PrintJobSink *drawer,
                               std::function<void()> exitDialog);
