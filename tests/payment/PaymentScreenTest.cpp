/*
 * Tests the payment screens over the demo shop's database and catalog: the payment-kind dialog's
 * buttons and its need for a choice, and the main screen's buttons that registerPaymentActions
 * wires to a binding's PaymentFlow. Modal dialogs are answered through whenDialogShows, which
 * queues a zero-delay timer that fires once the dialog's own event loop runs and acts on the
 * active modal widget. SetUp points the terminal at the database, a fixed clock and the catalog,
 * then loads the catalog before each test.
 */
#include "OpenOrderRows.h"

#include "catalog/Catalog.h"
#include "catalog/CatalogLoader.h"
#include "core/ActionTable.h"
#include "core/Terminal.h"
#include "tables/OpenOrderTable.h"
#include "order/CalcPad.h"
#include "order/OrderLines.h"
#include "orderscreen/TfmMain.h"
#include "session/OrderSession.h"
#include "payment/screens/PaymentScreenBinding.h"
#include "payment/screens/TfmPayGubun.h"
#include "support/FakeClock.h"
#include "support/FakePrompter.h"
#include "support/TestDatabase.h"
#include "support/TestTerminal.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <QTreeWidget>

#include <gtest/gtest.h>

#include <memory>

namespace {

// The demo shop's catalog and database, with the main screen when a test
// asks for it.
class PaymentScreenTest : public ::testing::Test, protected TestTerminal
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(t.ok()) << t.error().toStdString();
        terminal.db = &t.db();
        clock.set(QDateTime(QDate(2026, 3, 2), QTime(9, 15)));
        terminal.catalog = &catalog;
        terminal.day.SaleOrigin = QStringLiteral("20260302");
        terminal.settings.useAdvance = true;
        terminal.settings.UseSale24 = false;
        terminal.user.UserID = QStringLiteral("1001");
        // The catalog is filled from the demo database. A failed load stops the test with the
        // loader's error.
        const CatalogLoadResult loaded = CatalogLoader::load(terminal);
        ASSERT_TRUE(loaded.ok) << loaded.error.toStdString();
    }

    // Answers the next modal dialog with `answer` once it is shown.
    static void whenDialogShows(std::function<void(QWidget *)> answer)
    {
        // The queued call runs only when an event loop spins, which here is the modal dialog's
        // exec. By then the dialog is the active modal widget. A failed ASSERT returns only from
        // this lambda.
        QTimer::singleShot(0, [answer] {
            QWidget *dialog = QApplication::activeModalWidget();
            ASSERT_NE(dialog, nullptr);
            answer(dialog);
        });
    }

    // t is declared before catalog, so the database exists before the catalog it is loaded from.
    TestDatabase t {true};
    Catalog catalog;
};

}

TEST_F(PaymentScreenTest, ThePaymentKindDialogListsTheKindsAndNeedsOneChosen)
{
    TfmPayGubun dialog(terminal, catalog);
    // Ten kind buttons named sbM1 to sbM10. Only the first four have kinds in the demo data, and
    // the others are blank and disabled.
    ASSERT_EQ(dialog.sbM.size(), 10);
    const QStringList expected {QStringLiteral("Ngân hàng"), QStringLiteral("MoMo"), QStringLiteral("ZaloPay"),
                                QStringLiteral("VNPay")};
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(dialog.sbM[i]->objectName(), QStringLiteral("sbM%1").arg(i + 1));
        EXPECT_EQ(dialog.sbM[i]->text(), i < 4 ? expected[i] : QString());
        EXPECT_EQ(dialog.sbM[i]->isEnabled(), i < 4);
    }

    // Confirming with no kind chosen shows a message and does not accept the dialog.
    dialog.SpeedButton18->click();
    EXPECT_EQ(prompter.texts, QStringList {QStringLiteral("처리사유를 선택하십시요.")});
    EXPECT_NE(dialog.result(), QDialog::Accepted);

    // The second button picks MoMo: its name fills Edit1, and confirming yields its code "2".
    dialog.sbM[1]->click();
    EXPECT_EQ(dialog.Edit1->text(), QStringLiteral("MoMo"));
    dialog.SpeedButton18->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.CanName, QStringLiteral("MoMo"));
    EXPECT_EQ(dialog.CanCode, QStringLiteral("2"));
}

TEST_F(PaymentScreenTest, TheMainScreenButtonsSettleTheOrder)
{
    // No device answers in this test: neither receipt nor drawer.
    terminal.settings.ReceiptPrn = 2;
    terminal.settings.AutoOpenDrawer = false;
    OrderSession session(terminal);
    TfmMain screen(terminal, session);
    PaymentScreenBinding *binding = registerPaymentActions(terminal, session, screen);
    ASSERT_NE(binding, nullptr);
    // The buttons and function keys 38 and 19 must all be registered as actions.
    for (const QString &key : {QStringLiteral("sbCalc"), QStringLiteral("SpeedButton30"), QStringLiteral("SpeedButton31"),
                               ActionTable::functionKey(38), ActionTable::functionKey(19)})
        EXPECT_TRUE(actions.has(key)) << key.toStdString();

    ASSERT_TRUE(session.table().FormShow());
    // Items 1001 and 1002 total 54.000, which pins the prices used below.
    session.order().orderCode(QStringLiteral("1001"));
    session.order().orderCode(QStringLiteral("1002"));
    ASSERT_EQ(session.order().totals().Accept, 54000);
    screen.findChild<QPushButton *>(QStringLiteral("SpeedButton30"))->click();

    EXPECT_EQ(binding->flow().lastResult(), PaymentFlow::Result::Settled)
        << prompter.texts.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(session.order().count(), 0);
    // After bill 1 the label shows the next bill, padded to four digits.
    EXPECT_EQ(screen.findChild<QLabel *>(QStringLiteral("lBillNo"))->text(), QStringLiteral("Hóa đơn 0002"));

    // A payment kind from function 38, chosen in its dialog, paid with the
    // amount typed on the pad.
    session.order().orderCode(QStringLiteral("1001"));
    // Typing 5 then the ten-thousand key gives 50.000 on the pad.
    for (const QString &key : {QStringLiteral("5"), CalcPad::tenThousandKey()})
        session.order().SpeedButton1Click(key);
    ASSERT_EQ(screen.findChild<QLineEdit *>(QStringLiteral("edCalc"))->text(), QStringLiteral("50.000"));
    // Picks the third kind, ZaloPay, and confirms, once function 38 opens the dialog.
    whenDialogShows([](QWidget *dialog) {
        dialog->findChild<QPushButton *>(QStringLiteral("sbM3"))->click();
        dialog->findChild<QPushButton *>(QStringLiteral("SpeedButton18"))->click();
    });
    screen.ordFunc1Run(38);
    EXPECT_EQ(binding->flow().lastResult(), PaymentFlow::Result::Settled);

    EXPECT_TRUE(screen.findChild<QLineEdit *>(QStringLiteral("edCalc"))->text().isEmpty());

    // The second bill is item 1001 alone at 25.000, paid with 50.000 from the pad, so the change
    // is 25.000.
    const QList<QVariantList> bills = OpenOrderRows::rows(
        t.handle(), QStringLiteral("SELECT PSEQ, ACCEPTAMT, PANMEGB, RECVAMT, SENDAMT FROM HSALETOTAL ORDER BY PSEQ"));
    ASSERT_EQ(bills.size(), 2);
    EXPECT_EQ(bills[0][1].toLongLong(), 54000);
    EXPECT_EQ(bills[0][3].toLongLong(), 54000);
    EXPECT_EQ(bills[1][1].toLongLong(), 25000);
    EXPECT_EQ(bills[1][2].toString(), QStringLiteral("ZaloPay"));
    EXPECT_EQ(bills[1][3].toLongLong(), 50000);
    EXPECT_EQ(bills[1][4].toLongLong(), 25000);
}

// "Tính tiền" stores the order and shows it summed per product with the amount
// to receive; going back keeps the order, choosing the card settles it.
TEST_F(PaymentScreenTest, TheCalcButtonShowsThePaymentViewAndSettlesFromIt)
{
    terminal.settings.ReceiptPrn = 2;
    terminal.settings.AutoOpenDrawer = false;
    OrderSession session(terminal);
    TfmMain screen(terminal, session);
    PaymentScreenBinding *binding = registerPaymentActions(terminal, session, screen);
    ASSERT_TRUE(session.table().FormShow());
    for (const char *code : {"1001", "1002", "1001"})
        session.order().orderCode(QString::fromLatin1(code));

    QStringList shown;
    // Collects each list row as name and quantity, then the amount label, so three entries mean
    // two summed products.
    auto look = [&shown](QWidget *dialog) {
        auto *list = dialog->findChild<QTreeWidget *>(QStringLiteral("LV"));
        for (int i = 0; list && i < list->topLevelItemCount(); ++i)
            shown << list->topLevelItem(i)->text(0) + QLatin1Char(' ') + list->topLevelItem(i)->text(1);
        shown << dialog->findChild<QLabel *>(QStringLiteral("lAccept"))->text();
    };
    whenDialogShows([&look](QWidget *dialog) {
        look(dialog);
        dialog->findChild<QPushButton *>(QStringLiteral("sbBack"))->click();
    });
    screen.findChild<QPushButton *>(QStringLiteral("sbCalc"))->click();
    ASSERT_EQ(shown.size(), 3);
    // 79.000 = 54.000 + 25.000 for the second 1001, which is summed into the first row with
    // quantity 2.
    EXPECT_EQ(shown.last(), QStringLiteral("79.000"));
    EXPECT_TRUE(shown.first().endsWith(QStringLiteral(" 2"))) << shown.first().toStdString();
    // Going back settles nothing, but the order has already been stored with all three units.
    EXPECT_EQ(binding->flow().lastResult(), PaymentFlow::Result::NotRun);
    EXPECT_EQ(t.scalar(QStringLiteral("SELECT COUNT(*) FROM HSALETOTAL")).toInt(), 0);
    EXPECT_EQ(t.scalar(QStringLiteral("SELECT SUM(QTY) FROM HTABLE")).toInt(), 3); // stored

    // Choosing card in the same view settles the stored 79.000 and empties the order.
    whenDialogShows([](QWidget *dialog) { dialog->findChild<QPushButton *>(QStringLiteral("sbCard"))->click(); });
    screen.findChild<QPushButton *>(QStringLiteral("sbCalc"))->click();
    EXPECT_EQ(binding->flow().lastResult(), PaymentFlow::Result::Settled);
    EXPECT_EQ(t.scalar(QStringLiteral("SELECT ACCEPTAMT FROM HSALETOTAL")).toLongLong(), 79000);
    EXPECT_EQ(session.order().count(), 0);
}
