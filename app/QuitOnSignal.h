#pragma once

#include <QObject>

class QSocketNotifier;
class QTimer;

// Ends the till cleanly on SIGTERM and SIGINT (system shutdown, `timeout`,
// Ctrl-C), at any screen. The signal handler only writes the signal number
// into a pipe; the event loop reads it, ends every running event loop with
// status 128 + signal number, rejects every open modal dialog and then emits
// received(), where the owner of the database puts it away. Until the program
// is gone it keeps closing dialogs and ending loops that start later, so that
// no code path left to unwind can wait for a touch.
//
// One instance per process, created after the application object.
class QuitOnSignal : public QObject
{
    Q_OBJECT

public:
    explicit QuitOnSignal(QObject *parent = nullptr);
    ~QuitOnSignal() override;

    QuitOnSignal(const QuitOnSignal &) = delete;
    QuitOnSignal &operator=(const QuitOnSignal &) = delete;

    // Puts the handlers in place. The constructor does it; call it again after
    // a library replaced them: the Firebird client installs its own SIGTERM and
    // SIGINT handlers at its first attach (failed attaches included), which
    // shut its engine down and keep the process running.
    void install();

    // The signal that ends the program, 0 while none has come.
    int signalNumber() const { return m_signal; }
    // The exit status for it: 128 + the signal number.
    int exitStatus() const { return 128 + m_signal; }

signals:
    // Once, after the dialogs were rejected and the loops told to end.
    void received(int signalNumber);

private:
    void readPipe();
    void endLoopsAndDialogs();

    int m_readFd = -1;
    int m_writeFd = -1;
    int m_signal = 0;
    QSocketNotifier *m_notifier = nullptr;
    QTimer *m_keepQuitting = nullptr;
};
