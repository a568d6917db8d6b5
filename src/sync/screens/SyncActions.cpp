/*
 * Connects the sync screens to the terminal. registerSyncActions stores a "TfmUpgrade" action that
 * checks the upgrade right and then runs the upgrade dialog modally. runStartupDownload shows the
 * start-up download window only when the central settings ask for a product download.
 */
#include "sync/screens/SyncActions.h"

#include "core/ActionTable.h"
#include "core/CentralSettings.h"
#include "core/Privileges.h"
#include "core/Terminal.h"
#include "sync/PackageInstaller.h"
#include "sync/ProductDownload.h"
#include "sync/ProgramUpgrade.h"
#include "sync/screens/TfmAutoLogin.h"
#include "sync/screens/TfmUpgrade.h"

#include <QCoreApplication>
#include <QPointer>

namespace {
// The upgrade's function code in the privilege list.
const QString UpgradeRight = QStringLiteral("40062");
}

void registerSyncActions(Terminal &terminal, QWidget *parent)
{
    ActionTable *actions = terminal.actions;
    if (!actions)
        return;
    // QPointer tracks the parent widget; if it is destroyed before the action runs, the dialog
    // opens without a parent.
    QPointer<QWidget> owner(parent);
    actions->set(QStringLiteral("TfmUpgrade"), [&terminal, owner] {
        if (!checkRight(terminal, UpgradeRight))
            return;
        // Installer, upgrade and dialog live on the stack only for the modal exec(), and the
        // installer is declared first so that it outlives the upgrade holding a reference to it.
        // The quit callback ends the Qt event loop after an install.
        const QString upgradeFolder = terminal.settings.PG_PATH + QStringLiteral("/Upgrade");
        PackageInstaller installer(QCoreApplication::applicationDirPath(), upgradeFolder,
                                   QStringLiteral(TAV_VERSION));
        ProgramUpgrade upgrade(terminal, CentralSettings::read(terminal.settings.PG_PATH).upgradeUrl, installer,
                               [] { QCoreApplication::quit(); });
        TfmUpgrade screen(upgrade, terminal.settings.PG_PATH, owner);
        screen.exec();
    });
}

void runStartupDownload(Terminal &terminal)
{
    const CentralSettings central = CentralSettings::read(terminal.settings.PG_PATH);
    // Returns without making a window when ProductDownload::wanted refuses.
    if (!ProductDownload::wanted(central))
        return;
    ProductDownload download(terminal, central);
    TfmAutoLogin window(download);
    window.exec();
}
