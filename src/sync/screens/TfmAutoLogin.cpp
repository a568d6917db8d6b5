/*
 * Builds the start-up download window: a bold caption, a status label and a progress bar driven by
 * ProductDownload's signals. The download starts from the event loop once the window has first
 * been shown, and its finished signal closes the dialog through accept().
 */
#include "sync/screens/TfmAutoLogin.h"

#include "sync/ProductDownload.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

TfmAutoLogin::TfmAutoLogin(ProductDownload &download, QWidget *parent) : TouchDialog(parent), m_download(download)
{
    setObjectName(QStringLiteral("TfmAutoLogin"));
    setWindowTitle(ProductDownload::captionText());

    auto *caption = new QLabel(ProductDownload::captionText(), this);
    caption->setObjectName(QStringLiteral("lCaption"));
    QFont bold = caption->font();
    bold.setBold(true);
    caption->setFont(bold);
    lMsg = new QLabel(ProductDownload::connectingText(), this);
    lMsg->setObjectName(QStringLiteral("lMsg"));
    lMsg->setWordWrap(true);
    PB = new QProgressBar(this);
    PB->setObjectName(QStringLiteral("PB"));
    PB->setMinimumHeight(32);
    PB->setRange(0, 100);
    PB->setValue(0);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 16, 20, 16);
    layout->setSpacing(10);
    layout->addWidget(caption);
    layout->addWidget(lMsg);
    layout->addWidget(PB);
    setFixedSize(420, 170);

    connect(&m_download, &ProductDownload::statusChanged, lMsg, &QLabel::setText);
    // Each update carries its own maximum, so the bar's range follows the download. processEvents
    // repaints while the caller is busy and skips user input, so no clicks are handled in the
    // middle of the work.
    connect(&m_download, &ProductDownload::progressChanged, this, [this](int value, int maximum) {
        PB->setRange(0, maximum);
        PB->setValue(value);
        // The window stays drawn while the rows are written.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    });
    // Queued, so accept() runs after the emitting call has returned rather than inside it.
    connect(&m_download, &ProductDownload::finished, this, &QDialog::accept, Qt::QueuedConnection);

    // The bottom-right corner of the screen's work area.
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        // For example, with a 1920 by 1040 work area at the origin, right is 1919, so x is 1919 −
        // 420 + 1 = 1500, and bottom is 1039, so y is 1039 − 170 + 1 = 870; the window's
        // lower-right pixel meets the area's.
        move(area.right() - width() + 1, area.bottom() - height() + 1);
    }
}

void TfmAutoLogin::showEvent(QShowEvent *event)
{
    TouchDialog::showEvent(event);
    // The window can be shown again after being hidden; the flag keeps the download to a single
    // start.
    if (m_started)
        return;
    m_started = true;
    // The zero-delay timer lets the window paint before the download begins.
    QTimer::singleShot(0, this, [this] { m_download.start(); });
}
