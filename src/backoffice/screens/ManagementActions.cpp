#include "backoffice/screens/ManagementActions.h"

#include "backoffice/screens/TfmCashCheck.h"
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
    // The cash check only reads: it asks for no right (menu button 20,
    // function 33).
    actions->set(QStringLiteral("TfmCashCheck"), [&terminal, owner] {
        TfmCashCheck dialog(terminal, owner);
        dialog.exec();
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
