/*
 * Drives the start-up product download as a small state machine held in m_outcome. start() reads
 * the local marker and hands a request to a CentralFetch child. That child's connected, fetched
 * and failed signals, and the m_deadline timer, lead to finish(). finish() records the outcome,
 * logs, shows a status and emits finished(). Every handler returns at once unless the outcome is
 * still Running, so only the first end counts.
 */
#include "sync/ProductDownload.h"

#include "core/Database.h"
#include "core/Terminal.h"
#include "sync/CentralFetch.h"
#include "sync/ProductDownloadStore.h"

#include <QCoreApplication>

ProductDownload::ProductDownload(Terminal &terminal, CentralSettings central, QObject *parent)
    : QObject(parent), m_terminal(terminal), m_central(std::move(central))
{
    m_deadline.setSingleShot(true);
    connect(&m_deadline, &QTimer::timeout, this, &ProductDownload::giveUp);
}

bool ProductDownload::wanted(const CentralSettings &central)
{
    // A DSN of only spaces counts as none.
    return !central.dsn.trimmed().isEmpty();
}

QString ProductDownload::captionText()
{
    return QCoreApplication::translate("ProductDownload", "상품정보 다운로드(Tải về)");
}

QString ProductDownload::connectingText()
{
    return QCoreApplication::translate("ProductDownload", "kết nối");
}

QString ProductDownload::connectedText()
{
    return QCoreApplication::translate("ProductDownload", "liên can");
}

QString ProductDownload::unreachableText()
{
    return QCoreApplication::translate("ProductDownload", "Database Không thể được truy cập..") + QLatin1Char('1');
}

QString ProductDownload::downloadingText()
{
    return QCoreApplication::translate("ProductDownload", "dáng tải về");
}

QString ProductDownload::doneText()
{
    return QCoreApplication::translate("ProductDownload", "làm tải về xong");
}

QString ProductDownload::failedText()
{
    return QCoreApplication::translate("ProductDownload", "Tải về không thành công; danh mục hàng vẫn như cũ.");
}

void ProductDownload::start()
{
    if (!wanted(m_central)) {
        // With an empty status and log line, a skip only emits finished().
        finish(Outcome::Skipped, {}, {});
        return;
    }
    emit statusChanged(connectingText());
    emit progressChanged(0, 100);
    // The marker comes from the till's own database before any connection is tried; if it cannot
    // be read, no fetch starts.
    const StoreResult<QString> marker = ProductDownloadStore(m_terminal.db->handle()).marker();
    if (!marker) {
        m_error = marker.error();
        finish(Outcome::Failed, failedText(), QStringLiteral("Product download: cannot read the marker: %1").arg(m_error));
        return;
    }
    CentralFetch::Request request;
    request.dsn = m_central.dsn.trimmed();
    request.company = m_terminal.settings.CompCode.trimmed();
    request.store = m_terminal.settings.GMZ.trimmed();
    request.marker = *marker;
    request.loginTimeoutSeconds = m_loginTimeoutSeconds;
    m_fetch = new CentralFetch(this);
    connect(m_fetch, &CentralFetch::connected, this, &ProductDownload::onConnected);
    connect(m_fetch, &CentralFetch::fetched, this, &ProductDownload::onFetched);
    connect(m_fetch, &CentralFetch::failed, this, &ProductDownload::onFailed);
    // The connect deadline runs from here and is 8000 ms unless set. With the defaults, two
    // 3-second logins and a 1-second pause take about 7 s, inside the deadline, for a driver that
    // keeps its timeout.
    m_deadline.start(m_connectDeadlineMs);
    m_fetch->start(request);
}

void ProductDownload::onConnected()
{
    if (m_outcome != Outcome::Running)
        return;
    emit statusChanged(connectedText());
    // Connected: the service gets longer to send the changes.
    m_deadline.start(m_fetchDeadlineMs);
}

void ProductDownload::onFetched(const CentralProducts &products)
{
    if (m_outcome != Outcome::Running)
        return;
    m_deadline.stop();
    emit statusChanged(downloadingText());
    const int total = int(products.size());
    // The maximum is at least 1, so an empty download still ends with a full bar: 0 products give
    // 1 of 1.
    emit progressChanged(0, qMax(total, 1));
    ProductDownloadStore store(m_terminal.db->handle());
    // The write runs here, on this object's thread, in one transaction; each row written moves the
    // bar, e.g. 40 of 200.
    const StoreResult<> stored = store.writeProducts(products, [this, total](int done) {
        emit progressChanged(done, qMax(total, 1));
    });
    if (!stored) {
        m_error = stored.error();
        finish(Outcome::Failed, failedText(),
               QStringLiteral("Product download failed, nothing stored: %1").arg(m_error));
        return;
    }
    m_written = total;
    emit progressChanged(qMax(total, 1), qMax(total, 1));
    finish(Outcome::Done, doneText(),
           total ? QStringLiteral("Product download: %1 products stored.").arg(total) : QString());
}

void ProductDownload::onFailed(const QString &error, bool reached)
{
    if (m_outcome != Outcome::Running)
        return;
    m_deadline.stop();
    m_error = error;
    // reached separates a failing query, reported as Failed, from a service never reached,
    // reported as Unreachable.
    if (reached)
        finish(Outcome::Failed, failedText(), QStringLiteral("Product download failed on the central service: %1").arg(error));
    else
        finish(Outcome::Unreachable, unreachableText(),
               QStringLiteral("Central service unreachable, no product download: %1").arg(error));
}

void ProductDownload::giveUp()
{
    if (m_outcome != Outcome::Running)
        return;
    // The worker may still hang in the driver: it ends alone, unheard.
    if (m_fetch)
        m_fetch->deleteLater();
    // interval() is the deadline last started. With the defaults, the text reads 8000 ms while
    // connecting and 120000 ms once connected.
    m_error = QStringLiteral("no answer within %1 ms").arg(m_deadline.interval());
    finish(Outcome::Unreachable, unreachableText(),
           QStringLiteral("Central service unreachable, no product download: %1").arg(m_error));
}

void ProductDownload::finish(Outcome outcome, const QString &status, const QString &logLine)
{
    // The outcome is set before finished(), so a listener reading outcome() sees the final value.
    m_outcome = outcome;
    if (!logLine.isEmpty())
        m_terminal.log->SetErrorLog(logLine);
    if (!status.isEmpty())
        emit statusChanged(status);
    emit finished();
}
