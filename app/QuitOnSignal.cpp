#include "QuitOnSignal.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QSocketNotifier>
#include <QTimer>
#include <QWidget>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr int handledSignals[] = {SIGTERM, SIGINT};

// The pipe's write end, read by the handler; -1 while no instance exists.
volatile sig_atomic_t signalPipe = -1;

// Runs in signal context: only write(2), which is async-signal-safe.
extern "C" void writeSignalNumber(int signalNumber)
{
    const int savedErrno = errno;
    const unsigned char byte = static_cast<unsigned char>(signalNumber);
    const int fd = signalPipe;
    if (fd >= 0) {
        const ssize_t written = ::write(fd, &byte, 1);
        (void)written; // a full pipe holds a signal to act on already
    }
    errno = savedErrno;
}

// How often loops that started after the signal are ended again.
constexpr int keepQuittingMs = 20;

// Rejects the open modal dialogs and closes the open popups, front first. A
// window that refuses to go (a dialog overriding reject) is hidden, which
// ends its exec() as well.
void closeOpenWindows()
{
    for (int closed = 0; closed < 64; ++closed) {
        QPointer<QWidget> window = QApplication::activePopupWidget();
        if (!window)
            window = QApplication::activeModalWidget();
        if (!window)
            return;
        if (auto *dialog = qobject_cast<QDialog *>(window.data()))
            dialog->reject();
        else
            window->close();
        if (window && window->isVisible())
            window->hide();
    }
}

} // namespace

QuitOnSignal::QuitOnSignal(QObject *parent) : QObject(parent)
{
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC | O_NONBLOCK) != 0) {
        qWarning("QuitOnSignal: no pipe for the signals: %s", strerror(errno));
        return;
    }
    m_readFd = fds[0];
    m_writeFd = fds[1];
    signalPipe = m_writeFd;

    m_notifier = new QSocketNotifier(m_readFd, QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &QuitOnSignal::readPipe);
    m_keepQuitting = new QTimer(this);
    m_keepQuitting->setInterval(keepQuittingMs);
    connect(m_keepQuitting, &QTimer::timeout, this, &QuitOnSignal::endLoopsAndDialogs);
    install();
}

QuitOnSignal::~QuitOnSignal()
{
    if (m_writeFd < 0)
        return;
    for (int signalNumber : handledSignals)
        std::signal(signalNumber, SIG_DFL);
    signalPipe = -1;
    ::close(m_writeFd);
    ::close(m_readFd);
}

void QuitOnSignal::install()
{
    if (m_writeFd < 0)
        return;
    struct sigaction action = {};
    action.sa_handler = writeSignalNumber;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int signalNumber : handledSignals)
        ::sigaction(signalNumber, &action, nullptr);
}

void QuitOnSignal::readPipe()
{
    unsigned char bytes[16];
    ssize_t got = 0;
    int first = 0;
    while ((got = ::read(m_readFd, bytes, sizeof bytes)) > 0) {
        if (!first)
            first = bytes[0];
    }
    // A second signal while the first is being handled changes nothing.
    if (!first || m_signal)
        return;
    m_signal = first;
    endLoopsAndDialogs();
    m_keepQuitting->start();
    emit received(m_signal);
}

// Ending the loops first keeps every exec() that a rejected dialog's caller
// may still start from waiting: it returns at once.
void QuitOnSignal::endLoopsAndDialogs()
{
    QCoreApplication::exit(exitStatus());
    closeOpenWindows();
}
