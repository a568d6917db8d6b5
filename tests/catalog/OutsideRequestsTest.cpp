/*
 * Tests the local-socket listener through which another program can ask a running till to reload
 * or to name its home folder. Each home folder gets its own server name. A client on another
 * thread sends one line per request and collects one answer per line, while the test thread keeps
 * serving events so the server can reply. In the cases shown, "reload" and "4" answer "ok" and
 * emit reloadRequested, "folder" and "5" answer with the absolute folder and a trailing slash, and
 * any other line answers "ignored".
 */
#include "core/OutsideRequests.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLocalServer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace {

// Sends the lines from another thread, as another program would, while this
// thread keeps serving events; returns the answers.
QStringList ask(const QString &home, const QStringList &lines)
{
    QStringList answers;
    // Atomic because the client thread writes it while this thread reads it in the loop below.
    std::atomic<bool> done = false;
    std::thread client([&] {
        for (const QString &line : lines)
            answers.append(OutsideRequests::request(home, line, 3000));
        done = true;
    });
    QElapsedTimer timer;
    timer.start();
    // The server lives on this thread, so it can only accept and answer while events are processed
    // here. The loop ends when the client is done or after 10 s.
    while (!done && timer.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    // Joining before returning means answers is never read while the client might still append to
    // it.
    client.join();
    return answers;
}

}

TEST(OutsideRequests, ReloadFolderAndUnknownRequests)
{
    QTemporaryDir home;
    OutsideRequests server(home.path());
    ASSERT_TRUE(server.start()) << server.errorString().toStdString();
    int reloads = 0;
    QObject::connect(&server, &OutsideRequests::reloadRequested, [&] { ++reloads; });

    const QStringList answers = ask(home.path(), {QStringLiteral("reload"), QStringLiteral("5"),
                                                  QStringLiteral("folder"), QStringLiteral("4"),
                                                  QStringLiteral("shutdown")});
    const QString folder = QDir(home.path()).absolutePath() + QLatin1Char('/');
    EXPECT_EQ(answers, QStringList({QStringLiteral("ok"), folder, folder, QStringLiteral("ok"),
                                    QStringLiteral("ignored")}));
    // Two signals: one from "reload" and one from "4". The folder requests and the unknown line
    // emit nothing.
    EXPECT_EQ(reloads, 2);
}

TEST(OutsideRequests, EachHomeFolderHasItsOwnSocketAndAStaleOneIsReplaced)
{
    QTemporaryDir homeA;
    QTemporaryDir homeB;
    // The name comes from the folder, so tills in different folders do not collide. A path ending
    // in "/." names the same server, so the folder is normalised before the name is formed.
    EXPECT_NE(OutsideRequests::serverName(homeA.path()), OutsideRequests::serverName(homeB.path()));
    EXPECT_EQ(OutsideRequests::serverName(homeA.path() + QStringLiteral("/.")),
              OutsideRequests::serverName(homeA.path()));

    OutsideRequests a(homeA.path());
    ASSERT_TRUE(a.start());
    OutsideRequests secondA(homeA.path());
    // A second server for a folder that is already being served must fail to start.
    EXPECT_FALSE(secondA.start()); // a till of this folder is running

    OutsideRequests b(homeB.path());
    ASSERT_TRUE(b.start());
    EXPECT_EQ(ask(homeB.path(), {QStringLiteral("folder")}),
              QStringList(QDir(homeB.path()).absolutePath() + QLatin1Char('/')));

    // A socket file left behind by a till that ended abnormally.
    QTemporaryDir homeC;
    // A listen that is then closed, followed by writing a plain file at the socket's path, leaves
    // a path that exists with nobody listening. start must still succeed over it.
    const QString name = OutsideRequests::serverName(homeC.path());
    {
        QLocalServer leftover;
        ASSERT_TRUE(leftover.listen(name));
        const QString path = leftover.fullServerName();
        leftover.close();
        QFile stale(path);
        ASSERT_TRUE(stale.open(QIODevice::WriteOnly)); // the file stays, nobody listens
    }
    OutsideRequests c(homeC.path());
    EXPECT_TRUE(c.start()) << c.errorString().toStdString();
    // Clears the socket c left under this name.
    QLocalServer::removeServer(name);
}
