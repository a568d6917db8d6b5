/*
 * Drives the till from its management menu to put product 4003 on a layout button and to add a
 * cancel reason coded A1 from the settings screen. The test then opens the home database and
 * checks that both were written. The script's own expectations, such as the button's new caption
 * and the saved message, must hold for the run to return 0.
 */
#include "TillProcess.h"
#include "core/Database.h"

#include <QSqlQuery>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// The manager reaches the menu layout from the management menu and puts a
// product on a button, then the cancel reasons from the settings screen and
// adds one with a letter code.
TEST(MenuLayoutScriptTest, LayoutAndCancelReasonsAreReachedAndWritten)
{
    QTemporaryDir home;
    const QString problem = TillProcess::makeDemoHome(home.path());
    ASSERT_TRUE(problem.isEmpty()) << problem.toStdString();

    QString output;
    const int status = TillProcess::run(
        home.path(),
        TillProcess::login
            + QStringLiteral("click sbKitPrnEx\n"
                             "click TfmManage/SpeedButton4\n"
                             "click TfmProdLayer/sbG4\n"
                             "type TfmProdLayer/LV 4003\n"
                             "click TfmProdLayer/sbM07\n"
                             "click TfmProdLayer/SpeedButton14\n"
                             "expect TfmProdLayer/sbM07 Bánh flan*\n"
                             "click TfmProdLayer/SpeedButton6\n"
                             "click TfmManage/SpeedButton9\n"
                             "click TfmENV_SUB/sbPage6\n"
                             "click TfmENV_SUB/SpeedButton17\n"
                             "type TfmOrdCanCode/Edit1 A1\n"
                             "type TfmOrdCanCode/Edit2 Hết món\n"
                             "click TfmOrdCanCode/SpeedButton17\n"
                             "expect TfmOrdCanCode/lMsg2 Đã lưu.\n"
                             "nohangul\n"
                             "click TfmOrdCanCode/SpeedButton19\n"
                             "click TfmENV_SUB/sbClose\n"
                             "click TfmManage/SpeedButton8\n")
            + TillProcess::leave,
        &output);
    // A non-zero status shows the till's output, which names the failing step.
    ASSERT_EQ(status, 0) << output.toStdString();

    Database db;
    const StoreResult<> opened = TillProcess::openHomeDatabase(db, home.path());
    ASSERT_TRUE(opened) << opened.error().toStdString();
    QSqlQuery query(db.handle());
    // The query reads the row for ISEQ 4 and MENUNO 7, the pair the script's clicks on sbG4 and
    // sbM07 are expected to fill.
    ASSERT_TRUE(query.exec(QStringLiteral("SELECT STOCKCODE FROM HMENU WHERE ISEQ = 4 AND MENUNO = 7")) && query.next());
    EXPECT_EQ(query.value(0).toString(), QStringLiteral("4003"));
    // The reason must be stored exactly as typed, Vietnamese letters included.
    ASSERT_TRUE(query.exec(QStringLiteral("SELECT CANNAME FROM CANCELCODE WHERE CANCODE = 'A1'")) && query.next());
    EXPECT_EQ(query.value(0).toString(), QStringLiteral("Hết món"));
}
