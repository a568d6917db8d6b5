/*
 * Downloads and checks an upgrade package in two steps over one QNetworkAccessManager. start()
 * opens a temporary ".part" file in the target folder and requests the package. takeData() streams
 * each chunk into that file and into a running SHA-256. onPackageFinished() then requests the
 * ".sha256" file beside the package's final, redirected address, and onChecksumFinished() compares
 * the digests and, only on a match, renames the partial file to its published name. Each run that
 * ends goes through end(), which records the result, drops the temporary file and any folder the
 * run made, and emits finished().
 */
#include "sync/UpgradeDownload.h"

#include <QFile>
#include <QFileInfo>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRegularExpression>
#include <QTemporaryFile>

namespace {

// A checksum file is a line; anything much larger is not one.
constexpr qint64 MaxChecksumBytes = 4096;

// Redirections are followed unless they go from https down to http, and a reply is aborted after
// 30 seconds without data.
QNetworkRequest requestFor(const QUrl &url)
{
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setTransferTimeout(30000);
    return request;
}

} // namespace

UpgradeDownload::UpgradeDownload(QObject *parent) : QObject(parent) {}

UpgradeDownload::~UpgradeDownload()
{
    // Disconnecting first keeps abort() from reaching onPackageFinished while this object is being
    // destroyed.
    if (m_reply) {
        m_reply->disconnect(this);
        m_reply->abort();
    }
}

QByteArray UpgradeDownload::checksumOf(const QByteArray &published)
{
    // Takes the first word whether it is followed by spaces or a tab, then lower-cases it to match
    // toHex(), which gives lower-case digits. A text such as "not found" yields "not", which fails
    // the pattern and gives an empty result.
    const QByteArray word = published.trimmed().split(' ').value(0).split('\t').value(0).trimmed().toLower();
    static const QRegularExpression hex(QStringLiteral("^[0-9a-f]{64}$"));
    return hex.match(QString::fromLatin1(word)).hasMatch() ? word : QByteArray();
}

void UpgradeDownload::start(const QUrl &url, const QString &folder)
{
    // Clears the result, flags, path, error and hash left by an earlier run.
    m_result = Result::Running;
    m_cancelled = false;
    m_filePath.clear();
    m_error.clear();
    m_hash.reset();
    m_folder = folder;
    if (!url.isValid() || (url.scheme() != QLatin1String("http") && url.scheme() != QLatin1String("https"))) {
        end(Result::NotFound, QStringLiteral("not an http(s) address: %1").arg(url.toString()));
        return;
    }
    // This is remembered so that end() removes the folder on failure only when this run made it; a
    // folder that already existed is kept.
    m_createdFolder = !QDir(folder).exists();
    if (m_createdFolder && !QDir().mkpath(folder)) {
        end(Result::CannotWrite, QStringLiteral("cannot create %1").arg(folder));
        return;
    }
    // QTemporaryFile replaces XXXXXX with a unique suffix and removes the file when the object is
    // destroyed, which is how end() discards it.
    m_part = std::make_unique<QTemporaryFile>(folder + QStringLiteral("/download-XXXXXX.part"));
    if (!m_part->open()) {
        end(Result::CannotWrite, m_part->errorString());
        return;
    }
    QNetworkReply *reply = m_network.get(requestFor(url));
    m_reply = reply;
    connect(reply, &QNetworkReply::readyRead, this, [this, reply] { takeData(reply); });
    connect(m_reply, &QNetworkReply::downloadProgress, this, &UpgradeDownload::progress);
    connect(m_reply, &QNetworkReply::finished, this, &UpgradeDownload::onPackageFinished);
}

void UpgradeDownload::cancel()
{
    if (m_result != Result::Running)
        return;
    m_cancelled = true;
    if (m_reply)
        m_reply->abort();
}

void UpgradeDownload::takeData(QNetworkReply *reply)
{
    // The hash gets exactly the bytes written. After a short write, the error is recorded and the
    // reply aborted, and the m_error check ignores any later chunks.
    const QByteArray data = reply->readAll();
    if (data.isEmpty() || !m_part || !m_error.isEmpty())
        return;
    m_hash.addData(data);
    if (m_part->write(data) != data.size()) {
        m_error = m_part->errorString();
        reply->abort();
    }
}

void UpgradeDownload::onPackageFinished()
{
    // The reply is still read below, so it is only scheduled for deletion; clearing m_reply keeps
    // cancel() and the destructor away from it.
    QNetworkReply *reply = m_reply;
    reply->deleteLater();
    m_reply = nullptr;
    if (m_cancelled) {
        end(Result::Cancelled);
        return;
    }
    // This is checked before the network error because a write failure aborts the reply, which
    // would otherwise be reported as a network error.
    if (!m_error.isEmpty()) {
        end(Result::CannotWrite, m_error);
        return;
    }
    if (reply->error() != QNetworkReply::NoError) {
        end(Result::NotFound, reply->errorString());
        return;
    }
    // Picks up bytes still buffered when finished arrived without a last readyRead.
    takeData(reply);
    if (!m_error.isEmpty()) {
        end(Result::CannotWrite, m_error);
        return;
    }
    // reply->url() is the address after redirections, so the checksum address and the saved file
    // name both come from where the package really was.
    m_finalUrl = reply->url();
    if (m_finalUrl.fileName().isEmpty()) {
        end(Result::NotFound, QStringLiteral("no file name in %1").arg(m_finalUrl.toString()));
        return;
    }
    QUrl checksumUrl = m_finalUrl;
    // For example, the path "/tav/pkg.zip" becomes "/tav/pkg.zip.sha256"; the rest of the address
    // is kept.
    checksumUrl.setPath(m_finalUrl.path() + QStringLiteral(".sha256"));
    m_reply = m_network.get(requestFor(checksumUrl));
    connect(m_reply, &QNetworkReply::finished, this, &UpgradeDownload::onChecksumFinished);
}

void UpgradeDownload::onChecksumFinished()
{
    QNetworkReply *reply = m_reply;
    reply->deleteLater();
    m_reply = nullptr;
    if (m_cancelled) {
        end(Result::Cancelled);
        return;
    }
    if (reply->error() != QNetworkReply::NoError) {
        end(Result::BadChecksum, QStringLiteral("no checksum: %1").arg(reply->errorString()));
        return;
    }
    // At most MaxChecksumBytes are read; a missing or malformed checksum gives an empty expected
    // value, which is refused just like a mismatch.
    const QByteArray expected = checksumOf(reply->read(MaxChecksumBytes));
    const QByteArray actual = m_hash.result().toHex();
    if (expected.isEmpty() || expected != actual) {
        end(Result::BadChecksum, QStringLiteral("checksum %1, published %2")
                                     .arg(QString::fromLatin1(actual), QString::fromLatin1(expected)));
        return;
    }
    // Verified: only now does the package take its name.
    const QString target = m_folder + QLatin1Char('/') + QFileInfo(m_finalUrl.path()).fileName();
    // Buffered bytes are flushed before the rename, and an older file of the same name is removed
    // first so that the rename can take its place.
    m_part->flush();
    QFile::remove(target);
    if (!m_part->rename(target)) {
        end(Result::CannotWrite, m_part->errorString());
        return;
    }
    // Without this, reset() would delete the renamed package along with the QTemporaryFile.
    m_part->setAutoRemove(false);
    m_part.reset();
    m_filePath = target;
    end(Result::Verified);
}

void UpgradeDownload::end(Result result, const QString &error)
{
    m_result = result;
    // An empty error keeps a message already recorded, such as the one takeData() stored.
    if (!error.isEmpty())
        m_error = error;
    // What did not pass leaves nothing behind, not even a folder made for it.
    m_part.reset();
    // QDir::rmdir only removes an empty directory, so the folder goes only if nothing else was put
    // in it.
    if (result != Result::Verified && m_createdFolder)
        QDir().rmdir(m_folder);
    emit finished();
}
