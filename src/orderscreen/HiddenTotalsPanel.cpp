/*
 * Builds the hidden totals strip and keeps its value labels in step with the session's order. Each
 * total is a caption over a value in its own grid column. The constructor hides the panel,
 * subscribes to totalsChanged and fills the values once, so they are current before the panel is
 * first shown. messageTouched counts touches and toggles visibility on every fifth.
 */
#include "orderscreen/HiddenTotalsPanel.h"

#include <QCoreApplication>

#include "core/TextFormat.h"
#include "order/OrderLines.h"
#include "session/OrderSession.h"

#include <QGridLayout>
#include <QLabel>

namespace {

// One total: its caption above its value, in column `column`.
QLabel *totalLabel(QWidget *parent, const char *name, QGridLayout *layout, int column, const QString &caption)
{
    auto *title = new QLabel(caption, parent);
    title->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto *value = new QLabel(QStringLiteral("0"), parent);
    // Only the value label gets an object name, which the panel's style sheet uses to draw the
    // amounts larger than their captions.
    value->setObjectName(QLatin1String(name));
    value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    layout->addWidget(title, 0, column);
    layout->addWidget(value, 1, column);
    return value;
}

} // namespace

HiddenTotalsPanel::HiddenTotalsPanel(OrderSession &session, QWidget *parent)
    : QFrame(parent), m_order(session.order())
{
    setObjectName(QStringLiteral("pHiddenTotals"));
    setStyleSheet(QStringLiteral(
        "QFrame#pHiddenTotals { background: #fefce8; border: 1px solid #eab308; border-radius: 6px; }"
        "QFrame#pHiddenTotals QLabel { color: #713f12; font-size: 12px; font-weight: 600; }"
        "QFrame#pHiddenTotals QLabel#lSaleTotal, QFrame#pHiddenTotals QLabel#lCash,"
        " QFrame#pHiddenTotals QLabel#lCredit { font-size: 15px; font-weight: 700; }"));
    auto *layout = new QGridLayout(this);
    layout->setContentsMargins(10, 2, 10, 2);
    layout->setVerticalSpacing(0);
    layout->setHorizontalSpacing(16);
    m_saleTotal = totalLabel(this, "lSaleTotal", layout, 0, QCoreApplication::translate("HiddenTotalsPanel", "Tổng"));
    m_cash = totalLabel(this, "lCash", layout, 1, QCoreApplication::translate("HiddenTotalsPanel", "Tiền mặt"));
    m_credit = totalLabel(this, "lCredit", layout, 2, QCoreApplication::translate("HiddenTotalsPanel", "Thẻ"));
    hide();

    connect(&session.order(), &OrderLines::totalsChanged, this, &HiddenTotalsPanel::showTotals);
    showTotals();
}

void HiddenTotalsPanel::messageTouched()
{
    // Pre-increment: touches 1 to 4 return early and the fifth reaches TouchesToReveal and
    // toggles; the counter then restarts at zero, so the next toggle needs five more touches.
    if (++m_touches < TouchesToReveal)
        return;
    m_touches = 0;
    // isHidden still reflects the state before this call, so a hidden panel is shown and a shown
    // one is hidden.
    setVisible(isHidden());
    // Raised so that, once shown, it sits above sibling widgets that overlap its place.
    if (!isHidden())
        raise();
}

void HiddenTotalsPanel::showTotals()
{
    const OrderTotals &t = m_order.totals();
    m_saleTotal->setText(FormatAmount(t.SaleTotal));
    m_cash->setText(FormatAmount(t.Cash));
}
