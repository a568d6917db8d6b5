#pragma once

#include <QString>

// The customer-facing second monitor as the payment reaches it. The window
// itself lives with the screens; the terminal holds it (or none) so the
// settlement can show the amounts without knowing the widget.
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
