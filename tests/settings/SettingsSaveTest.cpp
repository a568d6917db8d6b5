/*
 * Tests of the settings screen's save path: values entered through the form are written to the
 * settings file and Servers.ini, then read back by the start-up or by the running till. Each test
 * builds a fresh form, shows it with FormShow, makes changes with change(), and saves with
 * SpeedButton1Click, which returns false when it refuses. Outcomes are read from three places: the
 * file through settingsKey, a fresh start-up record through startUp, and the running record held
 * in terminal.settings. The fake prompter collects every message, so tests can count messages and
 * read their text.
 */
#include "SettingsFixture.h"

#include <functional>

namespace {

// A shop name with Vietnamese letters, shared by several tests so that a case's input and its
// expectation use the same text.
QString cafeName()
{
    return QStringLiteral("Quán Cà Phê Sài Gòn");
}

} // namespace

// Every key the screen writes that names a field of the settings record is
// read back by the start-up into that field.
TEST_F(SettingsTest, WhatTheScreenSavesIsWhatTheStartUpLoads)
{
    // Each case pairs a key and the text typed for it with a check on the loaded record. The check
    // may test a differently named field, a normalised value or a second field that loading sets
    // alongside the first.
    const struct
    {
        const char *key;
        QString value;
        std::function<bool(const Settings &)> holds;
    } cases[] = {
        {"vatGB", "2", [](const Settings &s) { return s.vatGB == 2; }},
        {"RateSvcPay", "7,5", [](const Settings &s) { return s.RateSvcPay == QLatin1String("7.5"); }},
        {"useRound", "1", [](const Settings &s) { return s.useRound == 1; }},
        {"AppRound", "3", [](const Settings &s) { return s.AppRound == 3; }},
        {"InputReadyAmt", "1", [](const Settings &s) { return s.InputReadyAmt == 1; }},
        {"StaticReadyAmt", "500000", [](const Settings &s) { return s.StaticReadyAmt == QLatin1String("500000"); }},
        {"TimeOrigin", "06:30", [](const Settings &s) { return s.TimeOrigin == QLatin1String("06:30"); }},
        {"AutoOpenDrawer", "0", [](const Settings &s) { return !s.AutoOpenDrawer; }},
        {"RecColCnt", "48", [](const Settings &s) { return s.RecColCnt == 48; }},
        {"RecpCnt", "2", [](const Settings &s) { return s.RecpCnt == 2; }},
        {"initOrdNo", "5", [](const Settings &s) { return s.INITORDNO == 5; }},
        {"ordNoRotateMax", "250", [](const Settings &s) { return s.ordNoRotateMax == 250; }},
        {"KitOrdNoPrn", "0", [](const Settings &s) { return !s.KitOrdNoPrn; }},
        {"DspTblorder", "1", [](const Settings &s) { return s.DspTblOrder; }},
        {"casFirstCode", "4", [](const Settings &s) { return s.CasFirstCode == QLatin1String("4"); }},
        {"AlramTime", "9", [](const Settings &s) { return s.AlramTime == 9.0; }},
        {"CasinoEnv", "12.5", [](const Settings &s) { return s.CasinoEnv == 12.5; }},
        {"useSimpletxt", "Tiền ăn", [](const Settings &s) { return s.useSimpleTxt == QStringLiteral("Tiền ăn"); }},
        {"GMZNM", cafeName(), [](const Settings &s) { return s.GmzName == cafeName(); }},
        {"GAddr", "12 Lê Lợi, Q.1", [](const Settings &s) { return s.gAddr == QStringLiteral("12 Lê Lợi, Q.1"); }},
        {"r_Bigo2", "Hẹn gặp lại", [](const Settings &s) { return s.Bigo[2] == QStringLiteral("Hẹn gặp lại") && s.iBigo == 1; }},
        {"kit_Bigo1", "Ít đá", [](const Settings &s) { return s.kit_Bigo1 == QStringLiteral("Ít đá"); }},
        {"PosNO", "3", [](const Settings &s) { return s.CurPosNo == QLatin1String("3"); }},
        {"compcode", "0042", [](const Settings &s) { return s.CompCode == QLatin1String("0042"); }},
        {"Port2", "1", [](const Settings &s) { return s.port[2] == 1; }},
        {"RecLPT", "1", [](const Settings &s) { return s.RecLPT; }},
        {"RecPrnType", "7", [](const Settings &s) { return s.RecPrnType == 7 && s.RecCutString == s.CutStr350; }},
        {"MenuColor", "2", [](const Settings &s) { return s.MenuColor == 2; }},
        {"SelectColor", "255", [](const Settings &s) { return s.SelectColor == 255; }},
        {"MenuFontSize", "14", [](const Settings &s) { return s.MenuFontSize == 14; }},
    };
    // The form is built against the fixture's terminal and system, so a save reaches the same
    // files that startUp reads.
    SettingsForm form(terminal, system);
    form.FormShow();
    for (const auto &c : cases) {
        // A key missing from the catalogue stops the test here, so a misspelt case cannot pass
        // without testing anything.
        ASSERT_NE(SettingCatalogue::find(QString::fromLatin1(c.key)), nullptr) << c.key;
        form.change(QString::fromLatin1(c.key), c.value);
        // Before saving, the form returns the typed text unchanged. For example, "7,5" stays "7,5"
        // here and only becomes "7.5" in the loaded record.
        EXPECT_EQ(form.value(QString::fromLatin1(c.key)), c.value) << c.key;
    }
    // On a refused save, the prompter's messages are printed so the failing rule can be seen.
    ASSERT_TRUE(form.SpeedButton1Click()) << prompter.texts.join(QLatin1Char('\n')).toStdString();

    // startUp reads the files again, so each check below tests what was written and not the form's
    // memory.
    const Settings loaded = startUp();
    for (const auto &c : cases)
        EXPECT_TRUE(c.holds(loaded)) << c.key << " = " << c.value.toStdString();
}

// Saving an untouched form writes the built-in values, and the start-up then
// runs with exactly the record's own built-in values: the screen shows what
// the till does when a key is missing.
TEST_F(SettingsTest, BuiltInValuesAgreeWithTheSettingsRecord)
{
    // The form is saved untouched, so every value written is the one the screen shows when no file
    // exists.
    SettingsForm form(terminal, system);
    form.FormShow();
    ASSERT_TRUE(form.SpeedButton1Click());

    // A default-built record holds the built-in values the start-up falls back to.
    const Settings builtIn;
    const Settings loaded = startUp();
    int compared = 0;
    // The walk is driven by the catalogue, so a newly added key is compared without editing this
    // test.
    for (const SettingInfo &info : SettingCatalogue::all()) {
        // Forced switches are on after start-up whatever their built-in value;
        // the host box shows the database location of Servers.ini.
        if (info.forced || info.key == QLatin1String("HostIP"))
            continue;
        // Keys that have no text form in the record give nullopt and are skipped.
        const std::optional<QString> expected = loadedSettingText(builtIn, info.key);
        if (!expected)
            continue;
        // Only keys that were actually compared are counted.
        ++compared;
        EXPECT_EQ(loadedSettingText(loaded, info.key), expected) << info.key.toStdString();
    }
    // Guards against the loop passing while skipping almost every key.
    EXPECT_GT(compared, 100);
}

TEST_F(SettingsTest, SaveWritesTheDatabaseLocationAndKeepsTheOtherKeysOfServersIni)
{
    // Servers.ini is written first with a database path and an empty address, to show that the
    // save keeps keys it does not own.
    QFile servers(serversPath());
    ASSERT_TRUE(servers.open(QIODevice::WriteOnly));
    // The empty address is what the form reads as a local database.
    servers.write("[POS]\nDBPATH=/srv/pos/DATABASE\naddress=\n");
    servers.close();

    SettingsForm form(terminal, system);
    form.FormShow();
    EXPECT_EQ(form.value(QStringLiteral("HostIP")), QString()); // the embedded engine
    // With no DBType key in the file, the form shows INTERBASE.
    EXPECT_EQ(form.value(QStringLiteral("DBType")), QStringLiteral("INTERBASE"));
    form.change(QStringLiteral("HostIP"), QStringLiteral("10.0.0.5"));
    form.change(QStringLiteral("DBType"), QStringLiteral("MSSQL"));
    ASSERT_TRUE(form.SpeedButton1Click());

    // The ini is read after the save, so these values come from the file on disk.
    const IniFile ini(serversPath());
    EXPECT_EQ(ini.readString(QStringLiteral("POS"), QStringLiteral("address")), QStringLiteral("10.0.0.5"));
    EXPECT_EQ(ini.readString(QStringLiteral("POS"), QStringLiteral("DBType")), QStringLiteral("MSSQL"));
    // DBPATH is not a form field, yet it must survive the rewrite of the POS section.
    EXPECT_EQ(ini.readString(QStringLiteral("POS"), QStringLiteral("DBPATH")), QStringLiteral("/srv/pos/DATABASE"));
    // The host is also stored under HostIP in the settings file, not only as address in
    // Servers.ini.
    EXPECT_EQ(settingsKey(QStringLiteral("HostIP")), QStringLiteral("10.0.0.5"));

    // "Local database" means the database on this machine again.
    SettingsForm again(terminal, system);
    // A second form starts from the saved state, with the host at 10.0.0.5.
    again.FormShow();
    // The button returns the keys it changed. Only HostIP is expected, so DBType stays MSSQL.
    EXPECT_EQ(again.SpeedButton25Click(), QStringList {QStringLiteral("HostIP")});
    ASSERT_TRUE(again.SpeedButton1Click());
    // The address key is kept with an empty value rather than removed.
    EXPECT_TRUE(ini.hasKey(QStringLiteral("POS"), QStringLiteral("address")));
    // The default "x" would come back if the key were absent, so an empty result proves an empty
    // value.
    EXPECT_EQ(ini.readString(QStringLiteral("POS"), QStringLiteral("address"), QStringLiteral("x")), QString());
}

// What the running till reads at each use changes at once; what it holds from
// its start waits for the restart, and the save says so.
TEST_F(SettingsTest, SaveAppliesAtOnceWhatTheTillReadsAtEachUse)
{
    // The running till starts as terminal 1, so the change to 4 below can be told apart.
    terminal.settings.CurPosNo = QStringLiteral("1");
    SettingsForm form(terminal, system);
    form.FormShow();
    form.change(QStringLiteral("vatGB"), QStringLiteral("2"));
    form.change(QStringLiteral("RateSvcPay"), QStringLiteral("5"));
    form.change(QStringLiteral("kit_Bigo2"), QStringLiteral("Không hành"));
    form.change(QStringLiteral("iniDispStr"), QStringLiteral("XIN CHAO"));
    form.change(QStringLiteral("GMZNM"), cafeName());
    form.change(QStringLiteral("PosNO"), QStringLiteral("4"));
    form.change(QStringLiteral("TimeOrigin"), QStringLiteral("05:00"));
    // Messages from the changes are cleared, so only the save's own message is counted.
    prompter.texts.clear();
    ASSERT_TRUE(form.SpeedButton1Click());

    const Settings &s = terminal.settings;
    EXPECT_EQ(s.vatGB, 2);
    EXPECT_EQ(s.RateSvcPay, QStringLiteral("5"));
    EXPECT_EQ(s.kit_Bigo2, QStringLiteral("Không hành"));
    EXPECT_EQ(s.iniDispStr, QStringLiteral("XIN CHAO"));
    EXPECT_EQ(s.GmzName, cafeName());
    // useAdvance is on after the save even though the test never ticked it.
    EXPECT_TRUE(s.useAdvance);
    // The terminal number is held by this till until it ends.
    EXPECT_EQ(s.CurPosNo, QStringLiteral("1"));
    // TimeOrigin keeps its running value of "00:00" because it is held from the start.
    EXPECT_EQ(s.TimeOrigin, QStringLiteral("00:00"));
    // Only keys whose new value waits for a restart are listed, in this order.
    EXPECT_EQ(form.restartKeys(), (QStringList {QStringLiteral("TimeOrigin"), QStringLiteral("PosNO")}));
    ASSERT_EQ(prompter.texts.size(), 1);
    // One message is shown; it starts with the fixed restart text and names each waiting key in
    // parentheses.
    EXPECT_TRUE(prompter.texts.first().startsWith(SettingsForm::restartText()));
    EXPECT_TRUE(prompter.texts.first().contains(QStringLiteral("(PosNO)")));
    // The file already holds the new terminal number even though the running record does not.
    EXPECT_EQ(settingsKey(QStringLiteral("PosNO")), QStringLiteral("4"));

    // Nothing that waits for a restart changed: no message.
    prompter.texts.clear();
    // Only vatGB changes here. PosNO and TimeOrigin still differ from the running record, yet no
    // message follows, so the restart message covers only keys changed since the previous save.
    form.change(QStringLiteral("vatGB"), QStringLiteral("1"));
    ASSERT_TRUE(form.SpeedButton1Click());
    EXPECT_TRUE(prompter.texts.isEmpty());
    // The running record takes the new value at once.
    EXPECT_EQ(s.vatGB, 1);
}

TEST_F(SettingsTest, AValueTheTillCannotTakeIsRefusedAndNothingIsWritten)
{
    // Cases include non-numbers, 0 and 300 columns, an hour of 25 and a one-digit hour, a terminal
    // number of 0 or five digits, a rate over 100, an amount with a dot, an hour of 24 and a
    // negative delay.
    const struct
    {
        const char *key;
        const char *value;
    } cases[] = {
        {"RecColCnt", "abc"}, {"RecColCnt", "0"},     {"RecColCnt", "300"}, {"RecColCnt", ""},
        {"TimeOrigin", "25:00"}, {"TimeOrigin", "6:00"}, {"PosNO", "0"},    {"PosNO", "12345"},
        {"PosNO", "3a"},      {"RateSvcPay", "1x"},   {"RateSvcPay", "101"}, {"StaticReadyAmt", "10.000"},
        {"AutoRealHour", "24"}, {"DelayColorText3", "-5"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.key) + "=" + c.value);
        // The settings file is removed before each case, so its absence afterwards proves the
        // refused save wrote nothing.
        QFile::remove(settingsPath());
        SettingsForm form(terminal, system);
        form.FormShow();
        form.change(QString::fromLatin1(c.key), QString::fromUtf8(c.value));
        prompter.texts.clear();
        QString badKey;
        // validate returns a non-empty message and names the failing key through its
        // out-parameter.
        EXPECT_FALSE(form.validate(&badKey).isEmpty());
        EXPECT_EQ(badKey, QString::fromLatin1(c.key));
        // The save refuses with the same check and returns false.
        EXPECT_FALSE(form.SpeedButton1Click());
        ASSERT_EQ(prompter.texts.size(), 1);
        // The single message shows the failing key's caption, which is text the user can read.
        EXPECT_TRUE(prompter.texts.first().contains(SettingCatalogue::find(badKey)->caption));
        EXPECT_FALSE(QFile::exists(settingsPath()));
        // Servers.ini is not written either, so a refusal leaves both files untouched.
        EXPECT_FALSE(QFile::exists(serversPath()));
    }
}

// The store's name, owner and address are cut to 99 bytes of UTF-8, at the
// end of a whole letter.
TEST_F(SettingsTest, StoreTextsAreCutTo99BytesAtWholeLetters)
{
    // The name is 1 byte plus 50 letters of 3 bytes each, 151 bytes in all. Keeping 33 characters
    // gives 97 bytes; a 34th would make 100.
    const QString longName = QStringLiteral("a") + QString(50, QChar(0x1EBF)); // "ế": 3 bytes each
    // Each letter is "e" followed by two combining marks, which is 3 characters and 1+2+2 = 5
    // bytes. Nineteen letters make 95 bytes and twenty would make 100, so the cut falls after
    // character 57.
    const QString decomposed = QString(40, QChar('e')).replace(QLatin1String("e"), QStringLiteral("e\u0302\u0301"));
    SettingsForm form(terminal, system);
    form.FormShow();
    form.change(QStringLiteral("GMZNM"), longName);
    form.change(QStringLiteral("GBoss"), decomposed); // 5 bytes a letter
    // A receipt note is not one of the store texts, so the full 151 bytes are kept.
    form.change(QStringLiteral("r_Bigo1"), longName); // not cut
    ASSERT_TRUE(form.SpeedButton1Click());

    const QString name = settingsKey(QStringLiteral("GMZNM"));
    EXPECT_EQ(name, longName.left(33)); // 1 + 32 * 3 = 97 bytes
    const QString boss = settingsKey(QStringLiteral("GBoss"));
    // The cut never separates a base letter from its marks, because 57 is a whole number of
    // letters.
    EXPECT_EQ(boss, decomposed.left(19 * 3)); // 19 letters of 5 bytes
    EXPECT_EQ(settingsKey(QStringLiteral("r_Bigo1")), longName);
    // The start-up reads back the cut name unchanged.
    EXPECT_EQ(startUp().GmzName, name);
}

// A value in the file that the start-up would not take shows the built-in
// value the till runs with, so the screen can always be saved.
TEST_F(SettingsTest, FileValuesTheTillCannotTakeShowAsTheValuesItRunsWith)
{
    QFile file(settingsPath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Some values here cannot be taken: letters for a count, 2 for a switch, an hour of 25, 7 for
    // vatGB and "x" for a rate. KitOrdNoPrn=0 is valid, and vatgb_note is not a catalogue key.
    file.write("[ORBANA]\nRecColCnt=abc\nAutoOpenDrawer=2\nTimeOrigin=25:00\nvatGB=7\nRateSvcPay=x\n"
               "KitOrdNoPrn=0\nvatgb_note=kept\n");
    file.close();

    SettingsForm form(terminal, system);
    form.FormShow();
    const Settings running = startUp();
    // For each key, the form shows the same text the start-up record gives, so a bad file value
    // appears as the value the till runs with.
    for (const char *key : {"RecColCnt", "AutoOpenDrawer", "TimeOrigin", "vatGB", "RateSvcPay", "KitOrdNoPrn"})
        EXPECT_EQ(form.value(QString::fromLatin1(key)), *loadedSettingText(running, QString::fromLatin1(key))) << key;
    // A valid value in the file is shown as written, not replaced.
    EXPECT_EQ(form.value(QStringLiteral("KitOrdNoPrn")), QStringLiteral("0"));
    // Because the shown values are the running ones, validation passes without any edit.
    EXPECT_TRUE(form.validate().isEmpty());
    ASSERT_TRUE(form.SpeedButton1Click());
    // After saving, the built-in column count replaces "abc" in the file.
    EXPECT_EQ(settingsKey(QStringLiteral("RecColCnt")), QStringLiteral("42"));
    // A key the catalogue does not know stays in the file after the save.
    EXPECT_EQ(settingsKey(QStringLiteral("vatgb_note")), QStringLiteral("kept"));
}
