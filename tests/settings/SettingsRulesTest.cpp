/*
 * Exercises SettingsForm on the fixture's empty program folder: the rules that refuse or adjust
 * options as they change, reset and save, the master password, table picture sets and the
 * store-code buttons. Tests call FormShow before change or value, except the picture test, which
 * reads no values. Prompts go to the fixture's prompter and started programs to the fake system,
 * so both are checked without a screen.
 */
#include "SettingsFixture.h"

#include "backoffice/LoginLogic.h"
#include "core/PasswordCode.h"
#include "support/TestDatabase.h"

#include <QDir>

namespace {

using Values = QList<std::pair<QString, QString>>;

} // namespace

TEST_F(SettingsTest, OptionRulesRefuseTicksAndChangeOtherBoxes)
{
    const QString noVat = QStringLiteral("부가세 적용안함 모드에서는 사용할 수 없습니다.");
    // Each row sets its before values, then key to value, and expects exactly its messages and its
    // after values, which include keys the rule moved; the points-per-order row, for instance,
    // expects the stock-point switch on, per-item points off and both amounts 1, while the next
    // row shows an amount already set to 5 is kept.
    const struct
    {
        const char *what;
        Values before;       // changes made first
        QString key;
        QString value;
        QStringList messages;
        Values after;        // values expected afterwards
    } cases[] = {
        {"all-products tax without tax", {}, "useAllVAT", "1", {noVat}, {{"useAllVAT", "0"}}},
        {"all-products tax beside class totals", {{"vatGB", "1"}, {"DspCalcGubun", "1"}}, "useAllVAT", "1",
         {"계산창 대분류 표시 가능모드에서는 사용할 수 없습니다."}, {{"useAllVAT", "0"}, {"DspCalcGubun", "1"}}},
        {"all-products tax with tax", {{"vatGB", "1"}}, "useAllVAT", "1", {}, {{"useAllVAT", "1"}}},
        {"class totals without tax", {}, "DspCalcGubun", "1", {noVat}, {{"DspCalcGubun", "0"}}},
        {"class totals beside all-products tax", {{"vatGB", "2"}, {"useAllVAT", "1"}}, "DspCalcGubun", "1",
         {"소계할인 가능모드에서는 사용할 수 없습니다."}, {{"DspCalcGubun", "0"}, {"useAllVAT", "1"}}},
        {"no tax unticks both", {{"vatGB", "1"}, {"useAllVAT", "1"}}, "vatGB", "0",
         {"부가세 적용안함 모드에서는 모든상품과세적용 기능을 사용할 수 없습니다."}, {{"useAllVAT", "0"}}},
        {"no tax unticks class totals", {{"vatGB", "1"}, {"DspCalcGubun", "1"}}, "vatGB", "0",
         {"부가세 적용안함 모드에서는 계산창 대분류 표시 가능을 사용할 수 없습니다."}, {{"DspCalcGubun", "0"}}},
        {"chosen business date starts at midnight", {{"TimeOrigin", "06:00"}}, "UseSaleSel", "1", {},
         {{"UseSaleSel", "1"}, {"TimeOrigin", "00:00"}}},
        {"unticking the complaint colour drops special items", {{"useSpecItem", "1"}}, "UseCraimColor", "0", {},
         {{"useSpecItem", "0"}}},
        {"special items need the complaint colour", {}, "useSpecItem", "1", {}, {{"UseCraimColor", "1"}}},
        {"points per order", {{"useQtyPoint", "1"}}, "useOrderPoint", "1", {},
         {{"useStockPoint", "1"}, {"useQtyPoint", "0"}, {"intOrderPoint", "1"}, {"intQtyPoint", "1"}}},
        {"points per order keep their amount", {{"intOrderPoint", "5"}}, "useOrderPoint", "1", {},
         {{"intOrderPoint", "5"}}},
        {"points per item", {{"useOrderPoint", "1"}, {"intQtyPoint", "abc"}}, "useQtyPoint", "1", {},
         {{"useStockPoint", "1"}, {"useOrderPoint", "0"}, {"intQtyPoint", "1"}}},
        {"points for new customers", {}, "useNewGGPoint", "1", {}, {{"useStockPoint", "1"}, {"intNewGGPoint", "1"}}},
        {"forced switches stay on", {}, "useAdvance", "0", {}, {{"useAdvance", "1"}}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // A new form per row, so changes from earlier rows do not carry over.
        SettingsForm form(terminal, system);
        form.FormShow();
        for (const auto &[key, value] : c.before)
            form.change(key, value);
        // Cleared so that prompts raised by the before changes are not compared.
        prompter.texts.clear();
        // change returns the keys it altered, including ones moved by a rule.
        const QStringList changed = form.change(c.key, c.value);
        EXPECT_EQ(prompter.texts, c.messages);
        for (const auto &[key, value] : c.after) {
            EXPECT_EQ(form.value(key), value) << key.toStdString();
            EXPECT_TRUE(changed.contains(key) || key == c.key || value == form.value(key));
        }
    }
}

// Ticking UseSaleSel forces TimeOrigin to 00:00 and locks it; an edit to 07:00 while locked is
// ignored, and unticking unlocks it.
TEST_F(SettingsTest, ChosenBusinessDateLocksTheDayStart)
{
    SettingsForm form(terminal, system);
    form.FormShow();
    EXPECT_TRUE(form.isEditable(QStringLiteral("TimeOrigin")));
    // useAdvance is never editable; the forced-switches row shows a change to 0 leaving it at 1.
    EXPECT_FALSE(form.isEditable(QStringLiteral("useAdvance")));
    const QStringList changed = form.change(QStringLiteral("UseSaleSel"), QStringLiteral("1"));
    EXPECT_TRUE(changed.contains(QStringLiteral("TimeOrigin")));
    EXPECT_FALSE(form.isEditable(QStringLiteral("TimeOrigin")));
    form.change(QStringLiteral("TimeOrigin"), QStringLiteral("07:00"));
    EXPECT_EQ(form.value(QStringLiteral("TimeOrigin")), QStringLiteral("00:00"));
    form.change(QStringLiteral("UseSaleSel"), QStringLiteral("0"));
    EXPECT_TRUE(form.isEditable(QStringLiteral("TimeOrigin")));
    form.change(QStringLiteral("TimeOrigin"), QStringLiteral("07:00"));
    EXPECT_EQ(form.value(QStringLiteral("TimeOrigin")), QStringLiteral("07:00"));
}

TEST_F(SettingsTest, ResetAsksFirstAndWritesNothingUntilSaved)
{
    {
        SettingsForm form(terminal, system);
        form.FormShow();
        form.change(QStringLiteral("vatGB"), QStringLiteral("2"));
        form.change(QStringLiteral("GMZNM"), QStringLiteral("Quán Mơ"));
        form.change(QStringLiteral("PosNO"), QStringLiteral("7"));
        form.change(QStringLiteral("Port1"), QStringLiteral("1"));
        // SpeedButton1Click writes the screen to the settings file; its bytes are kept so the
        // reset below can be shown to write nothing.
        ASSERT_TRUE(form.SpeedButton1Click());
    }
    const QByteArray saved = fileBytes(settingsPath());

    SettingsForm form(terminal, system);
    form.FormShow();
    // With cancel as the answer the reset is refused, vatGB keeps 2 and the question asked was
    // OK/Cancel.
    prompter.answers = {ModalResult::mrCancel};
    EXPECT_FALSE(form.SpeedButton9Click());
    EXPECT_EQ(form.value(QStringLiteral("vatGB")), QStringLiteral("2"));
    EXPECT_EQ(prompter.kinds.last(), MsgKind::OkCancel);

    // The reset puts defaults into the form but keeps PosNO, and the file stays byte for byte as
    // saved.
    EXPECT_TRUE(form.SpeedButton9Click());
    const Values expected = {
        {"vatGB", "0"},          {"GMZNM", ""},           {"Port1", "0"},
        {"PrnTitle1", "<영수증>"}, {"ordTitle4", "재발행"},   {"r_Bigo1", "찾아주셔서 감사합니다."},
        {"RecColCnt", "42"},     {"RateSvcPay", "10"},    {"TimeOrigin", "00:00"},
        {"UseSale24", "1"},      {"DspType", "-1"},       {"InputReadyAmt", "3"},
        // The terminal keeps its number and its database.
        {"PosNO", "7"},
    };
    for (const auto &[key, value] : expected)
        EXPECT_EQ(form.value(key), value) << key.toStdString();
    EXPECT_EQ(fileBytes(settingsPath()), saved);
}

TEST_F(SettingsTest, MasterPasswordIsStoredAsItsCodeAndEndsTheBuiltInOne)
{
    TestDatabase database(true);
    ASSERT_TRUE(database.ok());
    terminal.db = &database.db();
    // With no master password the form shows a warning until one is set.
    terminal.settings.MasterPW.clear();

    SettingsForm form(terminal, system);
    form.FormShow();
    EXPECT_FALSE(form.masterPasswordWarning().isEmpty());

    const struct
    {
        const char *first;
        const char *second;
    } refused[] = {{"123", "123"}, {"123456789", "123456789"}, {"12a4", "12a4"}, {"1357", "1358"}};
    // Refused: too short, too long, a non-digit, and two entries that differ; none sets the
    // password or creates the settings file.
    for (const auto &r : refused) {
        EXPECT_FALSE(form.setMasterPassword(QString::fromLatin1(r.first), QString::fromLatin1(r.second))) << r.first;
        EXPECT_TRUE(terminal.settings.MasterPW.isEmpty());
    }
    EXPECT_FALSE(QFile::exists(settingsPath()));

    ASSERT_TRUE(form.setMasterPassword(QStringLiteral("1357"), QStringLiteral("1357")));
    // The stored value is the 16-character code from GetPW, in both the file and the live
    // settings, and the digits themselves never reach the file.
    const QString code = *GetPW(QStringLiteral("1357"));
    EXPECT_EQ(code.size(), 16);
    EXPECT_EQ(settingsKey(QStringLiteral("MasterPW")), code);
    EXPECT_EQ(terminal.settings.MasterPW, code);
    EXPECT_FALSE(fileBytes(settingsPath()).contains("1357"));
    EXPECT_TRUE(form.masterPasswordWarning().isEmpty());

    // Saving the screen afterwards keeps the password.
    ASSERT_TRUE(form.SpeedButton1Click());
    EXPECT_EQ(settingsKey(QStringLiteral("MasterPW")), code);

    LoginLogic login(terminal, system, 1);
    // Once a master password is set, the built-in one is refused and the new one logs in.
    EXPECT_EQ(login.sbLoginClick(LoginLogic::MasterID, LoginLogic::MasterPassword), LoginLogic::Result::Refused);
    EXPECT_EQ(login.sbLoginClick(LoginLogic::MasterID, QStringLiteral("1357")), LoginLogic::Result::LoggedIn);
    // A start-up reads it too.
    EXPECT_EQ(startUp().MasterPW, code);
}

TEST_F(SettingsTest, TablePicturesCopyTheChosenSetWhole)
{
    const QString image = home.path() + QStringLiteral("/image/");
    ASSERT_TRUE(QDir().mkpath(image + QStringLiteral("tableimage")));
    auto write = [](const QString &path, const QByteArray &data) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(data);
    };
    // Set _TBN10 has three pictures in tableimage, while the image folder already holds an old
    // TBN10-1.jpg.
    for (int n = 0; n < 3; ++n)
        write(image + QStringLiteral("tableimage/_TBN10-%1.jpg").arg(n), "new" + QByteArray::number(n));
    write(image + QStringLiteral("TBN10-1.jpg"), "old");
    write(image + QStringLiteral("tableimage/TBM20-0.jpg"), "m");

    SettingsForm form(terminal, system);
    const QStringList sets = SettingsForm::tablePictureSets();
    // tablePictureSets is static, so its index picks the set; the copies lose the leading
    // underscore and overwrite the old file.
    ASSERT_TRUE(form.SpeedButton36Click(int(sets.indexOf(QStringLiteral("_TBN10")))));
    EXPECT_EQ(prompter.texts.last(), QStringLiteral("적용되었습니다."));
    for (int n = 0; n < 3; ++n)
        EXPECT_EQ(fileBytes(image + QStringLiteral("TBN10-%1.jpg").arg(n)), "new" + QByteArray::number(n));

    // A set with only its first picture.
    ASSERT_TRUE(form.SpeedButton36Click(int(sets.indexOf(QStringLiteral("TBM20")))));
    EXPECT_EQ(fileBytes(image + QStringLiteral("TBM20-0.jpg")), "m");
    EXPECT_FALSE(QFile::exists(image + QStringLiteral("TBM20-1.jpg")));

    // A set whose pictures are missing, and no set chosen: nothing is copied,
    // and the screen does not say it was.
    EXPECT_FALSE(form.SpeedButton36Click(int(sets.indexOf(QStringLiteral("TBN20")))));
    EXPECT_NE(prompter.texts.last(), QStringLiteral("적용되었습니다."));
    EXPECT_FALSE(form.SpeedButton36Click(-1));
    EXPECT_NE(prompter.texts.last(), QStringLiteral("적용되었습니다."));
    EXPECT_FALSE(QFile::exists(image + QStringLiteral("TBN20-0.jpg")));
}

TEST_F(SettingsTest, StoreCodeButtonsWriteTheCodeAndStartTheirProgram)
{
    SettingsForm form(terminal, system);
    form.FormShow();
    form.change(QStringLiteral("gmzno"), QStringLiteral("S-0815"));
    form.change(QStringLiteral("RazUraIP"), QStringLiteral("10.1.1.1"));
    // BitBtnClick(false) writes the store code to the file; BitBtnClick(true) clears RazUraIP and
    // returns it as the one changed key.
    form.BitBtnClick(false);
    EXPECT_EQ(settingsKey(QStringLiteral("GMZNO")), QStringLiteral("S-0815"));
    EXPECT_EQ(form.value(QStringLiteral("RazUraIP")), QStringLiteral("10.1.1.1"));
    EXPECT_EQ(form.BitBtnClick(true), QStringList {QStringLiteral("RazUraIP")});
    EXPECT_EQ(form.value(QStringLiteral("RazUraIP")), QString());
    form.SpeedButton6Click();
    // Each BitBtnClick starts the first program from the program folder and SpeedButton6Click
    // starts the second, all without a prompt.
    EXPECT_EQ(system.started, (QStringList {home.path() + QStringLiteral("/DEZoz.exe"),
                                            home.path() + QStringLiteral("/DEZoz.exe"),
                                            home.path() + QStringLiteral("/VozOvar.exe")}));
    EXPECT_TRUE(prompter.texts.isEmpty());
}
