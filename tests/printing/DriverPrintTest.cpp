/*
 * Checks DriverPrint, which draws a PrintJob onto a RecordingSurface. Each recorded Text holds the
 * font, x, y and string drawn, so the tests assert exact positions, font changes and device
 * functions. In the normal font, rows are 32 units apart starting at y 1, and a character is 10
 * units wide starting at x 1, so 42 characters end at 421. The tests also cover a failed begin,
 * the conversion of stream text into job lines, and the Settings-based helpers that build drawer,
 * feed, cut and logo lines.
 */
#include "QtPrinters.h"
#include "core/Settings.h"
#include "printing/DriverPrint.h"
#include "printing/PrintJob.h"
#include "printing/RecordingSurface.h"

#include <gtest/gtest.h>

namespace {

using Text = RecordingSurface::Text;

// A short name so the expected Text values in the tables below stay readable.
const QString Normal = PrinterFont::Normal;

// Prints the job with the given options and puts any error text into the failure message. It
// checks that exactly one document was begun and ended, then returns the surface so callers can
// inspect texts, fonts or device functions.
RecordingSurface render(const PrintJob &job, DriverPrintOptions options = {})
{
    RecordingSurface surface;
    QString error;
    EXPECT_TRUE(DriverPrint(job, surface, options, &error)) << error.toStdString();
    EXPECT_EQ(surface.documentsBegun, 1);
    EXPECT_EQ(surface.documentsEnded, 1);
    return surface;
}

QString repeat(char c, int n)
{
    return QString(n, QLatin1Char(c));
}

} // namespace

TEST(DriverPrintTest, DrawerOnlyJobDrawsOneControlCharacter)
{
    // Both kick commands draw one control-font string at x 1, y 0 rather than a text row.
    for (const QString &kick : {PrinterCommand::DrawerKick, PrinterCommand::DrawerKickShort}) {
        const RecordingSurface s = render({kick});
        ASSERT_EQ(s.texts.size(), 1);
        EXPECT_EQ(s.texts.first(), (Text {PrinterFont::Control, 1, 0, QStringLiteral("A")}));
        // The renderer goes back to the normal font after the control font.
        EXPECT_EQ(s.fonts, (QStringList {Normal, PrinterFont::Control, Normal}));
    }
}

TEST(DriverPrintTest, RowsAndSplitsFollowTheLayoutRules)
{
    // 42 a's followed by 8 b's, so the split point after character 42 shows as the boundary
    // between the letters.
    const QString fifty = repeat('a', 42) + repeat('b', 8);
    // Each case pairs a job with every Text the surface should record, in drawing order.
    const struct {
        const char *what;
        PrintJob job;
        QList<Text> drawn;
    } cases[] = {
        {"41 characters end their row",
         {repeat('x', 41), QStringLiteral("next")},
         {{Normal, 1, 1, repeat('x', 41)}, {Normal, 1, 33, QStringLiteral("next")}}},
        {"42 characters leave x at 421, so the next line is split at once and leaves a blank row",
         {repeat('x', 42), QStringLiteral("next"), QStringLiteral("end")},
         {{Normal, 1, 1, repeat('x', 42)}, {Normal, 1, 33, QStringLiteral("next")}, {Normal, 1, 97, QStringLiteral("end")}}},
        {"50 characters split after character 42; the following line starts one row further down",
         {fifty, QStringLiteral("next")},
         {{Normal, 1, 1, repeat('a', 42)}, {Normal, 1, 33, repeat('b', 8)}, {Normal, 1, 97, QStringLiteral("next")}}},
        {"an empty entry and an entry LF each feed two rows",
         {QStringLiteral("top"), QString(), QStringLiteral("\n"), QStringLiteral("end")},
         {{Normal, 1, 1, QStringLiteral("top")}, {Normal, 1, 65, QStringLiteral(" ")}, {Normal, 1, 129, QStringLiteral(" ")},
          {Normal, 1, 161, QStringLiteral("end")}}},
        {"a line of two characters does not end its row",
         {QStringLiteral("ab"), QStringLiteral("cd")},
         {{Normal, 1, 1, QStringLiteral("ab")}, {Normal, 31, 1, QStringLiteral("cd")}}},
        {"a mode line with text selects the font and prints nothing",
         {PrinterCommand::ModeDoubleSize + QStringLiteral("TITLE"), QStringLiteral("after"), PrinterCommand::ModeNormal,
          QStringLiteral("body")},
         {{PrinterFont::DoubleSize, 1, 1, QStringLiteral("after")}, {Normal, 1, 33, QStringLiteral("body")}}},
        {"double-size characters are 20 wide, so 25 of them split after 21",
         {PrinterCommand::ModeDoubleSize, repeat('w', 25)},
         {{PrinterFont::DoubleSize, 1, 1, repeat('w', 21)}, {PrinterFont::DoubleSize, 1, 33, repeat('w', 4)}}},
        {"21 double-size characters fill the row; their line feed ends it without a blank row",
         {PrinterCommand::ModeDoubleWidth, repeat('-', 21), QStringLiteral("next")},
         {{PrinterFont::DoubleSize, 1, 1, repeat('-', 21)}, {PrinterFont::DoubleSize, 1, 33, QStringLiteral("next")}}},
        {"double height keeps the 10-unit width",
         {PrinterCommand::ModeDoubleHeight, repeat('h', 41)},
         {{PrinterFont::DoubleHeight, 1, 1, repeat('h', 41)}}},
        {"a split never cuts a surrogate pair",
         {repeat('a', 41) + QString::fromUtf8("\xF0\x9F\x98\x80") + repeat('b', 7)},
         {{Normal, 1, 1, repeat('a', 41)}, {Normal, 1, 33, QString::fromUtf8("\xF0\x9F\x98\x80") + repeat('b', 7)}}},
        {"a tail longer than a row goes on over further rows",
         {repeat('a', 42) + repeat('b', 42) + repeat('c', 5)},
         {{Normal, 1, 1, repeat('a', 42)}, {Normal, 1, 33, repeat('b', 42)}, {Normal, 1, 65, repeat('c', 5)}}},
    };
    // EXPECT rather than ASSERT, with the case text as the label, so one broken rule does not hide
    // the others.
    for (const auto &c : cases) {
        const RecordingSurface s = render(c.job);
        EXPECT_EQ(s.texts, c.drawn) << c.what;
    }
}

TEST(DriverPrintTest, LogoAndCutUseTheControlFont)
{
    const PrintJob job {PrinterCommand::LogoNormal, QStringLiteral("Cà phê sữa"), QStringLiteral("\n"),
                        PrinterCommand::Cut};
    DriverPrintOptions options;

    // Without NoCut the cut line is no cut at all.
    EXPECT_EQ(render(job, options).deviceFunctions(), QStringLiteral("G"));

    // With NoCut the Cut line becomes device function P. The logo is drawn in the control font at
    // x 100, y 0, and the text row moves down to y 33.
    options.NoCut = true;
    RecordingSurface s = render(job, options);
    EXPECT_EQ(s.deviceFunctions(), QStringLiteral("GP"));
    EXPECT_EQ(s.texts.at(0), (Text {PrinterFont::Control, 100, 0, QStringLiteral("G")}));
    EXPECT_EQ(s.texts.at(1), (Text {Normal, 1, 33, QStringLiteral("Cà phê sữa")}));
    // After the text (row 2) the feed takes rows 3 and 4; the cut is at row 4.
    EXPECT_EQ(s.texts.last(), (Text {PrinterFont::Control, 1, 4 * 32, QStringLiteral("P")}));

    // FeedCut turns the cut into function g instead of P.
    options.FeedCut = true;
    EXPECT_EQ(render(job, options).deviceFunctions(), QStringLiteral("Gg"));
    // The cut of printer type 7 and the logo of printer type 5 are device functions too.
    EXPECT_EQ(render({PrinterCommand::LogoType5, PrinterCommand::CutAP}, options).deviceFunctions(), QStringLiteral("Gg"));
}

TEST(DriverPrintTest, ControlCharactersAreNotDrawn)
{
    // A print mode unknown to the vocabulary (the kitchen's ESC ! NUL) selects
    // the normal font; stray control characters never reach the paper.
    const RecordingSurface s = render({QString::fromLatin1("\x1b!\x00", 3), QStringLiteral("tab\there\r")});
    // The tab and the carriage return are dropped, so the two words are joined in the printed
    // text.
    EXPECT_EQ(s.printedTexts(), QStringList {QStringLiteral("tabhere")});
    EXPECT_EQ(s.texts.first().font, Normal);
}

// When the surface cannot begin a document, DriverPrint returns false, copies the surface's
// failure text into error and records no Text.
TEST(DriverPrintTest, AFailedBeginReportsTheErrorAndDrawsNothing)
{
    RecordingSurface surface;
    surface.failBeginWith = QStringLiteral("no printer");
    QString error;
    EXPECT_FALSE(DriverPrint({QStringLiteral("text")}, surface, {}, &error));
    EXPECT_EQ(error, QStringLiteral("no printer"));
    EXPECT_TRUE(surface.texts.isEmpty());
}

// jobFromStream keeps each printer command as a line of its own, apart from the text after it, and
// ends each text line after its newline, keeping the newline on that line.
TEST(DriverPrintTest, StreamTextBecomesJobLines)
{
    const QString stream = PrinterCommand::ModeDoubleSize + QStringLiteral("TITLE\n") + QStringLiteral("\n")
                           + PrinterCommand::ModeNormal + QStringLiteral("line\n") + PrinterCommand::Cut;
    EXPECT_EQ(jobFromStream(stream),
              (PrintJob {PrinterCommand::ModeDoubleSize, QStringLiteral("TITLE\n"), QStringLiteral("\n"),
                         PrinterCommand::ModeNormal, QStringLiteral("line\n"), PrinterCommand::Cut}));
}

// These helpers read only Settings. RecLPT selects the short kick, and bottomFeedAndCut is empty
// until NoCut is set, then gives n feeds and a Cut. For the logo, UseLogoPrn1 takes precedence
// over UseLogoPrn, and RecPrnType 5 takes precedence over both.
TEST(DriverPrintTest, JobHelpersFollowTheSettings)
{
    Settings s;
    EXPECT_EQ(drawerKickLine(s), PrinterCommand::DrawerKick);
    s.RecLPT = true;
    EXPECT_EQ(drawerKickLine(s), PrinterCommand::DrawerKickShort);

    EXPECT_TRUE(bottomFeedAndCut(s, 2).isEmpty());
    s.NoCut = true;
    EXPECT_EQ(bottomFeedAndCut(s, 2), (QStringList {QStringLiteral("\n"), QStringLiteral("\n"), PrinterCommand::Cut}));

    EXPECT_TRUE(logoLine(s).isEmpty());
    s.UseLogoPrn = true;
    EXPECT_EQ(logoLine(s), PrinterCommand::LogoNormal);
    s.UseLogoPrn1 = true;
    EXPECT_EQ(logoLine(s), PrinterCommand::LogoQuadruple);
    s.RecPrnType = 5;
    EXPECT_EQ(logoLine(s), PrinterCommand::LogoType5);
}
