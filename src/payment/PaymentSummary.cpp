/*
 * Sums the order per product for the summary shown before payment: lines that are not totalled or
 * have zero quantity are skipped, the rest merged by trimmed caption and unit price, and entries
 * that net to nothing are removed.
 */
#include "payment/PaymentSummary.h"

#include "order/OrderLines.h"

PaymentSummary PaymentSummary::of(const OrderLines &order)
{
    PaymentSummary summary;
    summary.totals = order.totals();
    for (const OrderLine &line : order.lines()) {
        if (!line.isTotalled() || line.Qty == 0)
            continue;
        const QString name = line.caption.trimmed();
        auto same = std::find_if(summary.lines.begin(), summary.lines.end(), [&](const Line &l) {
            // The key is name plus Danga, so one product sold at two prices gives two lines.
            return l.name == name && l.Danga == line.Danga;
        });
        if (same == summary.lines.end()) {
            summary.lines << Line{name, line.Qty, line.Danga, line.Amount, line.DCAmt};
            continue;
        }
        same->Qty += line.Qty;
        same->Amount += line.Amount;
        same->DCAmt += line.DCAmt;
    }
    // Lines reduced to nothing (three rung up, three taken off) are not shown.
    summary.lines.removeIf([](const Line &l) { return l.Qty == 0 && l.Amount == 0; });
    return summary;
}
