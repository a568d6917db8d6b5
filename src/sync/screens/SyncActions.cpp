#include "sync/screens/SyncActions.h"

#include "core/ActionTable.h"
#include "core/Privileges.h"
#include "core/Terminal.h"
#include "sync/PackageInstaller.h"
#include "sync/ProductDownload.h"
#include "sync/ProgramUpgrade.h"
#include "sync/screens/TfmAutoLogin.h"
#include "sync/screens/TfmUpgrade.h"

#include <QCoreApplication>
#include <QPointer>

void registerSyncActions(Terminal &terminal, QWidget *parent)
{
    ActionTable *actions = terminal.actions;
    if (!actions)
        return;
    QPointer<QWidget> owner(parent);
    actions->set(QStringLiteral("TfmUpgrade"), [&terminal, owner] {
        if (!checkRight(terminal, Right::Upgrade))
            return;
        const QString upgradeFolder = terminal.settings.PG_PATH + QStringLiteral("/Upgrade");
        PackageInstaller installer(QCoreApplication::applicationDirPath(), upgradeFolder,
                                   QStringLiteral(TAV_VERSION));
        ProgramUpgrade upgrade(terminal, installer, [] { QCoreApplication::quit(); });
        TfmUpgrade screen(upgrade, terminal.settings.PG_PATH, owner);
        screen.exec();
    });
}

void runStartupDownload(Terminal &terminal)
{
    if (!ProductDownload::wanted(terminal))
        return;
    ProductDownload download(terminal);
    TfmAutoLogin window(download);
    window.exec();
}
