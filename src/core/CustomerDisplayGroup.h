#pragma once

#include "core/CustomerDisplay.h"

#include <QList>

// Several customer displays fed as one: the second monitor and the pole
// display both follow the payment. Displays come and go while the till runs
// (the settings switch the monitor on or off); the group never owns them.
class CustomerDisplayGroup : public CustomerDisplay
{
public:
    void add(CustomerDisplay *display);
    void remove(CustomerDisplay *display);
    bool isEmpty() const { return m_displays.isEmpty(); }

    void DualDisplay(const QString &tenderWord) override;
    void DualDisplay2(const QString &received, const QString &change) override;
    void DualClear() override;
    void DualHide() override;

private:
    QList<CustomerDisplay *> m_displays;
};
