/*
 * Tests the order screen's open price, set menu and order taker dialogs. It checks each first
 * through its logic class (OpenPriceEntry, SetMenuSteps, OrderTakerChoice), then through
 * WidgetEntryDialogs, which shows them modally. The fixture fills Catalog arrays by index and
 * wires a Terminal to that catalog, a FakePrompter for messages and a temporary folder for the
 * settings file. In the dialog tests, the clicks given to whenModal act on the dialog the next ask
 * call opens, and that call's return value is checked afterwards. Screenshots renders the dialog
 * widgets to PNG files only when a folder is named.
 */
#include "catalog/Catalog.h"
#include "core/IniFile.h"
#include "core/SettingsLoader.h"
#include "core/Terminal.h"
#include "order/OpenPriceEntry.h"
#include "core/StaffPassword.h"
#include "order/OrderTakerChoice.h"
#include "order/SetMenuSteps.h"
#include "orderscreen/TfmOpenDanga.h"
#include "orderscreen/TfmOrdUser.h"
#include "orderscreen/TfmSetMenu.h"
#include "orderscreen/WidgetEntryDialogs.h"
#include "support/FakeClock.h"
#include "support/FakePrompter.h"
#include "ui/ModalAnswer.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Finds a push button by object name; a missing one records a failure naming it and null comes
// back.
QPushButton *button(QWidget *dialog, const QString &name)
{
    auto *b = dialog->findChild<QPushButton *>(name);
    EXPECT_NE(b, nullptr) << name.toStdString();
    return b;
}

// A catalog with open prices, sets and staff, and a terminal around it.
class EntryDialogsTest : public ::testing::Test
{
protected:
    // Points the terminal at the fixture's catalog and prompter, and its settings path at the
    // temporary folder, so the settings file the order taker dialog writes lands there.
    void SetUp() override
    {
        terminal.catalog = catalog.get();
        terminal.prompter = &prompter;
        terminal.settings.PG_PATH = home.path();
        terminal.settings.PosGrNo = QStringLiteral("1");
    }

    void openPrice(int i, const QString &group, const QString &name, qint64 amount)
    {
        // OpenPriceEntry offers only the entries of the group it is given, so the group decides
        // where an entry shows up.
        catalog->hOpenDanga[i] = {group, name, amount};
    }

    // Fills slot n of set row `row` as a single, taxed piece with KitPrn 2; amount is the extra
    // price and defaults to 0.
    void component(int row, int n, const QString &code, const QString &name, qint64 amount = 0)
    {
        TSetMenu &c = catalog->SetMenu[row][n];
        c.iSeq = row;
        c.SetCode = code;
        c.SetName = name;
        c.Qty = 1;
        c.Amount = amount;
        c.KitPrn = 2;
        c.VatGB = QStringLiteral("thuế");
    }

    // Set 1: step 1 offers drinks (row 11), step 2 cakes (row 12), step 3 nothing.
    // Set 2: kind "2" with rows 21 and 22.
    void sets()
    {
        TSet &s = catalog->hSet[1];
        s.Code = QStringLiteral("S01");
        s.MenuName = QStringLiteral("Combo sáng");
        // iSeq[3] stays unset, which is what leaves step 3 without a row.
        s.iSeq[1] = 11;
        s.iSeq[2] = 12;
        s.Gubun = QStringLiteral("1");
        component(11, 1, QStringLiteral("1001"), QStringLiteral("Cà phê đen đá"));
        component(11, 2, QStringLiteral("1002"), QStringLiteral("Cà phê sữa đá"), 4000);
        component(12, 1, QStringLiteral("4001"), QStringLiteral("Bánh mì thịt"));
        component(12, 2, QStringLiteral("4003"), QStringLiteral("Bánh flan"));

        TSet &t = catalog->hSet[2];
        t.Code = QStringLiteral("S02");
        t.MenuName = QStringLiteral("Chọn 3 món");
        t.iSeq[1] = 21;
        t.iSeq[2] = 22;
        t.Gubun = QStringLiteral("2");
        t.Cnt = 3;
        component(21, 1, QStringLiteral("2001"), QStringLiteral("Trà đào"));
        component(21, 2, QStringLiteral("2002"), QStringLiteral("Trà vải"));
        component(22, 1, QStringLiteral("3001"), QStringLiteral("Sinh tố bơ"));
    }

    void staff(int count, bool kindA = false)
    {
        // kindA fills AordUser instead of hordUser; entries start at index 1.
        auto &list = kindA ? catalog->AordUser : catalog->hordUser;
        for (int i = 1; i <= count; ++i) {
            // Staff i gets id 1000+i, level i % 3 and password "p" plus i, so staff 3 has level 0
            // and password p3.
            list[i] = {QStringLiteral("%1").arg(1000 + i), QStringLiteral("Nhân viên %1").arg(i), QString(), i % 3,
                       QStringLiteral("p%1").arg(i)};
        }
    }

    std::unique_ptr<Catalog> catalog = std::make_unique<Catalog>();
    QTemporaryDir home;
    FakePrompter prompter;
    FakeClock clock;
    // Declared after clock, so clock is constructed before Terminal receives it.
    Terminal terminal{clock};
};

}

// ---- Open price -------------------------------------------------------------------

TEST_F(EntryDialogsTest, OpenPriceEntryKeysAndPresets)
{
    openPrice(1, QStringLiteral("1"), QStringLiteral("Topping"), 10000);
    openPrice(2, QStringLiteral("2"), QStringLiteral("Quầy 2"), 7000); // another price group
    for (int i = 3; i <= 9; ++i)
        openPrice(i, QStringLiteral("1"), QStringLiteral("Giá %1").arg(i), 1000 * i);
    openPrice(11, QStringLiteral("1"), QStringLiteral("Sau chỗ trống"), 99000); // after the first empty entry

    // Six group "1" presets are expected: entry 1, then entry 3 onward. Entry 2 belongs to group
    // "2", and entry 11 sits past the first empty entry.
    OpenPriceEntry entry(*catalog, QStringLiteral("1"));
    ASSERT_EQ(entry.presets().size(), 6);
    EXPECT_EQ(entry.presets()[0].name, QStringLiteral("Topping"));
    EXPECT_EQ(entry.presets()[1].amount, 3000);
    // The caption puts the name over the amount, with dots between thousands.
    EXPECT_EQ(OpenPriceEntry::presetCaption(entry.presets()[0]), QStringLiteral("Topping\n10.000"));

    EXPECT_FALSE(entry.confirm().has_value()); // nothing typed: 0
    // The leading 0 and the "x" key add nothing and "00" adds two zeros, so the digits read
    // 12,005.
    for (const char *key : {"0", "1", "2", "00", "x", "5"})
        entry.pressKey(QLatin1String(key));
    EXPECT_EQ(entry.text(), QStringLiteral("12.005"));
    // The minus key makes the amount negative, and confirm returns it signed.
    entry.pressKey(QStringLiteral("-"));
    EXPECT_EQ(entry.confirm(), std::optional<qint64>(-12005));
    // BACK drops the last digit and keeps the sign, so -12,005 becomes -1,200.
    entry.pressKey(QStringLiteral("BACK"));
    EXPECT_EQ(entry.text(), QStringLiteral("-1.200"));
    // Five nines take 1,200 to nine digits (120,099,999); the other seven presses are ignored.
    for (int i = 0; i < 12; ++i)
        entry.pressKey(QStringLiteral("9"));
    EXPECT_EQ(entry.amount(), -120099999); // nine digits at most
    // A preset replaces whatever was typed, sign included.
    entry.pickPreset(0);
    EXPECT_EQ(entry.amount(), 10000);
    // Five BACKs remove the five digits of 10,000 and leave an empty text, not 0.
    for (int i = 0; i < 5; ++i)
        entry.pressKey(QStringLiteral("BACK"));
    EXPECT_EQ(entry.text(), QString());
}

TEST_F(EntryDialogsTest, OpenPriceDialogReturnsThePriceOrNothing)
{
    openPrice(1, QStringLiteral("1"), QStringLiteral("Topping"), 10000);
    WidgetEntryDialogs dialogs(terminal, nullptr);

    whenModal([](QWidget *d) {
        // sbDanga1 is the first preset button; choosing it and then OK returns its amount.
        button(d, QStringLiteral("sbDanga1"))->click();
        button(d, QStringLiteral("sbOK"))->click();
    });
    EXPECT_EQ(dialogs.askOpenPrice(), std::optional<qint64>(10000));

    // OK on 0 says so and stays; the cashier then types a price.
    whenModal([](QWidget *d) {
        button(d, QStringLiteral("sbOK"))->click();
        EXPECT_TRUE(d->isVisible());
        button(d, QStringLiteral("sbKey5"))->click();
        button(d, QStringLiteral("sbKey00"))->click();
        button(d, QStringLiteral("sbMinus"))->click();
        EXPECT_EQ(d->findChild<QLineEdit *>(QStringLiteral("edDanga"))->text(), QStringLiteral("-500"));
        button(d, QStringLiteral("sbOK"))->click();
    });
    EXPECT_EQ(dialogs.askOpenPrice(), std::optional<qint64>(-500));
    // Only the refused OK on 0 produced a message; the accepted -500 added none.
    EXPECT_EQ(prompter.texts, QStringList {QStringLiteral("ban co dang ky.")});

    whenModal([](QWidget *d) {
        // Cancel returns nothing even after a key was typed.
        button(d, QStringLiteral("sbKey7"))->click();
        button(d, QStringLiteral("sbCancel"))->click();
    });
    EXPECT_EQ(dialogs.askOpenPrice(), std::nullopt);
}

// ---- Set menu -----------------------------------------------------------------------

TEST_F(EntryDialogsTest, SetMenuStepsByKind)
{
    sets();

    // Kind "1": one pick per step; the first empty slot ends it. Back returns one step.
    SetMenuSteps one(*catalog, {QStringLiteral("S01"), 2, 1, QStringLiteral("1"), 0});
    EXPECT_EQ(one.setName(), QStringLiteral("Combo sáng"));
    // Row 11 has two filled slots, so step 1 offers two choices. The caption is the name followed
    // by three carriage returns.
    ASSERT_EQ(one.choices().size(), 2u);
    EXPECT_EQ(one.choices()[0].caption, QStringLiteral("Cà phê đen đá\r\r\r"));
    EXPECT_FALSE(one.back()); // not before step 1
    // choose moves on to step 2; back returns to step 1 and drops that step's pick, so picks is
    // empty again.
    ASSERT_TRUE(one.choose(1));
    EXPECT_EQ(one.iCnt(), 2);
    ASSERT_TRUE(one.back());
    EXPECT_EQ(one.iCnt(), 1);
    EXPECT_TRUE(one.picks().empty());
    // Picking 1001 and then 4003 fills steps 1 and 2. Step 3 has no row, so the set is finished
    // and further choose calls fail.
    ASSERT_TRUE(one.choose(0));
    ASSERT_TRUE(one.choose(1));
    EXPECT_TRUE(one.finished());
    EXPECT_FALSE(one.choose(0));
    ASSERT_EQ(one.picks().size(), 2u);
    EXPECT_EQ(one.picks()[0].component.SetCode, QStringLiteral("1001"));
    EXPECT_EQ(one.picks()[1].component.SetCode, QStringLiteral("4003"));
    // Each pick records the step it was made in, 2 for the cake.
    EXPECT_EQ(one.picks()[1].step, 2);

    // Kind "5": the first step was the fixed part; the choices start at step 2
    // and back never goes before it.
    SetMenuSteps five(*catalog, {QStringLiteral("S01"), 1, 1, QStringLiteral("5"), 2});
    // It starts at step 2, so the first choice is the first cake, 4001, and one pick finishes it
    // because step 3 is empty.
    EXPECT_EQ(five.iCnt(), 2);
    EXPECT_EQ(five.choices()[0].component.SetCode, QStringLiteral("4001"));
    EXPECT_FALSE(five.back());
    ASSERT_TRUE(five.choose(0));
    EXPECT_TRUE(five.finished());

    // Kind "2": picks from one row until the maximum, arrows between rows, undo.
    SetMenuSteps rows(*catalog, {QStringLiteral("S02"), 1, 2, QStringLiteral("2"), 3});
    // The first row has no previous row. Choosing the same slot twice adds two picks of 2001
    // without leaving row 21.
    EXPECT_FALSE(rows.previousRow());
    ASSERT_TRUE(rows.choose(0));
    ASSERT_TRUE(rows.choose(0));
    EXPECT_EQ(rows.iCnt(), 1); // stays on its row
    // undo(0) removes one of those picks; cMaxCnt counts the picks held, here 1.
    ASSERT_TRUE(rows.undo(0));
    EXPECT_EQ(rows.cMaxCnt(), 1);
    // nextRow moves to row 22, the last, so a second nextRow fails.
    ASSERT_TRUE(rows.nextRow());
    EXPECT_EQ(rows.choices()[0].component.SetCode, QStringLiteral("3001"));
    EXPECT_FALSE(rows.nextRow());
    ASSERT_TRUE(rows.choose(0));
    // Two picks out of three, so the set is not finished yet.
    EXPECT_FALSE(rows.finished());
    ASSERT_TRUE(rows.back()); // removes the last pick
    EXPECT_EQ(rows.cMaxCnt(), 1);
    ASSERT_TRUE(rows.choose(0));
    ASSERT_TRUE(rows.choose(0));
    // The third pick finishes the set, with cMaxCnt at 3.
    EXPECT_TRUE(rows.finished());
    EXPECT_EQ(rows.cMaxCnt(), 3);

    // A set index outside the sets, or a set without choices, finishes at once.
    EXPECT_TRUE(SetMenuSteps(*catalog, {QStringLiteral("X"), 1, 0, QStringLiteral("1"), 0}).finished());
    // Index 101 lies past the sets, as 0 does below them.
    EXPECT_TRUE(SetMenuSteps(*catalog, {QStringLiteral("X"), 1, 101, QStringLiteral("2"), 0}).finished());
    // Set 3 was never filled by sets(), so it has no choices.
    EXPECT_TRUE(SetMenuSteps(*catalog, {QStringLiteral("X"), 1, 3, QStringLiteral("1"), 0}).finished());
}

TEST_F(EntryDialogsTest, ChoiceButtonRecordHasFixedColumns)
{
    TSetMenu c;
    c.SetCode = QStringLiteral("4001");
    c.SetName = QStringLiteral("Bánh mì thịt");
    c.Amount = 15000;
    c.KitPrn = 3;
    c.VatGB = QStringLiteral("thuế");
    // buttonRecord lays a component out in fixed columns of a 92-character text. Code and name are
    // padded or cut so the amount always starts at index 44 as nine zero-padded digits. KitPrn
    // follows at 54 as two digits, and VatGB is right-aligned in four characters from 57.
    const QString record = SetMenuSteps::buttonRecord(c);
    EXPECT_EQ(record, QStringLiteral("4001         Bánh mì thịt                   000015000 03 thuế ")
                          + QString(30, QLatin1Char(' ')));
    EXPECT_EQ(record.size(), 92);
    EXPECT_EQ(record.mid(44, 9), QStringLiteral("000015000")); // columns 45-53
    EXPECT_EQ(record.mid(54, 2), QStringLiteral("03"));        // columns 55-56

    // parseRecord reads the same columns back without the padding, so each field comes back as it
    // went in.
    const TSetMenu back = SetMenuSteps::parseRecord(record);
    EXPECT_EQ(back.SetCode, c.SetCode);
    EXPECT_EQ(back.SetName, c.SetName);
    EXPECT_EQ(back.Amount, c.Amount);
    EXPECT_EQ(back.KitPrn, c.KitPrn);
    EXPECT_EQ(back.VatGB, c.VatGB);

    // Texts longer than their column are cut, so the columns still hold.
    c.SetCode = QStringLiteral("ABCDEFGHIJKLMNOP");
    c.SetName = QString(40, QLatin1Char('x'));
    c.VatGB = QStringLiteral("v");
    const QString cut = SetMenuSteps::buttonRecord(c);
    EXPECT_EQ(cut.size(), 92);
    // The 16-character code keeps only its first 12 characters.
    EXPECT_EQ(SetMenuSteps::parseRecord(cut).SetCode, QStringLiteral("ABCDEFGHIJKL"));
    EXPECT_EQ(cut.mid(57, 4), QStringLiteral("   v")); // right-aligned
    // The amount still parses at its column after the 40-character name was cut.
    EXPECT_EQ(SetMenuSteps::parseRecord(cut).Amount, 15000);
}

TEST_F(EntryDialogsTest, SetMenuDialogReturnsThePicks)
{
    sets();
    WidgetEntryDialogs dialogs(terminal, nullptr);

    // It closes by itself after the last step.
    whenModal([](QWidget *d) {
        // Choice buttons are named sbS01 onward; each carries its button record in the Hint
        // property, here for the second drink, 1002.
        QPushButton *first = button(d, QStringLiteral("sbS02"));
        EXPECT_EQ(SetMenuSteps::parseRecord(first->property("Hint").toString()).SetCode, QStringLiteral("1002"));
        // Row 11 has only two components, so the third button is disabled.
        EXPECT_FALSE(button(d, QStringLiteral("sbS03"))->isEnabled());
        first->click();
        // In step 2, sbS01 stands for the first cake; with step 3 empty, the dialog closes after
        // this click.
        button(d, QStringLiteral("sbS01"))->click();
    });
    const std::vector<SetMenuPick> picks = dialogs.askSetMenu({QStringLiteral("S01"), 1, 1, QStringLiteral("1"), 0});
    ASSERT_EQ(picks.size(), 2u);
    EXPECT_EQ(picks[0].component.SetCode, QStringLiteral("1002"));
    // The pick keeps the component's own amount, the 4,000 given to 1002 in sets().
    EXPECT_EQ(picks[0].component.Amount, 4000);
    EXPECT_EQ(picks[1].component.SetCode, QStringLiteral("4001"));

    // "Xong" ends early with what was picked; undo takes a pick away.
    whenModal([](QWidget *d) {
        // In this kind "2" set, S01 and S02 pick 2001 and 2002 from row 21; undo takes away 2002,
        // so only 2001 comes back.
        button(d, QStringLiteral("sbS01"))->click();
        button(d, QStringLiteral("sbS02"))->click();
        button(d, QStringLiteral("sbUndo"))->click();
        button(d, QStringLiteral("sbOK"))->click();
    });
    const std::vector<SetMenuPick> early = dialogs.askSetMenu({QStringLiteral("S02"), 1, 2, QStringLiteral("2"), 3});
    ASSERT_EQ(early.size(), 1u);
    EXPECT_EQ(early[0].component.SetCode, QStringLiteral("2001"));

    // Nothing to choose: no dialog at all.
    EXPECT_TRUE(dialogs.askSetMenu({QStringLiteral("X"), 1, 3, QStringLiteral("1"), 0}).empty());
    // With no modal widget active, no dialog was opened and none was left behind.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// ---- Order taker ----------------------------------------------------------------------

TEST_F(EntryDialogsTest, OrderTakerPagesAndPasswordCheck)
{
    // 45 staff go into hordUser and 2 into AordUser.
    staff(45);
    staff(2, true);

    OrderTakerChoice all(*catalog, {}, false);
    EXPECT_EQ(all.staffCount(), 45);
    // There are three pages for 45 names, and the last holds names 41 to 45, which makes twenty
    // per page.
    EXPECT_EQ(all.pageCount(), 3);
    EXPECT_FALSE(all.previousPage());
    ASSERT_TRUE(all.nextPage());
    ASSERT_TRUE(all.nextPage());
    EXPECT_FALSE(all.nextPage());
    ASSERT_EQ(all.namesOnPage().size(), 5);
    EXPECT_EQ(all.namesOnPage()[0]->UserNM, QStringLiteral("Nhân viên 41"));
    // select counts from 0 within the page, so index 5 on the five-name page fails. Confirming
    // with nothing selected gives NoSelection.
    EXPECT_FALSE(all.select(5));
    EXPECT_EQ(all.confirm(QString()), OrderTakerChoice::Outcome::NoSelection);
    // select(1) on page 3 is staff 42, id 1042. With no password required, any text confirms, and
    // the result is marked unchecked.
    ASSERT_TRUE(all.select(1));
    ASSERT_EQ(all.confirm(QStringLiteral("wrong")), OrderTakerChoice::Outcome::Confirmed); // no RealLogin
    EXPECT_EQ(all.result().UserID, QStringLiteral("1042"));
    EXPECT_FALSE(all.result().passwordChecked);

    // With the first option set, only the two AordUser entries are offered.
    EXPECT_EQ(OrderTakerChoice(*catalog, {true, false}, false).staffCount(), 2);

    OrderTakerChoice checked(*catalog, {}, true);
    EXPECT_TRUE(checked.passwordRequired());
    // An id can be set directly; 9999 belongs to no staff, so UnknownId is reported before any
    // password check.
    checked.setSelectedId(QStringLiteral(" 9999 "));
    EXPECT_EQ(checked.confirm(QString()), OrderTakerChoice::Outcome::UnknownId);
    checked.setSelectedId(QStringLiteral("1003"));
    // Staff 3's password is p3, so p4 is refused; its level is 3 % 3 = 0.
    EXPECT_EQ(checked.confirm(QStringLiteral("p4")), OrderTakerChoice::Outcome::WrongPassword);
    ASSERT_EQ(checked.confirm(QStringLiteral("p3")), OrderTakerChoice::Outcome::Confirmed);
    EXPECT_EQ(checked.result().LVL, 0);
    EXPECT_TRUE(checked.result().passwordChecked);
    // A password stored as its hash is checked against the hash.
    catalog->hordUser[3].password = StaffPassword::hash(QStringLiteral("p3"));
    OrderTakerChoice hashed(*catalog, {}, true);
    hashed.setSelectedId(QStringLiteral("1003"));
    // Typing the stored hash itself is refused; only the plain p3 matches it.
    EXPECT_EQ(hashed.confirm(catalog->hordUser[3].password), OrderTakerChoice::Outcome::WrongPassword);
    EXPECT_EQ(hashed.confirm(QStringLiteral("p3")), OrderTakerChoice::Outcome::Confirmed);
    // With the second option set, no password is asked even though the third argument asks for
    // one.
    EXPECT_FALSE(OrderTakerChoice(*catalog, {false, true}, true).passwordRequired());

    // Each refusal has its own message; the dialog test below expects these texts at the prompter.
    EXPECT_EQ(OrderTakerChoice::messageFor(OrderTakerChoice::Outcome::NoSelection),
              QStringLiteral("주문자를 선택하십시요."));
    EXPECT_EQ(OrderTakerChoice::messageFor(OrderTakerChoice::Outcome::UnknownId),
              QStringLiteral("해당 아이디가 없습니다."));
    EXPECT_EQ(OrderTakerChoice::messageFor(OrderTakerChoice::Outcome::WrongPassword),
              QStringLiteral("해당 아이디의 패스워드가 맞지않습니다."));
}

TEST_F(EntryDialogsTest, OrderTakerDialogResultPaths)
{
    staff(3);
    // With RealLogin set, the dialog requires a password before OK succeeds, as the clicks below
    // expect.
    terminal.settings.RealLogin = true;
    WidgetEntryDialogs dialogs(terminal, nullptr);

    // OK without a name, then a wrong and a right password.
    whenModal([](QWidget *d) {
        // OK with no name selected brings the NoSelection message; sbU02 then selects staff 2.
        button(d, QStringLiteral("sbOK"))->click();
        button(d, QStringLiteral("sbU02"))->click();
        EXPECT_TRUE(d->isVisible()); // a password is still to be typed
        auto *pass = d->findChild<QLineEdit *>(QStringLiteral("edPass"));
        pass->setText(QStringLiteral("p1"));
        // The wrong password p1 is refused and the field is emptied; p2 then confirms and closes
        // the dialog.
        button(d, QStringLiteral("sbOK"))->click();
        EXPECT_TRUE(pass->text().isEmpty());
        pass->setText(QStringLiteral("p2"));
        button(d, QStringLiteral("sbOK"))->click();
    });
    const std::optional<OrderTaker> taker = dialogs.askOrderTaker({});
    ASSERT_TRUE(taker.has_value());
    EXPECT_EQ(taker->UserID, QStringLiteral("1002"));
    EXPECT_EQ(taker->UserNM, QStringLiteral("Nhân viên 2"));
    EXPECT_TRUE(taker->passwordChecked);
    EXPECT_EQ(prompter.texts, (QStringList {QStringLiteral("주문자를 선택하십시요."),
                                            QStringLiteral("해당 아이디의 패스워드가 맞지않습니다.")}));

    // UserNoOKbtn in the settings file: a touch on a name is enough (no password asked).
    const IniFile ini(settingsFilePath(terminal.settings.PG_PATH));
    IniFile(ini.path()).writeBool(QStringLiteral("ORBANA"), QStringLiteral("UserNoOKbtn"), true);
    whenModal([](QWidget *d) {
        // The dialog shows the stored switch checked, and one touch on sbU03 returns staff 3 with
        // no OK.
        EXPECT_TRUE(d->findChild<QCheckBox *>(QStringLiteral("cbUserNoOKbtn"))->isChecked());
        button(d, QStringLiteral("sbU03"))->click();
    });
    const std::optional<OrderTaker> quick = dialogs.askOrderTaker({false, true});
    ASSERT_TRUE(quick.has_value());
    EXPECT_EQ(quick->UserID, QStringLiteral("1003"));
    EXPECT_FALSE(quick->passwordChecked);

    // Cancel returns nothing; the switch is written back as it was left.
    whenModal([](QWidget *d) {
        // The box is unchecked and the dialog cancelled. readBool's default of true would hide a
        // missing key, so reading false shows the dialog wrote the switch back.
        d->findChild<QCheckBox *>(QStringLiteral("cbUserNoOKbtn"))->setChecked(false);
        button(d, QStringLiteral("sbCancel"))->click();
    });
    EXPECT_EQ(dialogs.askOrderTaker({}), std::nullopt);
    EXPECT_FALSE(ini.readBool(QStringLiteral("ORBANA"), QStringLiteral("UserNoOKbtn"), true));
}

// Writes the three dialogs as pictures when TAV_SCREENSHOT_DIR names a folder.
TEST_F(EntryDialogsTest, Screenshots)
{
    const QString folder = qEnvironmentVariable("TAV_SCREENSHOT_DIR");
    if (folder.isEmpty())
        GTEST_SKIP() << "TAV_SCREENSHOT_DIR not set";
    // Three open prices, the sets and 23 staff give each dialog something to show.
    openPrice(1, QStringLiteral("1"), QStringLiteral("Thêm topping"), 10000);
    openPrice(2, QStringLiteral("1"), QStringLiteral("Ly lớn"), 8000);
    openPrice(3, QStringLiteral("1"), QStringLiteral("Phụ thu"), 5000);
    sets();
    staff(23);
    terminal.settings.RealLogin = true;

    TfmOpenDanga price(terminal, *catalog);
    // The keys 2, 5, 00 and 0 type 25,000 before the picture is taken.
    price.keyClick(QStringLiteral("2"));
    price.keyClick(QStringLiteral("5"));
    price.keyClick(QStringLiteral("00"));
    price.keyClick(QStringLiteral("0"));
    // The test fails if the picture cannot be saved into the named folder.
    ASSERT_TRUE(price.grab().save(QDir(folder).filePath(QStringLiteral("open-price.png"))));

    TfmSetMenu set(terminal, *catalog, {QStringLiteral("S01"), 1, 1, QStringLiteral("1"), 0});
    // The first choice is picked, so the picture shows the set after one pick.
    set.choiceClick(0);
    ASSERT_TRUE(set.grab().save(QDir(folder).filePath(QStringLiteral("set-menu.png"))));

    TfmOrdUser user(terminal, *catalog, {});
    // A name is selected before the picture, so the picture shows a selection.
    user.nameClick(1);
    ASSERT_TRUE(user.grab().save(QDir(folder).filePath(QStringLiteral("order-taker.png"))));
}
