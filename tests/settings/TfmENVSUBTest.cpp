/*
 * Tests of the settings dialog on screen: its nine pages, one control per catalogue key, page
 * buttons, the save button that validates and closes, extra buttons tied to registered actions and
 * user rights, and the touch pad or keyboard that opens on a tapped box. The dialog wraps a form
 * reached through form(), so control edits appear as form values. showPage(n) selects page n
 * counted from 1, which is widget index n-1. Edits are simulated by setting a value and then
 * emitting the user-only signal the screen listens to.
 */
#include "SettingsFixture.h"

#include "settings/screens/TfmENV_SUB.h"
#include "ui/ModalAnswer.h"
#include "ui/TfmNumbering.h"
#include "ui/TouchKeyboard.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>

// The screen builds complete from an empty program folder: nine pages, one
// control per catalogue key, named by its key, on the key's page.
TEST_F(SettingsTest, ScreenHasNinePagesAndOneControlPerKey)
{
    // The image folder holds no files, so the dialog must build without any picture.
    ASSERT_TRUE(QDir(home.path() + QStringLiteral("/image")).entryList(QDir::Files).isEmpty());
    TfmENV_SUB screen(terminal, system);
    // The dialog has a fixed 1024 by 768 size.
    EXPECT_EQ(screen.size(), QSize(1024, 768));
    ASSERT_EQ(screen.PG->count(), SettingCatalogue::PageCount);
    EXPECT_EQ(screen.PG->objectName(), QStringLiteral("PG"));
    // Pages are numbered from 1, while PG widget indices start at 0.
    for (int n = 1; n <= SettingCatalogue::PageCount; ++n) {
        QWidget *sheet = screen.PG->widget(n - 1);
        EXPECT_EQ(sheet->objectName(), QStringLiteral("TabSheet%1").arg(n));
        // Each page button selects its own sheet.
        QTest::mouseClick(screen.pageButtons[n - 1], Qt::LeftButton);
        EXPECT_EQ(screen.PG->currentIndex(), n - 1);
        EXPECT_FALSE(screen.pageButtons[n - 1]->text().isEmpty());
    }
    for (const SettingInfo &info : SettingCatalogue::all()) {
        SCOPED_TRACE(info.key.toStdString());
        // Controls are found by object name, which equals the key, and exactly one control must
        // have each name.
        const QList<QWidget *> named = screen.findChildren<QWidget *>(info.key);
        ASSERT_EQ(named.size(), 1);
        QWidget *control = named.first();
        // info.page counts from 1, like the page buttons.
        EXPECT_TRUE(screen.PG->widget(info.page - 1)->isAncestorOf(control));
        switch (info.type) {
        case SettingType::Bool:
            EXPECT_NE(qobject_cast<QCheckBox *>(control), nullptr);
            // Forced switches are shown but cannot be changed.
            EXPECT_EQ(control->isEnabled(), !info.forced);
            break;
        case SettingType::Choice:
            // A choice control must offer more than one option.
            EXPECT_GT(qobject_cast<QComboBox *>(control)->count(), 1);
            break;
        case SettingType::Colour:
            EXPECT_NE(qobject_cast<QPushButton *>(control), nullptr);
            break;
        default:
            EXPECT_NE(qobject_cast<QLineEdit *>(control), nullptr);
            break;
        }
    }
    // useAdvance is ticked on a new screen.
    auto *advance = qobject_cast<QCheckBox *>(screen.control(QStringLiteral("useAdvance")));
    EXPECT_TRUE(advance->isChecked());
    // The master password label is filled in when the screen is built.
    EXPECT_FALSE(screen.findChild<QLabel *>(QStringLiteral("lMasterPW"))->text().isEmpty());
}

TEST_F(SettingsTest, ScreenTicksGoThroughTheRulesAndSaveCloses)
{
    TfmENV_SUB screen(terminal, system);
    screen.show();
    // Page 6 holds both VAT controls used below.
    screen.showPage(6);
    auto *allVat = qobject_cast<QCheckBox *>(screen.control(QStringLiteral("useAllVAT")));
    auto *vat = qobject_cast<QComboBox *>(screen.control(QStringLiteral("vatGB")));
    ASSERT_TRUE(allVat && vat);
    // While vatGB holds its starting value, the tick is refused: the box stays clear and one
    // message is shown.
    allVat->click();
    EXPECT_FALSE(allVat->isChecked());
    EXPECT_EQ(prompter.texts.size(), 1);

    vat->setCurrentIndex(2);
    // setCurrentIndex does not emit activated, so the signal is emitted by hand as a user choice
    // would.
    emit vat->activated(2);
    // With vatGB at index 2, the same tick is accepted.
    allVat->click();
    EXPECT_TRUE(allVat->isChecked());
    EXPECT_EQ(screen.form().value(QStringLiteral("vatGB")), QStringLiteral("2"));

    // A bad number shows its page and is named; the screen stays open.
    auto *columns = qobject_cast<QLineEdit *>(screen.control(QStringLiteral("RecColCnt")));
    columns->setText(QStringLiteral("0"));
    // setText does not emit textEdited, so the edit is signalled by hand.
    emit columns->textEdited(columns->text());
    screen.showPage(1);
    screen.SpeedButton1->click();
    // The refused save switches from page 1 to index 2, which is page 3 where RecColCnt sits.
    EXPECT_EQ(screen.PG->currentIndex(), 2);
    EXPECT_TRUE(screen.isVisible());
    EXPECT_FALSE(QFile::exists(settingsPath()));

    columns->setText(QStringLiteral("32"));
    emit columns->textEdited(columns->text());
    // With a valid count, the save writes the file, applies it and closes with Accepted.
    screen.SpeedButton1->click();
    EXPECT_FALSE(screen.isVisible());
    EXPECT_EQ(screen.result(), QDialog::Accepted);
    EXPECT_EQ(settingsKey(QStringLiteral("vatGB")), QStringLiteral("2"));
    EXPECT_EQ(terminal.settings.RecColCnt, 32);
}

// Buttons of screens this till lacks are shown disabled, never dead; the gift
// voucher kinds need their right.
TEST_F(SettingsTest, ExtraButtonsRunTheirActionsWhenRegistered)
{
    QStringList ran;
    // Only these two actions are registered; buttons for unregistered actions stay disabled.
    actions.set(TfmENV_SUB::DualMonitorAction, [&] { ran << TfmENV_SUB::DualMonitorAction; });
    actions.set(TfmENV_SUB::GiftCodesAction, [&] { ran << TfmENV_SUB::GiftCodesAction; });
    TfmENV_SUB screen(terminal, system);
    screen.show();
    // Button1 is enabled while SpeedButton16, 17 and 26 are disabled but still carry captions.
    EXPECT_TRUE(screen.Button1->isEnabled());
    EXPECT_FALSE(screen.SpeedButton16->isEnabled());
    EXPECT_FALSE(screen.SpeedButton17->isEnabled());
    EXPECT_FALSE(screen.SpeedButton26->isEnabled());
    EXPECT_FALSE(screen.SpeedButton16->text().isEmpty());

    screen.showPage(4);
    // Each button runs only its own registered action.
    screen.Button1->click();
    screen.showPage(6);
    screen.SpeedButton23->click();
    EXPECT_EQ(ran, (QStringList {TfmENV_SUB::DualMonitorAction, TfmENV_SUB::GiftCodesAction}));

    // With only the settings-screen right, the voucher button runs nothing and shows the no-right
    // message.
    terminal.user.grantedCodes = {Right::SettingsScreen};
    screen.SpeedButton23->click();
    EXPECT_EQ(ran.size(), 2);
    EXPECT_EQ(prompter.texts.last(), noRightText());
}

// A touch on a number opens the number pad, on a text the keyboard; ENTER on
// an empty pad keeps the number.
TEST_F(SettingsTest, TouchedBoxesOpenThePadOrTheKeyboard)
{
    TfmENV_SUB screen(terminal, system);
    screen.show();
    screen.showPage(3);
    auto *columns = qobject_cast<QLineEdit *>(screen.control(QStringLiteral("RecColCnt")));
    // whenModal handles the next modal window the click opens.
    whenModal([](QWidget *modal) {
        auto *pad = qobject_cast<TfmNumbering *>(modal);
        ASSERT_NE(pad, nullptr);
        // Digits 4 then 8 give 48, which reaches both the box and the form.
        pad->digitClick(4);
        pad->digitClick(8);
        pad->btnEnter->click();
    });
    QTest::mouseClick(columns, Qt::LeftButton);
    EXPECT_EQ(columns->text(), QStringLiteral("48"));
    EXPECT_EQ(screen.form().value(QStringLiteral("RecColCnt")), QStringLiteral("48"));

    // ENTER with no digits typed keeps the previous 48.
    whenModal([](QWidget *modal) { qobject_cast<TfmNumbering *>(modal)->btnEnter->click(); });
    QTest::mouseClick(columns, Qt::LeftButton);
    EXPECT_EQ(screen.form().value(QStringLiteral("RecColCnt")), QStringLiteral("48"));

    screen.showPage(7);
    auto *name = qobject_cast<QLineEdit *>(screen.control(QStringLiteral("GMZNM")));
    whenModal([](QWidget *modal) {
        auto *keyboard = qobject_cast<TouchKeyboard *>(modal);
        ASSERT_NE(keyboard, nullptr);
        // A letter followed by a tone mark gives the marked letter as the value.
        keyboard->typeKey(QStringLiteral("ô"));
        keyboard->toneKey(QChar(0x0323));
        keyboard->btnOK->click();
    });
    QTest::mouseClick(name, Qt::LeftButton);
    EXPECT_EQ(screen.form().value(QStringLiteral("GMZNM")), QStringLiteral("ộ"));
}
