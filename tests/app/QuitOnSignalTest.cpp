#include "QuitOnSignal.h"
#include "Startup.h"
#include "TillProcess.h"
#include "support/FakeSystem.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <gtest/gtest.h>

#include <csignal>
#include <memory>

namespace {

// A system shutdown or `timeout` waits this long before it kills the till.
constexpr int endWithinMs = 2000;

// Waits until the till has written `path`, or has ended, or a minute passed.
bool waitForFile(const QString &path, QProcess &till)
{
    QElapsedTimer waited;
    waited.start();
    while (!QFileInfo::exists(path)) {
        if (till.state() == QProcess::NotRunning || waited.hasExpired(60000))
            return false;
        QThread::msleep(20);
    }
    return true;
}

// Every day log of the home folder, one after the other.
QString dayLogs(const QString &home)
{
    const QDir logs(home + QStringLiteral("/log"));
    QString text;
    for (const QString &name : logs.entryList(QDir::Files)) {
        QFile file(logs.filePath(name));
        if (file.open(QIODevice::ReadOnly))
            text += QString::fromUtf8(file.readAll());
    }
    return text;
}

// Clears the application's "quit now" state that a signal left behind, so
// that the event loops of later tests in this process run again.
void runEventLoopsAgain()
{
    QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
    QCoreApplication::exec();
}

// The signal handler the process has now.
void *currentHandler(int signalNumber)
{
    struct sigaction action = {};
    sigaction(signalNumber, nullptr, &action);
    return (action.sa_flags & SA_SIGINFO) ? reinterpret_cast<void *>(action.sa_sigaction)
                                          : reinterpret_cast<void *>(action.sa_handler);
}

} // namespace

// A signal that comes while a dialog stands over a dialog over the main
// window: both are rejected, every loop ends with 128 + the signal number,
// and a dialog that code behind them opens afterwards returns at once.
TEST(QuitOnSignalTest, ASignalRejectsTheOpenDialogsAndEndsEveryLoop)
{
    auto quit = std::make_unique<QuitOnSignal>();
    QList<int> received;
    QObject::connect(quit.get(), &QuitOnSignal::received, [&](int n) { received << n; });

    QWidget main;
    main.show();
    QDialog outer(&main);
    QDialog inner(&outer);
    int innerResult = -1;
    int outerResult = -1;
    int laterResult = -1;
    bool innerOpenAtSignal = false;
    QTimer::singleShot(0, &main, [&] {
        QTimer::singleShot(0, &outer, [&] {
            QTimer::singleShot(0, &inner, [&] {
                innerOpenAtSignal = inner.isVisible();
                ::raise(SIGTERM);
            });
            innerResult = inner.exec();
            QDialog later(&outer);
            laterResult = later.exec();
        });
        outerResult = outer.exec();
    });
    QEventLoop mainLoop;
    // A broken quit must not hang the suite.
    QTimer::singleShot(5000, &mainLoop, [&] {
        inner.reject();
        outer.reject();
        mainLoop.exit(-1);
    });
    const int status = mainLoop.exec();
    quit.reset();
    runEventLoopsAgain();

    EXPECT_TRUE(innerOpenAtSignal);
    EXPECT_EQ(status, 128 + SIGTERM);
    EXPECT_EQ(innerResult, QDialog::Rejected);
    EXPECT_EQ(outerResult, QDialog::Rejected);
    EXPECT_EQ(laterResult, QDialog::Rejected);
    EXPECT_FALSE(inner.isVisible());
    EXPECT_FALSE(outer.isVisible());
    EXPECT_EQ(received, QList<int>{SIGTERM});
}

// The Firebird client puts its own SIGTERM and SIGINT handlers in place at
// its first attach; they shut the engine down under the till and keep it
// running. Once the database is open the till's handlers are back.
TEST(QuitOnSignalTest, TheTillsHandlersAreBackOnceTheDatabaseIsOpen)
{
    QuitOnSignal quit;
    const void *ours[] = {currentHandler(SIGTERM), currentHandler(SIGINT)};
    QTemporaryDir home;
    // Creating the shop is this process's first attach.
    const QString problem = TillProcess::makeDemoHome(home.path());
    ASSERT_TRUE(problem.isEmpty()) << problem.toStdString();
    qputenv("POS_HOME", home.path().toUtf8());

    const void *atLogin[] = {nullptr, nullptr};
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (auto *login = qobject_cast<QDialog *>(QApplication::activeModalWidget())) {
            poll.stop();
            atLogin[0] = currentHandler(SIGTERM);
            atLogin[1] = currentHandler(SIGINT);
            login->reject();
        }
    });
    poll.start(20);
    FakeSystem system;
    Startup startup(*qApp, system);
    startup.setQuitOnSignal(&quit);
    EXPECT_EQ(startup.run(), 0);
    qunsetenv("POS_HOME");

    EXPECT_EQ(atLogin[0], ours[0]);
    EXPECT_EQ(atLogin[1], ours[1]);
}

// SIGTERM and SIGINT end the till at any screen, even with a modal message
// box waiting for a touch: within the time a shutdown grants, with status
// 128 + the signal number and a line in the day log. On the demo shop an
// order held (committed) before the signal is there at the next start.
TEST(QuitOnSignalTest, TheTillEndsOnASignalWhileAMessageBoxIsOpen)
{
    using namespace TillProcess;
    const struct
    {
        const char *screen;
        bool demoShop; // else the database cannot be reached
        int signal;
    } cases[] = {
        {"start-up error message", false, SIGTERM},
        {"message over the main screen", true, SIGTERM},
        {"message over the main screen", true, SIGINT},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(QStringLiteral("%1, signal %2").arg(QLatin1String(c.screen)).arg(c.signal).toStdString());
        QTemporaryDir home;
        const QString marker = home.path() + QStringLiteral("/box.png");
        QString script;
        if (c.demoShop) {
            const QString problem = makeDemoHome(home.path());
            ASSERT_TRUE(problem.isEmpty()) << problem.toStdString();
            // Two coffees are held; holding the empty order then only says
            // that nothing is selected.
            script = login
                + QStringLiteral("click sbM01\nclick sbM01\nexpect lAccept 50.000\n"
                                 "click SpeedButton26\nexpect sbDelay1 50.000 #2*\n"
                                 "click SpeedButton26\n");
        } else {
            QFile servers(home.path() + QStringLiteral("/Servers.ini"));
            ASSERT_TRUE(servers.open(QIODevice::WriteOnly));
            servers.write("[POS]\nDBPATH=/nonexistent\naddress=\n");
        }
        script += QStringLiteral("screenshot TfmMessage %1\nwait 600000\n").arg(marker);

        QProcess till;
        ASSERT_TRUE(start(till, home.path(), script));
        if (!waitForFile(marker, till)) {
            till.kill();
            till.waitForFinished();
            FAIL() << "the message box never came\n"
                   << till.readAll().toStdString() << dayLogs(home.path()).toStdString();
        }
        ASSERT_EQ(::kill(static_cast<pid_t>(till.processId()), c.signal), 0);
        const bool ended = till.waitForFinished(endWithinMs);
        if (!ended) {
            till.kill();
            till.waitForFinished();
        }
        const std::string output = till.readAll().toStdString();
        ASSERT_TRUE(ended) << "still running " << endWithinMs << " ms after the signal\n" << output;
        EXPECT_EQ(till.exitStatus(), QProcess::NormalExit) << output;
        EXPECT_EQ(till.exitCode(), 128 + c.signal) << output;
        EXPECT_TRUE(dayLogs(home.path()).contains(QStringLiteral("Ended by signal %1.").arg(c.signal)))
            << dayLogs(home.path()).toStdString();

        if (c.demoShop) {
            QString again;
            EXPECT_EQ(run(home.path(), login + QStringLiteral("expect sbDelay1 50.000 #2*\nexpect lAccept 0\n") + leave, &again),
                      0)
                << again.toStdString() << dayLogs(home.path()).toStdString();
        }
    }
}
