#pragma once

#include "core/CentralSettings.h"
#include "sync/CentralProduct.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

struct Terminal;
class CentralFetch;

// The product download at start-up (what TfmAutoLogin shows): fetches the
// products changed on the central service since the newest local stamp and
// writes them into the local product table in one transaction. With no
// service set it does nothing; an unreachable service is given up after a
// few seconds and noted in the day's log, and the login goes on.
class ProductDownload : public QObject
{
    Q_OBJECT
public:
    enum class Outcome {
        Running,
        Skipped,     // no central service is set
        Unreachable, // no connection within the deadline; nothing changed
        Failed,      // the query or the local write failed; nothing changed
        Done,        // every changed product is stored (perhaps none)
    };

    ProductDownload(Terminal &terminal, CentralSettings central, QObject *parent = nullptr);

    // Whether a central service is set at all.
    static bool wanted(const CentralSettings &central);

    // How long the connection may take before the download is given up, and
    // the login timeout asked of the driver.
    void setConnectDeadline(int ms) { m_connectDeadlineMs = ms; }
    void setLoginTimeout(int seconds) { m_loginTimeoutSeconds = seconds; }

    void start();

    Outcome outcome() const { return m_outcome; }
    int written() const { return m_written; }
    QString error() const { return m_error; }

    static QString captionText();
    static QString connectingText();
    static QString connectedText();
    static QString unreachableText();
    static QString downloadingText();
    static QString doneText();
    static QString failedText();

signals:
    void statusChanged(const QString &text);
    void progressChanged(int value, int maximum);
    void finished();

private:
    void onConnected();
    void onFetched(const CentralProducts &products);
    void onFailed(const QString &error, bool reached);
    void giveUp();
    void finish(Outcome outcome, const QString &status, const QString &logLine);

    Terminal &m_terminal;
    CentralSettings m_central;
    QPointer<CentralFetch> m_fetch;
    QTimer m_deadline;
    int m_connectDeadlineMs = 8000;
    int m_fetchDeadlineMs = 120000;
    int m_loginTimeoutSeconds = 3;
    Outcome m_outcome = Outcome::Running;
    int m_written = 0;
    QString m_error;
};
