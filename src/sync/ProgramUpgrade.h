#pragma once

#include "sync/UpgradeDownload.h"

#include <QObject>
#include <QString>

#include <functional>

struct Terminal;
class UpgradeInstaller;

// What the upgrade dialog TfmUpgrade does: downloads the package from the
// address the central settings give (UpgradeURL) into PG_PATH + "/Upgrade",
// verifies it, installs it in place of the running program and then asks the
// till to end so that the new version starts. The download can be cancelled;
// nothing changes on the till until a verified package installed.
class ProgramUpgrade : public QObject
{
    Q_OBJECT
public:
    // `quit` ends the running till after a successful install.
    // `address`: where the package is published (UpgradeURL).
    ProgramUpgrade(Terminal &terminal, QString address, UpgradeInstaller &installer, std::function<void()> quit,
                   QObject *parent = nullptr);

    // Start button (SpeedButton2).
    void SpeedButton2Click();
    // Stops a running download.
    void cancel();

    bool isRunning() const { return m_running; }
    QString upgradeFolder() const;
    UpgradeDownload::Result downloadResult() const { return m_download.result(); }

    static QString runningText();
    static QString downloadedText();
    static QString notFoundText();
    static QString checksumText();
    static QString cancelledText();
    static QString installFailedText();
    static QString noAddressText();

signals:
    void statusChanged(const QString &text);
    void progressChanged(int percent);
    // The download ended; `installed` when the new version is in place.
    void finished(bool installed);

private:
    void onDownloadFinished();

    Terminal &m_terminal;
    QString m_address;
    UpgradeInstaller &m_installer;
    std::function<void()> m_quit;
    UpgradeDownload m_download;
    bool m_running = false;
};
