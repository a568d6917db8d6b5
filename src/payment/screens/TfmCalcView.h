#pragma once

#include "payment/PaymentSummary.h"
#include "ui/TouchDialog.h"

// The payment view of "Tính tiền": the order summed per product, the totals
// and the amount to receive in large figures, and the choice of how the
// customer pays. Accepted with the chosen tender; rejected by "Quay lại",
// which returns to the order as it was.
class TfmCalcView : public TouchDialog
{
    Q_OBJECT

public:
    enum class Tender { None, Cash, Card };

    // vatIncluded: the VAT is part of the prices, shown as "of which".
    TfmCalcView(const PaymentSummary &summary, bool vatIncluded, QWidget *parent = nullptr);

    Tender chosen() const { return m_chosen; }

private:
    void choose(Tender tender);

    Tender m_chosen = Tender::None;
};
