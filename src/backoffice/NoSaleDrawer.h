#pragma once

#include <functional>

#include <QString>

class PrintJobSink;
struct Terminal;

// The drawer opened from the main screen without a sale (function 17): the
// drawer kick of openCashDrawer, and, when the kick went to the printer, a
// row in the owner's journal. A journal that cannot be written is logged;
// the drawer is open by then.
bool openDrawerWithoutSale(Terminal &terminal, PrintJobSink &printer,
                           const std::function<bool(const QString &code)> &PrivilProc);
