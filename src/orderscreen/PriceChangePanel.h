#pragma once

#include "orderscreen/ActionRegistration.h"

#include <QFrame>

class OrderSession;
class QCheckBox;
class QLabel;
struct Terminal;

// The price changes, pDC, over the menu pad: percentage, amount and free on
// the selected line, a new unit price (CheckBox1 also stores it as the
// product's price; its label and frame toggle it too), the percentage on the
// whole order sbC2, the coupon keys sbC3..sbC6, the printed pre-payment bill
// and takeaway. It registers what its keys run on the session's discounts and
// coupons; every key closes the panel first. With ordFuncType 1 the keys
// sbC2..sbC5 show and run the shop's functions LetsGoordID1..4 instead.
class PriceChangePanel : public QFrame
{
    Q_OBJECT

public:
    PriceChangePanel(Terminal &terminal, OrderSession &session, QWidget *parent = nullptr);

    // Captions, tags and pictures of the coupon and function keys; at
    // creation and after every catalog reload.
    void setupButtons();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildKeys();
    void registerActions();
    void couponKeyTouched(const QString &name);

    Terminal &m_terminal;
    OrderSession &m_session;
    QCheckBox *m_storePrice = nullptr; // CheckBox1
    QLabel *m_storePriceLabel = nullptr; // Label2
    QFrame *m_storePriceFrame = nullptr; // Shape7
    ActionRegistration m_actions;
};
