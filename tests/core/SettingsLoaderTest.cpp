/*
 * Tests start-up loading of the till's settings in a temporary program folder. The fixture writes
 * an ORBANA-section settings file and a POS-section database-location file. Its startUp then runs
 * MakeAlias, GetiniInfo and readReceiptPortKeys, in that order, on one shared Settings. It returns
 * the database location and keeps GetiniInfo's stop text. Rejected values are checked through the
 * DayLog file, which is written with a FakeClock. The cases cover defaults when both files are
 * absent, forced switches, PosNo checks, customer-display media, footer lines, per-key loading,
 * receipt ports and the device lookup tables.
 */
#include "core/DayLog.h"
#include "core/DeviceTables.h"
#include "core/IniFile.h"
#include "core/Settings.h"
#include "core/SettingsLoader.h"

#include "support/FakeClock.h"

#include <QFile>
#include <QTemporaryDir>

#include <functional>

#include <gtest/gtest.h>

namespace {

// A program folder with an optional settings file and database-location file.
class SettingsLoaderTest : public ::testing::Test
{
protected:
    // PG_PATH is pointed at the temporary folder so the default database folder and both file
    // paths resolve inside it. A failed ASSERT here stops the test before any file is written.
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        settings.PG_PATH = dir.path();
    }

    // Each call rewrites the whole file, so only the given keys are present afterwards. The
    // section header is added here, so callers pass bare key=value lines.
    void writeSettings(const QByteArray &lines) { write(settingsFilePath(dir.path()), "[ORBANA]\n" + lines); }
    // Same as writeSettings, but for the database-location file under its POS section.
    void writeServers(const QByteArray &lines) { write(serversFilePath(dir.path()), "[POS]\n" + lines); }

    // Start-up order: database location, settings keys, receipt port keys.
    DatabaseLocation startUp()
    {
        // Settings is not reset between calls, so a second startUp loads on top of the first. The
        // footer-line test depends on this.
        const DatabaseLocation location = MakeAlias(settings, IniFile(serversFilePath(dir.path())));
        const IniFile settingsFile(settingsFilePath(dir.path()));
        // An empty return means loading may go on. A non-empty text names the rejected key and
        // value, as the PosNo cases check.
        stopReason = GetiniInfo(settings, settingsFile, log);
        readReceiptPortKeys(settings, settingsFile);
        return location;
    }

    QString logText() const
    {
        QFile f(log.filePath());
        // A missing log file reads as empty text, which is how the tests assert that nothing was
        // logged.
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }

    QTemporaryDir dir;
    Settings settings;
    FakeClock clock;
    // Members initialise in declaration order, so dir and clock already exist when log is built
    // from them.
    DayLog log{dir.path(), clock};
    QString stopReason;

private:
    // A failed ASSERT_TRUE returns from this helper only, after recording the failure; the caller
    // still runs.
    static void write(const QString &path, const QByteArray &data)
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(data);
    }
};

} // namespace

TEST_F(SettingsLoaderTest, WithoutAnyFileEveryDefaultApplies)
{
    const DatabaseLocation location = startUp();
    EXPECT_EQ(location.address, QStringLiteral("127.0.0.1"));
    EXPECT_EQ(location.filePath, dir.path() + QStringLiteral("/DATABASE/POS_STOCK_V3.FDB"));
    EXPECT_EQ(location.user, QStringLiteral("SYSDBA"));
    EXPECT_EQ(location.password, QStringLiteral("plumtoast"));
    // DB_Path is PG_PATH plus "/DATABASE". With PG_PATH at /tmp/x, for example, the database file
    // becomes /tmp/x/DATABASE/POS_STOCK_V3.FDB.
    EXPECT_EQ(settings.DB_Path, dir.path() + QStringLiteral("/DATABASE"));

    EXPECT_EQ(settings.CurPosNo, QStringLiteral("1"));
    EXPECT_TRUE(settings.GmzName.isEmpty());
    EXPECT_EQ(settings.iBigo, 0);
    EXPECT_FALSE(settings.useDualMonitor);
    EXPECT_TRUE(settings.DualDisplayFiles[1].isEmpty());
    // Forced on whatever the file says.
    EXPECT_TRUE(settings.useDriverPrint);
    EXPECT_TRUE(settings.UseSale24);
    EXPECT_TRUE(settings.useAdvance);

    EXPECT_FALSE(settings.RecLPT);
    EXPECT_TRUE(settings.useRecPrn); // driver printing counts as a receipt printer
    // Ports are indexed from 1 to 4. Each device name counts from ttyS0, so port 1 maps to
    // /dev/ttyS0 and port 4 to /dev/ttyS3.
    for (int n = 1; n <= 4; ++n) {
        EXPECT_EQ(settings.port[n], 0);
        EXPECT_EQ(settings.ComDevice[n], QStringLiteral("/dev/ttyS%1").arg(n - 1));
    }
    EXPECT_EQ(settings.RecCutString, QByteArray("\x1b\x69\x0a", 3));
}

TEST_F(SettingsLoaderTest, DatabaseLocationFile)
{
    // DBPATH ends with a slash, yet the expected file path has a single slash before the file
    // name.
    writeServers("DBPATH=/srv/pos/db/\naddress=\nuser=CASHIER\npassword=secret\n");
    const DatabaseLocation location = startUp();
    EXPECT_TRUE(location.address.isEmpty()); // empty address: embedded engine, not the default host
    EXPECT_EQ(location.filePath, QStringLiteral("/srv/pos/db/POS_STOCK_V3.FDB"));
    // With an empty address, the display name is the bare file path and carries no host prefix.
    EXPECT_EQ(location.displayName(), location.filePath);
    EXPECT_EQ(location.user, QStringLiteral("CASHIER"));
    EXPECT_EQ(location.password, QStringLiteral("secret"));

    // The file now holds only address, so the folder falls back to the default under PG_PATH. The
    // display name becomes "host:path".
    writeServers("address=shop-server\n");
    EXPECT_EQ(MakeAlias(settings, IniFile(serversFilePath(dir.path()))).displayName(),
              QStringLiteral("shop-server:") + dir.path() + QStringLiteral("/DATABASE/POS_STOCK_V3.FDB"));
}

TEST_F(SettingsLoaderTest, OnlyPosNoSetsTheTerminalNumberNotTheTableSet)
{
    writeSettings("PosNo=3\n");
    startUp();
    EXPECT_EQ(settings.CurPosNo, QStringLiteral("3"));
    // PosNo keeps its default "1" while CurPosNo takes the file's value.
    EXPECT_EQ(settings.PosNo, QStringLiteral("1")); // the order screen sets it on load

    // The previous load left CurPosNo at "3". A blank value puts it back to "1" instead of keeping
    // the earlier value or stopping.
    writeSettings("PosNo=\n");
    startUp();
    EXPECT_EQ(settings.CurPosNo, QStringLiteral("1"));
}

TEST_F(SettingsLoaderTest, StoreTextIsReadBackAsWritten)
{
    // The file is written through IniFile::writeString rather than raw bytes. The test therefore
    // checks that non-ASCII text survives IniFile's own encoding. The keys GMZNM, GAddr and gmzno
    // fill GmzName, gAddr and GMZ.
    IniFile file(settingsFilePath(dir.path()));
    const QString name = QStringLiteral("Cà Phê Sữa Đá 카페");
    ASSERT_TRUE(file.writeString(QStringLiteral("ORBANA"), QStringLiteral("GMZNM"), name));
    ASSERT_TRUE(file.writeString(QStringLiteral("ORBANA"), QStringLiteral("GAddr"), QStringLiteral("12 Lê Lợi, Quận 1")));
    ASSERT_TRUE(file.writeString(QStringLiteral("ORBANA"), QStringLiteral("gmzno"), QStringLiteral("S001")));
    startUp();
    EXPECT_EQ(settings.GmzName, name);
    EXPECT_EQ(settings.gAddr, QStringLiteral("12 Lê Lợi, Quận 1"));
    EXPECT_EQ(settings.GMZ, QStringLiteral("S001"));
}

TEST_F(SettingsLoaderTest, MediaFilesAreReadOnlyWithTheCustomerDisplayOn)
{
    // With the display off, the media keys are not read at all.
    writeSettings("useDualMonitor=0\nDualDisplayFile1=/media/a.mp4\n");
    startUp();
    EXPECT_TRUE(settings.DualDisplayFiles[1].isEmpty());

    // DualDisplayFile1 is absent, so slot 1 gets PG_PATH plus "/orbana.swf". Slot 6 stays empty
    // even though its key is present.
    writeSettings("useDualMonitor=1\nDualDisplayFile2=/media/b.jpg\nDualDisplayFile6=/media/x.jpg\n");
    startUp();
    EXPECT_TRUE(settings.useDualMonitor);
    EXPECT_EQ(settings.DualDisplayFiles[1], dir.path() + QStringLiteral("/orbana.swf"));
    EXPECT_EQ(settings.DualDisplayFiles[2], QStringLiteral("/media/b.jpg"));
    EXPECT_TRUE(settings.DualDisplayFiles[6].isEmpty());
}

TEST_F(SettingsLoaderTest, FooterLinesKeepTheirNumberAndAreCountedOnce)
{
    // r_Bigo1 is blank and r_Bigo2 has text, so the count is 1. Each line keeps its own index
    // rather than moving up to slot 1.
    writeSettings("r_Bigo1=\nr_Bigo2=Cảm ơn quý khách\n");
    startUp();
    startUp(); // loading again must not count the lines twice
    EXPECT_EQ(settings.iBigo, 1);
    EXPECT_TRUE(settings.Bigo[1].isEmpty());
    EXPECT_EQ(settings.Bigo[2], QStringLiteral("Cảm ơn quý khách"));
}

TEST_F(SettingsLoaderTest, ForcedSwitchesStayOnButTheDayModeIsTheShops)
{
    // All three keys are 0. Only UseSale24 follows the file; the other two stay on, and the empty
    // log shows the override is not treated as a bad value.
    writeSettings("UseSale24=0\nuseDriverPrint=0\nuseAdvance=0\n");
    startUp();
    // The business date's mode is the shop's: off, days are opened and
    // closed from the management menu.
    EXPECT_FALSE(settings.UseSale24);
    EXPECT_TRUE(settings.useDriverPrint);
    EXPECT_TRUE(settings.useAdvance);
    EXPECT_TRUE(logText().isEmpty());
}

// Each kind of field, and keys the till's logic reads, come from the file.
TEST_F(SettingsLoaderTest, EveryKindOfFieldIsLoadedFromTheKeyOfItsName)
{
    // Each value is one its field accepts, so nothing should be logged and every key should load.
    writeSettings("vatGB=2\n"
                  "CalcSvcPay=1\n"
                  "RateSvcPay=5\n"
                  "InputReadyAmt=1\n"
                  "StaticReadyAmt=500000\n"
                  "TimeOrigin=05:30\n"
                  "MasterPW=s3cret\n"
                  "LetsGoordID3=17\n"
                  "NoCut=1\n"
                  "AutoOpenDrawer=0\n"
                  "RecColCnt=32\n"
                  "TableMode=1\n"
                  "useRecprn1=0\n"
                  "kitCommIP3=10.0.0.3\n"
                  "Cashrate=4.5\n"
                  "staffprefix=ST\n" // keys compare without regard to case
                  "ReceiptPrn=3\n"
                  "DualDisplayText=Xin chào\n"
                  "DualScreenName=HDMI-2\n"
                  "DspType=5\n");
    startUp();
    EXPECT_TRUE(stopReason.isEmpty());
    EXPECT_TRUE(logText().isEmpty()) << logText().toStdString();
    // Each case pairs a key with its loaded field turned back into text. A key passes only if that
    // text equals the stored text: Cashrate=4.5, for example, gives QString::number(4.5) "4.5".
    const struct
    {
        const char *key;
        QString loaded;
    } cases[] = {
        {"vatGB", QString::number(settings.vatGB)},
        {"CalcSvcPay", QString::number(settings.CalcSvcPay)},
        {"RateSvcPay", settings.RateSvcPay},
        {"InputReadyAmt", QString::number(settings.InputReadyAmt)},
        {"StaticReadyAmt", settings.StaticReadyAmt},
        {"TimeOrigin", settings.TimeOrigin},
        {"MasterPW", settings.MasterPW},
        {"LetsGoordID3", QString::number(settings.LetsGoordID3)},
        {"NoCut", QString::number(settings.NoCut)},
        {"AutoOpenDrawer", QString::number(settings.AutoOpenDrawer)},
        {"RecColCnt", QString::number(settings.RecColCnt)},
        {"TableMode", QString::number(settings.TableMode)},
        {"useRecprn1", QString::number(settings.useRecprn1)},
        {"kitCommIP3", settings.kitCommIP3},
        {"Cashrate", QString::number(settings.Cashrate)},
        {"staffprefix", settings.StaffPrefix},
        {"ReceiptPrn", QString::number(settings.ReceiptPrn)},
        {"DualDisplayText", settings.DualDisplayText},
        {"DualScreenName", settings.DualScreenName},
        {"DspType", QString::number(settings.DspType)},
    };
    // The same file is read again, so each expected value is exactly what was written.
    const IniFile file(settingsFilePath(dir.path()));
    for (const auto &c : cases)
        EXPECT_EQ(c.loaded, file.readString(QStringLiteral("ORBANA"), QString::fromLatin1(c.key))) << c.key;
    // Neighbours of a loaded key keep their defaults.
    EXPECT_EQ(settings.LetsGoordID2, 0);
    // LetsGoordID3=17 loads without touching LetsGoordID2 or LetsGoordID4. Likewise useRecprn1=0
    // leaves useRecPrn2 at its true default.
    EXPECT_EQ(settings.LetsGoordID4, 0);
    EXPECT_TRUE(settings.useRecPrn2);
}

// A value the field cannot take keeps the default and is logged with its key.
TEST_F(SettingsLoaderTest, BadValuesKeepTheDefaultAndAreLoggedWithTheKey)
{
    // A default-built Settings gives the reference values that a rejected key must keep.
    const Settings defaults;
    const struct
    {
        const char *line;
        const char *key;
        const char *value;
        std::function<bool(const Settings &)> keptDefault;
    } cases[] = {
        {"vatGB=abc", "vatGB", "abc", [&](const Settings &s) { return s.vatGB == defaults.vatGB; }},
        {"vatGB=3", "vatGB", "3", [&](const Settings &s) { return s.vatGB == defaults.vatGB; }},
        {"InputReadyAmt=0", "InputReadyAmt", "0",
         [&](const Settings &s) { return s.InputReadyAmt == defaults.InputReadyAmt; }},
        {"RecColCnt=4.5", "RecColCnt", "4.5", [&](const Settings &s) { return s.RecColCnt == defaults.RecColCnt; }},
        {"RecpCnt=-1", "RecpCnt", "-1", [&](const Settings &s) { return s.RecpCnt == defaults.RecpCnt; }},
        {"LetsGoID2=99999999999", "LetsGoID2", "99999999999",
         [&](const Settings &s) { return s.LetsGoID2 == defaults.LetsGoID2; }},
        {"NoCut=2", "NoCut", "2", [&](const Settings &s) { return s.NoCut == defaults.NoCut; }},
        {"AutoOpenDrawer=yes", "AutoOpenDrawer", "yes",
         [&](const Settings &s) { return s.AutoOpenDrawer == defaults.AutoOpenDrawer; }},
        {"TimeOrigin=5:30", "TimeOrigin", "5:30", [&](const Settings &s) { return s.TimeOrigin == defaults.TimeOrigin; }},
        {"TimeOrigin=25:00", "TimeOrigin", "25:00",
         [&](const Settings &s) { return s.TimeOrigin == defaults.TimeOrigin; }},
        {"Cardrate=two", "Cardrate", "two", [&](const Settings &s) { return s.Cardrate == defaults.Cardrate; }},
        {"RateSvcPay=x", "RateSvcPay", "x", [&](const Settings &s) { return s.RateSvcPay == defaults.RateSvcPay; }},
        {"RateSvcPay=150", "RateSvcPay", "150",
         [&](const Settings &s) { return s.RateSvcPay == defaults.RateSvcPay; }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.line);
        // The log and the settings are cleared on each pass. Each case therefore starts from
        // defaults and is judged by exactly one log line.
        QFile::remove(log.filePath());
        settings = Settings();
        // The fresh Settings is pointed back at the temporary folder, so file paths resolve there
        // again.
        settings.PG_PATH = dir.path();
        // A good key next to the bad one is still loaded.
        writeSettings(QByteArray(c.line) + "\nLetsGoordID9=4\n");
        startUp();
        EXPECT_TRUE(stopReason.isEmpty());
        EXPECT_TRUE(c.keptDefault(settings));
        EXPECT_EQ(settings.LetsGoordID9, 4);
        // The single log line must contain the key and value as written, for example "vatGB=abc".
        const QStringList lines = logText().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        ASSERT_EQ(lines.size(), 1) << logText().toStdString();
        EXPECT_TRUE(lines[0].contains(QStringLiteral("%1=%2").arg(QLatin1String(c.key), QLatin1String(c.value))))
            << lines[0].toStdString();
    }
}

TEST_F(SettingsLoaderTest, PosNoMustBeATerminalNumber)
{
    // PosNo stops loading when it is not a whole number, is 0, is negative or is too large
    // (99999999). A value of 9999 is accepted, and leading zeros are dropped, so "0012" becomes
    // "12".
    const struct
    {
        const char *value;
        bool stops;
        const char *terminal;
    } cases[] = {
        {"abc", true, ""}, {"0", true, ""}, {"99999999", true, ""}, {"-3", true, ""}, {"2.5", true, ""},
        {"7", false, "7"}, {"9999", false, "9999"}, {"0012", false, "12"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.value);
        // Settings is not reset here, so each accepted case overwrites the previous CurPosNo.
        writeSettings(QByteArray("PosNo=") + c.value + "\n");
        startUp();
        EXPECT_EQ(!stopReason.isEmpty(), c.stops);
        if (c.stops)
            EXPECT_TRUE(stopReason.contains(QStringLiteral("PosNo=%1").arg(QLatin1String(c.value))))
                << stopReason.toStdString();
        else
            EXPECT_EQ(settings.CurPosNo, QLatin1String(c.terminal));
    }
}

TEST_F(SettingsLoaderTest, ReceiptPortKeys)
{
    // Port3 matches the port key despite its case. port2=1 stores ReceiptPrinterDevice, and port1
    // is absent, so it stays 0. Port3=6 is an index into DevName. RecPrnType=7 selects a cut
    // string different from the default. A blank ComDevice3 keeps its built-in device.
    writeSettings("RecLPT=1\nport2=1\nPort3=6\nRecPrnType=7\nComDevice2=/dev/ttyUSB0\nComDevice3=\n");
    startUp();
    EXPECT_TRUE(settings.RecLPT);
    EXPECT_TRUE(settings.useRecPrn);
    EXPECT_EQ(settings.port[1], 0);
    EXPECT_EQ(settings.port[2], DeviceTables::ReceiptPrinterDevice);
    EXPECT_EQ(DeviceTables::DevName().at(settings.port[3]), QStringLiteral("라벨프린터"));
    EXPECT_EQ(settings.RecPrnType, 7);
    EXPECT_EQ(settings.RecCutString, QByteArray("\x1b\x69\x41\x50", 4));
    EXPECT_EQ(settings.ComDevice[2], QStringLiteral("/dev/ttyUSB0"));
    EXPECT_EQ(settings.ComDevice[3], QStringLiteral("/dev/ttyS2")); // blank keeps the built-in device

    writeSettings("RecPrnType=4\n");
    // readReceiptPortKeys is called alone on a fresh Settings. RecPrnType=4 gives the same cut
    // bytes as the default.
    Settings fresh;
    readReceiptPortKeys(fresh, IniFile(settingsFilePath(dir.path())));
    EXPECT_EQ(fresh.RecCutString, QByteArray("\x1b\x69\x0a", 3));
}

TEST(DeviceTablesTest, LookupByStoredValue)
{
    // Device kinds count from 1 (0 is "none"), model lists from 0, -1 is "none".
    EXPECT_EQ(DeviceTables::DevName().at(DeviceTables::ReceiptPrinterDevice), QStringLiteral("영수증프린터"));
    // DevName has an empty slot 0, text up to 10, and nothing at 11. DspType answers -1 with empty
    // text. TitleColorOf turns a list position into an RGB integer.
    EXPECT_TRUE(DeviceTables::DevName().at(0).isEmpty());
    EXPECT_EQ(DeviceTables::DevName().at(10), QStringLiteral("동전계수기"));
    EXPECT_TRUE(DeviceTables::DevName().at(11).isEmpty());
    EXPECT_EQ(DeviceTables::KitDev().at(6), QStringLiteral("Prt-6"));
    EXPECT_EQ(DeviceTables::KitDev().at(7), QStringLiteral("영수증"));
    EXPECT_EQ(DeviceTables::RecPrnType().at(7), QStringLiteral("*SRP-350*"));
    EXPECT_TRUE(DeviceTables::DspType().at(-1).isEmpty());
    EXPECT_EQ(DeviceTables::ReceiptPrn().at(2), QStringLiteral("không In"));
    EXPECT_EQ(DeviceTables::InputReadyAmt().at(3), QStringLiteral("수동입력"));
    EXPECT_EQ(DeviceTables::TitleColorOf(0), 0xFFFFFF);
    EXPECT_EQ(DeviceTables::TitleColorOf(2), 0xFF0000);
}
