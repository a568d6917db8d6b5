#include "backoffice/screens/ManagementActions.h"

#include "backoffice/DayClose.h"
#include "backoffice/screens/TfmCashCheck.h"
#include "backoffice/screens/TfmCloseSale.h"
#include "backoffice/screens/TfmInOut.h"
#include "backoffice/screens/TfmJournal.h"
#include "backoffice/screens/TfmManage.h"
#include "backoffice/screens/TfmSaleCalendar.h"
#include "backoffice/screens/TfmSaleDel.h"
#include "backoffice/screens/TfmSimpleRec.h"
#include "backoffice/screens/TfmrePrint.h"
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
    actions->set(QStringLiteral("TfmInOut"), [&terminal, &system, owner] {
        TfmInOut dialog(terminal, system, owner);
        dialog.exec();
    });
    // The cash check only reads: it asks for no right (menu button 20,
    // function 33).
    actions->set(QStringLiteral("TfmCashCheck"), [&terminal, owner] {
        TfmCashCheck dialog(terminal, owner);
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
    // The owner's journal, from the cash in/out screen and the management menu.
    actions->set(QStringLiteral("TfmJournal"), [&terminal, owner] {
        if (!checkRight(terminal, Right::Management))
            return;
        TfmJournal dialog(terminal, owner);
        dialog.exec();
    });
    // Past sales. The sales change and the reprint ask for their right here
    // too, so that no way of opening them passes it by.
    const auto openSaleChange = [&terminal, owner](bool cashFilter) {
        if (!checkRight(terminal, Right::SalesChange))
            return;
        TfmSaleDel dialog(terminal, cashFilter, owner);
        dialog.exec();
    };
    actions->set(QStringLiteral("TfmSaleDel"), [openSaleChange] { openSaleChange(false); });
    actions->set(QStringLiteral("TfmSaleDel:cash"), [openSaleChange] { openSaleChange(true); });
    actions->set(QStringLiteral("TfmrePrint"), [&terminal, owner] {
        if (!checkRight(terminal, Right::ReceiptReprint))
            return;
        TfmrePrint dialog(terminal, owner);
        dialog.exec();
    });
    actions->set(QStringLiteral("TfmSimpleRec"), [&terminal, owner] {
        TfmSimpleRec dialog(terminal, owner);
        dialog.exec();
    });
    actions->set(QStringLiteral("TfmSaleCalendar"), [&terminal, owner] {
        TfmSaleCalendar dialog(terminal, owner);
        dialog.exec();
    });
    if (exitDialog)
        actions->set(QStringLiteral("Tfrexit"), std::move(exitDialog));
}
