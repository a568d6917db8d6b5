#pragma once

#include "core/CustomerDisplay.h"

#include <QTimer>
#include <QWidget>

#include <memory>

class DayLog;
class MediaRotation;
class OrderSession;
class QLabel;
class QScreen;
class QTreeWidget;
struct Terminal;

// The window on the monitor facing the customer (fmDUAL): the order as it is
// rung up, during the payment the amounts to pay, paid and given back, and
// between orders the shop's name, the media pictures in turn and the running
// text. It follows the order from the session's signals, gathering a burst of
// changes into one refresh so the order screen never waits on it.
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

    // Takes the screen the settings name, else the second one; with a single
    // screen an ordinary movable window.
    void placeOnScreen();
    // The screen to take by the name Qt gives it (DualScreenName); empty: the second screen.
    void setScreenName(const QString &name);
    // Shows the next media picture; the rotation timer calls it.
    void showNextMedia();

private:
    void scheduleRefresh();
    void refresh();
    void setAmounts(qint64 saleTotal, qint64 sale, qint64 accept);
    QLabel *amountRow(QWidget *panel, const QString &name, const QString &caption, int pixels);

    Terminal &m_terminal;
    OrderSession &m_session;
    std::unique_ptr<MediaRotation> m_media;
    QTimer m_refresh;   // zero-timer: one refresh per burst of order changes
    QTimer m_rotation;  // media pictures in turn
    QTimer m_scroll;    // running text
    bool m_paying = false;
    QString m_screenName;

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
    QLabel *lShopName = nullptr;
    QWidget *Panel3 = nullptr;
    QLabel *Label1 = nullptr;
};
