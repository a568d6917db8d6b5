#pragma once

#include <QFrame>

class ConnectionWatch;
class QLabel;
class QPushButton;

// The banner of the main screen while the database cannot be reached
// (pnlOffline): what is wrong in lOffline, and "Thử kết nối lại"
// (sbReconnect) tries at once instead of waiting for the next try. Hidden
// while the till is online.
class OfflineBanner : public QFrame
{
    Q_OBJECT

public:
    static constexpr int Height = 112;
    static constexpr int ButtonHeight = 48;

    // `watch` may be null: the banner then stays hidden.
    OfflineBanner(ConnectionWatch *watch, QWidget *parent = nullptr);

    // Reads the watch's state again.
    void refresh();

private:
    ConnectionWatch *m_watch;
    QLabel *m_text;
    QPushButton *m_retry;
};
