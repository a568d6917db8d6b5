/*
 * Drives PaymentFlow end to end against a test database and the open-order store, with
 * FakePaymentHooks recording receipts, drawer kicks, coin and change output as event strings, and
 * the prompter fake recording every message. Each test rings items through OrderWorld's touch,
 * starts one of the flow's entry points (cash, card, payment kind, return or save), then checks
 * the flow's result, the HSALETOTAL and HSALE rows, the hook events and the messages shown. The
 * database is built once per suite, and its order and sale tables are emptied before each test, so
 * every test's first sale is bill 1. The last test swaps in the widget hooks and an ESC/POS
 * printer that writes to a file, so it can check the bytes of the job.
 */
#include "FakePaymentHooks.h"
#include "OpenOrderRows.h"

#include "core/DayLog.h"
#include "core/VietnameseWords.h"
#include "tables/OpenOrderTable.h"
#include "order/OrderFixture.h"
#include "payment/PaymentFlow.h"
#include "payment/SaleRecorder.h"
#include "payment/screens/WidgetPaymentHooks.h"
#include "core/IniFile.h"
#include "printing/EscPos.h"
#include "printing/devices/TerminalPrinters.h"
#include "support/TestDatabase.h"

#include <QFile>

#include <gtest/gtest.h>

#include <memory>

namespace {

using Sender = PaymentFlow::Sender;
using Result = PaymentFlow::Result;

// The cafe catalog on a counter till (table 1 of terminal 1) over a real
// database, settling through the real open-order store. The database is made
// once; every test starts with empty order and sale tables.
class PaymentFlowTest : public ::testing::Test, public OrderWorld
{
protected:
    // One database is shared by every test of the suite; SetUp clears its tables instead of
    // rebuilding it for each test.
    static void SetUpTestSuite() { s_db = new TestDatabase(false); }
    static void TearDownTestSuite()
    {
        // Nulling the pointer after deleting it leaves no dangling handle once the suite is over.
        delete s_db;
        s_db = nullptr;
    }

    void SetUp() override
    {
        // A database that failed to open is a fatal failure in SetUp, so the test body is skipped,
        // and the database's own error is the failure message.
        ASSERT_TRUE(s_db->ok()) << s_db->error().toStdString();
        // Emptying these tables lets counts, bill sequences and order numbers start from nothing
        // in each test. JOURNAL is not in the list, so the journal checks read the newest row or
        // compare a count with one taken earlier.
        for (const char *table : {"HTABLE", "HTABLE_SUB", "ORDERCANCEL", "HDC", "HORDNO", "VAN", "HSALE", "HSALETOTAL", "RECEIPTDUE"})
            s_db->exec(QStringLiteral("DELETE FROM %1").arg(QLatin1String(table)));
        terminal.db = &s_db->db();
        terminal.log = &log;
        // A fixed clock makes the stored times predictable: the first test expects CHECKOUT
        // 123015, this time written as hhmmss.
        clock.set(QDateTime(QDate(2026, 3, 2), QTime(12, 30, 15)));
        Settings &s = terminal.settings;
        s.useAdvance = true;
        // With UseSale24 off, the sale is dated from SaleOrigin and the clock's day. The
        // business-date test turns it on.
        s.UseSale24 = false;
        s.CurPosNo = QStringLiteral("1");
        terminal.day.SaleOrigin = QStringLiteral("20260302");
        // Payment kinds keyed by code. The payment-kind test settles with code 1.
        catalog->fPayGubun[1] = {1, QStringLiteral("Grab")};
        catalog->fPayGubun[2] = {2, QStringLiteral("Momo")};
        // The flow keeps references to the order, the table and payHooks. The table is therefore
        // made first, and flow is declared after table so that it is destroyed first.
        table = std::make_unique<OpenOrderTable>(terminal, *order);
        flow = std::make_unique<PaymentFlow>(terminal, *order, *table, payHooks);
        // Loading the empty table gives the session its bill and order numbers before anything is
        // rung.
        ASSERT_TRUE(table->FormShow());
    }

    // Coffee x2 and peach tea: 80.000.
    void ringUsualOrder()
    {
        // As the sale lines show, button 1 is CF01 at 25.000 and button 2 is TR01 at 30.000: 2 ×
        // 25.000 + 30.000 = 80.000.
        touch(1);
        touch(1);
        touch(2);
        ASSERT_EQ(order->totals().Accept, 80000);
    }
    void ringOpenPrice(qint64 price)
    {
        // Button 3 asks for its price, so the price is queued in the dialogs fake before the touch
        // that opens that dialog.
        dialogs.openPrices << price;
        touch(3);
        ASSERT_EQ(order->totals().Accept, price);
    }

    static QSqlDatabase db() { return s_db->handle(); }
    static qint64 count(const QString &table)
    {
        return OpenOrderRows::number(db(), QStringLiteral("SELECT COUNT(*) FROM ") + table);
    }
    // The one bill: the named columns joined with '|'.
    static QString bill(const QString &columns)
    {
        // More or fewer than one HSALETOTAL row returns "N bills" instead of values, so a wrong
        // bill count shows up plainly in the failure message.
        const QList<QVariantList> r = OpenOrderRows::rows(db(), QStringLiteral("SELECT ") + columns
                                                                    + QStringLiteral(" FROM HSALETOTAL"));
        if (r.size() != 1)
            return QStringLiteral("%1 bills").arg(r.size());
        QStringList values;
        for (const QVariant &v : r.first())
            values << v.toString();
        return values.join(QLatin1Char('|'));
    }
    static QStringList saleLines()
    {
        QStringList out;
        // Ordering by STOCKCODE makes the list independent of the insert order, so it can be
        // compared with a fixed list.
        for (const QVariantList &row : OpenOrderRows::rows(
                 db(), QStringLiteral("SELECT STOCKCODE, QTY, AMOUNT, DCAMT, PANMEGB, GJGB FROM HSALE ORDER BY STOCKCODE"))) {
            QStringList values;
            for (const QVariant &v : row)
                values << v.toString();
            out << values.join(QLatin1Char('|'));
        }
        return out;
    }
    QString logText() const
    {
        QFile file(log.filePath());
        // A log that is missing or cannot be opened gives an empty string, so a contains() check
        // fails instead of erroring.
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    // The state after a settlement that went through: the sale stored, the
    // empty order on the screen with the next bill number.
    void expectSettledAndEmpty(int nextBill = 2)
    {
        EXPECT_EQ(flow->lastResult(), Result::Settled);
        EXPECT_EQ(count(QStringLiteral("HTABLE")), 0);
        EXPECT_EQ(count(QStringLiteral("HTABLE_SUB")), 0);
        EXPECT_EQ(order->count(), 0);
        EXPECT_TRUE(order->edCalc().isEmpty());
        // After bill N the session already holds bill N+1, which is why the default is 2.
        EXPECT_EQ(table->session().lBillNo, nextBill);
        EXPECT_TRUE(flow->Updating());
    }

    static TestDatabase *s_db;
    // A fresh temporary directory per test holds the day log and, in the last test, the ini file
    // and printer device.
    QTemporaryDir home;
    // This initialiser reads home.path(), so home must be declared above log, since members are
    // initialised in declaration order.
    DayLog log {home.path(), clock};
    // Records, in order, what the flow asked of the devices, and answers the payment-kind and
    // order-taker questions from its kind and taker fields.
    FakePaymentHooks payHooks;
    std::unique_ptr<OpenOrderTable> table;
    std::unique_ptr<PaymentFlow> flow;
};

TestDatabase *PaymentFlowTest::s_db = nullptr;

}

TEST_F(PaymentFlowTest, CashWithNothingTypedTakesTheAmountToReceive)
{
    ringUsualOrder();
    // With no typed amount, cash takes the amount to receive as received, so the change is 0 and
    // no change dialog appears.
    flow->SpeedButton30Click(Sender::SpeedButton30);

    expectSettledAndEmpty();
    EXPECT_EQ(flow->panel().lAccept, 80000);
    EXPECT_EQ(flow->panel().lRecvAmt, 80000);
    EXPECT_EQ(flow->panel().lSendAmt, 0);
    EXPECT_EQ(flow->panel().lBillNo, 1);
    EXPECT_EQ(flow->panel().lDate, QStringLiteral("2026-03-02"));
    EXPECT_EQ(flow->payGubun(), QStringLiteral("tiền"));
    // ReceiptPrn 0: the receipt carrying the one drawer kick, no change dialog.
    EXPECT_EQ(payHooks.events, QStringList {QStringLiteral("receipt+drawer")});
    ASSERT_EQ(payHooks.receipts.size(), 1);
    EXPECT_EQ(payHooks.receipts[0].lBillNo, 1);
    // The receipt gets formatted amounts with a dot as thousands separator: 80000 becomes
    // "80.000", and 0 stays "0".
    EXPECT_EQ(payHooks.receipts[0].lAccept, QStringLiteral("80.000"));
    EXPECT_EQ(payHooks.receipts[0].lRecvAmt, QStringLiteral("80.000"));
    EXPECT_EQ(payHooks.receipts[0].lSendAmt, QStringLiteral("0"));
    // The receipt lists the order as settled: summed per product.
    ASSERT_EQ(payHooks.receiptLines.size(), 2);
    EXPECT_EQ(payHooks.receiptLines[0].Qty, QStringLiteral("2"));

    // POSNO comes from CurPosNo, PSEQ is bill 1, and the whole 80000 is CASH with CREDIT 0.
    // INPUTID 1001 is the fixture's user, and CHECKOUT is the clock's time.
    EXPECT_EQ(bill(QStringLiteral("POSNO, PSEQ, MJDT, PNDT, TOTALAMT, CASH, CREDIT, ACCEPTAMT, RECVAMT, SENDAMT,"
                                  " PANMEGB, GJGB, INPUTID, CHECKOUT")),
              QStringLiteral("1|1|20260302|20260302|80000|80000|0|80000|80000|0|bán|tiền|1001|123015"));
    EXPECT_EQ(saleLines(), (QStringList {QStringLiteral("CF01|2|50000|0|bán|tiền"),
                                         QStringLiteral("TR01|1|30000|0|bán|tiền")}));
    // A plain cash sale shows no message at all. Any text is printed to make a failure readable.
    EXPECT_TRUE(prompter.texts.isEmpty()) << prompter.texts.join(QLatin1Char('\n')).toStdString();

    // The next order starts clean and gets the next bill.
    ringUsualOrder();
    flow->SpeedButton30Click(Sender::SpeedButton30);
    expectSettledAndEmpty(3);
    // The second sale takes sequence 2, one past the first bill's.
    EXPECT_EQ(OpenOrderRows::number(db(), QStringLiteral("SELECT MAX(PSEQ) FROM HSALETOTAL")), 2);
}

TEST_F(PaymentFlowTest, TheOrderAfterASaleIsTheEmptyTableAsALoadShowsIt)
{
    // A table emptied by the sale is not read back; a reserved table keeps
    // its header and is.
    for (const bool reserved : {false, true}) {
        SCOPED_TRACE(reserved ? "reserved table" : "table");
        ringUsualOrder();
        // The order is stored and its header marked reserved, which is the case in which the sale
        // keeps the header and the state is read back.
        if (reserved) {
            ASSERT_TRUE(table->TableSave());
            s_db->exec(QStringLiteral("UPDATE HTABLE_SUB SET RESV = 'Resv'"));
        }
        clock.advanceSecs(60);
        flow->SpeedButton30Click(Sender::SpeedButton30);
        ASSERT_EQ(flow->lastResult(), Result::Settled);
        // tableCleared is false only for the reserved round, matching the comment above.
        EXPECT_EQ(flow->lastSale().tableCleared, !reserved);
        const TableSession next = table->session();
        const OrderLines::FormState form = order->form();
        EXPECT_EQ(next.MasterGB, reserved);
        EXPECT_GT(next.TableInfo.OrdNO, 0);

        // Loading from the database must rebuild the same session the flow left behind, field by
        // field. The order number is the only exception, because a load takes a new one.
        ASSERT_TRUE(table->FormShow());
        const TableSession &loaded = table->session();
        // The load takes an order number of its own, the next one.
        EXPECT_EQ(loaded.TableInfo.OrdNO, next.TableInfo.OrdNO + 1);
        // The whole TableInfo is compared after copying over the one field expected to differ, so
        // any other field that diverges fails the test.
        TTableInfo info = next.TableInfo;
        info.OrdNO = loaded.TableInfo.OrdNO;
        EXPECT_EQ(info, loaded.TableInfo);
        EXPECT_EQ(next.lBillNo, loaded.lBillNo);
        EXPECT_EQ(next.lDate, loaded.lDate);
        EXPECT_EQ(next.MasterGB, loaded.MasterGB);
        EXPECT_EQ(next.GakSu, loaded.GakSu);
        EXPECT_EQ(next.GaksuSeq, loaded.GaksuSeq);
        EXPECT_EQ(next.dSeq, loaded.dSeq);
        EXPECT_EQ(next.view, loaded.view);
        EXPECT_EQ(next.LV3, loaded.LV3);
        EXPECT_EQ(form.Chasu, order->form().Chasu);
        EXPECT_EQ(form.sCheckIN, order->form().sCheckIN);
        EXPECT_EQ(form.oUserID, order->form().oUserID);
        EXPECT_EQ(order->count(), 0);
        // Removing the reserved header and reloading leaves an empty table on screen for the next
        // round.
        s_db->exec(QStringLiteral("DELETE FROM HTABLE_SUB"));
        ASSERT_TRUE(table->FormShow());
    }
}

TEST_F(PaymentFlowTest, ATypedAmountGivesChangeThroughTheCoinChangerAndTheChangeDialog)
{
    struct Case
    {
        qint64 price;
        qint64 tendered;
        qint64 received;
        QStringList events;
    };
    // Change is tendered minus price, and the part below 1.000 goes to the coin changer: 500.000 −
    // 123.000 = 377.000 with coin 0, and 200.000 − 123.450 = 76.550 with coin 550. A tender below
    // the price is raised to it, so no change events appear.
    const QList<Case> cases {
        {123000, 500000, 500000,
         {QStringLiteral("receipt+drawer"), QStringLiteral("coin:0"), QStringLiteral("change:377.000")}},
        {123450, 200000, 200000,
         {QStringLiteral("receipt+drawer"), QStringLiteral("coin:550"), QStringLiteral("change:76.550")}},
        // Below the amount to receive: raised to it, so there is no change.
        {80000, 50000, 80000, {QStringLiteral("receipt+drawer")}},
    };
    // Turns the coin changer on, without which no coin event would be recorded.
    terminal.settings.intCoinSend = 1;
    int billNo = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.tendered);
        payHooks.events.clear();
        ringOpenPrice(c.price);
        flow->SpeedButton30Click(Sender::SpeedButton30, c.tendered);
        // Each case is one more bill, so after bill billNo the next expected bill is billNo + 1.
        expectSettledAndEmpty(++billNo + 1);
        EXPECT_EQ(payHooks.events, c.events);
        EXPECT_EQ(flow->panel().lRecvAmt, c.received);
        // Whatever was tendered, received minus change equals the accepted amount on every bill,
        // e.g. 200.000 − 76.550 − 123.450 = 0.
        EXPECT_EQ(OpenOrderRows::number(db(), QStringLiteral("SELECT RECVAMT - SENDAMT - ACCEPTAMT FROM HSALETOTAL"
                                                             " WHERE PSEQ = ?"),
                                        {billNo}),
                  0);
        EXPECT_EQ(OpenOrderRows::number(db(), QStringLiteral("SELECT RECVAMT FROM HSALETOTAL WHERE PSEQ = ?"), {billNo}),
                  c.received);
    }
}

TEST_F(PaymentFlowTest, CardRecordsTheWholeAmountAsCardWithoutChange)
{
    ringUsualOrder();
    // The typed 100.000 does not matter for card: the bill records the whole 80.000 as CREDIT with
    // no change, and the hooks see no drawer kick.
    flow->SpeedButton31Click(100000);

    expectSettledAndEmpty();
    EXPECT_EQ(flow->payGubun(), GetVietnam().V_CREDIT);
    EXPECT_EQ(bill(QStringLiteral("CASH, CREDIT, RECVAMT, SENDAMT, PANMEGB, GJGB")),
              QStringLiteral("0|80000|80000|0|bán|") + GetVietnam().V_CREDIT);
    EXPECT_EQ(payHooks.events, QStringList {QStringLiteral("receipt")});
    EXPECT_EQ(payHooks.receipts[0].lCredit, 80000);
    EXPECT_EQ(payHooks.receipts[0].lCash, 0);
}

TEST_F(PaymentFlowTest, AChosenPaymentKindIsTheSaleKindAndIsPaidAsCash)
{
    ringUsualOrder();
    // No kind chosen in the dialog: nothing is sold and both order lines stay on the table.
    payHooks.kind = std::nullopt;
    flow->pPayGubun();
    EXPECT_EQ(count(QStringLiteral("HSALETOTAL")), 0);
    EXPECT_EQ(order->count(), 2);

    payHooks.kind = PayKind {QStringLiteral("1"), QStringLiteral("Grab")};
    // The chosen kind's name becomes PANMEGB on the bill and on every line, while the money is
    // recorded as cash: 100.000 received, 20.000 change.
    flow->pPayGubun(100000);
    expectSettledAndEmpty();
    EXPECT_EQ(flow->fpanmeGB(), QStringLiteral("Grab"));
    EXPECT_EQ(bill(QStringLiteral("CASH, CREDIT, RECVAMT, SENDAMT, PANMEGB, GJGB")),
              QStringLiteral("80000|0|100000|20000|Grab|tiền"));
    EXPECT_EQ(saleLines().first(), QStringLiteral("CF01|2|50000|0|Grab|tiền"));
    // Started from the list, not from the cash button: no change dialog.
    EXPECT_EQ(payHooks.count(QStringLiteral("change:20.000")), 0);
}

TEST_F(PaymentFlowTest, ReceiptPrnDecidesBetweenReceiptAndDrawer)
{
    struct Case
    {
        int receiptPrn;
        bool card;
        bool cashOnlyDrawer;
        ModalResult answer; // to "muốn in biên nhận?"
        QStringList events;
    };
    // Cash kicks the drawer once: with the receipt, or alone without one;
    // card only when CashOnlyDrawer is off.
    const QStringList receipt {QStringLiteral("receipt")};
    const QStringList receiptAndDrawer {QStringLiteral("receipt+drawer")};
    const QStringList drawer {QStringLiteral("drawer")};
    // As these cases have it, ReceiptPrn 0 prints for cash and card, 1 asks first, 2 prints
    // nothing, 3 prints for card only, 4 prints for cash only, and 7 prints nothing for cash. Card
    // kicks the drawer only when CashOnlyDrawer is off.
    const QList<Case> cases {
        {0, false, true, ModalResult::mrOK, receiptAndDrawer},
        {0, true, true, ModalResult::mrOK, receipt},
        {0, true, false, ModalResult::mrOK, receiptAndDrawer},
        {1, false, true, ModalResult::mrOK, receiptAndDrawer},
        {1, false, true, ModalResult::mrCancel, drawer},
        {1, true, true, ModalResult::mrCancel, {}},
        {2, false, true, ModalResult::mrOK, drawer},
        {2, true, true, ModalResult::mrOK, {}},
        {2, true, false, ModalResult::mrOK, drawer},
        {3, false, true, ModalResult::mrOK, drawer},
        {3, true, true, ModalResult::mrOK, receipt},
        {4, false, true, ModalResult::mrOK, receiptAndDrawer},
        {4, true, false, ModalResult::mrOK, drawer},
        {7, false, true, ModalResult::mrOK, drawer},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(QStringLiteral("ReceiptPrn %1 %2 CashOnlyDrawer %3")
                         .arg(c.receiptPrn)
                         .arg(c.card ? QStringLiteral("card") : QStringLiteral("cash"))
                         .arg(c.cashOnlyDrawer)
                         .toStdString());
        terminal.settings.ReceiptPrn = c.receiptPrn;
        terminal.settings.CashOnlyDrawer = c.cashOnlyDrawer;
        payHooks.events.clear();
        prompter.texts.clear();
        prompter.answers = {c.answer};
        ringUsualOrder();
        // A sale whose receipt is to print (or to be asked for) is marked
        // in its own transaction; the mark goes once the receipt is done.
        qint64 marked = -1;
        // The probe runs at named points inside the flow. At "committed" it counts RECEIPTDUE
        // rows, which shows whether the mark was written with the sale before any receipt work.
        flow->setProbe([&](const QString &point) {
            if (point == QLatin1String("committed"))
                marked = count(QStringLiteral("RECEIPTDUE"));
        });
        if (c.card)
            flow->SpeedButton31Click();
        else
            flow->SpeedButton30Click(Sender::SpeedButton30);
        // Clearing the probe drops the lambda, which captures locals of this iteration by
        // reference, before they go out of scope.
        flow->setProbe({});
        EXPECT_EQ(flow->lastResult(), Result::Settled);
        EXPECT_EQ(payHooks.events, c.events);
        // The receipt question is asked only under ReceiptPrn 1.
        EXPECT_EQ(prompter.texts.contains(PaymentFlow::msgAskReceipt()), c.receiptPrn == 1);
        // Under ReceiptPrn 1 the sale is marked even when the cashier declines. Otherwise it is
        // marked only when a receipt was printed.
        const bool receiptMeant = c.receiptPrn == 1 || (!c.events.isEmpty() && c.events.first().startsWith(QLatin1String("receipt")));
        EXPECT_EQ(marked, receiptMeant ? 1 : 0);
        // The mark is gone once the settlement returns, in every case.
        EXPECT_EQ(count(QStringLiteral("RECEIPTDUE")), 0);
    }
}

TEST_F(PaymentFlowTest, AReturnIsStoredWithNegativeQuantitiesAndAmounts)
{
    // No receipts, so the events show drawer activity alone.
    terminal.settings.ReceiptPrn = 2;
    for (const bool storedFirst : {false, true}) {
        SCOPED_TRACE(storedFirst ? "stored order" : "new order");
        // Clearing the sales before each round lets each round's return be bill 1, as
        // expectSettledAndEmpty's default and the log check require.
        s_db->exec(QStringLiteral("DELETE FROM HSALE"));
        s_db->exec(QStringLiteral("DELETE FROM HSALETOTAL"));
        payHooks.events.clear();
        touch(1);
        touch(2);
        // Peach tea with 3.000 off.
        OrderLine tea = order->line(1);
        // A discount of 3.000 on the 30.000 tea: the line amount becomes 27.000, and GetTableTotal
        // recomputes the order totals from the edited line.
        tea.DCAmt = 3000;
        tea.Amount = 27000;
        tea.DCgb = QStringLiteral("2");
        order->replaceLine(1, tea);
        order->GetTableTotal();
        if (storedFirst) {
            // Storing and reloading first checks that the return also works from a stored order,
            // and that the line discount survives the round trip.
            ASSERT_TRUE(table->TableSave());
            ASSERT_TRUE(table->FormShow());
            ASSERT_EQ(order->line(1).DCAmt, 3000);
        }

        flow->Banpum();
        expectSettledAndEmpty();
        EXPECT_EQ(saleLines(), (QStringList {QStringLiteral("CF01|-1|-25000|0|bán|tiền"),
                                             QStringLiteral("TR01|-1|-27000|-3000|bán|tiền")}));
        // TOTALAMT is −(25.000 + 30.000) = −55.000, SALEAMT the discount −3.000, and ACCEPTAMT
        // −55.000 + 3.000 = −52.000, all taken as cash with no change.
        EXPECT_EQ(bill(QStringLiteral("TOTALAMT, SALEAMT, ACCEPTAMT, CASH, RECVAMT, SENDAMT, GJGB")),
                  QStringLiteral("-55000|-3000|-52000|-52000|-52000|0|tiền"));
        // Its cash is negative: the cash-only drawer stays shut, no change.
        EXPECT_TRUE(payHooks.events.isEmpty()) << payHooks.events.join(QLatin1Char(',')).toStdString();
        EXPECT_TRUE(logText().contains(QStringLiteral("반품ok:Bill1")));
        // The owner's journal holds the return, with its bill number, in
        // the sale's transaction.
        EXPECT_EQ(s_db->scalar(QStringLiteral("SELECT KIND || '|' || USERID || '|' || WHAT || '|' || AMOUNT || '|'"
                                              " || AFTERVAL FROM JOURNAL ORDER BY ISEQ DESC ROWS 1"))
                      .toString(),
                  QStringLiteral("REFUND|1001|Cà phê sữa x1, Trà đào x1|52000|1"));
    }
    // A sale is no return.
    const int returns = s_db->scalar(QStringLiteral("SELECT COUNT(*) FROM JOURNAL WHERE KIND = 'REFUND'")).toInt();
    ringUsualOrder();
    flow->SpeedButton30Click(Sender::SpeedButton30, 100000);
    EXPECT_EQ(flow->lastResult(), Result::Settled);
    EXPECT_EQ(s_db->scalar(QStringLiteral("SELECT COUNT(*) FROM JOURNAL WHERE KIND = 'REFUND'")).toInt(), returns);
}

TEST_F(PaymentFlowTest, APrinterOrDrawerFailureAfterTheSaleIsToldAndTheSettlementFinishes)
{
    ringUsualOrder();
    // The receipt job fails after the sale is written: the error is shown with its prefix, the
    // drawer is kicked alone, and the 20.000 change dialog still follows.
    payHooks.printError = QStringLiteral("paper out");
    flow->SpeedButton30Click(Sender::SpeedButton30, 100000);
    expectSettledAndEmpty();
    EXPECT_EQ(prompter.texts, QStringList {QStringLiteral("Lỗi nhận In.paper out")});
    // The receipt did not come out: the drawer is kicked alone for the change.
    EXPECT_EQ(payHooks.events, (QStringList {QStringLiteral("receipt+drawer"), QStringLiteral("drawer"),
                                             QStringLiteral("change:20.000")}));

    prompter.texts.clear();
    payHooks.events.clear();
    // The second round prints no receipt and fails the drawer. The message is msgDrawerError
    // followed by the device text, and the sale is still stored as the second bill.
    terminal.settings.ReceiptPrn = 2;
    payHooks.drawerError = QStringLiteral("port closed");
    ringUsualOrder();
    flow->SpeedButton30Click(Sender::SpeedButton30, 100000);
    expectSettledAndEmpty(3);
    EXPECT_EQ(prompter.texts, QStringList {PaymentFlow::msgDrawerError() + QStringLiteral("port closed")});
    EXPECT_EQ(payHooks.events, (QStringList {QStringLiteral("drawer"), QStringLiteral("change:20.000")}));
    EXPECT_EQ(count(QStringLiteral("HSALETOTAL")), 2);
}

TEST_F(PaymentFlowTest, ASaleThatCannotBeWrittenLeavesTheOrderOpenAndSettlesLater)
{
    ringUsualOrder();
    // The check rejects quantities of 2 and 1, so writing the sale lines fails. The constraint is
    // dropped right after the call so the later retry can succeed.
    s_db->exec(QStringLiteral("ALTER TABLE HSALE ADD CONSTRAINT CK_PAY_TEST CHECK (QTY > 100)"));
    flow->SpeedButton30Click(Sender::SpeedButton30);
    s_db->exec(QStringLiteral("ALTER TABLE HSALE DROP CONSTRAINT CK_PAY_TEST"));

    EXPECT_EQ(flow->lastResult(), Result::SaleFailed);
    ASSERT_EQ(prompter.texts.size(), 1);
    EXPECT_TRUE(prompter.texts.first().startsWith(SaleRecorder::msgStoreError(SaleStep::Lines)));
    EXPECT_TRUE(payHooks.events.contains(QStringLiteral("dualClear")));
    EXPECT_FALSE(payHooks.events.contains(QStringLiteral("receipt")));
    EXPECT_EQ(count(QStringLiteral("HSALETOTAL")), 0);
    // The order was stored before the sale was attempted, so its two lines remain in HTABLE and
    // are shown again marked "*" as saved.
    EXPECT_EQ(count(QStringLiteral("HTABLE")), 2);
    // The stored order is on the screen again, line by line, ready to settle.
    ASSERT_EQ(order->count(), 2);
    EXPECT_EQ(order->line(0).SavedMark, QStringLiteral("*"));
    EXPECT_EQ(order->totals().Accept, 80000);

    flow->SpeedButton30Click(Sender::SpeedButton30);
    expectSettledAndEmpty();
    EXPECT_EQ(count(QStringLiteral("HSALETOTAL")), 1);
    EXPECT_EQ(count(QStringLiteral("HSALE")), 2);
}

TEST_F(PaymentFlowTest, NothingIsSoldWhenTheSettlementIsRefusedOrCancelled)
{
    struct Case
    {
        const char *name;
        std::function<void()> arrange;
        Result result;
        QString message;
    };
    // Each case changes one condition on a fresh 80.000 order. The cashier's question is built as
    // amount, then the cash kind's name, then the question text.
    const QList<Case> cases {
        {"payment disabled", [this] { terminal.settings.NotCalc = true; }, Result::Refused, {}},
        {"card approval exists",
         [this] {
             ASSERT_TRUE(table->TableSave());
             s_db->exec(QStringLiteral("UPDATE HTABLE_SUB SET CARDSEQ = 5"));
             ASSERT_TRUE(table->FormShow());
         },
         Result::Refused, PaymentFlow::msgApprovalsExist()},
        {"cashier says no",
         [this] {
             terminal.settings.QuesAppr = true;
             prompter.answers = {ModalResult::mrCancel};
         },
         Result::Cancelled, QStringLiteral("80.000tiềnThanh toán?")},
        {"level without the payment right",
         [this] { terminal.user.grantedCodes = QStringList {Right::Order, Right::OpenDrawer}; },
         Result::Refused, PaymentFlow::msgNoRight()},
        {"main screen's copy without the payment right",
         [this] {
             terminal.settings.RealLogin = true;
             terminal.user.grantedCodes = QStringList {Right::Order};
         },
         Result::Refused, PaymentFlow::msgNoRight()},
    };
    const QStringList everyRight = terminal.user.grantedCodes;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Settings, rights and messages are reset before every case, and the table is emptied and
        // reloaded, because a refused order stays stored on the table.
        terminal.settings.NotCalc = false;
        terminal.settings.QuesAppr = false;
        terminal.settings.RealLogin = false;
        terminal.user.grantedCodes = everyRight;
        prompter.texts.clear();
        s_db->exec(QStringLiteral("DELETE FROM HTABLE"));
        s_db->exec(QStringLiteral("DELETE FROM HTABLE_SUB"));
        ASSERT_TRUE(table->FormShow());
        ringUsualOrder();
        c.arrange();
        flow->SpeedButton30Click(Sender::SpeedButton30);
        EXPECT_EQ(flow->lastResult(), c.result);
        EXPECT_EQ(prompter.texts, c.message.isEmpty() ? QStringList() : QStringList {c.message});
        EXPECT_EQ(count(QStringLiteral("HSALETOTAL")), 0);
        EXPECT_EQ(order->count(), 2);
        EXPECT_EQ(order->totals().Accept, 80000);
        EXPECT_FALSE(payHooks.events.contains(QStringLiteral("receipt")));
    }

    // An empty order: a message and nothing else.
    terminal.settings.QuesAppr = false;
    terminal.settings.RealLogin = false;
    terminal.user.grantedCodes = everyRight;
    prompter.texts.clear();
    s_db->exec(QStringLiteral("DELETE FROM HTABLE"));
    s_db->exec(QStringLiteral("DELETE FROM HTABLE_SUB"));
    ASSERT_TRUE(table->FormShow());
    // With nothing rung, the flow refuses and shows only the empty-order message.
    flow->SpeedButton30Click(Sender::SpeedButton30);
    EXPECT_EQ(flow->lastResult(), Result::Refused);
    EXPECT_EQ(prompter.texts, QStringList {PaymentFlow::msgEmptyOrder()});
}

TEST_F(PaymentFlowTest, TheQuestionBeforeSettlingOpensTheDrawerFirstForCash)
{
    terminal.settings.QuesAppr = true;
    // With PrevDrawer and QuesAppr on, cash opens the drawer before the question, and that opening
    // counts as the settlement's only kick. Card only prints.
    terminal.settings.PrevDrawer = true;
    for (const bool card : {false, true}) {
        SCOPED_TRACE(card ? "card" : "cash");
        payHooks.events.clear();
        prompter.texts.clear();
        prompter.answers = {ModalResult::mrOK};
        ringUsualOrder();
        if (card)
            flow->SpeedButton31Click();
        else
            flow->SpeedButton30Click(Sender::SpeedButton30);
        EXPECT_EQ(flow->lastResult(), Result::Settled);
        EXPECT_EQ(prompter.texts, QStringList {QStringLiteral("80.000") + (card ? GetVietnam().V_CREDIT : GetVietnam().V_CASH)
                                               + QStringLiteral("Thanh toán?")});
        // The drawer opened before the question is the settlement's one kick.
        EXPECT_EQ(payHooks.events, card ? QStringList {QStringLiteral("receipt")}
                                        : (QStringList {QStringLiteral("drawer"), QStringLiteral("receipt")}));
    }
}

TEST_F(PaymentFlowTest, TheBusinessDateIsWorkedOutAgainBeforeTheSaleIsWritten)
{
    terminal.settings.UseSale24 = true;
    // With the business day starting at 06:00, a sale at 01:20 belongs to the previous day. MJDT
    // is that business day, PNDT the calendar day, and CHECKOUT 012000.
    terminal.settings.TimeOrigin = QStringLiteral("06:00");
    terminal.day.SaleOrigin = QStringLiteral("20260301");
    // Twenty past one at night still belongs to the business day of the 2nd.
    clock.set(QDateTime(QDate(2026, 3, 3), QTime(1, 20, 0)));
    ringUsualOrder();
    flow->SpeedButton30Click(Sender::SpeedButton30);
    EXPECT_EQ(flow->lastResult(), Result::Settled);
    EXPECT_EQ(bill(QStringLiteral("MJDT, PNDT, CHECKOUT")), QStringLiteral("20260302|20260303|012000"));
    // The stale SaleOrigin, set a day earlier, is replaced by the business date worked out before
    // writing.
    EXPECT_EQ(terminal.day.SaleOrigin, QStringLiteral("20260302"));
}

TEST_F(PaymentFlowTest, TheOrderTakerChosenForTheSaveIsNotTheCashier)
{
    terminal.settings.useFirstord = true;
    ringUsualOrder();
    // useFirstord asks for an order taker when the order is saved. Declining fails the save, so
    // nothing reaches HTABLE.
    payHooks.taker = std::nullopt;
    flow->SpeedButton30Click(Sender::SpeedButton30);
    EXPECT_EQ(flow->lastResult(), Result::SaveFailed);
    EXPECT_EQ(count(QStringLiteral("HTABLE")), 0);

    payHooks.taker = OrderTaker {QStringLiteral("2002"), QStringLiteral("Hoa")};
    flow->SpeedButton30Click(Sender::SpeedButton30);
    expectSettledAndEmpty();
    // Both attempts asked for a taker, and the last one was made with noPass set. The bill's
    // INPUTID and the logged-in user stay 1001.
    ASSERT_EQ(payHooks.takerRequests.size(), 2);
    EXPECT_TRUE(payHooks.takerRequests.last().noPass);
    EXPECT_EQ(bill(QStringLiteral("INPUTID")), QStringLiteral("1001"));
    EXPECT_EQ(terminal.user.UserID, QStringLiteral("1001"));
}

TEST_F(PaymentFlowTest, TheSaveButtonStoresTheOrderAndKeepsItForEditing)
{
    ringUsualOrder();
    // The save button stores the order without selling it, and the table stays open for editing.
    flow->sbCalcClick(Sender::sbCalc);
    EXPECT_TRUE(flow->bTableSave());
    EXPECT_EQ(count(QStringLiteral("HTABLE")), 2);
    EXPECT_EQ(count(QStringLiteral("HSALETOTAL")), 0);
    EXPECT_EQ(order->count(), 2);
    EXPECT_EQ(table->session().view, TableView::Editing);

    // With NotCalc set, the save button stores nothing.
    terminal.settings.NotCalc = true;
    flow->sbCalcClick(Sender::sbCalc);
    EXPECT_FALSE(flow->bTableSave());
}

TEST_F(PaymentFlowTest, ACashSaleKicksTheDrawerOnceInTheReceiptJobAndACardSaleNot)
{
    // The receipt printer is an ESC/POS device that is a plain file: every
    // job's bytes are appended to it.
    const QString device = home.path() + QStringLiteral("/receipt.bin");
    // The ini section is named after DB_Name. TerminalPrinters reads the output kind and device
    // path from it, so the receipt goes to a plain file.
    IniFile ini(home.path() + QStringLiteral("/ORBANA.ini"));
    terminal.settings.DB_Name = QStringLiteral("ORBANA");
    ini.writeString(QStringLiteral("ORBANA"), QStringLiteral("PrintOutput"), QStringLiteral("escpos"));
    ini.writeString(QStringLiteral("ORBANA"), QStringLiteral("PrintDevice"), device);
    TerminalPrinters printers(terminal, ini);
    terminal.printers = &printers;
    // The widget hooks are used with no parent widget, in place of the fakes.
    WidgetPaymentHooks hooks(terminal, nullptr);
    PaymentFlow tillFlow(terminal, *order, *table, hooks);
    const QByteArray kick = EscPos::drawerKick();

    for (const bool card : {false, true}) {
        SCOPED_TRACE(card ? "card" : "cash");
        // Removing the file makes each round's bytes a single job of its own.
        QFile::remove(device);
        ringUsualOrder();
        if (card)
            tillFlow.SpeedButton31Click();
        else
            tillFlow.SpeedButton30Click(Sender::SpeedButton30);
        ASSERT_EQ(tillFlow.lastResult(), Result::Settled);
        QFile file(device);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        // One job: the receipt, cut after its last line is fed past the cutter.
        EXPECT_TRUE(bytes.startsWith(EscPos::initialize()));
        EXPECT_TRUE(bytes.endsWith(EscPos::cut()));
        // Cash puts exactly one drawer kick into the receipt job, and card puts none.
        EXPECT_EQ(bytes.count(kick), card ? 0 : 1);
        if (!card)
            EXPECT_LT(bytes.indexOf(kick), bytes.indexOf(QByteArray("\x1d\x76\x30", 3)));
    }
    // printers is a local that dies with this test, so the terminal must not keep pointing at it.
    terminal.printers = nullptr;
}
