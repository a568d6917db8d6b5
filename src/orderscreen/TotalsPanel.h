#pragma once

#include <QFrame>

class OrderLines;
class OrderSession;
class QLabel;

// The totals frame pTotal beside the numeric pad: the item count lCount and
// the amount to receive lAccept of the session's order, kept up to date.
class TotalsPanel : public QFrame
{
    Q_OBJECT

public:
    explicit TotalsPanel(OrderSession &session, QWidget *parent = nullptr);

private:
    void showTotals();

    const OrderLines &m_order;
    QLabel *m_count;
    QLabel *m_accept;
};
