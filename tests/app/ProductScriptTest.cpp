/*
 * Registers a product through the till's product screen and checks what the database stored for
 * it. The till runs a script that logs in, opens TfrmBuy from the management menu and enters code
 * 7701 with a name and a price. It also types into both combo boxes, clicks the screen's buttons
 * and searches for part of the name. It then leaves through TfmManage and Tfrexit. Afterward the
 * test opens the home database and reads 7701's row from HSTOCK.
 */
#include "TillProcess.h"
#include "core/Database.h"

#include <QSqlQuery>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// The manager opens the product screen from the management menu, registers a
// product with a category and a set through the named controls, and the
// database holds it as chosen.
TEST(ProductScriptTest, AProductRegisteredOnTheProductScreenIsStoredAsChosen)
{
    QTemporaryDir home;
    const QString problem = TillProcess::makeDemoHome(home.path());
    ASSERT_TRUE(problem.isEmpty()) << problem.toStdString();

    QString output;
    // The script clicks its own way out through TfmManage/SpeedButton7 and Tfrexit/SpeedButton1
    // instead of appending TillProcess::leave, because it ends on TfrmBuy rather than the main
    // screen.
    const int status = TillProcess::run(
        home.path(),
        TillProcess::login
            + QStringLiteral("click sbKitPrnEx\n"
                             "click TfmManage/SpeedButton14\n"
                             "click TfrmBuy/SpeedButton2\n"
                             "type TfrmBuy/Edit9 7701\n"
                             "key Enter\n"
                             "type TfrmBuy/Edit8 Bánh gối chiên\n"
                             "type TfrmBuy/Edit11 18000\n"
                             "type TfrmBuy/ComboBox2 Combo\n"
                             "type TfrmBuy/ComboBox1 Combo\n"
                             "click TfrmBuy/BitBtn9\n"
                             "click TfrmBuy/BitBtn10\n"
                             "type TfrmBuy/Edit1 gối\n"
                             "click TfrmBuy/SpeedButton10\n"
                             "click TfmManage/SpeedButton7\n"
                             "click Tfrexit/SpeedButton1\n"),
        &output);
    ASSERT_EQ(status, 0) << output.toStdString();

    Database db;
    const StoreResult<> opened = TillProcess::openHomeDatabase(db, home.path());
    ASSERT_TRUE(opened) << opened.error().toStdString();
    QSqlQuery query(db.handle());
    // Calling query.next() in the same assertion makes a missing 7701 row fail here, instead of
    // reading invalid values below.
    ASSERT_TRUE(query.exec(QStringLiteral("SELECT STOCKNAME, SALEAMT, GUBUNCODE, SETCODE, QTY FROM HSTOCK"
                                          " WHERE STOCKCODE = '7701'"))
                && query.next());
    EXPECT_EQ(query.value(0).toString(), QStringLiteral("Bánh gối chiên"));
    EXPECT_EQ(query.value(1).toLongLong(), 18000);
    // Both combo boxes were given the text "Combo", yet the row holds codes in GUBUNCODE and
    // SETCODE, not the typed text.
    EXPECT_EQ(query.value(2).toString(), QStringLiteral("03"));
    EXPECT_EQ(query.value(3).toString(), QStringLiteral("S01"));
    // The product is stored with a quantity of 0.
    EXPECT_EQ(query.value(4).toInt(), 0);
}
