/*
 * Exercises the code-table screens through their widgets against a test database. On the voucher
 * screen it fills in the next code, types keypad keys into the field last clicked, saves, lists
 * and deletes a row. The cancel-reason screen is checked for a hidden amount field and next-code
 * button.
 */
#include "core/Terminal.h"
#include "masterdata/screens/TfmGiftCode.h"
#include "masterdata/screens/TfmOrdCanCode.h"
#include "support/TestDatabase.h"
#include "support/TestTerminal.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Fails the calling test if the named button is absent or hidden; being an ASSERT in a void
// helper, it returns only from click.
void click(QWidget &screen, const QString &name)
{
    auto *b = screen.findChild<QPushButton *>(name);
    ASSERT_TRUE(b && b->isVisible()) << name.toStdString();
    QTest::mouseClick(b, Qt::LeftButton);
}

}

// The voucher screen through its controls: the next code, the keypad into
// the field last touched, save, choosing the line and deleting it.
TEST(CodeTableScreenTest, VoucherKindIsEnteredWithTheKeypadAndDeletedFromTheList)
{
    TestDatabase t;
    ASSERT_TRUE(t.ok()) << t.error().toStdString();
    TestTerminal tt;
    tt.terminal.db = &t.db();
    TfmGiftCode screen(tt.terminal);
    screen.show();
    EXPECT_FALSE(screen.Edit3->isHidden());

    click(screen, QStringLiteral("SpeedButton1"));
    EXPECT_EQ(screen.Edit1->text(), QStringLiteral("01"));
    screen.Edit2->setText(QStringLiteral("Phiếu 50K"));
    // Clicking Edit3 makes it the keypad's target; the keys type 500009 and btnBack removes the 9,
    // leaving 50000.
    QTest::mouseClick(screen.Edit3, Qt::LeftButton);
    for (const char *key : {"btn5", "btn0", "btn0", "btn0", "btn0", "btn9", "btnBack"})
        click(screen, QLatin1String(key));
    EXPECT_EQ(screen.Edit3->text(), QStringLiteral("50000"));
    click(screen, QStringLiteral("SpeedButton17"));
    EXPECT_EQ(screen.lMsg2->text(), CodeTables::SavedText);
    EXPECT_TRUE(screen.Edit1->text().isEmpty());
    ASSERT_EQ(screen.ListBox3->count(), 1);
    EXPECT_TRUE(screen.ListBox3->item(0)->text().startsWith(QStringLiteral("01 Phiếu 50K")));

    // Choosing the list row loads its fields back into the edits.
    screen.ListBox3->setCurrentRow(0);
    EXPECT_EQ(screen.Edit3->text(), QStringLiteral("50000"));
    click(screen, QStringLiteral("SpeedButton18"));
    EXPECT_EQ(screen.lMsg2->text(), CodeTables::DeletedText);
    EXPECT_EQ(screen.ListBox3->count(), 0);
    EXPECT_EQ(t.scalar(QStringLiteral("SELECT COUNT(*) FROM HGIFTCODE")).toInt(), 0);
}

TEST(CodeTableScreenTest, CancelReasonScreenHasNoAmount)
{
    TestDatabase t;
    ASSERT_TRUE(t.ok()) << t.error().toStdString();
    TestTerminal tt;
    tt.terminal.db = &t.db();
    TfmOrdCanCode screen(tt.terminal);
    screen.show();
    EXPECT_FALSE(screen.Edit3->isVisible());
    EXPECT_FALSE(screen.SpeedButton1->isVisible());
    click(screen, QStringLiteral("SpeedButton17"));
    // Saving with an empty code reports the screen logic's code-missing message.
    EXPECT_EQ(screen.lMsg2->text(), screen.logic().codeMissingText());
}
