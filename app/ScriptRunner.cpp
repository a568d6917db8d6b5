#include "ScriptRunner.h"

#include "ui/ShownTexts.h"

#include "core/ActionTable.h"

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
#include <QRegularExpression>
#include <QTextEdit>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <optional>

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

// Whether `window` stands on `base`: is it, or one of its parents is.
bool standsOn(const QWidget *window, const QWidget *base)
{
    for (const QWidget *w = window; w; w = w->parentWidget()) {
        if (w == base)
            return true;
    }
    return false;
}

// The open modal window that keeps `w` from input, or nullptr. An
// application-modal window blocks every window but itself and the windows on
// it; a window-modal one blocks the window it stands over and that window's
// parents.
QWidget *modalInFrontOf(const QWidget *w)
{
    QWidget *modal = QApplication::activeModalWidget();
    if (!modal || !w || standsOn(w->window(), modal))
        return nullptr;
    if (modal->windowModality() == Qt::WindowModal) {
        const QWidget *over = modal->parentWidget() ? modal->parentWidget()->window() : nullptr;
        return over && standsOn(over, w->window()) ? modal : nullptr;
    }
    return modal;
}

QString describe(const QWidget *w)
{
    return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
}

QString behindReason(const QString &what, const QWidget *modal)
{
    return QStringLiteral("%1 is behind the modal window \"%2\"").arg(what, describe(modal));
}

// The visible windows, front first: popup, modal window, active window, then
// every other visible window.
QList<QWidget *> visibleWindows()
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

// The visible windows a name is looked up in (none behind an open modal
// window), or the ones an open modal window keeps from input.
QList<QWidget *> searchWindows(bool behindModal = false)
{
    QList<QWidget *> windows = visibleWindows();
    windows.removeIf([behindModal](QWidget *w) { return (modalInFrontOf(w) != nullptr) != behindModal; });
    return windows;
}

// The visible top-level windows with that objectName, front first.
QList<QWidget *> windowsNamed(const QString &name)
{
    QList<QWidget *> windows = visibleWindows();
    windows.removeIf([&name](QWidget *w) { return w->objectName() != name; });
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

// A widget name of a script line: NAME, or WINDOW/NAME for the widget NAME of
// the top-level window whose objectName is WINDOW.
struct WidgetName
{
    QString window;
    QString name;

    static std::optional<WidgetName> parse(const QString &text)
    {
        const qsizetype slash = text.indexOf(QLatin1Char('/'));
        if (slash < 0)
            return text.isEmpty() ? std::nullopt : std::optional(WidgetName{QString(), text});
        WidgetName n{text.left(slash), text.mid(slash + 1)};
        if (n.window.isEmpty() || n.name.isEmpty() || n.name.contains(QLatin1Char('/')))
            return std::nullopt;
        return n;
    }
    QString text() const { return window.isEmpty() ? name : window + QLatin1Char('/') + name; }
};

// A first word that can only be meant as WINDOW/NAME (two identifiers), so
// that "type" tells a target from the text it types.
bool looksLikeWindowName(const QString &word)
{
    static const QRegularExpression form(QStringLiteral("^[A-Za-z_]\\w*/[A-Za-z_]\\w*$"));
    return form.match(word).hasMatch();
}

// Finds a visible widget by name; requireEnabled also asks it to be enabled.
// A plain name is looked up in the front windows only; when the one match
// stands behind a modal window, the reason says so.
QWidget *findNamed(const WidgetName &n, bool requireEnabled, QString *reason)
{
    const QList<QWidget *> windows = n.window.isEmpty() ? searchWindows() : windowsNamed(n.window);
    if (windows.isEmpty() && !n.window.isEmpty()) {
        *reason = QStringLiteral("no visible window named \"%1\"").arg(n.window);
        return nullptr;
    }
    bool sawDisabled = false;
    for (QWidget *window : windows) {
        const QList<QWidget *> candidates = widgetsOf<QWidget>(window, n.name);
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
    if (n.window.isEmpty() && !sawDisabled) {
        const QList<QWidget *> behind = searchWindows(true);
        for (QWidget *window : behind) {
            const QList<QWidget *> candidates = widgetsOf<QWidget>(window, n.name);
            for (QWidget *w : candidates) {
                if (w->isVisible()) {
                    *reason = behindReason(QStringLiteral("widget \"%1\"").arg(n.name), modalInFrontOf(w));
                    return nullptr;
                }
            }
        }
    }
    *reason = sawDisabled ? QStringLiteral("widget \"%1\" is disabled").arg(n.text())
                          : QStringLiteral("no visible widget named \"%1\"").arg(n.text());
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
    const auto shows = [&wanted](QAbstractButton *b) {
        return b->isVisible() && readableCaption(b->text()) == wanted;
    };
    bool sawDisabled = false;
    const QList<QWidget *> windows = searchWindows();
    for (QWidget *window : windows) {
        const QList<QAbstractButton *> buttons = widgetsOf<QAbstractButton>(window);
        for (QAbstractButton *b : buttons) {
            if (!shows(b))
                continue;
            if (!b->isEnabled()) {
                sawDisabled = true;
                continue;
            }
            return b;
        }
    }
    if (!sawDisabled) {
        const QList<QWidget *> behind = searchWindows(true);
        for (QWidget *window : behind) {
            const QList<QAbstractButton *> buttons = widgetsOf<QAbstractButton>(window);
            for (QAbstractButton *b : buttons) {
                if (shows(b)) {
                    *reason = behindReason(QStringLiteral("button \"%1\"").arg(wanted), modalInFrontOf(b));
                    return nullptr;
                }
            }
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

// Delivers one key event. The application offers a key press that does not
// come from the window system to the shortcuts first (unless the widget
// claims the key), then the event travels from the widget up to its window.
void sendKeyEvent(QWidget *w, bool press, int key, const QString &text)
{
    QKeyEvent event(press ? QEvent::KeyPress : QEvent::KeyRelease, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(w, &event);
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

// A touch moves the focus as a mouse press does: to the first widget from
// the touched one up to its window that takes the focus by a click. The
// till's touch buttons take none, so the entry field keeps it.
void giveClickFocus(QWidget *touched)
{
    for (QWidget *w = touched; w; w = w->parentWidget()) {
        if (w->isEnabled() && (w->focusPolicy() & Qt::ClickFocus)) {
            w->setFocus(Qt::MouseFocusReason);
            return;
        }
        if (w->isWindow())
            return;
    }
}

// A finger's touch: press and release at the middle of the widget.
void sendMouseClick(QWidget *w)
{
    const QPointF local = QRectF(w->rect()).center();
    const QPointF global = w->mapToGlobal(local);
    const QPointF scene = w->window()->mapFromGlobal(global);
    const QPointer<QWidget> target(w);
    giveClickFocus(w);
    if (!target)
        return;
    QMouseEvent down(QEvent::MouseButtonPress, local, scene, global, Qt::LeftButton, Qt::LeftButton,
                     Qt::NoModifier, QPointingDevice::primaryPointingDevice());
    QCoreApplication::sendEvent(w, &down);
    if (!target) // the press may close the window
        return;
    QMouseEvent up(QEvent::MouseButtonRelease, local, scene, global, Qt::LeftButton, Qt::NoButton,
                   Qt::NoModifier, QPointingDevice::primaryPointingDevice());
    QCoreApplication::sendEvent(w, &up);
}

// Focuses a named receiver just before its keys, as a tap on it would.
void focusForKeys(QWidget *w, bool named)
{
    if (named && w->focusPolicy() != Qt::NoFocus)
        w->setFocus(Qt::OtherFocusReason);
}

// Splits off the first word of an argument; `rest` keeps what follows the one
// blank after it.
QString firstWord(const QString &arguments, QString *rest)
{
    qsizetype end = 0;
    while (end < arguments.size() && !arguments.at(end).isSpace())
        ++end;
    *rest = end < arguments.size() ? arguments.mid(end + 1) : QString();
    return arguments.left(end);
}

// Wraps a click as the input of an attempt; a widget gone by then is skipped.
std::function<void()> clickInput(QWidget *w)
{
    return [target = QPointer<QWidget>(w)] {
        if (target)
            sendMouseClick(target);
    };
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
    // The argument starts after the one blank that ends the command word.
    QString argument;
    const QString word = firstWord(line, &argument);
    const QString command = word.toLower();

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
    if (command == QLatin1String("run"))
        return runAction(argument.trimmed());
    if (command == QLatin1String("nohangul"))
        return noHangul();

    Attempt a;
    a.outcome = Outcome::Fail;
    a.reason = QStringLiteral("unknown command \"%1\"").arg(word);
    return a;
}

// Fails when any window, shown or not, holds a text with Hangul in it: the
// till's own texts must all reach the user in the till's language.
ScriptRunner::Attempt ScriptRunner::noHangul() const
{
    Attempt a;
    for (const QString &text : shownTextsOfAllWindows()) {
        if (containsHangul(text)) {
            a.outcome = Outcome::Fail;
            a.reason = QStringLiteral("a window shows \"%1\"").arg(text);
            break;
        }
    }
    return a;
}

// Runs an action-table entry as its button would: like a click, it is
// delivered after the next command is scheduled, so the script goes on inside
// a screen the action opens. The entry may be registered later in the
// start-up (after the login): until then the command is retried.
ScriptRunner::Attempt ScriptRunner::runAction(const QString &key) const
{
    Attempt a;
    if (key.isEmpty() || !m_actions) {
        a.outcome = Outcome::Fail;
        a.reason = key.isEmpty() ? QStringLiteral("run needs an action key") : QStringLiteral("run has no action table");
        return a;
    }
    if (!m_actions->has(key)) {
        a.outcome = Outcome::Retry;
        a.reason = QStringLiteral("no action \"%1\" is registered").arg(key);
        return a;
    }
    const ActionTable *actions = m_actions;
    a.input = [actions, key] { actions->run(key); };
    return a;
}

// A command's widget name that cannot be read.
ScriptRunner::Attempt ScriptRunner::badName(const QString &command, const QString &name)
{
    Attempt a;
    a.outcome = Outcome::Fail;
    a.reason = name.isEmpty() ? QStringLiteral("%1 needs a widget name").arg(command)
                              : QStringLiteral("\"%1\" is not a widget name (NAME or WINDOW/NAME)").arg(name);
    return a;
}

// Finds the widget to operate: visible, enabled and not kept from input by a
// modal window. Anything else is retried: the screen may still change.
QWidget *ScriptRunner::inputTarget(const QString &command, const QString &name, Attempt *a) const
{
    const std::optional<WidgetName> n = WidgetName::parse(name);
    if (!n) {
        *a = badName(command, name);
        return nullptr;
    }
    QWidget *w = findNamed(*n, true, &a->reason);
    if (w) {
        if (QWidget *modal = modalInFrontOf(w)) {
            a->reason = behindReason(QStringLiteral("widget \"%1\"").arg(n->text()), modal);
            w = nullptr;
        }
    }
    if (!w)
        a->outcome = Outcome::Retry;
    return w;
}

ScriptRunner::Attempt ScriptRunner::click(const QString &name) const
{
    Attempt a;
    if (QWidget *w = inputTarget(QStringLiteral("click"), name, &a))
        a.input = clickInput(w);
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
    a.input = clickInput(button);
    return a;
}

// The widget the keys of "type" and "key" go to: the one named, which takes
// the focus first, or else the focus widget.
QWidget *ScriptRunner::keyReceiver(const QString &command, const QString &name, Attempt *a) const
{
    QWidget *w = nullptr;
    if (!name.isEmpty()) {
        w = inputTarget(command, name, a);
        if (!w)
            return nullptr;
    } else {
        w = keyTarget();
        if (!w) {
            a->outcome = Outcome::Retry;
            a->reason = QStringLiteral("no window to send keys to");
            return nullptr;
        }
    }
    if (!windowReadyForKeys(w, a))
        return nullptr;
    return w;
}

ScriptRunner::Attempt ScriptRunner::typeText(const QString &arguments) const
{
    Attempt a;
    QString text = arguments;
    QString name;
    QString rest;
    if (const QString word = firstWord(arguments, &rest); looksLikeWindowName(word) && !rest.isEmpty()) {
        name = word;
        text = rest;
    }
    if (text.isEmpty()) {
        a.outcome = Outcome::Fail;
        a.reason = QStringLiteral("type needs a text");
        return a;
    }
    QWidget *w = keyReceiver(QStringLiteral("type"), name, &a);
    if (!w)
        return a;
    a.input = [target = QPointer<QWidget>(w), text, named = !name.isEmpty()] {
        if (target)
            focusForKeys(target, named);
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

ScriptRunner::Attempt ScriptRunner::key(const QString &arguments) const
{
    Attempt a;
    const QStringList words = arguments.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (words.isEmpty() || words.size() > 2) {
        a.outcome = Outcome::Fail;
        a.reason = QStringLiteral("key needs a key name, after an optional widget name");
        return a;
    }
    const QString keyName = words.last();
    const QString name = words.size() == 2 ? words.first() : QString();
    const auto found = namedKeys().constFind(keyName.toLower());
    if (found == namedKeys().constEnd()) {
        a.outcome = Outcome::Fail;
        a.reason = QStringLiteral("unknown key \"%1\"").arg(keyName);
        return a;
    }
    QWidget *w = keyReceiver(QStringLiteral("key"), name, &a);
    if (!w)
        return a;
    a.input = [target = QPointer<QWidget>(w), named = found.value(), focus = !name.isEmpty()] {
        if (!target)
            return;
        focusForKeys(target, focus);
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

// Reading needs no input: WINDOW/NAME reads a widget behind a modal window too.
ScriptRunner::Attempt ScriptRunner::expect(const QString &arguments) const
{
    Attempt a;
    QString wanted;
    const QString name = firstWord(arguments.trimmed(), &wanted);
    wanted = wanted.trimmed();
    const std::optional<WidgetName> n = WidgetName::parse(name);
    if (!n)
        return badName(QStringLiteral("expect"), name);
    QWidget *w = findNamed(*n, false, &a.reason);
    if (!w) {
        a.outcome = Outcome::Retry;
        return a;
    }
    bool hasText = false;
    const QString shown = comparableText(shownText(w, &hasText));
    if (!hasText) {
        a.outcome = Outcome::Fail;
        a.reason = QStringLiteral("widget \"%1\" (%2) shows no text")
                       .arg(n->text(), QString::fromLatin1(w->metaObject()->className()));
        return a;
    }
    const bool matches = wanted.endsWith(QLatin1Char('*')) ? shown.startsWith(wanted.chopped(1)) : shown == wanted;
    if (!matches) {
        // The screen may still be updating: retried until the time is up.
        a.outcome = Outcome::Retry;
        a.reason = QStringLiteral("\"%1\" shows \"%2\", expected \"%3\"").arg(n->text(), shown, wanted);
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

// "screenshot FILE" grabs the front window, "screenshot WINDOW FILE" the
// top-level window of that name, waiting for it to be shown.
ScriptRunner::Attempt ScriptRunner::screenshot(const QString &arguments) const
{
    Attempt a;
    QString path;
    QString windowName = firstWord(arguments, &path);
    path = path.trimmed();
    if (path.isEmpty()) {
        path = windowName;
        windowName.clear();
    }
    if (path.isEmpty()) {
        a.outcome = Outcome::Fail;
        a.reason = QStringLiteral("screenshot needs a file name");
        return a;
    }
    QWidget *window = nullptr;
    if (windowName.isEmpty()) {
        window = frontWindow();
        a.reason = QStringLiteral("no visible window to grab");
    } else {
        const QList<QWidget *> named = windowsNamed(windowName);
        window = named.isEmpty() ? nullptr : named.first();
        a.reason = QStringLiteral("no visible window named \"%1\"").arg(windowName);
    }
    if (!window) {
        a.outcome = Outcome::Retry;
        return a;
    }
    a.reason.clear();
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
