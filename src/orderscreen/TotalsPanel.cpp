/*
 * Shows the order's item count and amount to receive, reading both from the OrderLines totals each
 * time the order emits totalsChanged. The panel keeps a reference to the session's order, so that
 * order must outlive the panel.
 */
#include "orderscreen/TotalsPanel.h"

#include <QCoreApplication>

#include "core/TextFormat.h"
#include "order/OrderLines.h"
#include "session/OrderSession.h"

#include <QGridLayout>
#include <QLabel>

TotalsPanel::TotalsPanel(OrderSession &session, QWidget *parent) : QFrame(parent), m_order(session.order())
{
    setObjectName(QStringLiteral("pTotal"));
    auto *countCaption = new QLabel(QCoreApplication::translate("TotalsPanel", "SỐ MÓN"), this);
    m_count = new QLabel(QStringLiteral("0"), this);
    m_count->setObjectName(QStringLiteral("lCount"));
    auto *acceptCaption = new QLabel(QCoreApplication::translate("TotalsPanel", "CẦN THU"), this);
    m_accept = new QLabel(QStringLiteral("0"), this);
    m_accept->setObjectName(QStringLiteral("lAccept"));
    m_accept->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_count->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The item count on the first line, the amount to receive large under it.
    auto *layout = new QGridLayout(this);
    layout->setContentsMargins(10, 2, 10, 2);
    layout->setVerticalSpacing(0);
    layout->addWidget(countCaption, 0, 0);
    layout->addWidget(m_count, 0, 1);
    layout->addWidget(acceptCaption, 1, 0, 1, 2);
    layout->addWidget(m_accept, 2, 0, 1, 2);
    // Column 1 takes all the spare width, so the right-aligned count sits at the frame's right
    // edge.
    layout->setColumnStretch(1, 1);

    connect(&session.order(), &OrderLines::totalsChanged, this, &TotalsPanel::showTotals);
    // This fills the labels at once, because no totalsChanged signal has come yet.
    showTotals();
}

void TotalsPanel::showTotals()
{
    const OrderTotals &t = m_order.totals();
    m_accept->setText(FormatAmount(t.Accept));
    m_count->setText(QString::number(t.Count));
}
