#pragma once

#include <QCryptographicHash>
#include <QDir>
#include <QNetworkAccessManager>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <memory>

class QNetworkReply;
class QTemporaryFile;

// Downloads the upgrade package over HTTP(S), following redirections to its
// final address, and checks it against the SHA-256 checksum published beside
// it (the same address + ".sha256"). Only a verified file is left, under the
// name of the final address's last part, in the upgrade folder; a failed,
// cancelled or unverified download leaves the folder as it was.
class UpgradeDownload : public QObject
{
    Q_OBJECT
public:
    enum class Result {
        Running,
        Verified,     // filePath() is the checked package
        NotFound,     // no network, address not found, server error
        BadChecksum,  // no checksum beside the file, or a different one
        Cancelled,
        CannotWrite,  // the upgrade folder cannot be written
    };

    explicit UpgradeDownload(QObject *parent = nullptr);
    ~UpgradeDownload() override;

    void start(const QUrl &url, const QString &folder);
    void cancel();

    Result result() const { return m_result; }
    QString filePath() const { return m_filePath; }
    QString error() const { return m_error; }

    // The checksum a ".sha256" file gives: its first word, when that is 64
    // hexadecimal digits ("HASH  name" as sha256sum writes it); else empty.
    static QByteArray checksumOf(const QByteArray &published);

signals:
    void progress(qint64 received, qint64 total);
    void finished();

private:
    // Writes what arrived to the partial file and the checksum.
    void takeData(QNetworkReply *reply);
    void onPackageFinished();
    void onChecksumFinished();
    void end(Result result, const QString &error = {});

    QNetworkAccessManager m_network;
    QPointer<QNetworkReply> m_reply;
    std::unique_ptr<QTemporaryFile> m_part;
    QCryptographicHash m_hash {QCryptographicHash::Sha256};
    QUrl m_finalUrl;
    QString m_folder;
    bool m_createdFolder = false;
    bool m_cancelled = false;
    Result m_result = Result::Running;
    QString m_filePath;
    QString m_error;
};
