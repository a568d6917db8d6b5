#include "backoffice/screens/ManagementActions.h"

#include "backoffice/DayClose.h"
#include "backoffice/screens/TfmCloseSale.h"
#include "backoffice/screens/TfmInOut.h"
#include "backoffice/screens/TfmJournal.h"
#include "backoffice/screens/TfmManage.h"
#include "backoffice/screens/TfrmSaleReady.h"
#include "core/ActionTable.h"
#include "core/Privileges.h"
#include "core/Terminal.h"

#include <QPointer>

void registerManagementActions(Terminal &terminal, SystemActions &system, QWidget *parent, PrintJobSink *drawer,
                               std::function<void()> exitDialog)
{
    ActionTable *actions = terminal.actions;
    if (!actions)
        return;
    QPointer<QWidget> owner(parent);
    actions->set(QStringLiteral("TfmManage"), [&terminal, &system, owner, drawer] {
        if (!checkRight(terminal, Right::Management))
            return;
        TfmManage menu(terminal, system, owner);
        menu.logic().setDrawerPrinter(drawer);
        menu.move(0, 0);
        menu.exec();
    });
    actions->set(QStringLiteral("TfrmSaleReady"), [&terminal, &system, owner] {
        TfrmSaleReady dialog(terminal, system, owner);
        dialog.exec();
    });
    // The management menu asks for the cash in/out right before it runs this.
    actions->set(QStringLiteral("TfmInOut"), [&terminal, owner] {
        TfmInOut dialog(terminal, owner);
        dialog.exec();
    });
    // The menu asks for the day close right before it runs this; function 39
    // of the catalogue asks for its own.
    actions->set(QStringLiteral("TfmCloseSale"), [&terminal, &system, owner] {
        TfmCloseSale dialog(terminal, system, owner);
        dialog.exec();
    });
    // The menu's close cancel: takes back the latest day close after a
    // question (and the close cancel right).
    actions->set(QStringLiteral("CloseCancel"), [&terminal] {
        DayClose(terminal).cancelCloseFromMenu();
    });
    // The owner's journal, from the cash in/out screen.
    actions->set(QStringLiteral("TfmJournal"), [&terminal, owner] {
        if (!checkRight(terminal, Right::Management))
            return;
        TfmJournal dialog(terminal, owner);
        dialog.exec();
    });
    if (exitDialog)
        actions->set(QStringLiteral("Tfrexit"), std::move(exitDialog));
}
