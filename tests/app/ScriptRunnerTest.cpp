/*
 * Exercises ScriptRunner against a small window that the fixture builds. Each test writes a script
 * of type, key, click, press, expect, wait, screenshot and run lines, then checks the exit code,
 * the error message and the widgets' state afterward. The fixture's run helper starts the runner
 * inside a local event loop that ends on the finished signal, without exiting the application. It
 * also rejects any leftover modal dialogs, so that a failing script cannot leave a dialog over the
 * next test. Widgets are named by objectName, either plainly or as WINDOW/NAME, and an open modal
 * dialog comes before the window behind it.
 */
#include "ScriptRunner.h"

#include "core/ActionTable.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTemporaryDir>
#include <QTimer>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

// A small window to operate: a name field, a result line, a button copying the
// field to the line, and a button asking a question in a modal dialog.
class ScriptRunnerTest : public ::testing::Test
{
protected:
    // gtest calls this before every TEST_F body, so each test gets a new window with no text,
    // hidden buttons or extra connections left by an earlier test.
    void SetUp() override
    {
        window = std::make_unique<QWidget>();
        window->setObjectName(QStringLiteral("testWindow"));
        auto *layout = new QVBoxLayout(window.get());
        edit = new QLineEdit;
        edit->setObjectName(QStringLiteral("edName"));
        label = new QLabel;
        label->setObjectName(QStringLiteral("lblResult"));
        // Scripts reach this button with "press Copy text", so the runner matches captions with
        // the & dropped and the line break read as a space.
        auto *copy = new QPushButton(QStringLiteral("&Copy\ntext"));
        copy->setObjectName(QStringLiteral("btnCopy"));
        auto *ask = new QPushButton(QStringLiteral("Ask"));
        ask->setObjectName(QStringLiteral("btnAsk"));
        auto *off = new QPushButton(QStringLiteral("Off"));
        off->setObjectName(QStringLiteral("btnOff"));
        // Disabled so that clicking it produces the runner's "is disabled" failure.
        off->setEnabled(false);
        late = new QPushButton(QStringLiteral("Late"));
        late->setObjectName(QStringLiteral("btnLate"));
        // Hidden at the start: a click on it fails, or keeps retrying until a test shows the
        // button.
        late->hide();
        for (QWidget *w : {static_cast<QWidget *>(edit), static_cast<QWidget *>(label),
                           static_cast<QWidget *>(copy), static_cast<QWidget *>(ask),
                           static_cast<QWidget *>(off), static_cast<QWidget *>(late)})
            layout->addWidget(w);
        // As the till's touch buttons, the buttons leave the focus in the field.
        for (QPushButton *b : {copy, ask, off, late})
            b->setFocusPolicy(Qt::NoFocus);

        // This copy is what "expect lblResult" checks after "click btnCopy".
        QObject::connect(copy, &QPushButton::clicked, [this] { label->setText(edit->text()); });
        QObject::connect(late, &QPushButton::clicked, [this] { label->setText(QStringLiteral("late")); });
        // Enter in the field writes "entered " followed by the field's text; the key Return and
        // key Enter cases look for that.
        QObject::connect(edit, &QLineEdit::returnPressed,
                         [this] { label->setText(QStringLiteral("entered ") + edit->text()); });
        QObject::connect(ask, &QPushButton::clicked, [this] {
            // The dialog is a child of the window and runs its own loop in exec(), so the click
            // that opens it does not return until the dialog closes.
            QDialog dialog(window.get());
            dialog.setObjectName(QStringLiteral("dlgAsk"));
            // The screenshot test expects exactly this 180x150 size for the dialog's image.
            dialog.setFixedSize(180, 150);
            auto *dialogLayout = new QVBoxLayout(&dialog);
            auto *question = new QLabel(QStringLiteral("Sure?"));
            question->setObjectName(QStringLiteral("lblQuestion"));
            // Forms reuse component names: the dialog has a lblResult too.
            auto *inDialog = new QLabel(QStringLiteral("in the dialog"));
            inDialog->setObjectName(QStringLiteral("lblResult"));
            auto *reason = new QLineEdit;
            reason->setObjectName(QStringLiteral("edReason"));
            auto *ok = new QPushButton(QStringLiteral("OK"));
            ok->setObjectName(QStringLiteral("btnOk"));
            // Keeps OK from acting as the default button, so in these tests the dialog ends only
            // through a scripted click, press or Escape.
            ok->setAutoDefault(false);
            dialogLayout->addWidget(question);
            dialogLayout->addWidget(inDialog);
            dialogLayout->addWidget(reason);
            dialogLayout->addWidget(ok);
            QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
            // After exec() returns, the window's lblResult reads "accepted " plus the reason, or
            // "rejected"; tests use it to tell how the dialog ended.
            const int result = dialog.exec();
            label->setText(result == QDialog::Accepted ? QStringLiteral("accepted ") + reason->text()
                                                       : QStringLiteral("rejected"));
        });

        // Showing and activating the window, then focusing edName, makes a type or key line that
        // names no widget go to edName.
        window->resize(300, 260);
        window->show();
        window->activateWindow();
        edit->setFocus();
    }

    static void rejectModalDialogs()
    {
        // Each reject ends the topmost dialog; the loop repeats until no modal widget is active,
        // which lets nested exec() calls unwind.
        while (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget()))
            dialog->reject();
    }

    // Runs a script to its end in a local event loop. A failed script leaves
    // its dialogs open: they are rejected then. Dialogs left open by a broken
    // runner are closed by the guard so a fault cannot hang the suite.
    int run(ScriptRunner &runner, int timeoutMs = 500)
    {
        // Keeps the runner from quitting the application when it finishes, since later tests in
        // this process still need it.
        runner.setExitsApplication(false);
        // The timeout bounds how long a command keeps retrying for a widget or a text; tests use
        // it to tell retried failures from immediate ones.
        runner.setTimeoutMs(timeoutMs);
        QEventLoop loop;
        // Connected before start() so that no finished signal is missed.
        QObject::connect(&runner, &ScriptRunner::finished, &loop, [&loop](int code) {
            loop.quit();
            // A failed script stops while its dialog's exec() is still running; rejecting the
            // dialogs lets that exec() return so the local loop can end.
            if (code != 0)
                rejectModalDialogs();
        });
        bool hung = false;
        QTimer guard;
        guard.setSingleShot(true);
        QObject::connect(&guard, &QTimer::timeout, [&] {
            hung = true;
            rejectModalDialogs();
            loop.quit();
        });
        // Eight seconds is far above every timeout passed here (at most 3000 ms), so the guard
        // fires only for a runner that never finishes.
        guard.start(8000);
        runner.start();
        loop.exec();
        EXPECT_FALSE(hung) << "the script never finished";
        EXPECT_TRUE(runner.isFinished());
        // 0 for a script that ran to its end; the failure cases below expect 1.
        return runner.exitCode();
    }

    // Builds the runner from text and copies its error message into error, for the test to check
    // and print.
    int run(const QString &script, int timeoutMs = 500)
    {
        ScriptRunner runner(script);
        const int code = run(runner, timeoutMs);
        error = runner.errorMessage();
        return code;
    }

    // The window owns every widget through its layout; edit, label and late are plain pointers
    // that are valid only while the window lives.
    std::unique_ptr<QWidget> window;
    QLineEdit *edit = nullptr;
    QLabel *label = nullptr;
    QPushButton *late = nullptr;
    QString error;
};

// Covers the basic commands in one script, checking both the runner's result and the widgets it
// changed.
TEST_F(ScriptRunnerTest, TypesClicksAndChecksAWholeSequence)
{
    QElapsedTimer clock;
    clock.start();
    // Blank lines, # lines and leading spaces are skipped, and expect compares trimmed text.
    // Trace: "type Số 12" fills the field, Backspace leaves "Số 1", the copy shows "Số 1", "type
    // 0" makes "Số 10", and Return shows "entered Số 10".
    const int code = run(QStringLiteral(
        "# fill in the name, including letters outside Latin-1\n"
        "\n"
        "type Số 12\n"
        "key Backspace\n"
        "click btnCopy\n"
        "expect lblResult Số 1\n"
        "  type 0\n"
        "press Copy text\n"
        "expect lblResult   Số 10  \n"
        "key Return\n"
        "expect lblResult entered Số 10\n"
        "expect edName Số 10\n"
        "wait 150\n"));
    EXPECT_EQ(code, 0) << error.toStdString();
    EXPECT_TRUE(error.isEmpty());
    EXPECT_EQ(edit->text(), QStringLiteral("Số 10"));
    EXPECT_EQ(label->text(), QStringLiteral("entered Số 10"));
    // "wait 150" must really pause, so the whole script takes at least 150 ms.
    EXPECT_GE(clock.elapsed(), 150);
}

// Function keys of the till are window shortcuts: they only answer once the
// window that has just been shown (as the till's main screen at start-up) is
// the active one.
TEST_F(ScriptRunnerTest, FunctionKeysReachShortcutsOfAWindowJustShown)
{
    // With the fixture window hidden, other is the only window shown; the runner has to make it
    // active before F5 reaches its window shortcut.
    window->hide();
    QWidget other;
    auto *layout = new QVBoxLayout(&other);
    auto *shown = new QLabel;
    shown->setObjectName(QStringLiteral("lblKey"));
    layout->addWidget(shown);
    layout->addWidget(new QLineEdit);
    auto *f5 = new QShortcut(QKeySequence(Qt::Key_F5), &other);
    QObject::connect(f5, &QShortcut::activated, [shown] { shown->setText(QStringLiteral("F5")); });
    other.show();
    EXPECT_EQ(run(QStringLiteral("key F5\nexpect lblKey F5\n")), 0) << error.toStdString();
}

// The click that opens the dialog does not return until the dialog closes; the
// following commands must run inside the dialog's own event loop.
TEST_F(ScriptRunnerTest, OperatesAModalDialogOpenedByAClick)
{
    // Each case closes the dialog in a different way; the unnamed "type late" must go to edReason
    // in the dialog, not to the window behind it.
    const struct
    {
        const char *closing;
        const char *result;
    } cases[] = {
        {"press OK", "accepted late"},
        {"click btnOk", "accepted late"},
        {"key Escape", "rejected"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.closing);
        label->clear();
        const int code = run(QStringLiteral("click btnAsk\n"
                                            "expect lblQuestion Sure?\n"
                                            "type late\n"
                                            "expect edReason late\n"
                                            "%1\n"
                                            "expect lblResult %2\n")
                                 .arg(QLatin1String(c.closing), QLatin1String(c.result)));
        EXPECT_EQ(code, 0) << error.toStdString();
        EXPECT_EQ(label->text(), QLatin1String(c.result));
        // After every case no modal dialog is left and the main window's field is still empty.
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        EXPECT_TRUE(edit->text().isEmpty()) << "typed into the window behind the dialog";
    }
}

// While the dialog is open a plain name means the dialog's widget, the
// window behind it takes no input, and WINDOW/NAME names a widget of one
// top-level window: readable behind the dialog, but not to be operated.
TEST_F(ScriptRunnerTest, ModalDialogComesFirstAndKeepsTheWindowBehindFromInput)
{
    // Counts clicks on the window's btnCopy; no case may click it, whether it sits behind the
    // dialog or the script fails first.
    int copies = 0;
    QObject::connect(window->findChild<QPushButton *>(QStringLiteral("btnCopy")), &QPushButton::clicked,
                     [&copies] { ++copies; });
    const struct
    {
        const char *script;
        int code;
        const char *reason; // part of the failure, for a failing script
    } cases[] = {
        {"click btnAsk\nexpect lblResult in the dialog\npress OK\nexpect lblResult accepted\n", 0, ""},
        {"click btnAsk\nexpect testWindow/lblResult before\nclick dlgAsk/btnOk\n", 0, ""},
        {"click btnAsk\ntype dlgAsk/edReason why\npress OK\nexpect lblResult accepted why\n", 0, ""},
        {"click btnAsk\nkey dlgAsk/edReason Escape\nexpect testWindow/lblResult rejected\n", 0, ""},
        {"type testWindow/edName named\nexpect edName named\nkey testWindow/edName Enter\n"
         "expect lblResult entered named\n",
         0, ""},
        {"click btnAsk\nclick btnCopy\n", 1, "widget \"btnCopy\" is behind the modal window \"dlgAsk\""},
        {"click btnAsk\nclick testWindow/btnCopy\n", 1,
         "widget \"testWindow/btnCopy\" is behind the modal window \"dlgAsk\""},
        {"click btnAsk\npress Copy text\n", 1, "button \"Copy text\" is behind the modal window \"dlgAsk\""},
        {"click btnAsk\ntype testWindow/edName behind\n", 1,
         "widget \"testWindow/edName\" is behind the modal window \"dlgAsk\""},
        {"click btnAsk\nkey testWindow/edName Enter\n", 1, "is behind the modal window \"dlgAsk\""},
        {"click dlgAsk/btnOk\n", 1, "no visible window named \"dlgAsk\""},
        {"expect testWindow/ before\n", 1, "is not a widget name"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.script);
        edit->clear();
        // Setting "before" lets the second case read the window's lblResult through testWindow/
        // while the dialog, with its own lblResult, is open.
        label->setText(QStringLiteral("before"));
        copies = 0;
        // 300 ms keeps the failing cases short, since they retry until the timeout runs out.
        const int code = run(QString::fromUtf8(c.script), 300);
        EXPECT_EQ(code, c.code) << error.toStdString();
        // For a passing case reason is an empty text, which every error contains.
        EXPECT_TRUE(error.contains(QLatin1String(c.reason))) << error.toStdString();
        EXPECT_EQ(copies, 0);
        if (c.code != 0)
            EXPECT_TRUE(edit->text().isEmpty()) << "typed into the window behind the dialog";
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    }
}

// A handler that keeps the event loop turning while it works (without a modal
// window) must end before the next command runs, as it would for a user.
TEST_F(ScriptRunnerTest, WaitsForAClickThatKeepsTheLoopTurning)
{
    // seenAtEnd records the field's text as the handler ends; an empty value shows that "type
    // after" had not run yet.
    QString seenAtEnd = QStringLiteral("not run");
    QObject::connect(late, &QPushButton::clicked, [&] {
        QElapsedTimer busy;
        busy.start();
        // While this inner loop turns, the runner's own events can be processed; the runner must
        // still hold "type after" until the handler returns.
        while (busy.elapsed() < 200)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        seenAtEnd = edit->text();
    });
    late->show();
    EXPECT_EQ(run(QStringLiteral("click btnLate\ntype after\n")), 0) << error.toStdString();
    EXPECT_EQ(seenAtEnd, QString());
    EXPECT_EQ(edit->text(), QStringLiteral("after"));
}

// A click on a hidden widget is retried, not failed, until the widget shows or the timeout runs
// out.
TEST_F(ScriptRunnerTest, RetriesUntilAWidgetAppears)
{
    // btnLate appears after 200 ms; with a 3000 ms timeout the click keeps retrying until it finds
    // the button.
    QTimer::singleShot(200, late, &QWidget::show);
    EXPECT_EQ(run(QStringLiteral("click btnLate\nexpect lblResult late\n"), 3000), 0)
        << error.toStdString();
}

// Each script fails at its marked line; the line after it must not run.
TEST_F(ScriptRunnerTest, StopsAtTheFirstCommandThatCannotBeDone)
{
    const struct
    {
        const char *script;
        int line;
        const char *reason;
        // True for failures retried until the 300 ms timeout (wrong text, missing or disabled
        // widget, no matching button); false for lines that cannot be parsed and fail at once.
        bool afterTimeout;
    } cases[] = {
        {"click btnCopy\n# check\nexpect lblResult wrong\n", 3,
         "\"lblResult\" shows \"\", expected \"wrong\"", true},
        {"\nclick btnMissing\n", 2, "no visible widget named \"btnMissing\"", true},
        {"click btnOff\n", 1, "widget \"btnOff\" is disabled", true},
        {"press Nothing here\n", 1, "no visible button showing \"Nothing here\"", true},
        {"jump btnCopy\n", 1, "unknown command \"jump\"", false},
        {"key Hyper\n", 1, "unknown key \"Hyper\"", false},
        {"wait soon\n", 1, "wait needs a number", false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.script);
        const QString script = QString::fromUtf8(c.script);
        const QString failedLine = script.split(QLatin1Char('\n')).at(c.line - 1).trimmed();
        QElapsedTimer clock;
        clock.start();
        // The runner also prints its error to stderr; capturing stderr checks that the printed
        // text contains the same message.
        testing::internal::CaptureStderr();
        // The appended "type never" would put text into edName if the runner went on past the
        // failed line.
        const int code = run(script + QStringLiteral("type never\n"), 300);
        const std::string printed = testing::internal::GetCapturedStderr();

        EXPECT_EQ(code, 1);
        const QString prefix = QStringLiteral("script line %1: %2: ").arg(c.line).arg(failedLine);
        EXPECT_TRUE(error.startsWith(prefix)) << error.toStdString();
        EXPECT_TRUE(error.contains(QLatin1String(c.reason))) << error.toStdString();
        EXPECT_NE(printed.find(error.toStdString()), std::string::npos) << printed;
        EXPECT_TRUE(edit->text().isEmpty());
        if (c.afterTimeout)
            EXPECT_GE(clock.elapsed(), 300);
        else
            EXPECT_LT(clock.elapsed(), 300);
    }
}

// "screenshot FILE" grabs the window in front, "screenshot WINDOW FILE" the
// window named, even behind a dialog.
TEST_F(ScriptRunnerTest, ScreenshotsTheFrontWindowOrANamedOneToPng)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString previous = QDir::currentPath();
    // The relative shots/ paths land in the temporary directory, where shots/ does not exist yet,
    // so the runner has to create it.
    ASSERT_TRUE(QDir::setCurrent(dir.path()));
    const int code = run(QStringLiteral("screenshot shots/main.png\n"
                                        "click btnAsk\n"
                                        "screenshot shots/dialog.png\n"
                                        "screenshot testWindow shots/behind.png\n"
                                        "press OK\n"));
    // Restored before the assertion below, so a failure does not leave the process in a directory
    // that is about to be removed.
    QDir::setCurrent(previous);
    ASSERT_EQ(code, 0) << error.toStdString();

    const QImage main(dir.filePath(QStringLiteral("shots/main.png")), "PNG");
    const QImage dialog(dir.filePath(QStringLiteral("shots/dialog.png")), "PNG");
    const QImage behind(dir.filePath(QStringLiteral("shots/behind.png")), "PNG");
    ASSERT_FALSE(main.isNull());
    ASSERT_FALSE(dialog.isNull());
    ASSERT_FALSE(behind.isNull());
    EXPECT_EQ(main.size(), window->size());
    EXPECT_EQ(behind.size(), window->size());
    // The window's size for main and behind, and the dialog's 180x150 size, show that a plain
    // screenshot took the front window and a named one took the window behind.
    EXPECT_EQ(dialog.size(), QSize(180, 150));
}

// Scripts can be loaded from files as well as given as text.
TEST_F(ScriptRunnerTest, ReadsScriptFiles)
{
    QString problem;
    // For a missing file fromFile returns null and names the path in the problem text.
    EXPECT_EQ(ScriptRunner::fromFile(QStringLiteral("/nonexistent/x.script"), &problem), nullptr);
    EXPECT_TRUE(problem.contains(QLatin1String("/nonexistent/x.script")));

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("sale.script"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The file starts with a UTF-8 byte order mark and uses CRLF line ends; the runner must drop
    // both, or the first command and the expected text would not match.
    file.write("\xEF\xBB\xBFtype C\xC3\xA0 ph\xC3\xAA\r\nclick btnCopy\r\nexpect lblResult C\xC3\xA0 ph\xC3\xAA\r\n");
    file.close();
    const auto runner = ScriptRunner::fromFile(path, &problem);
    ASSERT_NE(runner, nullptr);
    // Prints the runner's own error message, since this overload does not fill error.
    EXPECT_EQ(run(*runner), 0) << runner->errorMessage().toStdString();
    EXPECT_EQ(label->text(), QStringLiteral("Cà phê"));
}

} // namespace

// "run" starts an action-table entry; a screen it opens is operated by the
// next lines, and an entry registered only later is waited for.
TEST_F(ScriptRunnerTest, RunsActionTableEntries)
{
    ActionTable actions;
    // "Ask" is registered only 100 ms after the script starts, so "run Ask" must keep waiting for
    // it within the 2000 ms timeout; the entry clicks btnAsk and opens the dialog that the next
    // lines operate.
    QTimer::singleShot(100, [&] {
        actions.set(QStringLiteral("Ask"), [this] { window->findChild<QPushButton *>(QStringLiteral("btnAsk"))->click(); });
    });
    ScriptRunner runner(QStringLiteral("run Ask\ntype dlgAsk/edReason late\nclick btnOk\nexpect lblResult accepted late\n"));
    runner.setActions(&actions);
    EXPECT_EQ(run(runner, 2000), 0) << runner.errorMessage().toStdString();

    ScriptRunner unknown(QStringLiteral("run Missing\n"));
    unknown.setActions(&actions);
    // An entry that is never registered fails with 1 once the 200 ms timeout has run out.
    EXPECT_EQ(run(unknown, 200), 1);
    EXPECT_TRUE(unknown.errorMessage().contains(QStringLiteral("no action \"Missing\" is registered")));
}
