/*
 * Runs the order-screen functions by number against a cafe order that starts with one selected
 * coffee line, and checks what each one changes. FunctionRunnerTest builds an OrderFunctions over
 * the fixture's order and Discounts, with RecordingSystem catching programs and web pages and two
 * counters catching the panel-close and minimise callbacks. The Dispatch cases type digits on the
 * pad, run one id and then check the line, the catalog, the prompter or the recorder.
 * DiscountScreenTest drives the same operations through the buttons of a TfmMain built over an
 * OrderSession, after seeding coupons and a menu group in the catalog.
 */
#include "core/ActionTable.h"
#include "core/IniFile.h"
#include "core/SystemActions.h"
#include "order/Coupons.h"
#include "orderscreen/DiscountScreenBinding.h"
#include "order/Discounts.h"
#include "order/OrderFixture.h"
#include "order/OrderFunctionTable.h"
#include "order/OrderFunctions.h"
#include "orderscreen/TfmMain.h"
#include "session/OrderSession.h"

#include <QCheckBox>
#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// Records the programs and pages the till asks for.
class RecordingSystem : public SystemActions
{
public:
    bool powerOff() override { return true; }
    bool restart() override { return true; }
    // Keeps one string per launch, the program followed by its arguments joined with spaces, so a
    // check can compare a whole command at once.
    bool startProgram(const QString &program, const QStringList &arguments) override
    {
        started << program + QLatin1Char(' ') + arguments.join(QLatin1Char(' '));
        return true;
    }
    // Each requested address is kept in order; nothing is opened, and returning true lets the
    // runner carry on as if the page had opened.
    bool openUrl(const QString &url) override
    {
        opened << url;
        return true;
    }
    bool isProgramRunning(const QString &) const override { return false; }

    QStringList started;
    QStringList opened;
};

// The function runner over the cafe order with one selected line of coffee,
// a shop code, and the shop's web addresses in its settings file.
class FunctionRunnerTest : public ::testing::Test, public OrderWorld
{
public:
    // discounts is declared before functions, so it is built first and functions can be handed a
    // reference to it. terminal and order come from the OrderWorld base, which is built before any
    // member.
    FunctionRunnerTest() : discounts(terminal, *order), functions(terminal, *order, discounts)
    {
        // The settings file below is written into this temporary folder, and the ordering
        // program's path in case 43 is built from it.
        terminal.settings.PG_PATH = home.path();
        terminal.settings.GMZ = QStringLiteral("G 01");
        terminal.day.SaleOrigin = QStringLiteral("20260302");
        terminal.actions = &actions;
        IniFile ini(home.path() + QStringLiteral("/ORBANA.ini"));
        // The CRM address ends in a slash and the supplier address does not, so cases 36 and 47
        // show that the page paths are joined with exactly one slash either way.
        ini.writeString(QStringLiteral("ORBANA"), QStringLiteral("CrmWebAddr"), QStringLiteral("https://crm.shop.vn/"));
        ini.writeString(QStringLiteral("ORBANA"), QStringLiteral("SupplierWebAddr"), QStringLiteral("https://buy.vn"));
        ini.writeString(QStringLiteral("ORBANA"), QStringLiteral("OrderWebAddr"), QStringLiteral("https://order.vn"));
        ini.writeString(QStringLiteral("ORBANA"), QStringLiteral("SalesWebAddr"), QStringLiteral("https://sales.vn"));
        // From here on every launch or page request from the runner lands in system's lists.
        functions.setSystemActions(system);
        functions.setHooks(&hooks);
        functions.setCloseDiscountPanel([this] { ++panelsClosed; });
        functions.setMinimise([this] { ++minimised; });
        // Adds the coffee line from menu slot 1 that every case reads through first().
        touch(1);
    }

    QTemporaryDir home;
    ActionTable actions;
    RecordingSystem system;
    Discounts discounts;
    OrderFunctions functions;
    int panelsClosed = 0;
    int minimised = 0;
};

// One row of the Dispatch table: the function id, the digits typed first, an optional set-up step
// and a check.
struct FunctionCase
{
    int id;
    const char *typed;                            // typed on the pad before the function
    // May be left empty; the test body calls it only when set. check has no such guard and must
    // always be given.
    std::function<void(FunctionRunnerTest &)> prepare;
    std::function<void(FunctionRunnerTest &)> check;
};

// Lets googletest name a failing parameter by its function id rather than by a dump of its bytes.
void PrintTo(const FunctionCase &c, std::ostream *os)
{
    *os << "function " << c.id;
}

class Dispatch : public FunctionRunnerTest, public ::testing::WithParamInterface<FunctionCase>
{
};

TEST_P(Dispatch, RunsTheFunctionsAction)
{
    const FunctionCase &c = GetParam();
    if (c.prepare)
        c.prepare(*this);
    // The typed digits sit on the pad when the function runs, so functions that need an amount or
    // a rate read them from there.
    type(QLatin1String(c.typed));
    EXPECT_TRUE(functions.run(c.id));
    c.check(*this);
}

const OrderLine &first(FunctionRunnerTest &t)
{
    return t.order->line(0);
}

// The name generator turns each id into a test name such as Id10, so each id may appear only once
// in the list.
INSTANTIATE_TEST_SUITE_P(
    EveryOwnId, Dispatch,
    ::testing::Values(
        FunctionCase{8, "", {}, [](FunctionRunnerTest &t) { EXPECT_EQ(t.panelsClosed, 1); }},
        FunctionCase{9, "", {}, [](FunctionRunnerTest &t) { EXPECT_EQ(t.order->count(), 0); }},
        FunctionCase{10, "10", {}, [](FunctionRunnerTest &t) { EXPECT_EQ(first(t).DCAmt, 2500); }},
        FunctionCase{11, "1000", {}, [](FunctionRunnerTest &t) { EXPECT_EQ(first(t).DCAmt, 1000); }},
        FunctionCase{12, "", {}, [](FunctionRunnerTest &t) { EXPECT_EQ(first(t).SVCgb, QStringLiteral("1")); }},
        FunctionCase{20, "", {}, [](FunctionRunnerTest &t) { EXPECT_EQ(first(t).state, OrderLine::Takeaway); }},
        FunctionCase{22, "",
                     [](FunctionRunnerTest &t) {
                         // Function 22 runs whatever is registered under SpeedButton27; this
                         // registration writes a message so the check can see it ran.
                         t.actions.set(QStringLiteral("SpeedButton27"), [&t] { t.order->setMessage(QStringLiteral("bill")); });
                     },
                     [](FunctionRunnerTest &t) { EXPECT_EQ(t.order->lMsg(), QStringLiteral("bill")); }},
        FunctionCase{23, "20", {}, [](FunctionRunnerTest &t) { EXPECT_EQ(first(t).DCAmt, 5000); }},
        FunctionCase{24, "3000", {}, [](FunctionRunnerTest &t) { EXPECT_EQ(first(t).DCAmt, 3000); }},
        FunctionCase{25, "", {}, [](FunctionRunnerTest &t) { EXPECT_EQ(first(t).Amount, 0); }},
        FunctionCase{27, "", [](FunctionRunnerTest &t) { t.terminal.settings.vatGB = 1; },
                     [](FunctionRunnerTest &t) { EXPECT_EQ(first(t).VatGB, QStringLiteral("miễn")); }},
        FunctionCase{28, "", [](FunctionRunnerTest &t) { t.terminal.settings.vatGB = 2; },
                     [](FunctionRunnerTest &t) { EXPECT_EQ(first(t).VatGB, QStringLiteral("miễn")); }},
        FunctionCase{29, "30000", {},
                     [](FunctionRunnerTest &t) {
                         // Function 29 changes only the line's unit price: the line reads 30000
                         // while the product in menu slot 1 keeps 25000.
                         EXPECT_EQ(first(t).Danga, 30000);
                         EXPECT_EQ(t.catalog->productOf(t.catalog->Menus[1][1])->Amount, 25000);
                     }},
        FunctionCase{34, "", {}, [](FunctionRunnerTest &t) { EXPECT_EQ(t.minimised, 1); }},
        FunctionCase{36, "", {},
                     [](FunctionRunnerTest &t) {
                         // Function 36 appends its page to CrmWebAddr; the trailing slash of the
                         // setting is not doubled.
                         EXPECT_EQ(t.system.opened, QStringList{QStringLiteral("https://crm.shop.vn/crm/login.jsp")});
                     }},
        FunctionCase{42, "", [](FunctionRunnerTest &t) { t.hooks.stopResult = true; },
                     [](FunctionRunnerTest &t) {
                         // stopResult makes the stop hook report success, which the runner needs
                         // before it marks stock CF01 as closed in the catalog.
                         EXPECT_EQ(t.hooks.stopToggled, QStringList{QStringLiteral("CF01")});
                         EXPECT_TRUE(t.catalog->StockInfo[t.catalog->findStock(QStringLiteral("CF01"))].Close);
                     }},
        FunctionCase{43, "", {},
                     [](FunctionRunnerTest &t) {
                         // PG_PATH is the temporary home, so the launch is the program in that
                         // folder followed by the shop code from GMZ.
                         EXPECT_EQ(t.system.started, QStringList{t.home.path() + QStringLiteral("/Quillord.exe G 01")});
                     }},
        FunctionCase{47, "", {},
                     [](FunctionRunnerTest &t) {
                         EXPECT_EQ(t.system.opened, QStringList{QStringLiteral("https://buy.vn/nhimog/index.jsp")});
                     }},
        FunctionCase{52, "", {},
                     [](FunctionRunnerTest &t) {
                         // The space in the shop code G 01 is percent-encoded, which gives
                         // gmzno=G%2001.
                         EXPECT_EQ(t.system.opened, QStringList{QStringLiteral("https://order.vn/refer.asp?gmzno=G%2001")});
                     }},
        FunctionCase{53, "", {},
                     [](FunctionRunnerTest &t) {
                         // AutoSaleRate starts off in the fixture, so function 53 turns it on and
                         // then tells the user the setting has changed.
                         EXPECT_TRUE(t.terminal.settings.AutoSaleRate);
                         EXPECT_EQ(t.prompter.texts.last(), QStringLiteral("Thiết lập đã được thay đổi."));
                     }},
        FunctionCase{56, "", [](FunctionRunnerTest &t) { t.terminal.settings.useCloseSend = true; },
                     [](FunctionRunnerTest &t) {
                         // The sales page carries the shop code and the sale day from
                         // day.SaleOrigin; it opens only because the set-up step turned on
                         // useCloseSend.
                         EXPECT_EQ(t.system.opened,
                                   QStringList{QStringLiteral("https://sales.vn/conner/RAZURA_v2/sales/"
                                                              "webSPsale1.asp?gmzno=G%2001&DT=20260302")});
                     }}),
    [](const ::testing::TestParamInfo<FunctionCase> &info) { return "Id" + std::to_string(info.param.id); });

TEST_F(FunctionRunnerTest, EveryOwnIdHasACaseAndOthersAreLeftToTheirOwners)
{
    // The table above covers every id the runner claims.
    EXPECT_EQ(OrderFunctions::ownIds(),
              (QList<int>{8, 9, 10, 11, 12, 20, 22, 23, 24, 25, 27, 28, 29, 34, 36, 42, 43, 47, 52, 53, 56}));
    // Ids the runner does not own, including negatives, zero and ids past the table, are refused
    // so that their owners can handle them.
    for (int id : {-1, 0, 4, 6, 16, 17, 19, 26, 38, 45, 63, 101})
        EXPECT_FALSE(functions.run(id)) << id;
    // None of those refused ids touched the line: its discount is still 0.
    EXPECT_EQ(order->line(0).DCAmt, 0);
    // The bill key without a bill printer.
    EXPECT_FALSE(functions.run(22));
}

TEST_F(FunctionRunnerTest, RefusalsOfTheOutsideFunctions)
{
    // Sales page: only with closing sends and a shop code.
    functions.run(56);
    EXPECT_TRUE(system.opened.isEmpty());

    // No address set for the page.
    IniFile(home.path() + QStringLiteral("/ORBANA.ini")).eraseKey(QStringLiteral("ORBANA"), QStringLiteral("CrmWebAddr"));
    functions.run(36);
    EXPECT_TRUE(system.opened.isEmpty());
    // The prompter collects every message in order; value() returns an empty string rather than
    // failing when the index is missing.
    EXPECT_EQ(prompter.texts.value(0), QStringLiteral("Nhập các thông tin"));

    // No shop code: no ordering program.
    terminal.settings.GMZ.clear();
    // With GMZ cleared, function 43 starts nothing and raises the same prompt as a second message.
    functions.run(43);
    EXPECT_TRUE(system.started.isEmpty());
    EXPECT_EQ(prompter.texts.value(1), QStringLiteral("Nhập các thông tin"));

    // Stop mark without a selected line.
    order->select(-1);
    functions.run(42);
    EXPECT_TRUE(hooks.stopToggled.isEmpty());
    EXPECT_EQ(order->lMsg(), QStringLiteral("Không có sản phẩm được lựa chọn."));
}

TEST(OrderFunctionTable, CaptionsAndPrivilegeCodes)
{
    // Only some ids carry a privilege code; id 23 has none and returns an empty string.
    EXPECT_EQ(OrderFunctionTable::ordPrgVil(25), QStringLiteral("90016"));
    EXPECT_EQ(OrderFunctionTable::ordPrgVil(55), QStringLiteral("10001"));
    EXPECT_EQ(OrderFunctionTable::ordPrgVil(62), QStringLiteral("90003"));
    EXPECT_TRUE(OrderFunctionTable::ordPrgVil(23).isEmpty());
    // Every id from 1 to 62 has a caption; ids outside that range, including 0, give an empty one.
    for (int id = 1; id <= 62; ++id)
        EXPECT_FALSE(OrderFunctionTable::ordProgramNM(id).isEmpty()) << id;
    for (int id : {0, 63, 100, 101})
        EXPECT_TRUE(OrderFunctionTable::ordProgramNM(id).isEmpty()) << id;
    // The English captions are looked up separately, and some ids, 31 among them, have none.
    EXPECT_EQ(OrderFunctionTable::e_ordProgramNM(25), QStringLiteral("Service"));
    EXPECT_TRUE(OrderFunctionTable::e_ordProgramNM(31).isEmpty());
}

// ---- On the main screen -----------------------------------------------------------------------

// The main screen over the cafe catalog with the action table in place.
class DiscountScreenTest : public ::testing::Test, public OrderWorld
{
protected:
    void SetUp() override
    {
        terminal.actions = &actions;
        // Gives menu group 1 its sequence number and its name before any screen is built.
        catalog->MenuGubun[1].iSeq = 1;
        catalog->MenuGubun[1].Name = QStringLiteral("Cà phê");
        // Fills a catalog coupon slot in place; every coupon made here has a rate of 10.
        auto coupon = [&](int n, const char *name, const char *gubun) {
            TCoupon &c = catalog->Coupon[n];
            c.iSeq = n;
            c.CName = QString::fromUtf8(name);
            c.Gubun = QLatin1String(gubun);
            c.Rate = 10;
        };
        // Coupon 2 uses kind "3", and that value ends up as the line's DCgb when the coupon is
        // applied.
        coupon(2, "Ưu đãi cuối tuần", "3");
        // Ties coupon 2 to stock CF01, the coffee that the tests order.
        catalog->CPStock[2][1] = {2, QStringLiteral("CF01"), QStringLiteral("Cà phê sữa"), 1, 0, 0};
        // Coupon 4 is laid out only when ButnSaleRate is on; the first test checks that it is
        // absent and the second that it is shown.
        coupon(4, "Giá ưu đãi", "4");
    }

    // The screen is built over the session and the entry dialogs are set after it, so each test
    // can change settings before the screen lays itself out.
    void show()
    {
        session = std::make_unique<OrderSession>(terminal);
        screen = std::make_unique<TfmMain>(terminal, *session);
        session->setEntryDialogs(dialogs);
    }
    // A widget of the screen by its object name, wherever it lies.
    template <typename T>
    T *child(const char *name)
    {
        auto *w = screen->findChild<T *>(QLatin1String(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    QPushButton *button(const char *name)
    {
        auto *b = screen->findChild<QPushButton *>(QLatin1String(name));
        EXPECT_NE(b, nullptr) << name;
        return b;
    }
    // Feeds each character to the order's pad one at a time, as separate key presses would.
    void press(const char *keys)
    {
        for (const char *k = keys; *k; ++k)
            session->order().SpeedButton1Click(QString(QLatin1Char(*k)));
    }

    // Declared before session and screen, so it is destroyed after them; the screen takes its keys
    // out of this table when it goes.
    ActionTable actions;
    std::unique_ptr<OrderSession> session;
    std::unique_ptr<TfmMain> screen;
};

TEST_F(DiscountScreenTest, PanelButtonsRunTheOperations)
{
    show();
    OrderLines &lines = session->order();
    // Orders one coffee at 25000, which the discount checks below rely on.
    button("sbM01")->click();

    button("SpeedButton14")->click();
    EXPECT_TRUE(child<QFrame>("pDC")->isVisibleTo(screen.get()));
    press("10");
    // A pad of 10 applied as a percentage gives 25000 × 10% = 2500, and the amount to receive
    // drops to 22.500. Applying it also closes the panel.
    button("SpeedButton21")->click();
    EXPECT_FALSE(child<QFrame>("pDC")->isVisibleTo(screen.get()));
    EXPECT_EQ(lines.line(0).DCAmt, 2500);
    EXPECT_EQ(child<QLabel>("lAccept")->text(), QStringLiteral("22.500"));

    // The numbered functions are registered under their keys.
    EXPECT_TRUE(screen->ordFunc1Run(23));
    EXPECT_EQ(lines.line(0).DCAmt, 0);

    // The price key stores nothing without a database, and the switch is
    // cleared once the price has changed.
    child<QCheckBox>("CheckBox1")->setChecked(true);
    press("26000");
    // With CheckBox1 on, the price key sets the line's unit price to the 26000 typed and then
    // clears the check box.
    button("SpeedButton25")->click();
    EXPECT_EQ(lines.line(0).Danga, 26000);
    EXPECT_FALSE(child<QCheckBox>("CheckBox1")->isChecked());

    // Coupon buttons: names of coupons 2 and 3 (4 only with ButnSaleRate).
    EXPECT_EQ(button("sbC3")->text(), QStringLiteral("Ưu\nđãi\ncuối\ntuần"));
    EXPECT_EQ(button("sbE1")->text(), QStringLiteral("Ưu\nđãi\ncuối\ntuần"));
    EXPECT_TRUE(button("sbC5")->isEnabled());
    EXPECT_NE(button("sbC5")->text(), QStringLiteral("Giá ưu đãi"));
    // A button for a coupon that does not exist shows a numbered placeholder, and clicking it
    // applies no discount.
    EXPECT_EQ(button("sbC4")->text(), QStringLiteral("Phiếu 3")); // coupon 3 does not exist
    button("sbC4")->click();
    EXPECT_EQ(lines.line(0).DCAmt, 0);
    button("sbC3")->click();
    EXPECT_EQ(lines.line(0).DCgb, QStringLiteral("3"));
    // Coupon 2 takes its rate of 10 from the new unit price: 26000 × 10% = 2600.
    EXPECT_EQ(lines.line(0).DCAmt, 2600);
}

TEST_F(DiscountScreenTest, FunctionKeysOfThePanels)
{
    // With ordFuncAll set, the discount key opens pDC2 in place of pDC. LetsGoordID1 and
    // LetsGoordID5 pick the functions shown on sbD2 and sbD6.
    terminal.settings.ordFuncAll = 1;
    terminal.settings.ButnSaleRate = true;
    terminal.settings.LetsGoordID1 = 10;
    terminal.settings.LetsGoordID5 = 25;
    show();
    button("SpeedButton14")->click();
    EXPECT_TRUE(child<QFrame>("pDC2")->isVisibleTo(screen.get()));
    EXPECT_FALSE(child<QFrame>("pDC")->isVisibleTo(screen.get()));
    EXPECT_EQ(button("sbD2")->text(), OrderFunctionTable::ordProgramNM(10));
    EXPECT_EQ(button("sbE3")->text(), QStringLiteral("Giá ưu đãi"));

    button("sbM01")->click();
    button("SpeedButton14")->click();
    button("sbD6")->click(); // function 25: free line
    EXPECT_FALSE(child<QFrame>("pDC2")->isVisibleTo(screen.get()));
    EXPECT_EQ(session->order().line(0).SVCgb, QStringLiteral("1"));

    // With ordFuncType 1 the first keys of pDC run the shop's functions.
    screen.reset();
    terminal.settings.ordFuncAll = 0;
    // With ordFuncType 1, sbC2 carries function 10 and sbC3 is disabled.
    terminal.settings.ordFuncType = 1;
    show();
    EXPECT_EQ(button("sbC2")->text(), OrderFunctionTable::ordProgramNM(10));
    EXPECT_FALSE(button("sbC3")->isEnabled());
    button("sbM01")->click();
    press("20");
    button("sbC2")->click(); // function 10: percentage on every line
    // Function 10 with 20 on the pad takes 25000 × 20% = 5000 off the line.
    EXPECT_EQ(session->order().line(0).DCAmt, 5000);
}

TEST_F(DiscountScreenTest, CouponButtonsFollowACatalogReload)
{
    show();
    EXPECT_EQ(button("sbC4")->text(), QStringLiteral("Phiếu 3"));
    catalog->Coupon[3] = {3, QStringLiteral("Trà chiều"), {}, QStringLiteral("3"), 15, {}, {}};
    catalog->Coupon[2].CName = QStringLiteral("Sáng");
    // layoutMenuPad reads the coupons from the catalog again, so a new coupon 3 and a renamed
    // coupon 2 show without building a new screen.
    screen->layoutMenuPad();
    EXPECT_EQ(button("sbC4")->text(), QStringLiteral("Trà chiều"));
    EXPECT_EQ(button("sbC3")->text(), QStringLiteral("Sáng"));

    // Pictures of the panels for a person to look at.
    const QString folder = qEnvironmentVariable("TAV_SCREENSHOT_DIR");
    // The pictures are taken only when TAV_SCREENSHOT_DIR is set; otherwise the test ends here.
    if (folder.isEmpty())
        return;
    child<QFrame>("pDC")->show();
    // The window is grabbed with pDC shown, then again with pDC hidden and pDC2 shown, so each
    // picture holds only one panel.
    ASSERT_TRUE(screen->grab().save(QDir(folder).filePath(QStringLiteral("discount-panel.png"))));
    child<QFrame>("pDC")->hide();
    child<QFrame>("pDC2")->show();
    ASSERT_TRUE(screen->grab().save(QDir(folder).filePath(QStringLiteral("function-panel.png"))));
}

TEST_F(DiscountScreenTest, StaffCardsGoToAttendanceAndKeysGoWithTheScreen)
{
    // With useStaffRead on, a scanned code that starts with StaffPrefix is read as a staff card
    // rather than a product.
    terminal.settings.useStaffRead = true;
    terminal.settings.StaffPrefix = QStringLiteral(";");
    show();
    // No staff member with this number is registered, so the order gets a message and no line.
    session->order().orderCode(QStringLiteral(";9999=12"));
    EXPECT_EQ(child<QLabel>("lMsg")->text(), QStringLiteral("Không được đăng ký người dùng"));
    EXPECT_EQ(session->order().count(), 0);

    // The screen registers its numbered functions as func:<id> while it exists and removes them,
    // together with keys such as SpeedButton14, when it is destroyed.
    EXPECT_TRUE(actions.has(QStringLiteral("func:25")));
    screen.reset();
    EXPECT_FALSE(actions.has(QStringLiteral("func:25")));
    EXPECT_FALSE(actions.has(QStringLiteral("SpeedButton14")));
}

} // namespace
