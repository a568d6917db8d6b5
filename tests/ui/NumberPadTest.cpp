/*
 * Tests TfmNumbering, a number pad dialog. Its digit buttons and BACK edit Edit1, its ENTER
 * accepts, and the typed count is left in sNumber; Escape rejects with sNumber empty. touch turns
 * a key string into button clicks.
 */
#include "ui/TfmNumbering.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Touches the pad's keys named in `keys`: digits, 'B' for BACK, 'E' for ENTER.
void touch(TfmNumbering &pad, const QString &keys)
{
    for (QChar key : keys) {
        // 'B' and 'E' name btnBack and btnEnter; any other character becomes "btn" plus itself, so
        // '7' clicks btn7.
        const QString name = key == QLatin1Char('B')   ? QStringLiteral("btnBack")
                             : key == QLatin1Char('E') ? QStringLiteral("btnEnter")
                                                       : QStringLiteral("btn") + key;
        auto *button = pad.findChild<QPushButton *>(name);
        ASSERT_NE(button, nullptr) << name.toStdString();
        QTest::mouseClick(button, Qt::LeftButton);
    }
}

} // namespace

// "12B0E" gives 1, 2, then BACK removes the 2, and 0 follows, so "10". In "7BBE" the second BACK
// hits an empty box.
TEST(TfmNumbering, KeysTypeTheCountAndEnterReturnsIt)
{
    const struct {
        const char *keys;
        const char *number;
    } cases[] = {
        {"1234567890E", "1234567890"},
        {"12B0E", "10"},
        {"B5E", "5"},  // BACK on an empty box does nothing
        {"7BBE", ""},
        {"E", ""},     // ENTER on an empty box gives an empty count
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.keys);
        TfmNumbering pad;
        pad.open();
        touch(pad, QString::fromLatin1(c.keys));
        EXPECT_FALSE(pad.isVisible());
        EXPECT_EQ(pad.result(), QDialog::Accepted);
        EXPECT_EQ(pad.sNumber, QString::fromLatin1(c.number));
    }
}

// Typed keys and touched buttons feed the same box: "42" then button 3 gives "423".
TEST(TfmNumbering, EnterKeyInTheBoxActsAsEnter)
{
    TfmNumbering pad;
    pad.open();
    EXPECT_EQ(pad.focusWidget(), pad.Edit1);
    QTest::keyClicks(pad.Edit1, QStringLiteral("42"));
    touch(pad, QStringLiteral("3"));
    QTest::keyClick(pad.Edit1, Qt::Key_Return);
    EXPECT_FALSE(pad.isVisible());
    EXPECT_EQ(pad.result(), QDialog::Accepted);
    EXPECT_EQ(pad.sNumber, QStringLiteral("423"));
}

// Rejected, and sNumber stays empty though 9 was touched.
TEST(TfmNumbering, EscapeLeavesWithoutACount)
{
    TfmNumbering pad;
    pad.open();
    touch(pad, QStringLiteral("9"));
    QTest::keyClick(pad.Edit1, Qt::Key_Escape);
    EXPECT_FALSE(pad.isVisible());
    EXPECT_EQ(pad.result(), QDialog::Rejected);
    EXPECT_TRUE(pad.sNumber.isEmpty());
}
