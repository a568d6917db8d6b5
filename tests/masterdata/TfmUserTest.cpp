/*
 * Drives the staff screen over the demo database to check its two modes: a double-clicked list row
 * fills and locks the form, and saving writes the new level, refreshes the list and returns to
 * entry mode.
 */
#include "core/Database.h"
#include "core/Terminal.h"
#include "masterdata/screens/TfmUser.h"
#include "support/TestDatabase.h"
#include "support/TestTerminal.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

// A row taken into edit mode locks the ID and the list and offers save and
// clear; saving a new level returns to entry mode with the list refreshed.
TEST(TfmUserTest, EditModeLocksTheIdAndTheListUntilSavedOrCleared)
{
    TestDatabase t {true};
    ASSERT_TRUE(t.ok()) << t.error().toStdString();
    TestTerminal tt;
    tt.terminal.db = &t.db();
    TfmUser screen(tt.terminal);
    screen.show();
    ASSERT_EQ(screen.LV->topLevelItemCount(), 3); // 3000 is deleted
    EXPECT_FALSE(screen.sbSave->isVisible());

    QTreeWidgetItem *waiter = screen.LV->findItems(QStringLiteral("2001"), Qt::MatchExactly, 0).value(0);
    ASSERT_TRUE(waiter);
    screen.LV->setCurrentItem(waiter);
    // Called directly on the current item, in place of a real double click.
    screen.LVDblClick();
    EXPECT_EQ(screen.edID->text(), QStringLiteral("2001"));
    EXPECT_TRUE(screen.edID->isReadOnly());
    EXPECT_FALSE(screen.LV->isEnabled());
    EXPECT_TRUE(screen.sbSave->isVisible());
    EXPECT_TRUE(screen.edPWD->text().isEmpty());
    // The combo box shows 2001's stored level, 3.
    EXPECT_EQ(screen.cbLevel->currentText(), QStringLiteral("3"));

    screen.cbLevel->setCurrentIndex(1);
    // Index 1 saves level 2, which the refreshed list shows in column 2.
    screen.sbSaveClick();
    EXPECT_FALSE(screen.sbSave->isVisible());
    EXPECT_FALSE(screen.edID->isReadOnly());
    EXPECT_TRUE(screen.LV->isEnabled());
    EXPECT_TRUE(screen.edID->text().isEmpty());
    EXPECT_EQ(screen.lMsg->text(), StaffMaintenance::DoneText);
    waiter = screen.LV->findItems(QStringLiteral("2001"), Qt::MatchExactly, 0).value(0);
    ASSERT_TRUE(waiter);
    EXPECT_EQ(waiter->text(2), QStringLiteral("2"));
    // With the password field left empty, the stored plain value is kept as it was and not hashed.
    EXPECT_EQ(t.scalar(QStringLiteral("SELECT PWD FROM HSTAFF WHERE USERID = '2001'")).toString(), QStringLiteral("2222"));
}
