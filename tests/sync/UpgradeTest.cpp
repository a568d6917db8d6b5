/*
 * Tests the program upgrade. ProgramUpgrade downloads a package from a TinyHttpServer, checks it
 * against a published SHA-256 line, hands it to an installer and calls its quit callback.
 * FakeInstaller records what it is given, so the fixture's tests can check the result, the last
 * status text, the files left in the Upgrade folder, the requests made and the quit count. The
 * screen test clicks the real buttons. PackageInstaller and the checksum parser are tested on
 * their own.
 */
#include "core/DayLog.h"
#include "sync/PackageInstaller.h"
#include "sync/ProgramUpgrade.h"
#include "sync/UpgradeDownload.h"
#include "sync/UpgradeInstaller.h"
#include "sync/screens/TfmUpgrade.h"

#include "support/TestTerminal.h"
#include "support/TinyHttpServer.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Records what it is asked to install; fails when told to.
class FakeInstaller : public UpgradeInstaller
{
public:
    // Keeps a copy of the bytes it was handed, so a test can compare them with the served package.
    bool install(const QString &packageFile, QString *error) override
    {
        installed << packageFile;
        QFile file(packageFile);
        contents = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        // *error is only written when failing, so a caller must pass a non-null pointer in that
        // case.
        if (fail)
            *error = QStringLiteral("refused");
        return !fail;
    }
    QStringList installed;
    QByteArray contents;
    bool fail = false;
};

// Produces sha256sum-style output: lowercase hex, two spaces, the file name and a newline.
QByteArray sha256Line(const QByteArray &data, const QByteArray &name)
{
    return QCryptographicHash::hash(data, QCryptographicHash::Sha256).toHex() + "  " + name + "\n";
}

// The bytes are deterministic, so any mismatch shows as different content. Byte i is (i*31+7) mod
// 256, giving 7, 38 and 69 for i = 0, 1 and 2.
QByteArray packageBytes(int size)
{
    QByteArray data(size, Qt::Uninitialized);
    for (int i = 0; i < size; ++i)
        data[i] = char((i * 31 + 7) & 0xFF);
    return data;
}

class UpgradeTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        t.terminal.settings.PG_PATH = home.path();
        t.terminal.log = &log;
        // /latest redirects to the package, whose checksum sits beside it under the same name plus
        // .sha256; the upgrade starts from the redirect.
        server.serve(QStringLiteral("/files/tav_1.1.tar.gz"), package);
        server.serve(QStringLiteral("/files/tav_1.1.tar.gz.sha256"), sha256Line(package, "tav_1.1.tar.gz"));
        server.redirect(QStringLiteral("/latest"), QStringLiteral("/files/tav_1.1.tar.gz"));
        upgradeUrl = server.url(QStringLiteral("/latest"));
    }

    // Runs the start button to the end of the download; returns the upgrade's last status.
    QString runUpgrade(const std::function<void(ProgramUpgrade &)> &whileRunning = {})
    {
        // Each call builds a fresh ProgramUpgrade on the shared installer and server, so installer
        // records and quits add up across calls within one test.
        ProgramUpgrade upgrade(t.terminal, upgradeUrl, installer, [this] { ++quits; });
        QStringList status;
        QObject::connect(&upgrade, &ProgramUpgrade::statusChanged, &upgrade,
                         [&](const QString &text) { status << text; });
        QSignalSpy finished(&upgrade, &ProgramUpgrade::finished);
        // whileRunning is called on every progress step above 0%, so it may run more than once.
        if (whileRunning)
            QObject::connect(&upgrade, &ProgramUpgrade::progressChanged, &upgrade,
                             [&](int percent) {
                                 if (percent > 0)
                                     whileRunning(upgrade);
                             });
        upgrade.SpeedButton2Click();
        // finished may already have been emitted during the click.
        if (finished.isEmpty())
            EXPECT_TRUE(finished.wait(20000));
        result = upgrade.downloadResult();
        // value(-1) on an empty list gives an empty string when no status was sent.
        return status.value(status.size() - 1);
    }

    QStringList upgradeFolderEntries() const
    {
        return QDir(home.path() + QStringLiteral("/Upgrade")).entryList(QDir::Files | QDir::NoDotAndDotDot);
    }

    QString logText() const
    {
        QFile file(log.filePath());
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    TestTerminal t;
    QTemporaryDir home;
    // log is declared after t and home, whose clock and path it uses.
    DayLog log {home.path(), t.clock};
    TinyHttpServer server;
    FakeInstaller installer;
    QByteArray package = packageBytes(300000);
    QString upgradeUrl;
    int quits = 0;
    // Running is only the starting value; runUpgrade overwrites it.
    UpgradeDownload::Result result = UpgradeDownload::Result::Running;
};

TEST_F(UpgradeTest, VerifiedPackageFromTheRedirectedAddressIsInstalledAndTheTillEnds)
{
    EXPECT_EQ(runUpgrade(), ProgramUpgrade::downloadedText());
    EXPECT_EQ(result, UpgradeDownload::Result::Verified);
    const QString expected = home.path() + QStringLiteral("/Upgrade/tav_1.1.tar.gz");
    EXPECT_EQ(installer.installed, QStringList {expected});
    EXPECT_EQ(installer.contents, package);
    EXPECT_EQ(quits, 1);
    // Only the package itself is left; no partial file.
    EXPECT_EQ(upgradeFolderEntries(), QStringList {QStringLiteral("tav_1.1.tar.gz")});
    // The redirect is followed first, then the package is fetched, and its checksum file last.
    EXPECT_EQ(server.requests(), (QStringList {QStringLiteral("/latest"), QStringLiteral("/files/tav_1.1.tar.gz"),
                                               QStringLiteral("/files/tav_1.1.tar.gz.sha256")}));
}

TEST_F(UpgradeTest, UnverifiedOrMissingDownloadLeavesTheTillAsItWas)
{
    struct Case
    {
        const char *name;
        std::function<void(TinyHttpServer &, QString &url)> arrange;
        QString status;
        UpgradeDownload::Result result;
    };
    const QByteArray other = packageBytes(10);
    // Each case starts from a fresh server with the package and the redirect, and arrange then
    // breaks one thing.
    const Case cases[] = {
        {"checksum of another file",
         [&](TinyHttpServer &s, QString &) {
             s.serve(QStringLiteral("/files/tav_1.1.tar.gz.sha256"), sha256Line(other, "tav_1.1.tar.gz"));
         },
         ProgramUpgrade::checksumText(), UpgradeDownload::Result::BadChecksum},
        {"no checksum published",
         [&](TinyHttpServer &s, QString &) {
             // An empty body holds no hash, which counts as a bad checksum rather than a missing
             // package.
             s.serve(QStringLiteral("/files/tav_1.1.tar.gz.sha256"), "");
         },
         ProgramUpgrade::checksumText(), UpgradeDownload::Result::BadChecksum},
        {"package not found",
         [&](TinyHttpServer &s, QString &url) { url = s.url(QStringLiteral("/missing.tar.gz")); },
         ProgramUpgrade::notFoundText(), UpgradeDownload::Result::NotFound},
        {"nobody listening",
         [&](TinyHttpServer &, QString &url) { url = QStringLiteral("http://127.0.0.1:1/tav.tar.gz"); },
         ProgramUpgrade::notFoundText(), UpgradeDownload::Result::NotFound},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // This local server shadows the fixture's one, so each case starts with clean routes and
        // requests.
        TinyHttpServer server;
        server.serve(QStringLiteral("/files/tav_1.1.tar.gz"), package);
        server.redirect(QStringLiteral("/latest"), QStringLiteral("/files/tav_1.1.tar.gz"));
        QString url = server.url(QStringLiteral("/latest"));
        c.arrange(server, url);
        upgradeUrl = url;
        EXPECT_EQ(runUpgrade(), c.status);
        EXPECT_EQ(result, c.result);
        EXPECT_TRUE(installer.installed.isEmpty());
        EXPECT_EQ(quits, 0);
        // Not even the folder made for the download stays.
        EXPECT_FALSE(QDir(home.path() + QStringLiteral("/Upgrade")).exists());
    }
    // The message has to appear in the log at least once across the four cases.
    EXPECT_TRUE(logText().contains(QStringLiteral("not verified")));
}

TEST_F(UpgradeTest, CancelStopsTheDownloadAndKeepsAnEarlierPackage)
{
    QDir(home.path()).mkdir(QStringLiteral("Upgrade"));
    QFile earlier(home.path() + QStringLiteral("/Upgrade/tav_1.1.tar.gz"));
    ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
    earlier.write("the earlier download");
    earlier.close();
    // 2000000 bytes sent as 8192 every 20 ms take about five seconds, which leaves time to cancel.
    server.serveSlowly(QStringLiteral("/files/tav_1.1.tar.gz"), packageBytes(2000000), 8192, 20);

    EXPECT_EQ(runUpgrade([](ProgramUpgrade &upgrade) { upgrade.cancel(); }), ProgramUpgrade::cancelledText());
    EXPECT_EQ(result, UpgradeDownload::Result::Cancelled);
    EXPECT_TRUE(installer.installed.isEmpty());
    // No partial file stays beside the earlier package, and its content is unchanged.
    EXPECT_EQ(upgradeFolderEntries(), QStringList {QStringLiteral("tav_1.1.tar.gz")});
    ASSERT_TRUE(earlier.open(QIODevice::ReadOnly));
    EXPECT_EQ(earlier.readAll(), QByteArray("the earlier download"));
}

TEST_F(UpgradeTest, FailedInstallOrNoAddressKeepsTheTillRunning)
{
    installer.fail = true;
    EXPECT_EQ(runUpgrade(), ProgramUpgrade::installFailedText());
    EXPECT_EQ(quits, 0);
    EXPECT_TRUE(logText().contains(QStringLiteral("refused")));

    // An empty address ends the upgrade at once with noAddressText.
    upgradeUrl.clear();
    EXPECT_EQ(runUpgrade(), ProgramUpgrade::noAddressText());
}

TEST_F(UpgradeTest, ScreenDrivesTheDownloadWithItsProgressAndCancel)
{
    // Pieces of 65536 bytes every 10 ms send the 300000-byte package in five ticks, so progress is
    // seen before the end.
    server.serveSlowly(QStringLiteral("/files/tav_1.1.tar.gz"), package, 65536, 10);
    ProgramUpgrade upgrade(t.terminal, upgradeUrl, installer, [this] { ++quits; });
    TfmUpgrade screen(upgrade, home.path());
    screen.show();
    // Before a start only the start button is enabled, and while running the two buttons swap.
    EXPECT_TRUE(screen.SpeedButton2->isEnabled());
    EXPECT_FALSE(screen.sbCancel->isEnabled());
    QSignalSpy finished(&upgrade, &ProgramUpgrade::finished);
    QTest::mouseClick(screen.SpeedButton2, Qt::LeftButton);
    EXPECT_EQ(screen.lMsg->text(), ProgramUpgrade::runningText());
    EXPECT_FALSE(screen.SpeedButton2->isEnabled());
    EXPECT_TRUE(screen.sbCancel->isEnabled());
    ASSERT_TRUE(finished.wait(20000));
    EXPECT_EQ(screen.lMsg->text(), ProgramUpgrade::downloadedText());
    EXPECT_EQ(screen.PB->value(), 100);
    EXPECT_EQ(screen.lPercent->text(), QStringLiteral("100%"));
    EXPECT_EQ(installer.installed.size(), 1);

    // Again, slower, and cancelled from its button part way.
    server.serveSlowly(QStringLiteral("/files/tav_1.1.tar.gz"), packageBytes(2000000), 8192, 20);
    QSignalSpy progress(&upgrade, &ProgramUpgrade::progressChanged);
    QTest::mouseClick(screen.SpeedButton2, Qt::LeftButton);
    // Cancel is clicked only after the first progress signal, so part of the file has arrived.
    ASSERT_TRUE(progress.wait(20000));
    QTest::mouseClick(screen.sbCancel, Qt::LeftButton);
    // The spy counts both runs, so a size of two means the cancelled run has finished; it may have
    // done so during the click.
    if (finished.size() < 2)
        ASSERT_TRUE(finished.wait(20000));
    EXPECT_EQ(screen.lMsg->text(), ProgramUpgrade::cancelledText());
    EXPECT_TRUE(screen.SpeedButton2->isEnabled());
    // There is still one install, because the cancelled run installed nothing.
    EXPECT_EQ(installer.installed.size(), 1);
}

// The real installer on an archive: the replaced files are kept first and
// come back on a rollback; an archive that would write outside the program
// folder is refused.
TEST(PackageInstallerTest, ArchiveReplacesFilesKeepsTheRunningVersionAndRollsBack)
{
    // Sets up a program folder with an old binary and a settings file, then packs a newer binary
    // plus a library from staging into a tar.gz.
    QTemporaryDir work;
    const QString program = work.path() + QStringLiteral("/program");
    const QString staging = work.path() + QStringLiteral("/staging");
    const QString upgrade = work.path() + QStringLiteral("/Upgrade");
    QDir().mkpath(program + QStringLiteral("/lib"));
    QDir().mkpath(staging + QStringLiteral("/lib"));
    QDir().mkpath(upgrade);
    const auto write = [](const QString &path, const QByteArray &text) {
        QFile f(path);
        // ASSERT inside the lambda only returns from it, so a failed open does not stop the test.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    };
    const auto read = [](const QString &path) {
        QFile f(path);
        // A missing file reads as <missing>, so comparisons show it plainly.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    };
    write(program + QStringLiteral("/tav"), "old program");
    write(program + QStringLiteral("/ORBANA.ini"), "settings");
    write(staging + QStringLiteral("/tav"), "new program");
    write(staging + QStringLiteral("/lib/extra.so"), "new library");
    const QString archive = upgrade + QStringLiteral("/tav_1.1.tar.gz");
    ASSERT_EQ(QProcess::execute(QStringLiteral("tar"), {QStringLiteral("-czf"), archive, QStringLiteral("-C"), staging,
                                                        QStringLiteral("tav"), QStringLiteral("lib/extra.so")}),
              0);

    // The arguments are the program folder, the folder for packages and rollback archives, and the
    // running version, which names the rollback file.
    PackageInstaller installer(program, upgrade, QStringLiteral("1.0.0"));
    QString error;
    ASSERT_TRUE(installer.install(archive, &error)) << error.toStdString();
    EXPECT_EQ(read(program + QStringLiteral("/tav")), QByteArray("new program"));
    EXPECT_EQ(read(program + QStringLiteral("/lib/extra.so")), QByteArray("new library"));
    // A file that is not in the archive is left as it was.
    EXPECT_EQ(read(program + QStringLiteral("/ORBANA.ini")), QByteArray("settings"));
    EXPECT_TRUE(QFile::exists(upgrade + QStringLiteral("/rollback-1.0.0.tar.gz")));

    ASSERT_TRUE(installer.rollBack(&error)) << error.toStdString();
    EXPECT_EQ(read(program + QStringLiteral("/tav")), QByteArray("old program"));

    // An archive with a path out of the program folder changes nothing.
    write(work.path() + QStringLiteral("/evil"), "evil");
    const QString bad = upgrade + QStringLiteral("/bad.tar.gz");
    // -P keeps the "../evil" member name as given, so the archive holds a path leading out of the
    // program folder.
    ASSERT_EQ(QProcess::execute(QStringLiteral("tar"), {QStringLiteral("-P"), QStringLiteral("-czf"), bad, QStringLiteral("-C"),
                                                        staging, QStringLiteral("tav"), QStringLiteral("../evil")}),
              0);
    EXPECT_FALSE(installer.install(bad, &error));
    EXPECT_TRUE(error.contains(QStringLiteral("outside"))) << error.toStdString();
    EXPECT_EQ(read(program + QStringLiteral("/tav")), QByteArray("old program"));

    // A path that is neither an archive nor a package, and is not even present, is refused.
    EXPECT_FALSE(installer.install(upgrade + QStringLiteral("/notes.txt"), &error));
}

TEST(PackageInstallerTest, DebianPackageGoesThroughDpkg)
{
    PackageInstaller installer(QStringLiteral("/opt/tav"), QStringLiteral("/tmp/Upgrade"), QStringLiteral("1.0.0"));
    const PackageInstaller::Command command = installer.installCommand(QStringLiteral("/tmp/Upgrade/tav_1.1_amd64.deb"));
    const QStringList expected = {QStringLiteral("dpkg"), QStringLiteral("-i"),
                                  QStringLiteral("/tmp/Upgrade/tav_1.1_amd64.deb")};
    const QStringList full = QStringList {command.program} + command.arguments;
    const QStringList throughSudo = QStringList {QStringLiteral("sudo"), QStringLiteral("-n")} + expected;
    // Both plain dpkg and dpkg through "sudo -n" are accepted, whichever the installer builds.
    EXPECT_TRUE(full == expected || full == throughSudo)
        << full.join(' ').toStdString();
}

TEST(UpgradeChecksum, ReadsTheFirstWordWhenItIsAHash)
{
    const QByteArray hash = QByteArray(64, 'a');
    EXPECT_EQ(UpgradeDownload::checksumOf(hash + "  tav.deb\n"), hash);
    // Uppercase hex comes back in lowercase.
    EXPECT_EQ(UpgradeDownload::checksumOf(QByteArray(64, 'A')), hash);
    EXPECT_EQ(UpgradeDownload::checksumOf(hash), hash);
    // 63 characters is one short of a SHA-256 hex string, so the result is empty.
    EXPECT_TRUE(UpgradeDownload::checksumOf(QByteArray(63, 'a')).isEmpty());
    EXPECT_TRUE(UpgradeDownload::checksumOf("<html>not found</html>").isEmpty());
}

} // namespace
