#include "SettingsFixture.h"

#include "settings/DualMonitorSettings.h"
#include "settings/screens/TfmDualENV.h"
#include "ui/TouchCheckBox.h"

#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

// Browse needs a selected file box: without one it says so and opens no
// file chooser; with one the chosen path goes into that box only.
TEST_F(SettingsTest, DualMonitorBrowseNeedsASelectedBox)
{
    TfmDualENV screen(terminal);
    int chooserOpened = 0;
    screen.setFileChooser([&] {
        ++chooserOpened;
        return QStringLiteral("/media/quang-cao.mp4");
    });

    QTest::mouseClick(screen.SpeedButton1, Qt::LeftButton);
    EXPECT_EQ(chooserOpened, 0);
    ASSERT_EQ(prompter.texts.size(), 1);
    EXPECT_EQ(prompter.texts.first(), DualMonitorSettings::selectBoxText());
    for (QLineEdit *edit : screen.edits)
        EXPECT_TRUE(edit->text().isEmpty());

    screen.logic().select(3);
    QTest::mouseClick(screen.SpeedButton1, Qt::LeftButton);
    EXPECT_EQ(chooserOpened, 1);
    EXPECT_EQ(screen.edits.at(2)->text(), QStringLiteral("/media/quang-cao.mp4"));
    EXPECT_TRUE(screen.edits.at(0)->text().isEmpty());

    QTest::mouseClick(screen.SpeedButton2, Qt::LeftButton); // clear the selected box
    EXPECT_TRUE(screen.edits.at(2)->text().isEmpty());
}

// Saving writes every key in one change and hands them to the running
// record; the dialog opened again shows what was saved, Vietnamese text
// included. Reset empties the switch and the files but keeps the text.
TEST_F(SettingsTest, DualMonitorSaveReachesTheFileAndTheRunningTill)
{
    {
        TfmDualENV screen(terminal);
        screen.CheckBox1->setChecked(true);
        screen.edits.at(0)->setText(home.filePath(QStringLiteral("a.jpg")));
        screen.edits.at(1)->setText(home.filePath(QStringLiteral("b.mp4")));
        screen.Edit11->setText(QStringLiteral("  Cà phê sữa đá giảm 10% hôm nay  "));
        QTest::mouseClick(screen.SpeedButton3, Qt::LeftButton);
        EXPECT_EQ(screen.result(), QDialog::Accepted);
    }
    EXPECT_TRUE(prompter.texts.isEmpty()) << prompter.texts.join('|').toStdString();
    EXPECT_EQ(settingsKey(QStringLiteral("useDualMonitor")), QStringLiteral("1"));
    EXPECT_EQ(settingsKey(QStringLiteral("DualDisplayFile2")), home.filePath(QStringLiteral("b.mp4")));
    EXPECT_TRUE(terminal.settings.useDualMonitor);
    EXPECT_EQ(terminal.settings.DualDisplayFiles[1], home.filePath(QStringLiteral("a.jpg")));
    EXPECT_EQ(terminal.settings.DualDisplayFiles[2], home.filePath(QStringLiteral("b.mp4")));
    EXPECT_EQ(terminal.settings.DualDisplayText, QStringLiteral("Cà phê sữa đá giảm 10% hôm nay"));
    EXPECT_EQ(startUp().DualDisplayText, terminal.settings.DualDisplayText);

    TfmDualENV again(terminal);
    EXPECT_TRUE(again.CheckBox1->isChecked());
    EXPECT_EQ(again.Edit11->text(), QStringLiteral("Cà phê sữa đá giảm 10% hôm nay"));
    QTest::mouseClick(again.SpeedButton5, Qt::LeftButton);
    EXPECT_FALSE(again.CheckBox1->isChecked());
    for (QLineEdit *edit : again.edits)
        EXPECT_TRUE(edit->text().isEmpty());
    EXPECT_EQ(again.Edit11->text(), QStringLiteral("Cà phê sữa đá giảm 10% hôm nay"));
    // Nothing is written until saving.
    EXPECT_EQ(settingsKey(QStringLiteral("useDualMonitor")), QStringLiteral("1"));
}

// The running text is stored as at most 99 bytes of UTF-8, cut between
// letters, never inside one.
TEST_F(SettingsTest, DualMonitorTextIsCutToNinetyNineBytes)
{
    DualMonitorSettings logic(terminal);
    logic.FormCreate();
    logic.text = QString(60, QChar(0x1EA1)); // "ạ", 3 bytes each
    ASSERT_TRUE(logic.SpeedButton3Click());
    EXPECT_EQ(settingsKey(QStringLiteral("DualDisplayText")), QString(33, QChar(0x1EA1)));
}

// A settings file that cannot be written is told and nothing reaches the
// running till: the shop must not believe the display set up.
TEST_F(SettingsTest, DualMonitorSaveThatFailsIsToldAndKeepsTheDialogOpen)
{
    ASSERT_TRUE(QDir(home.path()).mkdir(QStringLiteral("ORBANA.ini"))); // a folder where the file goes
    TfmDualENV screen(terminal);
    screen.CheckBox1->setChecked(true);
    QTest::mouseClick(screen.SpeedButton3, Qt::LeftButton);
    EXPECT_NE(screen.result(), QDialog::Accepted);
    ASSERT_EQ(prompter.texts.size(), 1);
    EXPECT_TRUE(prompter.texts.first().contains(QStringLiteral("ORBANA.ini")));
    EXPECT_FALSE(terminal.settings.useDualMonitor);
}

TEST(DualMonitorPreviewTest, FlashPicturesAndMovies)
{
    QTemporaryDir home;
    const QString picture = home.filePath(QStringLiteral("p.png"));
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(Qt::blue);
    ASSERT_TRUE(image.save(picture));
    using P = DualMonitorSettings::Preview;
    const std::pair<QString, P> cases[] = {
        {QString(), P::Nothing},
        {QStringLiteral("  "), P::Nothing},
        {home.filePath(QStringLiteral("orbana.swf")), P::Flash},
        {QStringLiteral("C:/POS/ORBANA.SWF"), P::Flash},
        {picture, P::Picture},
        {home.filePath(QStringLiteral("quang-cao.mp4")), P::Movie},
    };
    for (const auto &[path, preview] : cases)
        EXPECT_EQ(DualMonitorSettings::previewOf(path), preview) << path.toStdString();
}
