#include "masterdata/screens/MasterDataActions.h"

#include "core/ActionTable.h"
#include "core/Privileges.h"
#include "core/Terminal.h"
#include "masterdata/screens/TfmUser.h"
#include "masterdata/screens/TfrmBuy.h"

#include <QPointer>

void registerMasterDataActions(Terminal &terminal, QWidget *parent)
{
    ActionTable *actions = terminal.actions;
    if (!actions)
        return;
    QPointer<QWidget> owner(parent);
    // The menu asks for the staff right too; asking here keeps every way in
    // behind it.
    actions->set(QStringLiteral("TfmUser"), [&terminal, owner] {
        if (!checkRight(terminal, Right::StaffScreen))
            return;
        TfmUser screen(terminal, owner);
        screen.move(0, 0);
        screen.exec();
    });
    // The product screen asks for no right of its own: the management menu
    // that opens it is already behind one.
    actions->set(QStringLiteral("TfrmBuy"), [&terminal, owner] {
        TfrmBuy screen(terminal, owner);
        screen.move(0, 0);
        screen.exec();
    });
}
