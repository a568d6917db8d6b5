/*
 * Loads the coin library on the first CoinExec call and keeps the resolved CoinOut pointer, so
 * later calls go straight to the device.
 */
#include "payment/CoinChanger.h"

#include "core/Messages.h"
#include "core/Terminal.h"

#include <QFileInfo>
#include <QLibrary>

CoinChanger::CoinChanger(Terminal &terminal) : m_terminal(terminal)
{
}

CoinChanger::~CoinChanger() = default;

QString CoinChanger::libraryPath() const
{
    return m_terminal.settings.PG_PATH + QLatin1Char('/') + libraryFileName();
}

int CoinChanger::CoinExec(int amount)
{
    if (!m_coinOut) {
        // A missing file also sets intCoinSend to 0.
        if (!QFileInfo::exists(libraryPath())) {
            PcmsMsg(m_terminal, msgMissing(), MsgKind::Ok);
            m_terminal.settings.intCoinSend = 0;
            return -2;
        }
        m_library = std::make_unique<QLibrary>(libraryPath());
        m_coinOut = m_library->load()
            ? reinterpret_cast<CoinOutFunction>(m_library->resolve("CoinOut"))
            : nullptr;
        if (!m_coinOut) {
            // A failed load or resolve drops the library, so the next call tries to load it again.
            m_library.reset();
            PcmsMsg(m_terminal, msgCannotOpen(), MsgKind::Ok);
            return -1;
        }
    }
    int32_t result = m_coinOut(int32_t(amount));
    // At most 1 + Retries = 3 calls are made while CoinOut answers Busy.
    for (int retry = 0; retry < Retries && result == Busy; ++retry)
        result = m_coinOut(int32_t(amount));
    // Any positive answer is shown as a shortfall; the return value is 0 in every case.
    if (result > 0)
        PcmsMsg(m_terminal, msgShort(result), MsgKind::Ok);
    return 0;
}
