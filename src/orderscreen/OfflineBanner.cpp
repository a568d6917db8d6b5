/*
 * Shows the connection watch's state text and a reconnect key while the watch reports offline, and
 * hides otherwise. refresh alone decides visibility. It runs at construction, on every
 * stateChanged and right after a retry click. The banner therefore updates even when a retry emits
 * no signal.
 */
#include "orderscreen/OfflineBanner.h"

#include "core/ConnectionWatch.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

OfflineBanner::OfflineBanner(ConnectionWatch *watch, QWidget *parent) : QFrame(parent), m_watch(watch)
{
    setObjectName(QStringLiteral("pnlOffline"));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral(
        "QFrame#pnlOffline { background: #fffbeb; border: 2px solid #d97706; border-radius: 8px; }"
        "QLabel#lOffline { color: #92400e; font-size: 15px; font-weight: 700; border: none; background: transparent; }"
        "QPushButton { background: #d97706; color: white; font-size: 17px; font-weight: 700; border: none;"
        " border-radius: 8px; padding: 0 8px; min-height: 48px; }"
        "QPushButton:pressed { background: #92400e; }"));
    m_text = new QLabel(this);
    m_text->setObjectName(QStringLiteral("lOffline"));
    m_text->setWordWrap(true);
    m_retry = new QPushButton(QCoreApplication::translate("OfflineBanner", "Thử kết nối lại"), this);
    m_retry->setObjectName(QStringLiteral("sbReconnect"));
    m_retry->setFixedHeight(ButtonHeight);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 4, 8, 6);
    layout->setSpacing(4);
    layout->addWidget(m_text, 1);
    layout->addWidget(m_retry);

    // refresh follows the retry at once, so a retry that reconnects straight away hides the banner
    // without waiting for stateChanged.
    connect(m_retry, &QPushButton::clicked, this, [this] {
        if (m_watch)
            m_watch->retry();
        refresh();
    });
    if (m_watch)
        connect(m_watch, &ConnectionWatch::stateChanged, this, &OfflineBanner::refresh);
    refresh();
}

void OfflineBanner::refresh()
{
    // A null watch is treated like being online, so without one the banner never shows.
    if (!m_watch || m_watch->isOnline()) {
        hide();
        return;
    }
    m_text->setText(m_watch->stateText());
    show();
    // Raised so the banner covers sibling widgets placed in the same area.
    raise();
}
