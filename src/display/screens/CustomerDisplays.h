#pragma once

#include "core/CustomerDisplayGroup.h"

#include <QSerialPort>

#include <memory>

class OrderSession;
class PoleDisplay;
class TfmDUAL;
struct Terminal;

// The customer displays of the running till: the window on the second
// monitor (useDualMonitor) and the pole display on the COM port whose device
// kind is the customer display (DspType). It owns them, hands them to the
// terminal as one CustomerDisplay for the payment, and follows the display's
// settings when they are saved while the till runs.
class CustomerDisplays
{
public:
    CustomerDisplays(Terminal &terminal, OrderSession &session);
    ~CustomerDisplays();

    // Opens what the settings ask for: the window, shown on its screen, and
    // the pole display's port (a port that cannot be opened is told).
    void start();
    // After the display's settings were saved: the window opens or closes,
    // or takes the new media, running text and screen.
    void applySettings();

    TfmDUAL *window() const { return m_window.get(); }
    PoleDisplay *pole() const { return m_pole.get(); }

    // The COM port (1..4) whose device kind is the customer display; 0 for none.
    static int poleComNumber(const Terminal &terminal);

private:
    void openWindow();
    void closeWindow();
    void openPole();

    Terminal &m_terminal;
    OrderSession &m_session;
    CustomerDisplayGroup m_group;
    std::unique_ptr<TfmDUAL> m_window;
    QSerialPort m_polePort;
    std::unique_ptr<PoleDisplay> m_pole;
};
