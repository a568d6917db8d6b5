/*
 * Tests the back-office management menu through its logic object and its screen. The tests cover
 * which numbered buttons each business-day state enables, how opening the day writes TIMEORIGIN
 * and the opening float, and how rights gate each button. They also cover how buttons assigned a
 * catalogue function code run a screen, open a page, start a program or print to the drawer.
 * Screens are registered in the fixture's action table as recorders that append their key to ran,
 * so a test learns which screen a click would open without showing one. WebRecordingSystem is
 * passed where the menu takes its system and keeps every page it is asked to open, beside the
 * programs kept in started.
 */
#include "BackOfficeFixture.h"

#include "backoffice/FunctionCatalogue.h"
#include "backoffice/LoginLogic.h"
#include "backoffice/ManagementMenu.h"
#include "backoffice/screens/ManagementActions.h"
#include "backoffice/screens/TfmManage.h"
#include "core/IniFile.h"
#include "core/PrintJobSink.h"
#include "core/Privileges.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include "../ui/ModalAnswer.h"

namespace {

using DayState = ManagementMenu::DayState;

// Records the web pages the till opens, besides the programs it starts.
class WebRecordingSystem : public FakeSystem
{
public:
    // Returns true, so the menu treats each page as opened. urls keeps the calls in order, so a
    // test can compare the whole list, including that nothing was opened.
    bool openUrl(const QString &url) override
    {
        urls << url;
        return true;
    }
    QStringList urls;
};

// Every screen the menu can open, registered as a recorder of its key.
const QStringList ScreenKeys = {
    QStringLiteral("TfrmSaleReady"), QStringLiteral("TfmCloseSale"), QStringLiteral("TfmProdLayer"),
    QStringLiteral("TfmrePrint"),    QStringLiteral("TfmInOut"),     QStringLiteral("Tfrexit"),
    QStringLiteral("TfmENV_SUB"),    QStringLiteral("TfmSaleDel"),   QStringLiteral("TfmUser"),
    QStringLiteral("TfrmBuy"),       QStringLiteral("TfmSaleCalendar"), QStringLiteral("CloseCancel"),
    QStringLiteral("TfmCashCheck"),  QStringLiteral("TfmSaleDel:cash"), QStringLiteral("TfmGiftCode"),
    QStringLiteral("func:45"),
};

class ManagementMenuTest : public BackOfficeTest
{
protected:
    void SetUp() override
    {
        BackOfficeTest::SetUp();
        ASSERT_TRUE(home.isValid());
        // PG_PATH points at the temporary folder, so the ini file a test writes and the programs
        // the assigned buttons start are both resolved under it. A new, empty folder also gives
        // the screen no pictures.
        terminal.settings.PG_PATH = home.path();
    }

    // Each key gets an action that only appends that key to ran; key is captured by value so every
    // entry records its own. Called with a subset, the other screens stay unregistered, and the
    // menu greys or disables what needs them.
    void registerScreens(const QStringList &keys = ScreenKeys)
    {
        for (const QString &key : keys)
            actions.set(key, [this, key] { ran << key; });
    }

    // Removes the code from the user's granted rights. A test that needs it back copies
    // grantedCodes first and restores the copy.
    void withoutRight(const QString &code) { terminal.user.grantedCodes.removeAll(code); }

    // "POSNO GMZ OPENDAY" of every TIMEORIGIN row.
    QStringList dayRows()
    {
        QStringList found;
        t.handle().transaction();
        QSqlQuery query(t.handle());
        query.exec(QStringLiteral("SELECT POSNO, GMZ, OPENDAY FROM TIMEORIGIN ORDER BY POSNO"));
        while (query.next())
            found << QStringLiteral("%1 %2 %3").arg(query.value(0).toString(), query.value(1).toString(),
                                                    query.value(2).toString());
        // The query is cleared before the commit, so no open result remains on the shared handle
        // when the transaction ends.
        query.clear();
        t.handle().commit();
        return found;
    }

    // Leaves the terminal in a closed day whose last close was 20260301: round-the-clock selling
    // off and OpenStatus "0", so a new menu starts in DayState::Closed.
    void closeDay()
    {
        terminal.settings.UseSale24 = false;
        terminal.day.OpenStatus = QStringLiteral("0");
        terminal.day.CloseDate = QStringLiteral("20260301");
    }

    QTemporaryDir home;
    WebRecordingSystem web;
    QStringList ran;
};

}

// ---- Business-day state ------------------------------------------------------------

TEST_F(ManagementMenuTest, DayStateDecidesButtonsAndStatusLine)
{
    registerScreens();
    struct Case
    {
        bool UseSale24;
        const char *OpenStatus;
        const char *CloseDate;
        DayState state;
        const char *label;
        bool openDay, floatCashClose, closeCancel;
    };
    // Each row gives the three settings, then the expected state, status line and enabled flags.
    // Button 19 follows CloseDate alone: it is enabled in every row where CloseDate is 20260301
    // and disabled where it is empty, whatever the state.
    const Case cases[] = {
        {true, "1", "20260301", DayState::Selling24, "kinh doanh ngày : 2026-03-02", false, true, true},
        // 24-hour selling wins over a closed day.
        {true, "0", "", DayState::Selling24, "kinh doanh ngày : 2026-03-02", false, true, false},
        {false, "0", "20260301", DayState::Closed, "Bán hàng Hạn chót : 2026-03-01", true, false, true},
        {false, "", "", DayState::Closed, "Bán hàng Hạn chót : ", true, false, false},
        {false, "1", "", DayState::Open, "kinh doanh ngày : 2026-03-02", false, true, false},
        {false, "1", "20260301", DayState::Open, "kinh doanh ngày : 2026-03-02", false, true, true},
    };
    for (const Case &c : cases) {
        terminal.settings.UseSale24 = c.UseSale24;
        terminal.day.OpenStatus = QString::fromLatin1(c.OpenStatus);
        terminal.day.CloseDate = QString::fromLatin1(c.CloseDate);
        // A fresh menu for each row, so no state from an earlier case carries over.
        const ManagementMenu menu(terminal, system);
        SCOPED_TRACE(c.label);
        EXPECT_EQ(menu.state(), c.state);
        EXPECT_EQ(menu.Label1(), QString::fromUtf8(c.label));
        EXPECT_EQ(menu.isEnabled(1), c.openDay);
        for (int button : {2, 3, 6})
            EXPECT_EQ(menu.isEnabled(button), c.floatCashClose) << button;
        EXPECT_EQ(menu.isEnabled(19), c.closeCancel);
        // The rest do not depend on the day.
        for (int button : {4, 5, 7, 8, 9, 10, 11, 12, 14, 15, 20})
            EXPECT_TRUE(menu.isEnabled(button)) << button;
    }
}

// ---- Open the business day -----------------------------------------------------------

TEST_F(ManagementMenuTest, OpeningTheDayStampsTimeOriginOfThisTerminalOrOfAll)
{
    // Both terminals start closed with the same dates. The terminal under test owns the POSNO 1
    // row.
    t.exec(QStringLiteral("INSERT INTO TIMEORIGIN (POSNO, GMZ, OPENDAY, CLOSEDAY) VALUES (1, '0', '20260228', '20260301')"));
    t.exec(QStringLiteral("INSERT INTO TIMEORIGIN (POSNO, GMZ, OPENDAY, CLOSEDAY) VALUES (2, '0', '20260228', '20260301')"));
    closeDay();
    // Before the start of the business day: opening takes the calendar date.
    terminal.settings.TimeOrigin = QStringLiteral("05:00");
    clock.set(QDateTime(QDate(2026, 3, 3), QTime(1, 30)));
    terminal.settings.optCloseSale = true;

    ManagementMenu menu(terminal, system);
    EXPECT_TRUE(menu.SpeedButton1Click());
    // With optCloseSale only this terminal's row gets GMZ '1' and the new OPENDAY; row 2 keeps its
    // closed values.
    EXPECT_EQ(dayRows(), (QStringList {QStringLiteral("1 1 20260303"), QStringLiteral("2 0 20260228")}));
    EXPECT_EQ(terminal.day.SaleOrigin, QStringLiteral("20260303"));
    EXPECT_EQ(terminal.day.oSaleOrigin, QStringLiteral("20260303"));
    EXPECT_EQ(terminal.day.OpenStatus, QStringLiteral("1"));
    EXPECT_EQ(prompter.texts, QStringList {QStringLiteral("2026-03-03Mở cửa đã được đăng ký..")});
    EXPECT_EQ(menu.state(), DayState::Open);

    // Without optCloseSale every terminal's row is opened.
    terminal.settings.optCloseSale = false;
    // Now 09:00 on 4 March with optCloseSale off. Both rows are stamped GMZ '1' and 20260304.
    clock.set(QDateTime(QDate(2026, 3, 4), QTime(9, 0)));
    EXPECT_TRUE(menu.SpeedButton1Click());
    EXPECT_EQ(dayRows(), (QStringList {QStringLiteral("1 1 20260304"), QStringLiteral("2 1 20260304")}));
}

TEST_F(ManagementMenuTest, OpeningTheDayOnANewTerminalMakesItsRow)
{
    // Only POSNO 2 exists. Terminal 3 has no row, so opening must insert one rather than update.
    t.exec(QStringLiteral("INSERT INTO TIMEORIGIN (POSNO, GMZ, OPENDAY) VALUES (2, '0', '20260228')"));
    terminal.settings.CurPosNo = QStringLiteral("3");
    terminal.settings.optCloseSale = true;
    closeDay();
    EXPECT_TRUE(ManagementMenu(terminal, system).SpeedButton1Click());
    // The new row is stamped open with 20260302, the date the status line shows for an open day in
    // the first test. Row 2 is left as it was.
    EXPECT_EQ(dayRows(), (QStringList {QStringLiteral("2 0 20260228"), QStringLiteral("3 1 20260302")}));
}

TEST_F(ManagementMenuTest, OpeningTheDayRecordsOrAsksForTheFloatAsSet)
{
    registerScreens();
    // Dots are thousands separators: "300.000" is stored as AMOUNT 300000, the value floats()
    // counts.
    terminal.settings.StaticReadyAmt = QStringLiteral("300.000");
    terminal.user.UserID = QStringLiteral("1000");
    const auto floats = [this] {
        return count(QStringLiteral("SELECT COUNT(*) FROM READYAMT WHERE SALEDT = '20260302' AND POSNO = 1"
                                    " AND USERID = '1000' AND AMOUNT = 300000"));
    };

    // Setting 3 records nothing and opens nothing. Setting 2 records nothing but opens
    // TfrmSaleReady, so the float can be entered by hand.
    for (int setting : {3, 2}) {
        closeDay();
        terminal.settings.InputReadyAmt = setting;
        ran.clear();
        EXPECT_TRUE(ManagementMenu(terminal, system).SpeedButton1Click());
        EXPECT_EQ(floats(), 0);
        EXPECT_EQ(ran, setting == 2 ? QStringList {QStringLiteral("TfrmSaleReady")} : QStringList {}) << setting;
    }

    // 1: the fixed float at once, and only once a day.
    terminal.settings.InputReadyAmt = 1;
    // Two openings on the same business day with setting 1 keep the count at one. The fixed float
    // is not written twice for the same date, terminal and user.
    for (int i = 0; i < 2; ++i) {
        closeDay();
        ran.clear();
        EXPECT_TRUE(ManagementMenu(terminal, system).SpeedButton1Click());
        EXPECT_EQ(floats(), 1);
        EXPECT_TRUE(ran.isEmpty());
    }
    // With the float recorded, 2 asks no more.
    terminal.settings.InputReadyAmt = 2;
    // Setting 2 looks for today's float first. With one recorded, no screen is opened.
    closeDay();
    EXPECT_TRUE(ManagementMenu(terminal, system).SpeedButton1Click());
    EXPECT_TRUE(ran.isEmpty());
}

TEST_F(ManagementMenuTest, DayThatCannotBeRecordedStaysClosed)
{
    closeDay();
    // Without the table, writing the opening fails.
    t.exec(QStringLiteral("DROP TABLE TIMEORIGIN"));
    ManagementMenu menu(terminal, system);
    // The click reports failure and leaves the in-memory day as it was: state Closed and
    // SaleOrigin still 20260302. The one prompt is an error, not the opened message.
    EXPECT_FALSE(menu.SpeedButton1Click());
    EXPECT_EQ(menu.state(), DayState::Closed);
    EXPECT_EQ(terminal.day.SaleOrigin, QStringLiteral("20260302"));
    ASSERT_EQ(prompter.texts.size(), 1);
    EXPECT_FALSE(prompter.texts[0].contains(ManagementMenu::OpenedText));
}

TEST_F(ManagementMenuTest, LoginKeepsAClosedDayClosedUnlessSellingRoundTheClock)
{
    // POSNO 1 is closed (GMZ '0'); POSNO 2 is open (GMZ '1').
    t.exec(QStringLiteral("INSERT INTO TIMEORIGIN (POSNO, GMZ, OPENDAY, CLOSEDAY) VALUES (1, '0', '20260228', '20260301')"));
    t.exec(QStringLiteral("INSERT INTO TIMEORIGIN (POSNO, GMZ, OPENDAY, CLOSEDAY) VALUES (2, '1', '20260302', '20260301')"));
    struct Case
    {
        bool UseSale24;
        const char *posNo;
        DayState state;
    };
    const Case cases[] = {
        {true, "1", DayState::Selling24},
        {false, "1", DayState::Closed},
        {false, "2", DayState::Open},
        {false, "3", DayState::Open}, // no row yet
    };
    for (const Case &c : cases) {
        terminal.settings.UseSale24 = c.UseSale24;
        terminal.settings.CurPosNo = QLatin1String(c.posNo);
        // The day is cleared before each login, so the result rests only on TIMEORIGIN and the
        // settings, not on what the previous case left behind.
        terminal.day = BusinessDay {};
        LoginLogic(terminal, system, 0).FormShow();
        const ManagementMenu menu(terminal, system);
        EXPECT_EQ(menu.state(), c.state) << c.posNo;
        if (c.state == DayState::Closed)
            EXPECT_EQ(menu.Label1(), QStringLiteral("Bán hàng Hạn chót : 2026-03-01"));
    }

    // Opened from the menu, the next login finds it open.
    terminal.settings.CurPosNo = QStringLiteral("1");
    // Terminal 1, closed at login, is opened from the menu. That writes GMZ '1' into its row,
    // which the next login reads as Open.
    terminal.settings.optCloseSale = true;
    LoginLogic(terminal, system, 0).FormShow();
    EXPECT_TRUE(ManagementMenu(terminal, system).SpeedButton1Click());
    LoginLogic(terminal, system, 0).FormShow();
    EXPECT_EQ(ManagementMenu(terminal, system).state(), DayState::Open);
}

// ---- Rights ------------------------------------------------------------------------------

TEST_F(ManagementMenuTest, ButtonsAskForTheirRights)
{
    registerScreens();
    closeDay();
    // Without the day-open right, button 1 writes no row and keeps the day closed. The no-right
    // text is the only prompt.
    withoutRight(Right::DayOpen);
    ManagementMenu menu(terminal, system);
    menu.click(1);
    EXPECT_EQ(menu.state(), DayState::Closed);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM TIMEORIGIN")), 0);
    EXPECT_EQ(prompter.texts, QStringList {noRightText()});

    // Each screen button with its right: refused without, opened with.
    terminal.day.OpenStatus = QStringLiteral("1");
    const QList<QPair<int, QString>> rights = {
        {2, QStringLiteral("40045")}, {3, QStringLiteral("40009")},  {4, QStringLiteral("40042")},
        {5, QStringLiteral("40041")}, {6, QStringLiteral("40046")},  {9, QStringLiteral("40025")},
        {10, QStringLiteral("40024")}, {12, QStringLiteral("40027")},
    };
    // For each button, the click is refused while the code is missing. After the saved rights are
    // restored, the same click runs exactly the action actionKey names for that button.
    for (const auto &[button, code] : rights) {
        const QStringList granted = terminal.user.grantedCodes;
        withoutRight(code);
        ran.clear();
        prompter.texts.clear();
        menu.click(button);
        EXPECT_TRUE(ran.isEmpty()) << button;
        EXPECT_EQ(prompter.texts, QStringList {noRightText()}) << button;
        terminal.user.grantedCodes = granted;
        menu.click(button);
        EXPECT_EQ(ran, QStringList {ManagementMenu::actionKey(button)}) << button;
    }
    // SpeedButton11 is the right check alone.
    prompter.texts.clear();
    // Button 11 is checked only for its prompt: with its right removed, the no-right text is all
    // it shows.
    withoutRight(QStringLiteral("40026"));
    menu.click(11);
    EXPECT_EQ(prompter.texts, QStringList {noRightText()});
}

TEST_F(ManagementMenuTest, MenuIsRefusedWithoutTheManagementRight)
{
    // Registers the real management actions, so running "TfmManage" goes through its own right
    // check.
    registerManagementActions(terminal, system, nullptr, nullptr, {});
    withoutRight(Right::Management);
    // A menu that opened anyway would be closed here, and the test fail.
    bool opened = false;
    // The callback closes any modal that appears within 300 ms, so a menu opened by mistake cannot
    // block the test. qWait(400) gives that timer time to fire before opened is read.
    whenModal([&opened](QWidget *modal) { opened = true; modal->close(); }, 300);
    // run still returns true; the refusal shows only as the prompt.
    EXPECT_TRUE(actions.run(QStringLiteral("TfmManage")));
    EXPECT_EQ(prompter.texts, QStringList {noRightText()});
    QTest::qWait(400);
    EXPECT_FALSE(opened);
}

// ---- Function catalogue and assigned buttons ---------------------------------------------------

TEST_F(ManagementMenuTest, UserFormOpensTheScreenOfAFunctionCode)
{
    // Codes with no screen of their own, here 1, 14 and 99, map to an empty key.
    const QList<QPair<int, const char *>> forms = {
        {3, "TfmOpenDangaCode"}, {5, "TfmGiftCode"},   {11, "TfmSimpleRec"}, {13, "TfmUpgrade"},
        {22, "TfmDualENV"},      {31, "TfmrePrint"},   {32, "TfmSaleDel"},   {33, "TfmCashCheck"},
        {34, "TfmProdLayer"},    {39, "TfmCloseSale"}, {65, "TfmSaleDel:cash"}, {1, ""}, {14, ""}, {99, ""},
    };
    for (const auto &[code, key] : forms)
        EXPECT_EQ(ManagementMenu::userFormKey(code), QLatin1String(key)) << code;
    EXPECT_EQ(FunctionCatalogue::ProgramNM(43), QStringLiteral("금전통"));
    EXPECT_EQ(FunctionCatalogue::ProgramVil(43), QStringLiteral("40010"));
    EXPECT_EQ(FunctionCatalogue::ProgramNM(65), QStringLiteral("현금영수증(E)"));
    // Codes 14 and 66 both give an empty name.
    EXPECT_TRUE(FunctionCatalogue::ProgramNM(14).isEmpty());
    EXPECT_TRUE(FunctionCatalogue::ProgramNM(66).isEmpty());
    // Every catalogue right is one a privilege level can grant.
    for (int code = 1; code <= FunctionCatalogue::Count; ++code) {
        const QString right = FunctionCatalogue::ProgramVil(code);
        if (!right.isEmpty())
            EXPECT_FALSE(functionRightName(right).isEmpty()) << code;
    }
}

TEST_F(ManagementMenuTest, AssignedButtonsRunTheirFunction)
{
    registerScreens();
    RecordingPrintSink drawer;
    // The ini file lives in PG_PATH. Of its two base addresses, one ends in a slash and one does
    // not; the pages below still get exactly one slash before their path.
    IniFile ini(home.path() + QStringLiteral("/ORBANA.ini"));
    ini.writeString(QStringLiteral("ORBANA"), QStringLiteral("WebPosAddr"), QStringLiteral("https://web.pos.vn/"));
    ini.writeString(QStringLiteral("ORBANA"), QStringLiteral("CrmWebAddr"), QStringLiteral("https://crm.vn"));
    // The store code contains '&'. It reaches each page address percent-encoded as %26, so it
    // stays a single query value.
    terminal.settings.GMZ = QStringLiteral("A&1");

    struct Case
    {
        int code;
        const char *ranKey;     // action run, "" for none
        const char *url;        // page opened, "" for none
        const char *program;    // program started, "" for none
        int drawerJobs;
    };
    const QString pg = home.path();
    // Each row puts a function code on button 17 and names its one expected effect: an action key,
    // a page, a program path under PG_PATH, or a number of drawer print jobs. Every other effect
    // must stay empty.
    const Case cases[] = {
        {32, "TfmSaleDel", "", "", 0},
        {65, "TfmSaleDel:cash", "", "", 0},
        {5, "TfmGiftCode", "", "", 0},
        {48, "func:45", "", "", 0},
        {43, "", "", "", 1},
        {16, "", "https://web.pos.vn/login.asp?gmzno=A%261", "", 0},
        {60, "", "https://web.pos.vn/asp/main.asp?gmzno=A%261&URLGB=3", "", 0},
        {41, "", "https://crm.vn/crm/login.jsp", "", 0},
        {17, "", "", "/VOZovar.exe", 0},
        {44, "", "", "/Quillord.exe", 0},
        {51, "", "", "/zudAvuzu.exe", 0},
    };
    for (const Case &c : cases) {
        // LetsGoID3 is the setting behind button 17, and the expected caption is the catalogue's
        // caption for the same code.
        terminal.settings.LetsGoID3 = c.code;
        ManagementMenu menu(terminal, web);
        // Without a drawer printer, code 43 would leave the button disabled, as the next test
        // shows.
        menu.setDrawerPrinter(&drawer);
        ran.clear();
        web.urls.clear();
        web.started.clear();
        drawer.jobs.clear();
        ASSERT_TRUE(menu.isEnabled(17)) << c.code;
        EXPECT_EQ(menu.caption(17), FunctionCatalogue::caption(c.code));
        menu.click(17);
        EXPECT_EQ(ran, *c.ranKey ? QStringList {QLatin1String(c.ranKey)} : QStringList {}) << c.code;
        EXPECT_EQ(web.urls, *c.url ? QStringList {QLatin1String(c.url)} : QStringList {}) << c.code;
        EXPECT_EQ(web.started, *c.program ? QStringList {pg + QLatin1String(c.program)} : QStringList {})
            << c.code;
        EXPECT_EQ(drawer.jobs.size(), c.drawerJobs) << c.code;
    }
    // No case may prompt: every function ran without an error message or a refusal.
    EXPECT_TRUE(prompter.texts.isEmpty()) << prompter.texts.join(QLatin1Char('|')).toStdString();
}

TEST_F(ManagementMenuTest, AssignedButtonsThatCannotRunAreDisabledOrTold)
{
    // Only TfmSaleDel is registered, so functions whose screen is missing cannot run.
    registerScreens({QStringLiteral("TfmSaleDel")});
    struct Case
    {
        int code;
        bool enabled;
    };
    // Without a store code, a drawer printer, the sales sending or the
    // screen of the function, the button cannot be used.
    const Case cases[] = {{0, false}, {-1, false}, {16, false}, {64, false}, {55, false}, {43, false},
                          {48, false}, {3, false},  {14, false}, {32, true},  {41, true},  {44, true}};
    for (const Case &c : cases) {
        terminal.settings.LetsGoID2 = c.code;
        const ManagementMenu menu(terminal, web);
        EXPECT_EQ(menu.isEnabled(16), c.enabled) << c.code;
        EXPECT_FALSE(menu.caption(16).isEmpty()) << c.code;
    }

    // Enabled, but the page has no address, or the program needs the store code.
    ManagementMenu menu(terminal, web);
    // Code 41 needs a page address that this test never writes, giving EnterInfoText. Code 44
    // needs the store code, giving the WebPos text. Neither opens a page nor starts a program.
    terminal.settings.LetsGoID2 = 41;
    menu.click(16);
    terminal.settings.LetsGoID2 = 44;
    menu.click(16);
    EXPECT_EQ(prompter.texts, (QStringList {ManagementMenu::EnterInfoText, ManagementMenu::NoWebPosText()}));
    EXPECT_TRUE(web.urls.isEmpty());
    EXPECT_TRUE(web.started.isEmpty());

    // The function's own right is asked for.
    prompter.texts.clear();
    terminal.settings.LetsGoID2 = 32;
    // With code 40024 removed, function 32 is refused on the click: the no-right prompt appears
    // and no screen runs.
    withoutRight(QStringLiteral("40024"));
    menu.click(16);
    EXPECT_EQ(prompter.texts, QStringList {noRightText()});
    EXPECT_TRUE(ran.isEmpty());

    // SpeedButton15 keeps the sales calendar, under LetsGoID1's caption.
    registerScreens({QStringLiteral("TfmSaleCalendar")});
    EXPECT_EQ(menu.caption(15), QStringLiteral("Lịch bán hàng"));
    // Only the caption follows LetsGoID1; the click still opens the sales calendar.
    terminal.settings.LetsGoID1 = 33;
    EXPECT_EQ(menu.caption(15), FunctionCatalogue::caption(33));
    menu.click(15);
    EXPECT_EQ(ran, QStringList {QStringLiteral("TfmSaleCalendar")});
}

// ---- The screen --------------------------------------------------------------------------------

TEST_F(ManagementMenuTest, ScreenGreysWhatCannotBeUsedAndFollowsTheDay)
{
    // An empty program folder: no pictures at all.
    registerScreens({QStringLiteral("TfrmSaleReady"), QStringLiteral("TfmCashCheck")});
    closeDay();
    // Built on a closed day, so the buttons show the closed-day state.
    TfmManage screen(terminal, system);
    screen.show();
    // The screen has a fixed 1024x768 size, and Label1 keeps its object name so it can be found by
    // name.
    EXPECT_EQ(screen.size(), QSize(1024, 768));
    EXPECT_EQ(screen.Label1->objectName(), QStringLiteral("Label1"));
    EXPECT_EQ(screen.Label1->text(), QStringLiteral("Bán hàng Hạn chót : 2026-03-01"));
    // Buttons are found by object name SpeedButton1 to SpeedButton20. Number 13 does not exist,
    // and every other button has text and is at least 64 pixels high.
    for (int number = 1; number <= 20; ++number) {
        auto *b = screen.findChild<QPushButton *>(QStringLiteral("SpeedButton%1").arg(number));
        if (number == 13) {
            EXPECT_FALSE(b);
            continue;
        }
        ASSERT_TRUE(b) << number;
        EXPECT_FALSE(b->text().trimmed().isEmpty()) << number;
        EXPECT_GE(b->height(), 64) << number;
        // Day closed: open day and the registered cash check and exit; the
        // float waits for the day; unregistered screens are greyed.
        const bool expected = number == 1 || number == 8 || number == 11 || number == 20;
        EXPECT_EQ(b->isEnabled(), expected) << number;
    }

    // Opening the day greys the open-day button and frees the float.
    terminal.settings.InputReadyAmt = 3;
    screen.button(1)->click();
    EXPECT_FALSE(screen.button(1)->isEnabled());
    EXPECT_TRUE(screen.button(2)->isEnabled());
    EXPECT_EQ(screen.Label1->text(), QStringLiteral("kinh doanh ngày : 2026-03-02"));
    screen.button(2)->click();
    EXPECT_EQ(ran, QStringList {QStringLiteral("TfrmSaleReady")});

    // A screen registered later is usable when the menu is shown again.
    registerScreens({QStringLiteral("TfmUser")});
    // Hiding and showing again refreshes the enabled flags, so TfmUser, registered after the first
    // show, now enables button 12.
    screen.hide();
    screen.show();
    EXPECT_TRUE(screen.button(12)->isEnabled());

    // SpeedButton8 closes the menu.
    screen.button(8)->click();
    EXPECT_FALSE(screen.isVisible());
}
