#include "masterdata/screens/MasterDataActions.h"

#include "core/ActionTable.h"
#include "core/Privileges.h"
#include "core/Terminal.h"
#include "masterdata/screens/TfmGiftCode.h"
#include "masterdata/screens/TfmOpenDangaCode.h"
#include "masterdata/screens/TfmOrdCanCode.h"
#include "masterdata/screens/TfmProdLayer.h"
#include "masterdata/screens/TfmUser.h"
#include "masterdata/screens/TfrmBuy.h"

#include <QPointer>

namespace {

// Registers `key` to open a Screen at the top-left corner for a user with
// `right` (a refusal is told). The menus that run a key may ask for a right
// of their own too; asking here keeps every way in behind the screen's.
template <typename Screen>
void registerScreen(Terminal &terminal, QWidget *parent, const QString &key, const QString &right)
{
    QPointer<QWidget> owner(parent);
    terminal.actions->set(key, [&terminal, owner, right] {
        if (!checkRight(terminal, right))
            return;
        Screen screen(terminal, owner);
        screen.move(0, 0);
        screen.exec();
    });
}

}

void registerMasterDataActions(Terminal &terminal, QWidget *parent)
{
    if (!terminal.actions)
        return;
    registerScreen<TfmUser>(terminal, parent, QStringLiteral("TfmUser"), Right::StaffScreen);
    // The product screen asks for no right of its own: the management menu
    // that opens it is already behind one.
    QPointer<QWidget> owner(parent);
    terminal.actions->set(QStringLiteral("TfrmBuy"), [&terminal, owner] {
        TfrmBuy screen(terminal, owner);
        screen.move(0, 0);
        screen.exec();
    });
    registerScreen<TfmProdLayer>(terminal, parent, QStringLiteral("TfmProdLayer"), Right::MenuLayout);
    registerScreen<TfmOpenDangaCode>(terminal, parent, QStringLiteral("TfmOpenDangaCode"), Right::OpenPriceCodes);
    registerScreen<TfmOrdCanCode>(terminal, parent, QStringLiteral("TfmOrdCanCode"), Right::CancelReasonCodes);
    registerScreen<TfmGiftCode>(terminal, parent, QStringLiteral("TfmGiftCode"), Right::GiftVoucherCodes);
}
