#include "ui/ScriptRunner.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPointingDevice>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QWidget>

#include <cstdio>

namespace {

// How long key strokes wait for their window to become active.
constexpr int activationWaitMs = 500;

// The window that takes the input now: an open popup, else the modal window.
QWidget *blockingWindow()
{
    if (QWidget *popup = QApplication::activePopupWidget())
        return popup;
    return QApplication::activeModalWidget();
}

// The windows searched for a widget, front first: popup, modal window, active
// window, then every other visible window.
QList<QWidget *> searchWindows()
{
    QList<QWidget *> windows;
    const auto add = [&windows](QWidget *w) {
        if (w && w->isVisible() && !windows.contains(w))
            windows.append(w);
    };
    add(QApplication::activePopupWidget());
    add(QApplication::activeModalWidget());
    add(QApplication::activeWindow());
    const QWidgetList topLevels = QApplication::topLevelWidgets();
    for (QWidget *w : topLevels)
        add(w);
    return windows;
}

// The window a screenshot shows and key strokes go to when nothing has focus.
QWidget *frontWindow()
{
    if (QWidget *modal = QApplication::activeModalWidget(); modal && modal->isVisible())
        return modal;
    if (QWidget *active = QApplication::activeWindow(); active && active->isVisible())
        return active;
    const QList<QWidget *> windows = searchWindows();
    for (QWidget *w : windows) {
        if (w->windowType() != Qt::ToolTip && w->windowType() != Qt::Popup)
            return w;
    }
    return windows.isEmpty() ? nullptr : windows.first();
}

// The widgets of one window (the window itself included, child windows not).
template<typename T>
QList<T *> widgetsOf(QWidget *window, const QString &name = QString())
{
    QList<T *> result;
    if (T *self = qobject_cast<T *>(window); self && (name.isNull() || window->objectName() == name))
        result.append(self);
    const QList<T *> children = name.isNull() ? window->findChildren<T *>() : window->findChildren<T *>(name);
    for (T *child : children) {
        if (child->window() == window)
            result.append(child);
    }
    return result;
}

// Finds a visible widget by objectName; requireEnabled also asks it to be enabled.
QWidget *findNamed(const QString &name, bool requireEnabled, QString *reason)
{
    bool sawDisabled = false;
    const QList<QWidget *> windows = searchWindows();
    for (QWidget *window : windows) {
        const QList<QWidget *> candidates = widgetsOf<QWidget>(window, name);
        for (QWidget *w : candidates) {
            if (!w->isVisible())
                continue;
            if (requireEnabled && !w->isEnabled()) {
                sawDisabled = true;
                continue;
            }
            return w;
        }
    }
    *reason = sawDisabled ? QStringLiteral("widget \"%1\" is disabled").arg(name)
                          : QStringLiteral("no visible widget named \"%1\"").arg(name);
    return nullptr;
}

// A caption as the user reads it: mnemonic '&' removed ("&&" is a literal '&'),
// line breaks and runs of blanks as single spaces, no blanks at the ends.
QString readableCaption(const QString &text)
{
    QString plain;
    plain.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) == QLatin1Char('&')) {
            if (i + 1 < text.size() && text.at(i + 1) == QLatin1Char('&')) {
                plain.append(QLatin1Char('&'));
                ++i;
            }
            continue;
        }
        plain.append(text.at(i));
    }
    return plain.simplified();
}

QAbstractButton *findButton(const QString &caption, QString *reason)
{
    const QString wanted = caption.simplified();
    bool sawDisabled = false;
    const QList<QWidget *> windows = searchWindows();
    for (QWidget *window : windows) {
        const QList<QAbstractButton *> buttons = widgetsOf<QAbstractButton>(window);
        for (QAbstractButton *b : buttons) {
            if (!b->isVisible() || readableCaption(b->text()) != wanted)
                continue;
            if (!b->isEnabled()) {
                sawDisabled = true;
                continue;
            }
            return b;
        }
    }
    *reason = sawDisabled ? QStringLiteral("button \"%1\" is disabled").arg(wanted)
                          : QStringLiteral("no visible button showing \"%1\"").arg(wanted);
    return nullptr;
}

// The text a widget shows; ok is false for widgets that show no text.
QString shownText(QWidget *w, bool *ok)
{
    *ok = true;
    if (auto *label = qobject_cast<QLabel *>(w))
        return label->text();
    if (auto *edit = qobject_cast<QLineEdit *>(w))
        return edit->text();
    if (auto *button = qobject_cast<QAbstractButton *>(w))
        return button->text();
    if (auto *combo = qobject_cast<QComboBox *>(w))
        return combo->currentText();
    if (auto *spin = qobject_cast<QAbstractSpinBox *>(w))
        return spin->text();
    if (auto *plain = qobject_cast<QPlainTextEdit *>(w))
        return plain->toPlainText();
    if (auto *rich = qobject_cast<QTextEdit *>(w))
        return rich->toPlainText();
    const QVariant text = w->property("text");
    if (text.isValid() && text.canConvert<QString>())
        return text.toString();
    *ok = false;
    return QString();
}

// Shown text compared with a script line: line breaks read as spaces, no
// blanks at the ends.
QString comparableText(QString text)
{
    text.replace(QLatin1String("\r\n"), QLatin1String(" "));
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    text.replace(QLatin1Char('\r'), QLatin1Char(' '));
    return text.trimmed();
}

// Where key strokes go: the focus widget of the modal window while one is
// open, else the application's focus widget, else the front window's.
QWidget *keyTarget()
{
    QWidget *focus = QApplication::focusWidget();
    if (focus && !focus->isVisible())
        focus = nullptr;
    if (QWidget *modal = blockingWindow()) {
        if (focus && focus->window() == modal)
            return focus;
        return modal->focusWidget() ? modal->focusWidget() : modal;
    }
    if (focus)
        return focus;
    QWidget *window = frontWindow();
    if (!window)
        return nullptr;
    return window->focusWidget() ? window->focusWidget() : window;
}

// Delivers one key event the way the window system does: shortcuts get their
// chance first, then the event travels from the widget up to its window.
void sendKeyEvent(QWidget *w, bool press, int key, const QString &text)
{
    QKeyEvent event(press ? QEvent::KeyPress : QEvent::KeyRelease, key, Qt::NoModifier, text);
    QSpontaneKeyEvent::setSpontaneous(&event);
    if (press && qt_sendShortcutOverrideEvent(w, event.timestamp(), key, Qt::NoModifier, text))
        return;
    qApp->notify(w, &event);
}

void sendKeyStroke(QWidget *w, int key, const QString &text)
{
    const QPointer<QWidget> target(w);
    sendKeyEvent(w, true, key, text);
    if (target) // a key may close the window it was typed into
        sendKeyEvent(w, false, key, text);
}

// The key code of a typed character: printable characters carry their
// upper-case code point, as keyboards report them.
int keyForText(const QString &text)
{
    if (text == QLatin1String(" "))
        return Qt::Key_Space;
    if (text == QLatin1String("\t"))
        return Qt::Key_Tab;
    if (text.size() == 1)
        return text.at(0).toUpper().unicode();
    return Qt::Key_unknown;
}

void sendMouseClick(QWidget *w)
{
    const QPointF local = QRectF(w->rect()).center();
    const QPointF global = w->mapToGlobal(local);
    const QPointer<QWidget> target(w);
    QMouseEvent down(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton,
                     Qt::NoModifier, QPointingDevice::primaryPointingDevice());
    QSpontaneKeyEvent::setSpontaneous(&down);
    qApp->notify(w, &down);
    if (!target)
        return;
    QMouseEvent up(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton,
                   Qt::NoModifier, QPointingDevice::primaryPointingDevice());
    QSpontaneKeyEvent::setSpontaneous(&up);
    qApp->notify(w, &up);
}

struct NamedKey
{
    Qt::Key key;
    QString text;
};

const QHash<QString, NamedKey> &namedKeys()
{
    static const QHash<QString, NamedKey> keys = [] {
        QHash<QString, NamedKey> k{
            {QStringLiteral("enter"), {Qt::Key_Enter, QStringLiteral("\r")}},
            {QStringLiteral("return"), {Qt::Key_Return, QStringLiteral("\r")}},
            {QStringLiteral("escape"), {Qt::Key_Escape, QString(QChar(0x1b))}},
            {QStringLiteral("esc"), {Qt::Key_Escape, QString(QChar(0x1b))}},
            {QStringLiteral("backspace"), {Qt::Key_Backspace, QStringLiteral("\b")}},
            {QStringLiteral("tab"), {Qt::Key_Tab, QStringLiteral("\t")}},
            {QStringLiteral("space"), {Qt::Key_Space, QStringLiteral(" ")}},
            {QStringLiteral("delete"), {Qt::Key_Delete, QString(QChar(0x7f))}},
            {QStringLiteral("del"), {Qt::Key_Delete, QString(QChar(0x7f))}},
            {QStringLiteral("up"), {Qt::Key_Up, QString()}},
            {QStringLiteral("down"), {Qt::Key_Down, QString()}},
            {QStringLiteral("left"), {Qt::Key_Left, QString()}},
            {QStringLiteral("right"), {Qt::Key_Right, QString()}},
            {QStringLiteral("home"), {Qt::Key_Home, QString()}},
            {QStringLiteral("end"), {Qt::Key_End, QString()}},
            {QStringLiteral("pageup"), {Qt::Key_PageUp, QString()}},
            {QStringLiteral("pagedown"), {Qt::Key_PageDown, QString()}},
        };
        for (int n = 1; n <= 12; ++n)
            k.insert(QStringLiteral("f%1").arg(n), {Qt::Key(Qt::Key_F1 + n - 1), QString()});
        return k;
    }();
    return keys;
}

} // namespace

ScriptRunner::ScriptRunner(const QString &script, QObject *parent)
    : QObject(parent)
{
    QString text = script;
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    m_lines = text.split(QLatin1Char('\n'));
    for (QString &line : m_lines) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
    }
}

std::unique_ptr<ScriptRunner> ScriptRunner::fromFile(const QString &path, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = QStringLiteral("cannot read script %1: %2").arg(path, file.errorString());
        return nullptr;
    }
    return std::make_unique<ScriptRunner>(QString::fromUtf8(file.readAll()));
}

void ScriptRunner::start()
{
    if (m_state != State::Idle)
        return;
    m_state = State::Running;
    schedule(0);
}

void ScriptRunner::schedule(int ms)
{
    QTimer::singleShot(ms, this, &ScriptRunner::runNext);
}

// A delivered input that has not returned blocks the next command, unless it
// is waiting in a modal window it opened: then the script goes on inside it.
bool ScriptRunner::previousInputSettled() const
{
    if (m_pendingInputs.isEmpty())
        return true;
    QWidget *front = blockingWindow();
    return front && front != m_pendingInputs.last().frontBefore.data();
}

void ScriptRunner::runNext()
{
    if (m_state != State::Running)
        return;
    while (m_line < m_lines.size()) {
        const QString line = m_lines.at(m_line).trimmed();
        if (!line.isEmpty() && !line.startsWith(QLatin1Char('#')))
            break;
        ++m_line;
    }
    if (m_line >= m_lines.size()) {
        finish(0, QString());
        return;
    }
    if (!m_commandClock.isValid())
        m_commandClock.start();

    Attempt result;
    if (previousInputSettled()) {
        result = attempt(m_lines.at(m_line));
    } else {
        result.outcome = Outcome::Retry;
        result.reason = QStringLiteral("the previous command has not returned");
    }

    switch (result.outcome) {
    case Outcome::Fail:
        finish(1, result.reason);
        return;
    case Outcome::Retry:
        if (m_commandClock.elapsed() >= m_timeoutMs)
            finish(1, QStringLiteral("%1 (after %2 ms)").arg(result.reason).arg(m_timeoutMs));
        else
            schedule(m_retryIntervalMs);
        return;
    case Outcome::Done:
        break;
    }

    ++m_line;
    m_commandClock.invalidate();
    // The next command is queued before the input goes in: if the input opens
    // a modal dialog, the script continues from inside the dialog's loop.
    schedule(result.nextDelayMs);
    if (!result.input)
        return;
    const QPointer<ScriptRunner> self(this);
    m_pendingInputs.append(PendingInput{blockingWindow()});
    result.input();
    if (self)
        m_pendingInputs.removeLast();
}

ScriptRunner::Attempt ScriptRunner::attempt(const QString &rawLine) const
{
    // Leading blanks are layout; the argument of "type" keeps its own blanks.
    qsizetype start = 0;
    while (start < rawLine.size() && rawLine.at(start).isSpace())
        ++start;
    const QString line = rawLine.mid(start);
    qsizetype end = 0;
    while (end < line.size() && !line.at(end).isSpace())
        ++end;
    const QString command = line.left(end).toLower();
    // The argument starts after the one blank that ends the command word.
    const QString argument = end < line.size() ? line.mid(end + 1) : QString();

    if (command == QLatin1String("click"))
        return click(argument.trimmed());
    if (command == QLatin1String("press"))
        return press(argument);
    if (command == QLatin1String("type"))
        return typeText(argument);
    if (command == QLatin1String("key"))
        return key(argument.trimmed());
    if (command == QLatin1String("expect"))
        return expect(argument);
    if (command == QLatin1String("wait"))
        return wait(argument.trimmed());
    if (command == QLatin1String("screenshot"))
        return screenshot(argument.trimmed());

    Attempt a;
    a.outcome = Outcome::Fail;
    a.reason = QStringLiteral("unknown command \"%1\"").arg(line.left(end));
    return a;
}

ScriptRunner::Attempt ScriptRunner::click(const QString &name) const
{
    Attempt a;
    if (name.isEmpty()) {
        a.outcome = Outcome::Fail;
        a.reason = QStringLiteral("click needs a widget name");
        return a;
    }
    QWidget *w = findNamed(name, true, &a.reason);
    if (!w) {
        a.outcome = Outcome::Retry;
        return a;
    }
    const QPointer<QWidget> target(w);
    if (qobject_cast<QAbstractButton *>(w)) {
        a.input = [target] {
            if (auto *button = qobject_cast<QAbstractButton *>(target.data()))
                button->click();
        };
    } else {
        a.input = [target] {
            if (target)
                sendMouseClick(target);
        };
    }
    return a;
}

ScriptRunner::Attempt ScriptRunner::press(const QString &caption) const
{
    Attempt a;
    if (caption.trimmed().isEmpty()) {
        a.outcome = Outcome::Fail;
        a.reason = QStringLiteral("press needs a button caption");
        return a;
    }
    QAbstractButton *button = findButton(caption, &a.reason);
    if (!button) {
        a.outcome = Outcome::Retry;
        return a;
    }
    a.input = [target = QPointer<QAbstractButton>(button)] {
        if (target)
            target->click();
    };
    return a;
}

ScriptRunner::Attempt ScriptRunner::typeText(const QString &text) const
{
    Attempt a;
    if (text.isEmpty()) {
        a.outcome = Outcome::Fail;
        a.reason = QStringLiteral("type needs a text");
        return a;
    }
    QWidget *w = keyTarget();
    if (!w) {
        a.outcome = Outcome::Retry;
        a.reason = QStringLiteral("no window to type into");
        return a;
    }
    if (!windowReadyForKeys(w, &a))
        return a;
    a.input = [target = QPointer<QWidget>(w), text] {
        for (qsizetype i = 0; i < text.size() && target; ++i) {
            // A character outside the basic plane is one key stroke of two units.
            const qsizetype units = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
            const QString character = text.mid(i, units);
            sendKeyStroke(target, keyForText(character), character);
            i += units - 1;
        }
    };
    return a;
}

ScriptRunner::Attempt ScriptRunner::key(const QString &keyName) const
{
    Attempt a;
    const auto found = namedKeys().constFind(keyName.toLower());
    if (found == namedKeys().constEnd()) {
        a.outcome = Outcome::Fail;
        a.reason = QStringLiteral("unknown key \"%1\"").arg(keyName);
        return a;
    }
    QWidget *w = keyTarget();
    if (!w) {
        a.outcome = Outcome::Retry;
        a.reason = QStringLiteral("no window to send the key to");
        return a;
    }
    if (!windowReadyForKeys(w, &a))
        return a;
    a.input = [target = QPointer<QWidget>(w), named = found.value()] {
        if (target)
            sendKeyStroke(target, named.key, named.text);
    };
    return a;
}

// Shortcuts only answer in the active window, and a window that has just been
// shown becomes active a moment later: activation is asked for and awaited
// briefly; a platform that never activates still gets the keys afterwards.
bool ScriptRunner::windowReadyForKeys(QWidget *target, Attempt *a) const
{
    QWidget *window = target->window();
    if (window == QApplication::activeWindow() || window->windowType() == Qt::Popup
        || m_commandClock.elapsed() >= qMin(activationWaitMs, m_timeoutMs / 2))
        return true;
    window->activateWindow();
    a->outcome = Outcome::Retry;
    a->reason = QStringLiteral("the window does not become active");
    return false;
}

ScriptRunner::Attempt ScriptRunner::expect(const QString &arguments) const
{
    Attempt a;
    const QString rest = arguments.trimmed();
    qsizetype end = 0;
    while (end < rest.size() && !rest.at(end).isSpace())
        ++end;
    const QString name = rest.left(end);
    const QString wanted = rest.mid(end).trimmed();
    if (name.isEmpty()) {
        a.outcome = Outcome::Fail;
        a.reason = QStringLiteral("expect needs a widget name");
        return a;
    }
    QWidget *w = findNamed(name, false, &a.reason);
    if (!w) {
        a.outcome = Outcome::Retry;
        return a;
    }
    bool hasText = false;
    const QString shown = comparableText(shownText(w, &hasText));
    if (!hasText) {
        a.outcome = Outcome::Fail;
        a.reason = QStringLiteral("widget \"%1\" (%2) shows no text")
                       .arg(name, QString::fromLatin1(w->metaObject()->className()));
        return a;
    }
    if (shown != wanted) {
        // The screen may still be updating: retried until the time is up.
        a.outcome = Outcome::Retry;
        a.reason = QStringLiteral("\"%1\" shows \"%2\", expected \"%3\"").arg(name, shown, wanted);
    }
    return a;
}

ScriptRunner::Attempt ScriptRunner::wait(const QString &ms) const
{
    Attempt a;
    bool ok = false;
    const int delay = ms.toInt(&ok);
    if (!ok || delay < 0) {
        a.outcome = Outcome::Fail;
        a.reason = QStringLiteral("wait needs a number of milliseconds");
        return a;
    }
    a.nextDelayMs = delay;
    return a;
}

ScriptRunner::Attempt ScriptRunner::screenshot(const QString &path) const
{
    Attempt a;
    if (path.isEmpty()) {
        a.outcome = Outcome::Fail;
        a.reason = QStringLiteral("screenshot needs a file name");
        return a;
    }
    QWidget *window = frontWindow();
    if (!window) {
        a.outcome = Outcome::Retry;
        a.reason = QStringLiteral("no visible window to grab");
        return a;
    }
    const QFileInfo file(path);
    const QPixmap picture = window->grab();
    if (picture.isNull() || !QDir().mkpath(file.absolutePath())
        || !picture.save(file.absoluteFilePath(), "PNG")) {
        a.outcome = Outcome::Fail;
        a.reason = QStringLiteral("cannot write %1").arg(file.absoluteFilePath());
    }
    return a;
}

void ScriptRunner::finish(int exitCode, const QString &reason)
{
    m_state = State::Finished;
    m_exitCode = exitCode;
    if (!reason.isEmpty()) {
        m_errorMessage = QStringLiteral("script line %1: %2: %3")
                             .arg(m_line + 1)
                             .arg(m_lines.value(m_line).trimmed(), reason);
        std::fprintf(stderr, "%s\n", m_errorMessage.toLocal8Bit().constData());
        std::fflush(stderr);
    }
    const bool exitApplication = m_exitsApplication;
    emit finished(exitCode);
    // Leaves every running event loop, the ones of open modal dialogs included.
    if (exitApplication)
        QCoreApplication::exit(exitCode);
}
