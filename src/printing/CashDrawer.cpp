/*
 * Checks the drawer right and then sends the drawer kick as a one-line print job, discarding the
 * printer's error text.
 */
#include "printing/CashDrawer.h"

#include "core/ShownText.h"

#include "core/Messages.h"
#include "core/PrintJobSink.h"
#include "core/Terminal.h"
#include "printing/PrintJob.h"

bool openCashDrawer(Terminal &terminal, PrintJobSink &printer,
                    const std::function<bool(const QString &code)> &PrivilProc)
{
    // An empty PrivilProc skips the right check.
    if (PrivilProc && !PrivilProc(OpenDrawerRight)) {
        PcmsMsg(terminal, shownText("CashDrawer", NoRightText), MsgKind::Ok);
        return false;
    }
    QString ignored;
    return printer.print({drawerKickLine(terminal.settings)}, &ignored);
}
