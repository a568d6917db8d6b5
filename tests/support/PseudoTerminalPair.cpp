/*
 * Runs socat to join two pseudo-terminals linked as printer and reader inside the given folder,
 * then reads what reaches the reader link through one non-blocking descriptor. read() collects a
 * fixed byte count, readAll() collects until the line goes quiet, and answer() writes back through
 * the reader link toward the printer side.
 */
#include "PseudoTerminalPair.h"

#include <QElapsedTimer>
#include <QFile>
#include <QThread>

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

PseudoTerminalPair::PseudoTerminalPair(const QString &folder)
    : printerSide(folder + QStringLiteral("/printer")), readerSide(folder + QStringLiteral("/reader"))
{
    m_socat.start(QStringLiteral("socat"),
                  {QStringLiteral("pty,raw,echo=0,link=") + printerSide,
                   QStringLiteral("pty,raw,echo=0,link=") + readerSide});
    QElapsedTimer clock;
    clock.start();
    // Polls every 20 ms for at most 5 s; if socat never makes the links, both opens below fail and
    // isUp() reports false.
    while (clock.elapsed() < 5000 && !(QFile::exists(printerSide) && QFile::exists(readerSide)))
        QThread::msleep(20);
    m_reader = ::open(QFile::encodeName(readerSide).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY);
    // Held open so that socat keeps the pair up between writers.
    m_keepOpen = ::open(QFile::encodeName(printerSide).constData(), O_RDWR | O_NONBLOCK | O_NOCTTY);
}

PseudoTerminalPair::~PseudoTerminalPair()
{
    if (m_reader >= 0)
        ::close(m_reader);
    if (m_keepOpen >= 0)
        ::close(m_keepOpen);
    m_socat.kill();
    m_socat.waitForFinished(2000);
}

QByteArray PseudoTerminalPair::read(int n)
{
    QByteArray data;
    while (data.size() < n) {
        pollfd p {m_reader, POLLIN, 0};
        // Each byte gets its own 3 s wait, so a slow device can take longer in all; on a timeout
        // or poll error the bytes so far are returned, fewer than n.
        if (::poll(&p, 1, 3000) <= 0)
            return data;
        char b = 0;
        if (::read(m_reader, &b, 1) == 1)
            data += b;
    }
    return data;
}

void PseudoTerminalPair::answer(const QByteArray &bytes)
{
    // Opened anew for each answer; when the open fails the bytes are dropped without notice.
    const int fd = ::open(QFile::encodeName(readerSide).constData(), O_WRONLY | O_NOCTTY);
    if (fd >= 0) {
        [[maybe_unused]] const ssize_t n = ::write(fd, bytes.constData(), size_t(bytes.size()));
        ::close(fd);
    }
}

QByteArray PseudoTerminalPair::readAll()
{
    QByteArray data;
    for (;;) {
        pollfd p {m_reader, POLLIN, 0};
        // The first chunk may take 3 s to come; after that, 400 ms without bytes ends the read.
        if (::poll(&p, 1, data.isEmpty() ? 3000 : 400) <= 0)
            return data;
        char buffer[4096];
        const ssize_t n = ::read(m_reader, buffer, sizeof buffer);
        if (n <= 0)
            return data;
        data.append(buffer, int(n));
    }
}
