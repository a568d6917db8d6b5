/*
 * Exercises the product screen over the demo database: the entry panel for new and existing
 * products, code lookup on Enter, the menu layout button's action, and label printing to PDF. The
 * fixture points both the database and the print path at the test database's folder, and choose
 * selects a list row by product code.
 */
#include "core/ActionTable.h"
#include "core/Database.h"
#include "core/Terminal.h"
#include "masterdata/ProductListModel.h"
#include "masterdata/screens/TfrmBuy.h"
#include "support/TestDatabase.h"
#include "support/TestTerminal.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class TfrmBuyTest : public ::testing::Test, protected TestTerminal
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(t.ok()) << t.error().toStdString();
        terminal.db = &t.db();
        // Label PDFs therefore land in the print folder under t.folder().
        terminal.settings.PG_PATH = t.folder();
    }

    void choose(QTableView *list, const QString &code)
    {
        // The cast assumes the screen's list uses a ProductListModel; a negative row means the
        // code is not listed.
        auto *model = static_cast<ProductListModel *>(list->model());
        const int row = model->rowOf(code);
        ASSERT_GE(row, 0) << code.toStdString();
        list->selectRow(row);
    }

    TestDatabase t {true};
};

}

// A product typed into the panel is stored with its choices, shows in the
// list, and comes back into the panel as it was saved.
TEST_F(TfrmBuyTest, AProductSavedThroughThePanelComesBackAsSaved)
{
    TfrmBuy screen(terminal);
    screen.show();
    EXPECT_FALSE(screen.pnlStock->isVisible());
    // F3 opens the entry panel, and the list stays disabled while it is open.
    QTest::keyClick(&screen, Qt::Key_F3);
    ASSERT_TRUE(screen.pnlStock->isVisible());
    EXPECT_FALSE(screen.LV->isEnabled());

    screen.NextCode();
    EXPECT_EQ(screen.Edit9->text(), QStringLiteral("99900001"));
    screen.Edit8->setText(QStringLiteral("Bánh gối chiên"));
    screen.Edit2->setText(QStringLiteral("8930000000017"));
    screen.Edit24->setText(QStringLiteral("cái"));
    screen.Edit11->setText(QStringLiteral("18.000"));
    // Picks the ComboBox2 item ending in "02", the group code that GUBUNCODE later holds.
    screen.ComboBox2->setCurrentIndex(screen.ComboBox2->findText(QStringLiteral("02"), Qt::MatchEndsWith));
    screen.ComboBox7->setCurrentIndex(1);
    screen.ComboBox8->setCurrentIndex(2);
    // Saving a new product keeps the panel open with the code cleared, ready for the next one.
    screen.BitBtn9Click();
    // Still open for the next product.
    EXPECT_TRUE(screen.pnlStock->isVisible());
    EXPECT_TRUE(screen.Edit9->text().isEmpty());
    screen.BitBtn10Click();
    EXPECT_FALSE(screen.pnlStock->isVisible());
    EXPECT_TRUE(screen.LV->isEnabled());

    screen.Edit1->setText(QStringLiteral("gối"));
    ASSERT_EQ(screen.model()->rowCount(), 1);
    // The list shows the price with a thousands dot, while the edit field takes the plain 18000.
    EXPECT_EQ(screen.model()->data(screen.model()->index(0, 2)).toString(), QStringLiteral("18.000"));
    choose(screen.LV, QStringLiteral("99900001"));
    // SpeedButton5 opens the chosen product in edit mode: the code is read-only and the save
    // button's caption changes.
    screen.SpeedButton5Click();
    ASSERT_TRUE(screen.pnlStock->isVisible());
    EXPECT_TRUE(screen.Edit9->isReadOnly());
    EXPECT_EQ(screen.BitBtn9->text(), QStringLiteral("자료수정"));
    EXPECT_EQ(screen.Edit8->text(), QStringLiteral("Bánh gối chiên"));
    EXPECT_EQ(screen.Edit11->text(), QStringLiteral("18000"));
    EXPECT_TRUE(screen.ComboBox2->currentText().endsWith(QStringLiteral("02")));
    EXPECT_EQ(screen.ComboBox7->currentIndex(), 1);
    EXPECT_EQ(screen.ComboBox8->currentIndex(), 2);

    screen.Edit11->setText(QStringLiteral("19000"));
    // Saving an edit closes the panel, unlike saving a new product.
    screen.BitBtn9Click();
    EXPECT_FALSE(screen.pnlStock->isVisible());
    EXPECT_EQ(screen.model()->data(screen.model()->index(0, 2)).toString(), QStringLiteral("19.000"));
    EXPECT_EQ(t.scalar(QStringLiteral("SELECT GUBUNCODE || '/' || KITPRN || '/' || SALEAMT FROM HSTOCK"
                                      " WHERE STOCKCODE = '99900001'"))
                  .toString(),
              QStringLiteral("02/2/19000"));
}

// Enter on a known code opens that product; on an unknown one it keeps the
// code and moves on to the name.
TEST_F(TfrmBuyTest, EnterOnTheCodeOpensAKnownProduct)
{
    TfrmBuy screen(terminal);
    screen.show();
    // SpeedButton2 opens the empty panel for a new product.
    screen.SpeedButton2Click();
    screen.Edit9->setFocus();
    screen.Edit9->setText(QStringLiteral("1003"));
    QTest::keyClick(screen.Edit9, Qt::Key_Return);
    EXPECT_EQ(screen.Edit8->text(), QStringLiteral("Bạc xỉu"));
    EXPECT_TRUE(screen.Edit9->isReadOnly());

    screen.BitBtn10Click();
    screen.SpeedButton2Click();
    // A leftover name shows that an unknown code clears the other fields.
    screen.Edit8->setText(QStringLiteral("left over"));
    screen.Edit9->setText(QStringLiteral("4242"));
    QTest::keyClick(screen.Edit9, Qt::Key_Return);
    EXPECT_EQ(screen.Edit9->text(), QStringLiteral("4242"));
    EXPECT_TRUE(screen.Edit8->text().isEmpty());
    EXPECT_FALSE(screen.Edit9->isReadOnly());
}

TEST_F(TfrmBuyTest, TheMenuLayoutButtonRunsItsActionWhenThereIsOne)
{
    TfrmBuy screen(terminal);
    // The action is looked up by the name "TfmProdLayer" each time the button is pressed.
    screen.SpeedButton4Click(); // nothing registered: nothing happens
    int runs = 0;
    actions.set(QStringLiteral("TfmProdLayer"), [&runs] { ++runs; });
    screen.SpeedButton4Click();
    EXPECT_EQ(runs, 1);
}

// Without a label printer port the labels of the chosen product go to a PDF
// file in the print folder.
TEST_F(TfrmBuyTest, LabelsGoToAPdfWhenNoPortIsTheLabelPrinters)
{
    TfrmBuy screen(terminal);
    screen.show();
    screen.SpeedButton12Click();
    ASSERT_TRUE(screen.Panel1->isVisible());
    EXPECT_EQ(screen.ComComboBox1->currentText(), QStringLiteral("PDF"));
    EXPECT_EQ(screen.se->value(), 1);
    EXPECT_TRUE(screen.CheckBox1->isChecked());
    // Nothing is chosen yet, so ChooseText is shown and no file is written.
    screen.BitBtn1Click();
    EXPECT_EQ(prompter.texts.value(0), ProductMaintenance::ChooseText);
    EXPECT_TRUE(screen.lastLabelFile().isEmpty());

    // A code that finds one product chooses it.
    screen.Edit1->setText(QStringLiteral("1001"));
    screen.BitBtn1Click();
    // The file name comes from the fixture's date and time, inside the print folder.
    EXPECT_EQ(screen.lastLabelFile(), t.folder() + QStringLiteral("/print/20260302-120000-label.pdf"));
    EXPECT_TRUE(QFile::exists(screen.lastLabelFile()));

    terminal.settings.port[2] = 6;
    // A new screen is built so the changed port setting is seen when the screen is made.
    TfrmBuy withPrinter(terminal);
    EXPECT_EQ(withPrinter.ComComboBox1->currentText(), QStringLiteral("COM2"));
}
