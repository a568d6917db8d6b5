/*
 * Owns the second-monitor window and the pole display and exposes them as one
 * CustomerDisplayGroup, set as the terminal's customerDisplay from construction; the destructor
 * unhooks it and destroys both.
 */
#include "display/screens/CustomerDisplays.h"

#include "core/Messages.h"
#include "core/ReceiptPort.h"
#include "core/Terminal.h"
#include "display/PoleDisplay.h"
#include "display/screens/TfmDUAL.h"
#include "session/OrderSession.h"

namespace {
// The device kind of a COM port that has the customer display (DevName 2).
constexpr int PoleDisplayKind = 2;
}

CustomerDisplays::CustomerDisplays(Terminal &terminal, OrderSession &session)
    : m_terminal(terminal), m_session(session)
{
    m_terminal.customerDisplay = &m_group;
}

CustomerDisplays::~CustomerDisplays()
{
    // Cleared only while it still points here, leaving any other owner's display in place.
    if (m_terminal.customerDisplay == &m_group)
        m_terminal.customerDisplay = nullptr;
    closeWindow();
    // The pole goes before the port it writes to.
    m_pole.reset();
}

int CustomerDisplays::poleComNumber(const Terminal &terminal)
{
    // Ports 1 to 4 are tried in order and the first one marked as the customer display wins.
    for (int n = 1; n <= 4; ++n) {
        if (terminal.settings.port[n] == PoleDisplayKind)
            return n;
    }
    return 0;
}

void CustomerDisplays::start()
{
    openPole();
    if (m_terminal.settings.useDualMonitor)
        openWindow();
}

void CustomerDisplays::applySettings()
{
    if (!m_terminal.settings.useDualMonitor)
        closeWindow();
    else if (!m_window)
        openWindow();
    else
        m_window->applySettings();
}

void CustomerDisplays::openWindow()
{
    m_window = std::make_unique<TfmDUAL>(m_terminal, m_session);
    m_window->show();
    m_group.add(m_window.get());
}

void CustomerDisplays::closeWindow()
{
    if (!m_window)
        return;
    m_group.remove(m_window.get());
    m_window.reset();
}

void CustomerDisplays::openPole()
{
    const Settings &s = m_terminal.settings;
    const int com = poleComNumber(m_terminal);
    // Nothing opens without both a marked port and a known DspType, so no pole joins the group.
    if (com == 0 || PoleDisplayBytes::familyOf(s.DspType) == PoleDisplayBytes::Family::None)
        return;
    m_polePort.setPortName(s.ComDevice[com]);
    m_polePort.setBaudRate(QSerialPort::Baud9600);
    if (!m_polePort.open(QIODevice::WriteOnly)) {
        m_terminal.log->SetErrorLog(QStringLiteral("Pole display on %1: %2").arg(s.ComDevice[com], m_polePort.errorString()));
        PcmsMsg(m_terminal, ReceiptPort::openErrorText(com), MsgKind::Ok);
        return;
    }
    m_pole = std::make_unique<PoleDisplay>(
        s.DspType, [&s] { return PoleDisplay::Texts {s.iniDispStr, s.iniDispStr2}; }, m_polePort, m_session.order());
    m_group.add(m_pole.get());
}
