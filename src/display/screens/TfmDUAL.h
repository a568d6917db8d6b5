#pragma once

#include "core/CustomerDisplay.h"

#include <QTimer>
#include <QWidget>

#include <memory>

class DayLog;
class MediaRotation;
class OrderSession;
class QLabel;
class QMediaPlayer;
class QScreen;
class QTreeWidget;
class QVideoWidget;
struct Terminal;

// The window on the monitor facing the customer (fmDUAL): the order as it is
// rung up, during the payment the amounts to pay, paid and given back, and
// between orders the shop's name, the media (pictures shown in turn, movies
// played to their end; the fifth file while the customer pays) and the
// running text. It follows the order from the
// session's signals, gathering a burst of changes into one refresh so the
// order screen never waits on it.
class TfmDUAL : public QWidget, public CustomerDisplay
{
    Q_OBJECT

public:
    TfmDUAL(Terminal &terminal, OrderSession &session, QWidget *parent = nullptr);
    ~TfmDUAL() override;

    void DualDisplay(const QString &tenderWord) override;
    void DualDisplay2(const QString &received, const QString &change) override;
    void DualClear() override;
    void DualHide() override;

    // Takes the screen the settings name (DualScreenName, as Qt names it),
    // else the second one; with a single screen an ordinary movable window.
    void placeOnScreen();
    // Takes the media files, the running text and the screen from the
    // terminal's settings again (after the display's settings were saved).
    void applySettings();
    // Shows the next media file: the rotation timer and the end of a movie call it.
    void showNextMedia();
    // How long a movie may take to start before it is given up as unplayable.
    void setMovieStartTimeout(int milliseconds) { m_movieStart.setInterval(milliseconds); }
    // Draws what the order shows now instead of a moment later.
    void refreshNow();
    // The media file on show; empty when none (the idle screen with the shop's name).
    QString currentMedia() const { return m_current; }

private:
    void scheduleRefresh();
    void refresh();
    void setAmounts(qint64 saleTotal, qint64 sale, qint64 accept);
    void loadMedia();
    void playMovie(const QString &file);
    void stopMovie();
    void movieFailed(const QString &reason);
    void dropMedia(const QString &file, const QString &reason);
    // The fifth media file while the customer pays, instead of the rotation.
    void showPaymentMedia(bool on);
    QLabel *amountRow(QWidget *panel, const QString &name, const QString &caption, int pixels);

    Terminal &m_terminal;
    OrderSession &m_session;
    std::unique_ptr<MediaRotation> m_media;        // files 1..4 in turn
    std::unique_ptr<MediaRotation> m_paymentMedia; // file 5, during the payment
    bool m_showingPaymentMedia = false;
    QTimer m_refresh;   // one refresh a moment after a burst of order changes
    QTimer m_rotation;  // how long a picture stays
    QTimer m_movieStart; // a movie that does not start is given up
    QTimer m_scroll;    // running text
    bool m_paying = false;
    QString m_screenName;
    QString m_current;
    QMediaPlayer *m_player = nullptr; // created with the first movie
    bool m_movieOn = false;           // a movie is loading or playing

    QWidget *Panel1 = nullptr;
    QLabel *lSaleTotal = nullptr;
    QLabel *lSale = nullptr;
    QLabel *lAccept = nullptr;
    QLabel *lCash = nullptr;
    QLabel *lCredit = nullptr;
    QLabel *lGift = nullptr;
    QLabel *lRecv = nullptr;
    QTreeWidget *LV = nullptr;
    QWidget *Panel2 = nullptr;
    QLabel *Image1 = nullptr;
    QVideoWidget *m_video = nullptr;
    QLabel *lShopName = nullptr;
    QWidget *Panel3 = nullptr;
    QLabel *Label1 = nullptr;
};
