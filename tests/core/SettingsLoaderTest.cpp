#include "core/DeviceTables.h"
#include "core/IniFile.h"
#include "core/Settings.h"
#include "core/SettingsLoader.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A program folder with an optional settings file and database-location file.
class SettingsLoaderTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        settings.PG_PATH = dir.path();
    }

    void writeSettings(const QByteArray &lines) { write(settingsFilePath(dir.path()), "[ORBANA]\n" + lines); }
    void writeServers(const QByteArray &lines) { write(serversFilePath(dir.path()), "[POS]\n" + lines); }

    // Start-up order: database location, store keys, receipt port keys.
    DatabaseLocation startUp()
    {
        const DatabaseLocation location = MakeAlias(settings, IniFile(serversFilePath(dir.path())));
        const IniFile settingsFile(settingsFilePath(dir.path()));
        GetiniInfo(settings, settingsFile);
        readReceiptPortKeys(settings, settingsFile);
        return location;
    }

    QTemporaryDir dir;
    Settings settings;

private:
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
    for (int n = 1; n <= 4; ++n) {
        EXPECT_EQ(settings.port[n], 0);
        EXPECT_EQ(settings.ComDevice[n], QStringLiteral("/dev/ttyS%1").arg(n - 1));
    }
    EXPECT_EQ(settings.RecCutString, QByteArray("\x1b\x69\x0a", 3));
}

TEST_F(SettingsLoaderTest, DatabaseLocationFile)
{
    writeServers("DBPATH=/srv/pos/db/\naddress=\nuser=CASHIER\npassword=secret\n");
    const DatabaseLocation location = startUp();
    EXPECT_TRUE(location.address.isEmpty()); // empty address: embedded engine, not the default host
    EXPECT_EQ(location.filePath, QStringLiteral("/srv/pos/db/POS_STOCK_V3.FDB"));
    EXPECT_EQ(location.displayName(), location.filePath);
    EXPECT_EQ(location.user, QStringLiteral("CASHIER"));
    EXPECT_EQ(location.password, QStringLiteral("secret"));

    writeServers("address=shop-server\n");
    EXPECT_EQ(MakeAlias(settings, IniFile(serversFilePath(dir.path()))).displayName(),
              QStringLiteral("shop-server:") + dir.path() + QStringLiteral("/DATABASE/POS_STOCK_V3.FDB"));
}

TEST_F(SettingsLoaderTest, OnlyPosNoSetsTheTerminalNumberNotTheTableSet)
{
    writeSettings("PosNo=3\n");
    startUp();
    EXPECT_EQ(settings.CurPosNo, QStringLiteral("3"));
    EXPECT_EQ(settings.PosNo, QStringLiteral("1")); // the order screen sets it on load

    writeSettings("PosNo=\n");
    startUp();
    EXPECT_EQ(settings.CurPosNo, QStringLiteral("1"));
}

TEST_F(SettingsLoaderTest, StoreTextIsReadBackAsWritten)
{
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
    writeSettings("useDualMonitor=0\nDualDisplayFile1=/media/a.mp4\n");
    startUp();
    EXPECT_TRUE(settings.DualDisplayFiles[1].isEmpty());

    writeSettings("useDualMonitor=1\nDualDisplayFile2=/media/b.jpg\nDualDisplayFile6=/media/x.jpg\n");
    startUp();
    EXPECT_TRUE(settings.useDualMonitor);
    EXPECT_EQ(settings.DualDisplayFiles[1], dir.path() + QStringLiteral("/orbana.swf"));
    EXPECT_EQ(settings.DualDisplayFiles[2], QStringLiteral("/media/b.jpg"));
    EXPECT_TRUE(settings.DualDisplayFiles[6].isEmpty());
}

TEST_F(SettingsLoaderTest, FooterLinesKeepTheirNumberAndAreCountedOnce)
{
    writeSettings("r_Bigo1=\nr_Bigo2=Cảm ơn quý khách\n");
    startUp();
    startUp(); // loading again must not count the lines twice
    EXPECT_EQ(settings.iBigo, 1);
    EXPECT_TRUE(settings.Bigo[1].isEmpty());
    EXPECT_EQ(settings.Bigo[2], QStringLiteral("Cảm ơn quý khách"));
}

TEST_F(SettingsLoaderTest, KeysOfTheSettingsScreenDoNotChangeTheRunningTerminal)
{
    writeSettings("TableMode=1\nRecColCnt=30\nUseSale24=0\nuseDriverPrint=0\nuseAdvance=0\n");
    startUp();
    EXPECT_EQ(settings.TableMode, 0);
    EXPECT_EQ(settings.RecColCnt, 42);
    EXPECT_TRUE(settings.UseSale24);
    EXPECT_TRUE(settings.useDriverPrint);
    EXPECT_TRUE(settings.useAdvance);
}

TEST_F(SettingsLoaderTest, ReceiptPortKeys)
{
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
    Settings fresh;
    readReceiptPortKeys(fresh, IniFile(settingsFilePath(dir.path())));
    EXPECT_EQ(fresh.RecCutString, QByteArray("\x1b\x69\x0a", 3));
}

TEST(DeviceTablesTest, LookupByStoredValue)
{
    // Device kinds count from 1 (0 is "none"), model lists from 0, -1 is "none".
    EXPECT_EQ(DeviceTables::DevName().at(DeviceTables::ReceiptPrinterDevice), QStringLiteral("영수증프린터"));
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
