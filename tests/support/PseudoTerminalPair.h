#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>

// Two linked pseudo-terminals made by socat: a device under test writes to
// one (printerSide), the test reads what arrives at the other (readerSide)
// and can answer through it. Tests skip when socat is not installed.
class PseudoTerminalPair
{
public:
    explicit PseudoTerminalPair(const QString &folder);
    ~PseudoTerminalPair();
    PseudoTerminalPair(const PseudoTerminalPair &) = delete;
    PseudoTerminalPair &operator=(const PseudoTerminalPair &) = delete;

    bool isUp() const { return m_reader >= 0 && m_keepOpen >= 0; }

    // Reads exactly `n` bytes (what the device was sent), waiting up to 3 s.
    QByteArray read(int n);
    // The device answers.
    void answer(const QByteArray &bytes);
    // Everything that arrives until the line stays quiet for a while.
    QByteArray readAll();

    const QString printerSide;
    const QString readerSide;

private:
    QProcess m_socat;
    int m_reader = -1;
    int m_keepOpen = -1;
};
