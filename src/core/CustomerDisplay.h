#pragma once

#include <QString>

// The customer-facing displays as the payment reaches them: the window on the
// second monitor and the pole display. The screens and devices implement it;
// the terminal holds the one the till has (or none) so the settlement can
// show the amounts without knowing the widget or the port.
class CustomerDisplay
{
public:
    virtual ~CustomerDisplay() = default;

    // The amount panel for the order; `tenderWord` names the tender ("tiền":
    // cash, "thẻ": card) whose amount shows the whole sum.
    virtual void DualDisplay(const QString &tenderWord) = 0;
    // The amounts received and given back.
    virtual void DualDisplay2(const QString &received, const QString &change) = 0;
    // All amounts back to 0.
    virtual void DualClear() = 0;
    // The payment ended: back to the order or the idle screen.
    virtual void DualHide() = 0;
};
