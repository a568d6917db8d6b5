/*
 * Tests text helpers used for receipts and screens. They cover amounts with '.' as the thousands
 * separator, '@' masks, comma-terminated item lists, centred titles, menu captions split by '\r',
 * fixed Vietnamese words, code-page conversion and the master password code.
 */
#include "core/CodePage.h"
#include "core/PasswordCode.h"
#include "core/TextFormat.h"
#include "core/VietnameseWords.h"

#include <QList>

#include <gtest/gtest.h>

TEST(TextFormatTest, NoCommaReadsAmountsAndGivesZeroForTheRest)
{
    // Text that is not a number gives 0 instead of failing, surrounding spaces are ignored, and a
    // leading minus is kept.
    const struct { const char *text; double value; } cases[] = {
        {"1.250.000", 1250000}, {"", 0}, {"  ", 0}, {"abc", 0}, {" 45.000 ", 45000}, {"-3.000", -3000},
    };
    for (const auto &c : cases)
        EXPECT_EQ(NoComma(QString::fromUtf8(c.text)), c.value) << c.text;
    EXPECT_EQ(UnComma(QStringLiteral("1.250.000")), QStringLiteral("1250000"));
    EXPECT_EQ(FormatAmount(1250000), QStringLiteral("1.250.000"));
    EXPECT_EQ(FormatAmount(-45000), QStringLiteral("-45.000"));
    EXPECT_EQ(FormatAmount(0), QStringLiteral("0"));
}

TEST(TextFormatTest, MasksFillAndStrip)
{
    const QString date = QStringLiteral("@@@@-@@-@@");
    EXPECT_EQ(InMask(QStringLiteral("20260302"), date), QStringLiteral("2026-03-02"));
    // Input shorter than the mask fills the four '@' slots, copies the following "-" and then
    // stops.
    EXPECT_EQ(InMask(QStringLiteral("2026"), date), QStringLiteral("2026-"));
    EXPECT_EQ(InMask(QString(), date), QString());
    EXPECT_EQ(InMask(QStringLiteral("0930"), QStringLiteral("@@:@@")), QStringLiteral("09:30"));
    EXPECT_EQ(UnMask(QStringLiteral("2026-03-02"), date), QStringLiteral("20260302"));
}

TEST(TextFormatTest, CutStringTakesCommaTerminatedItems)
{
    // Items count from 1, and each must end with a comma. In "40007,40001" item 1 is found, but
    // item 2 has no closing comma and comes back empty.
    EXPECT_EQ(CutString_st(QStringLiteral("40007,40001,"), 2), QStringLiteral("40001"));
    EXPECT_EQ(CutString_st(QStringLiteral("40007,40001,"), 3), QString());
    EXPECT_EQ(CutString_st(QStringLiteral("40007,40001"), 2), QString());
    EXPECT_EQ(CutString_st(QStringLiteral("40007,40001"), 1), QStringLiteral("40007"));
}

TEST(TextFormatTest, CenterTitleCountsBoldDoubleWide)
{
    // At width 42, the expected padding matches halving the width for bold text: (42/2 − 4)/2
    // rounds down to 8. Normal text gives (42 − 4)/2 = 19. Text wider than the line comes back
    // without padding.
    EXPECT_EQ(GetCenterTitle(QStringLiteral("ABCD"), QStringLiteral("ftBold"), 42),
              QString(8, QLatin1Char(' ')) + QStringLiteral("ABCD"));
    EXPECT_EQ(GetCenterTitle(QStringLiteral("ABCD"), QStringLiteral("ftNormal"), 42),
              QString(19, QLatin1Char(' ')) + QStringLiteral("ABCD"));
    const QString wide(50, QLatin1Char('x'));
    EXPECT_EQ(GetCenterTitle(wide, QStringLiteral("ftNormal"), 42), wide);
}

TEST(TextFormatTest, MenuCaptionsPackWordsIntoFourLines)
{
    // The result is always four lines joined by three '\r'. "Ca phe sua da" fills the first line,
    // and "nong" moves to the second.
    EXPECT_EQ(GetMeneName(QStringLiteral("Ca phe sua")), QStringLiteral("Ca phe sua\r\r\r"));
    EXPECT_EQ(GetMeneName(QStringLiteral("Ca phe sua da nong")), QStringLiteral("Ca phe sua da\rnong\r\r"));
    // A word of 13 or more characters takes a line of its own.
    EXPECT_EQ(GetMeneName(QStringLiteral("Tra Strawberrytea lon")),
              QStringLiteral("Tra\rStrawberrytea\rlon\r"));
    // A two-word group name stays on one line, while four words are put one per line.
    EXPECT_EQ(GetMenuGubun(QStringLiteral("Cà phê")), QStringLiteral("Cà phê"));
    EXPECT_EQ(GetMenuGubun(QStringLiteral("Nước ép trái cây")), QStringLiteral("Nước\rép\rtrái\rcây"));
}

TEST(TextFormatTest, FixedWordsAreExactCodePoints)
{
    const VietnameseWords &w = GetVietnam();
    auto codePoints = [](const QString &s) { return s.toUcs4(); };
    // Some words are a base letter plus a combining mark (0x309, 0x323) rather than a precomposed
    // letter, and the test pins those exact code points. Each word fits in 9 UTF-8 bytes.
    EXPECT_EQ(codePoints(w.V_CANCEL), (QList<uint> {0x68, 0x75, 0x309, 0x79}));
    EXPECT_EQ(codePoints(w.V_CREDIT), (QList<uint> {0x74, 0x68, 0x65, 0x309}));
    EXPECT_EQ(codePoints(w.V_SVC), (QList<uint> {0x76, 0x75, 0x323}));
    EXPECT_EQ(w.V_CLOSE, QStringLiteral("ngưng"));
    EXPECT_EQ(w.V_VAT, QStringLiteral("thuế"));
    for (const QString &word : {w.V_PANME, w.V_CANCEL, w.V_CASH, w.V_CREDIT, w.V_OUT_AMT, w.V_IN_AMT,
                                w.V_SVC, w.V_LOSS, w.V_VAT, w.V_NOVAT, w.V_CLOSE})
        EXPECT_LE(word.toUtf8().size(), 9);
}

TEST(TextFormatTest, PrintableNameFallsBackToTheBareLetter)
{
    // Code page 1252 keeps the accented letters it has. Others lose their mark, so "ữ" gives "u"
    // and "đ" gives "d". A character with no Latin letter becomes "?".
    EXPECT_EQ(UnicodeToAnsi(QStringLiteral("Cà phê sữa đá"), 1252), QByteArray("C\xe0 ph\xea sua d\xe1"));
    EXPECT_EQ(UnicodeToAnsi(QStringLiteral("Đặc biệt"), 1252), QByteArray("\xd0" "ac bi\xea" "t"));
    EXPECT_EQ(UnicodeToAnsi(QStringLiteral("漢"), 1252), QByteArray("?"));
}

TEST(TextFormatTest, MasterPasswordCode)
{
    // "1234" pads to "1234AAAA": digits 21 22 23 24 10 10 10 10, then reordered.
    const auto code = GetPW(QStringLiteral("1234"));
    ASSERT_TRUE(code.has_value());
    EXPECT_EQ(*code, QStringLiteral("0121420211301220"));
    // Input longer than eight characters still yields a 16-character code, but a non-digit among
    // the first characters gives no value.
    EXPECT_EQ(GetPW(QStringLiteral("12345678x")).value().size(), 16);
    EXPECT_FALSE(GetPW(QStringLiteral("12zz")).has_value());
}
