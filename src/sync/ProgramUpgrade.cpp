/*
 * Runs a program upgrade in two steps, download and install. SpeedButton2Click() starts the
 * UpgradeDownload into the Upgrade folder under PG_PATH, and its progress is turned into a
 * percentage. Its finished signal leads to onDownloadFinished(), which installs only a verified
 * file through the given UpgradeInstaller. Each end is logged, shown through statusChanged and
 * reported through finished(bool). After a successful install the quit function is called so the
 * new version can start.
 */
#include "sync/ProgramUpgrade.h"

#include "core/Terminal.h"
#include "sync/UpgradeInstaller.h"

#include <QCoreApplication>

#include <algorithm>

ProgramUpgrade::ProgramUpgrade(Terminal &terminal, QString address, UpgradeInstaller &installer,
                               std::function<void()> quit, QObject *parent)
    : QObject(parent),
      m_terminal(terminal),
      m_address(std::move(address)),
      m_installer(installer),
      m_quit(std::move(quit))
{
    connect(&m_download, &UpgradeDownload::progress, this, [this](qint64 received, qint64 total) {
        // A total of zero or less emits nothing. For example, 512 of 2048 bytes gives 25, and the
        // clamp holds a count past the total at 100.
        if (total > 0)
            emit progressChanged(int(std::clamp<qint64>(received * 100 / total, 0, 100)));
    });
    connect(&m_download, &UpgradeDownload::finished, this, &ProgramUpgrade::onDownloadFinished);
}

QString ProgramUpgrade::runningText()
{
    return QCoreApplication::translate("ProgramUpgrade", "업그레이드를 실행중입니다.");
}

QString ProgramUpgrade::downloadedText()
{
    return QCoreApplication::translate("ProgramUpgrade", "업그레이드 파일목록 다운");
}

QString ProgramUpgrade::notFoundText()
{
    return QCoreApplication::translate("ProgramUpgrade", "업그레이드 파일을 찾을수 없습니다.");
}

QString ProgramUpgrade::checksumText()
{
    return QCoreApplication::translate("ProgramUpgrade", "Tệp nâng cấp không khớp mã kiểm tra SHA-256; chương trình vẫn như cũ.");
}

QString ProgramUpgrade::cancelledText()
{
    return QCoreApplication::translate("ProgramUpgrade", "Đã hủy tải về; chương trình vẫn như cũ.");
}

QString ProgramUpgrade::installFailedText()
{
    return QCoreApplication::translate("ProgramUpgrade", "Không cài đặt được bản nâng cấp; chương trình vẫn như cũ.");
}

QString ProgramUpgrade::noAddressText()
{
    return QCoreApplication::translate("ProgramUpgrade", "Chưa đặt địa chỉ nâng cấp (UpgradeURL trong Servers.ini).");
}

QString ProgramUpgrade::upgradeFolder() const
{
    return m_terminal.settings.PG_PATH + QStringLiteral("/Upgrade");
}

void ProgramUpgrade::SpeedButton2Click()
{
    // A second press while a download runs does nothing.
    if (m_running)
        return;
    const QString address = m_address.trimmed();
    if (address.isEmpty()) {
        emit statusChanged(noAddressText());
        emit finished(false);
        return;
    }
    m_running = true;
    emit statusChanged(runningText());
    emit progressChanged(0);
    m_terminal.log->SetErrorLog(QStringLiteral("Upgrade download from %1").arg(address));
    m_download.start(QUrl(address), upgradeFolder());
}

void ProgramUpgrade::cancel()
{
    m_download.cancel();
}

void ProgramUpgrade::onDownloadFinished()
{
    // Cleared first, so a new attempt can start after any outcome.
    m_running = false;
    const QString error = m_download.error();
    switch (m_download.result()) {
    case UpgradeDownload::Result::Verified:
        break;
    case UpgradeDownload::Result::Cancelled:
        m_terminal.log->SetErrorLog(QStringLiteral("Upgrade download cancelled."));
        emit statusChanged(cancelledText());
        emit finished(false);
        return;
    case UpgradeDownload::Result::BadChecksum:
        m_terminal.log->SetErrorLog(QStringLiteral("Upgrade package not verified: %1").arg(error));
        emit statusChanged(checksumText());
        emit finished(false);
        return;
    // Any result other than the three named ones is shown as not found.
    default:
        m_terminal.log->SetErrorLog(QStringLiteral("Upgrade download failed: %1").arg(error));
        emit statusChanged(notFoundText());
        emit finished(false);
        return;
    }
    emit progressChanged(100);
    emit statusChanged(downloadedText());
    QString installError;
    // The installer gets the downloaded file's path. Its error text goes only to the log, while
    // the screen shows installFailedText().
    if (!m_installer.install(m_download.filePath(), &installError)) {
        m_terminal.log->SetErrorLog(QStringLiteral("Upgrade install of %1 failed: %2")
                                        .arg(m_download.filePath(), installError));
        emit statusChanged(installFailedText());
        emit finished(false);
        return;
    }
    m_terminal.log->SetErrorLog(QStringLiteral("Upgrade %1 installed; the till ends to start it.")
                                    .arg(m_download.filePath()));
    // finished(true) goes out before the quit, so listeners hear of the success first. Without a
    // quit function, the program keeps running.
    emit finished(true);
    if (m_quit)
        m_quit();
}
