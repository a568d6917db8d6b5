#pragma once

#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class ActionTable;
class QWidget;

// Operates the running windows from a text script, one command a line, for
// demos and end-to-end runs. It acts as a finger and a keyboard would: clicks
// are mouse presses and releases at the middle of a widget, keys are key
// events through the window's shortcuts to the focus widget, and nothing
// reaches a widget that an open modal dialog keeps from input.
//
// Every command runs from a timer of the event loop, never from a loop of its
// own, and input is delivered only after the next command has been scheduled:
// when a click opens a modal dialog (QDialog::exec), the following commands run
// inside that dialog's event loop and can operate the dialog. An input whose
// handler is still busy without having opened a modal window holds the next
// command back until it returns.
//
// Commands (the command word is not case-sensitive):
//   click NAME           clicks the visible, enabled widget NAME
//   press TEXT           clicks the visible, enabled button showing that caption
//   type TEXT            types TEXT, character by character, into the focus widget
//   type WINDOW/NAME TEXT  gives the widget the focus, then types TEXT into it
//   key [NAME] KEY       sends one named key (Enter, Escape, F1, ...) to the
//                        focus widget, or to widget NAME after focusing it
//   expect NAME TEXT     the visible widget NAME must show TEXT; a TEXT
//                        ending in '*' need only begin the shown text
//   wait MS              pauses, keeping the event loop running
//   screenshot FILE      saves the front window as a PNG file
//   screenshot WINDOW FILE  saves the top-level window named WINDOW
//   run KEY              runs the action-table entry KEY (a screen such as
//                        "TfmENV_SUB", a function "func:17"), as the button
//                        bound to it would; waits until KEY is registered
//   nohangul             no window (shown or hidden) may hold a text with
//                        Hangul in it
//   # ...                a comment; blank lines are skipped as well
// A NAME is an objectName, looked up in the window on top first: the active
// popup, the active modal dialog, the active window, then the other visible
// windows, but never in a window an open modal dialog stands over. WINDOW/NAME
// names a widget of the top-level window whose objectName is WINDOW wherever
// it is; it can be read behind a modal dialog but not clicked or typed into.
// A command that cannot be carried out yet is retried; one that stays undone
// for timeoutMs fails, and so does the script.
class ScriptRunner : public QObject
{
    Q_OBJECT
public:
    explicit ScriptRunner(const QString &script, QObject *parent = nullptr);

    // Reads a UTF-8 script file; nullptr (and *error set) when it cannot be read.
    static std::unique_ptr<ScriptRunner> fromFile(const QString &path, QString *error = nullptr);

    // How long a command may stay undone before the script fails (default 10 s).
    int timeoutMs() const { return m_timeoutMs; }
    void setTimeoutMs(int ms) { m_timeoutMs = ms; }

    // The pause between two tries of a command that cannot be done yet.
    int retryIntervalMs() const { return m_retryIntervalMs; }
    void setRetryIntervalMs(int ms) { m_retryIntervalMs = ms; }

    // Whether the end of the script also ends the application with its exit code.
    bool exitsApplication() const { return m_exitsApplication; }
    void setExitsApplication(bool on) { m_exitsApplication = on; }

    // The action table that "run" uses; without one, "run" fails.
    void setActions(const ActionTable *actions) { m_actions = actions; }

    bool isRunning() const { return m_state == State::Running; }
    bool isFinished() const { return m_state == State::Finished; }
    int exitCode() const { return m_exitCode; }
    // "script line N: <line>: <reason>" of the failed command, empty on success.
    QString errorMessage() const { return m_errorMessage; }

public slots:
    // Starts the script from the event loop; does nothing when already started.
    void start();

signals:
    // 0 when every command was carried out, 1 at the first one that was not.
    void finished(int exitCode);

private:
    enum class State { Idle, Running, Finished };
    enum class Outcome { Done, Retry, Fail };

    struct Attempt
    {
        Outcome outcome = Outcome::Done;
        QString reason;
        int nextDelayMs = 0;
        std::function<void()> input; // delivered after the next command is scheduled
    };

    // An input delivery that has not returned yet, with the modal window that
    // was in front when it began.
    struct PendingInput
    {
        QPointer<QWidget> frontBefore;
    };

    void runNext();
    void schedule(int ms);
    bool previousInputSettled() const;
    Attempt attempt(const QString &line) const;
    void finish(int exitCode, const QString &message);

    Attempt click(const QString &name) const;
    Attempt press(const QString &caption) const;
    Attempt typeText(const QString &arguments) const;
    Attempt key(const QString &arguments) const;
    Attempt expect(const QString &arguments) const;
    static Attempt badName(const QString &command, const QString &name);
    QWidget *inputTarget(const QString &command, const QString &name, Attempt *a) const;
    QWidget *keyReceiver(const QString &command, const QString &name, Attempt *a) const;
    bool windowReadyForKeys(QWidget *target, Attempt *a) const;
    Attempt wait(const QString &ms) const;
    Attempt screenshot(const QString &arguments) const;
    Attempt runAction(const QString &key) const;
    Attempt noHangul() const;

    QStringList m_lines;
    int m_line = 0;
    State m_state = State::Idle;
    int m_exitCode = 0;
    QString m_errorMessage;
    int m_timeoutMs = 10000;
    int m_retryIntervalMs = 50;
    bool m_exitsApplication = true;
    QElapsedTimer m_commandClock;
    QList<PendingInput> m_pendingInputs;
    const ActionTable *m_actions = nullptr;
};
