/*
 * Sends each payment display call to every registered CustomerDisplay, in the order they were
 * added. The list holds plain pointers, so a display has to be removed before it is destroyed.
 */
#include "core/CustomerDisplayGroup.h"

void CustomerDisplayGroup::add(CustomerDisplay *display)
{
    // Null pointers and displays already present are ignored, so adding a display twice never
    // makes it show everything twice.
    if (display && !m_displays.contains(display))
        m_displays.append(display);
}

void CustomerDisplayGroup::remove(CustomerDisplay *display)
{
    // Removes every occurrence; removing a display that was never added does nothing.
    m_displays.removeAll(display);
}

void CustomerDisplayGroup::DualDisplay(const QString &tenderWord)
{
    for (CustomerDisplay *display : m_displays)
        display->DualDisplay(tenderWord);
}

void CustomerDisplayGroup::DualDisplay2(const QString &received, const QString &change)
{
    for (CustomerDisplay *display : m_displays)
        display->DualDisplay2(received, change);
}

void CustomerDisplayGroup::DualClear()
{
    for (CustomerDisplay *display : m_displays)
        display->DualClear();
}

void CustomerDisplayGroup::DualHide()
{
    for (CustomerDisplay *display : m_displays)
        display->DualHide();
}
