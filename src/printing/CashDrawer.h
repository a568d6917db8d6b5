#pragma once

#include <QString>

#include <QCoreApplication>

#include <functional>

class PrintJobSink;
struct Terminal;

// The drawer-kick function of the main screen: with the right "40010" it
// sends the drawer kick as a one-line job; without it it tells the cashier.
// Printing errors are ignored: the drawer can still be opened by key.
// Returns true when the kick was handed to the printer.
bool openCashDrawer(Terminal &terminal, PrintJobSink &printer,
                    const std::function<bool(const QString &code)> &PrivilProc);

// The privilege code of the drawer kick and the refusal message.
inline const QString OpenDrawerRight = QStringLiteral("40010");
inline const QString NoRightText = QString::fromUtf8(QT_TRANSLATE_NOOP("CashDrawer", "không có quyền."));
