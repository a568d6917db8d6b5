#pragma once

#include <QString>

#include <QCoreApplication>

#include <cstdint>
#include <memory>

class QLibrary;
struct Terminal;

// The coin changer (CoinExec): an optional library in the terminal's home
// folder whose function CoinOut(amount) pays the coins of a change out. The
// library is loaded when first needed and kept loaded. A missing library
// switches the coin changer off in the settings record.
class CoinChanger
{
public:
    explicit CoinChanger(Terminal &terminal);
    ~CoinChanger();
    CoinChanger(const CoinChanger &) = delete;
    CoinChanger &operator=(const CoinChanger &) = delete;

    // Pays `amount` out: 0 when the changer was asked (a shortfall it reports
    // is shown), -1 when the library cannot be loaded, -2 when it is missing.
    int CoinExec(int amount);

    // The library's file in the home folder.
    static QString libraryFileName() { return QStringLiteral("VctCoinStdJo.so"); }
    QString libraryPath() const;

    // CoinOut's answer that asks to be called again.
    static constexpr int32_t Busy = -3;
    static constexpr int Retries = 2;

    static QString msgMissing()
    {
        return QCoreApplication::translate("CoinChanger", "동전반환기(VctCoinStdJo) 모듈이 없습니다. 사용할 수 없습니다");
    }
    static QString msgCannotOpen()
    {
        return QCoreApplication::translate("CoinChanger", "동전반환기를 오픈하지 못하여 사용하지 못할 수 있습니다.");
    }
    static QString msgShort(int amount) { return QString::number(amount) + QCoreApplication::translate("CoinChanger", " 원 부족"); }

private:
    using CoinOutFunction = int32_t (*)(int32_t);

    Terminal &m_terminal;
    std::unique_ptr<QLibrary> m_library;
    CoinOutFunction m_coinOut = nullptr;
};
