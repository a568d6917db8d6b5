/*
 * Tests TfmRecvConfirm, a confirmation window. It reads ConfirmDelay, in seconds, from the ORBANA
 * section of an IniFile and counts it down on Timer1, closing itself accepted when it runs out; a
 * zero delay keeps it open until SpeedButton1 is touched. Touching Image1 stops the countdown and
 * shows Edit1, a 3 to 30 box for a new delay. Closing writes the delay in force back to the file.
 * The fixture writes a fresh Setup.ini for each case into a temporary folder.
 */
#include "core/IniFile.h"
#include "ui/TfmRecvConfirm.h"

#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <optional>

namespace {

// A settings file in a fresh folder, with or without a ConfirmDelay line.
class RecvConfirmTest : public ::testing::Test
{
protected:
    // A missing delay leaves the line out; an empty string writes "ConfirmDelay=" with no value.
    IniFile settingsWith(std::optional<QString> delay)
    {
        const QString path = dir.filePath(QStringLiteral("Setup.ini"));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("[ORBANA]\nPosNo=1\n");
        if (delay)
            file.write("ConfirmDelay=" + delay->toUtf8() + "\n");
        // Closed before IniFile opens the path, so the written lines are on disk.
        file.close();
        return IniFile(path);
    }

    // Reads through a second IniFile on the same path, so the check sees what the file holds.
    static QString storedDelay(const IniFile &ini)
    {
        return IniFile(ini.path()).readString(QStringLiteral("ORBANA"), QStringLiteral("ConfirmDelay"));
    }

    QTemporaryDir dir;
};

// The delay the tests give the window instead of the settings file's seconds.
constexpr int shortDelayMs = 10;

// Runs the event loop until a timer started now runs out, well after one of
// shortDelayMs started before: timers run out in order.
void runPastTheShortDelay()
{
    // A precise timer four times shortDelayMs long runs out after any shortDelayMs timer started
    // before it.
    QTimer later;
    later.setSingleShot(true);
    later.setTimerType(Qt::PreciseTimer);
    QSignalSpy ranOut(&later, &QTimer::timeout);
    later.start(4 * shortDelayMs);
    ASSERT_TRUE(ranOut.wait(5000));
}

} // namespace

// Missing, empty and non-numeric delays all give 5; 0 gives no countdown. The interval is the
// seconds times 1000, so "12" counts 12000 ms.
TEST_F(RecvConfirmTest, DelayComesFromTheSettingsFile)
{
    const struct {
        std::optional<QString> text;
        int delay;
        bool counting;
    } cases[] = {
        {QStringLiteral("5"), 5, true},
        {QStringLiteral("12"), 12, true},
        {std::nullopt, 5, true},
        {QStringLiteral("abc"), 5, true},
        {QStringLiteral(""), 5, true},
        {QStringLiteral("0"), 0, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text.value_or(QStringLiteral("<missing>")).toStdString());
        IniFile ini = settingsWith(c.text);
        TfmRecvConfirm confirm(ini);
        confirm.open();
        EXPECT_EQ(confirm.confirmDelay(), c.delay);
        EXPECT_EQ(confirm.Timer1->isActive(), c.counting);
        if (c.counting)
            EXPECT_EQ(confirm.Timer1->interval(), c.delay * 1000);
        // The delay box stays hidden until the picture is touched.
        EXPECT_FALSE(confirm.Edit1->isVisible());
        confirm.close();
    }
}

TEST_F(RecvConfirmTest, ClosesByItselfAfterTheDelay)
{
    IniFile ini = settingsWith(QStringLiteral("1"));
    TfmRecvConfirm confirm(ini);
    // closeDelayMs is the file's seconds times 1000: "1" gives 1000. setCloseDelayMs changes only
    // the timing.
    EXPECT_EQ(confirm.closeDelayMs(), 1000);
    confirm.setCloseDelayMs(shortDelayMs);
    confirm.lAmt->setText(QStringLiteral("25.000"));
    QSignalSpy closed(&confirm, &QDialog::finished);
    confirm.open();
    EXPECT_TRUE(confirm.isVisible());
    ASSERT_TRUE(closed.wait(5000));
    EXPECT_EQ(closed.first().first().toInt(), QDialog::Accepted);
    EXPECT_FALSE(confirm.isVisible());
    // The shortened delay is the test's: the settings file keeps its own.
    EXPECT_EQ(storedDelay(ini), QStringLiteral("1"));
}

// With no countdown, the shortened delay passes without closing. A stored 0 is written back as 0
// when the delay box was never shown.
TEST_F(RecvConfirmTest, ZeroDelayStaysUntilClosedAndIsKept)
{
    IniFile ini = settingsWith(QStringLiteral("0"));
    TfmRecvConfirm confirm(ini);
    confirm.setCloseDelayMs(shortDelayMs);
    confirm.open();
    runPastTheShortDelay();
    EXPECT_TRUE(confirm.isVisible());
    QTest::mouseClick(confirm.SpeedButton1, Qt::LeftButton);
    EXPECT_FALSE(confirm.isVisible());
    EXPECT_EQ(storedDelay(ini), QStringLiteral("0"));
}

// Closing writes the 5 in force over the unreadable "abc".
TEST_F(RecvConfirmTest, CloseWritesADelayThatIsNotANumberBackAsFive)
{
    IniFile ini = settingsWith(QStringLiteral("abc"));
    TfmRecvConfirm confirm(ini);
    confirm.open();
    QTest::mouseClick(confirm.SpeedButton1, Qt::LeftButton);
    EXPECT_EQ(storedDelay(ini), QStringLiteral("5"));
}

// After the picture is touched, the shortened delay passes without closing. The value picked in
// the box becomes the stored delay.
TEST_F(RecvConfirmTest, TouchingThePictureStopsTheCountdownAndTheNewDelayIsStored)
{
    IniFile ini = settingsWith(QStringLiteral("1"));
    TfmRecvConfirm confirm(ini);
    confirm.setCloseDelayMs(shortDelayMs);
    confirm.open();
    QTest::mouseClick(confirm.Image1, Qt::LeftButton);
    EXPECT_FALSE(confirm.Timer1->isActive());
    EXPECT_TRUE(confirm.Edit1->isVisible());
    EXPECT_EQ(confirm.Edit1->minimum(), 3);
    EXPECT_EQ(confirm.Edit1->maximum(), 30);

    runPastTheShortDelay();
    EXPECT_TRUE(confirm.isVisible());

    confirm.Edit1->setValue(12);
    QTest::mouseClick(confirm.SpeedButton1, Qt::LeftButton);
    EXPECT_FALSE(confirm.isVisible());
    EXPECT_EQ(storedDelay(ini), QStringLiteral("12"));
}

// The box clamps the delay in force to 3 to 30, so "0" shows 3 and "100" shows 30. Once shown,
// closing stores that value, and "0" becomes "3" in the file.
TEST_F(RecvConfirmTest, DelayBoxStartsAtTheDelayInForceWithinItsRange)
{
    const struct {
        const char *text;
        int shown;
    } cases[] = {{"10", 10}, {"5", 5}, {"abc", 5}, {"0", 3}, {"100", 30}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        IniFile ini = settingsWith(QString::fromLatin1(c.text));
        TfmRecvConfirm confirm(ini);
        confirm.open();
        QTest::mouseClick(confirm.Image1, Qt::LeftButton);
        EXPECT_EQ(confirm.Edit1->value(), c.shown);
        confirm.close();
        EXPECT_EQ(storedDelay(ini), QString::number(c.shown));
    }
}
