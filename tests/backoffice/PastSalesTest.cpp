/*
 * Tests changing and viewing past sales. It covers reading bill numbers, cancelling, re-selling
 * and re-booking bills with SaleChange, and refusing changes to bills altered since they were
 * listed. It also covers reprinting a closed day's receipt, the sales calendar's layout and day
 * figures, the simple receipt, and the TfmSaleDel screen. sell() writes each bill straight into
 * the open day's tables or the W-prefixed history tables. journal() and value() read the outcome
 * back, so the tests compare stored rows rather than internal state.
 */
#include "BackOfficeFixture.h"

#include "backoffice/BillNumber.h"
#include "core/JournalStore.h"
#include "backoffice/ReceiptReprint.h"
#include "backoffice/SaleChange.h"
#include "backoffice/SalesCalendar.h"
#include "backoffice/SimpleReceipt.h"
#include "backoffice/screens/TfmSaleDel.h"
#include "core/PrintJobSink.h"
#include "core/Privileges.h"
#include "core/Transaction.h"
#include "core/VietnameseWords.h"

#include <QKeyEvent>
#include <QLabel>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>
#include <QTreeWidget>

namespace {

// One settled bill for the fixture: what the sale wrote into the bill row.
struct Bill
{
    // HSALETOTAL is the open day. A table starting with 'W' is taken as history, which also has a
    // SALEDT column.
    QString table = QStringLiteral("HSALETOTAL");
    QString mjdt = QStringLiteral("20260302");
    int posno = 1;
    int pseq = 1;
    qint64 total = 0; // gross
    qint64 discount = 0; // SALEAMT
    qint64 cash = 0;
    qint64 credit = 0;
    qint64 gift = 0;
    QString gjgb; // payment kind word
    QString canGB; // "1" when cancelled
    int vatGB = 1;
    qint64 svc = 0;
    qint64 vat = 0;
};

class PastSalesTest : public BackOfficeTest
{
protected:
    void SetUp() override
    {
        BackOfficeTest::SetUp();
        terminal.user.UserID = QStringLiteral("1000");
    }

    // Writes the bill row and two sale lines of 60 % and 40 % of its gross total.
    void sell(const Bill &b)
    {
        const VietnameseWords &w = GetVietnam();
        const bool history = b.table.startsWith(QLatin1Char('W'));
        // A cancelled bill and its lines carry the cancel word in PANMEGB; the others carry the
        // sold word.
        const QString panme = b.canGB == QLatin1String("1") ? w.V_CANCEL : w.V_PANME;
        // With no word given, the bill is card when any card amount was paid, otherwise cash.
        const QString gjgb = b.gjgb.isEmpty() ? (b.credit > 0 ? w.V_CREDIT : w.V_CASH) : b.gjgb;
        Transaction tx(t.handle());
        QSqlQuery bill(t.handle());
        // The open-day tables have no SALEDT. For them the two replace calls drop "SALEDT, " from
        // the column list and ":saledt, " from the values, and :saledt is then never bound.
        ASSERT_TRUE(bill.prepare(
            QStringLiteral("INSERT INTO ") + b.table
            + QStringLiteral(
                  " (SALEDT, POSNO, PNDT, PSEQ, MJDT, TOTALAMT, CASH, CREDIT, GIFTAMT, DIVAMT, SALEAMT,"
                  " ACCEPTAMT, RECVAMT, SENDAMT, VATGB, VAT, SVCAMT, PANMEGB, GJGB, CHECKOUT, INPUTID, OTIME,"
                  " CANGB) VALUES (:saledt, :posno, :pndt, :pseq, :mjdt, :total, :cash, :credit, :gift, 0,"
                  " :discount, :accept, :recv, 0, :vatgb, :vat, :svc, :panme, :gjgb, '101500', '1000',"
                  " :otime, :cangb)")
                  .replace(QStringLiteral("(SALEDT, "), history ? QStringLiteral("(SALEDT, ") : QStringLiteral("("))
                  .replace(QStringLiteral("(:saledt, "), history ? QStringLiteral("(:saledt, ") : QStringLiteral("("))))
            << bill.lastError().text().toStdString();
        if (history)
            bill.bindValue(QStringLiteral(":saledt"), b.mjdt);
        bill.bindValue(QStringLiteral(":posno"), b.posno);
        bill.bindValue(QStringLiteral(":pndt"), b.mjdt);
        bill.bindValue(QStringLiteral(":pseq"), b.pseq);
        bill.bindValue(QStringLiteral(":mjdt"), b.mjdt);
        bill.bindValue(QStringLiteral(":total"), b.total);
        bill.bindValue(QStringLiteral(":cash"), b.cash);
        bill.bindValue(QStringLiteral(":credit"), b.credit);
        bill.bindValue(QStringLiteral(":gift"), b.gift);
        bill.bindValue(QStringLiteral(":discount"), b.discount);
        // What was owed, the gross less the discount: 25000 − 5000 gives 20000.
        bill.bindValue(QStringLiteral(":accept"), b.total - b.discount);
        bill.bindValue(QStringLiteral(":recv"), b.total - b.discount);
        bill.bindValue(QStringLiteral(":vatgb"), b.vatGB);
        bill.bindValue(QStringLiteral(":vat"), b.vat);
        bill.bindValue(QStringLiteral(":svc"), b.svc);
        bill.bindValue(QStringLiteral(":panme"), panme);
        bill.bindValue(QStringLiteral(":gjgb"), gjgb);
        bill.bindValue(QStringLiteral(":otime"), b.mjdt + QStringLiteral("101500"));
        bill.bindValue(QStringLiteral(":cangb"), b.canGB);
        ASSERT_TRUE(bill.exec()) << bill.lastError().text().toStdString();
        // Integer split with the remainder on the second line. For 25000 the lines are 15000 and
        // 10000, so they always add up to the total even when 60 % is not whole.
        const qint64 first = b.total * 6 / 10;
        const QList<QPair<QString, qint64>> sold = {{QStringLiteral("Cà phê sữa đá"), first},
                                                    {QStringLiteral("Bánh mì"), b.total - first}};
        int iseq = 1;
        for (const auto &[name, amount] : sold) {
            QSqlQuery line(t.handle());
            ASSERT_TRUE(line.prepare(
                QStringLiteral("INSERT INTO ") + (history ? QStringLiteral("WHSALE") : QStringLiteral("HSALE"))
                + QStringLiteral(" (ISEQ, POSNO, PNDT, PSEQ, MJDT, STOCKCODE, STOCKNAME, QTY, DANGA, AMOUNT, DCAMT,"
                                 " SVCGB, DCGB, PANMEGB, GJGB, UNIT, NAM) VALUES (:iseq, :posno, :mjdt, :pseq, :mjdt2,"
                                 " :code, :name, 1, :danga, :amount, 0, '0', '0', :panme, :gjgb, 1, 0)")));
            line.bindValue(QStringLiteral(":iseq"), iseq);
            line.bindValue(QStringLiteral(":posno"), b.posno);
            line.bindValue(QStringLiteral(":mjdt"), b.mjdt);
            line.bindValue(QStringLiteral(":pseq"), b.pseq);
            line.bindValue(QStringLiteral(":mjdt2"), b.mjdt);
            line.bindValue(QStringLiteral(":code"), QStringLiteral("P%1").arg(iseq));
            line.bindValue(QStringLiteral(":name"), name);
            line.bindValue(QStringLiteral(":danga"), amount);
            line.bindValue(QStringLiteral(":amount"), amount);
            line.bindValue(QStringLiteral(":panme"), panme);
            line.bindValue(QStringLiteral(":gjgb"), gjgb);
            ASSERT_TRUE(line.exec()) << line.lastError().text().toStdString();
            ++iseq;
        }
        // The bill row and both lines are committed together.
        ASSERT_TRUE(tx.commit());
    }

    // "KIND|WHAT|AMOUNT|BEFORE|AFTER" of every journal row, in order.
    QStringList journal()
    {
        QStringList rows;
        // A failed read gives an empty list, which the tests see as no journal rows.
        for (const JournalEntry &e :
             JournalStore(t.handle()).between(QStringLiteral("2000"), QStringLiteral("3")).valueOr({}))
            rows << QStringList {e.Kind, e.What, QString::number(e.Amount), e.Before, e.After}.join(QLatin1Char('|'));
        return rows;
    }

    // The scalar is read as text and trimmed, so padded values compare as plain strings.
    QString value(const QString &sql) { return t.scalar(sql).toString().trimmed(); }

    static int rowOf(const SaleChange &logic, int pseq)
    {
        for (int i = 0; i < logic.bills().size(); ++i)
            if (logic.bills()[i].pSeq == pseq)
                return i;
        return -1;
    }
};

TEST_F(PastSalesTest, BillNumbersAreReadAsShownAndAsTheReceiptBarcodeHoldsThem)
{
    // The shown form is yyMMdd, a two-digit terminal and a three-digit number: 20241208, 1, 7
    // gives "241208-01-007".
    EXPECT_EQ(BillNumber::shown(BillKey {QStringLiteral("20241208"), 1, 7}), QStringLiteral("241208-01-007"));
    const struct
    {
        const char *text;
        const char *mjdt; // "" when it is no bill number
        int posno;
        int pseq;
    } cases[] = {
        {"241208-01-007", "20241208", 1, 7},  {"241208010007", "20241208", 1, 7},
        {"*241208010007*", "20241208", 1, 7}, {" 2412080212345 ", "20241208", 2, 12345},
        {"24120801007", "20241208", 1, 7},    {"241308010007", "", 0, 0},
        {"241208-1-007", "", 0, 0},           {"24120801", "", 0, 0},
        {"241208010000", "", 0, 0},           {"2412A8010007", "", 0, 0},
    };
    for (const auto &c : cases) {
        const std::optional<BillKey> key = BillNumber::parse(QLatin1String(c.text));
        if (!*c.mjdt) {
            EXPECT_FALSE(key.has_value()) << c.text;
            continue;
        }
        ASSERT_TRUE(key.has_value()) << c.text;
        EXPECT_EQ(*key, (BillKey {QLatin1String(c.mjdt), c.posno, c.pseq})) << c.text;
    }
}

TEST_F(PastSalesTest, CancelsAndRebookingsLeaveTheDaysFiguresAndTheJournalRight)
{
    const VietnameseWords &w = GetVietnam();
    sell({.pseq = 1, .total = 50000, .cash = 50000});
    sell({.pseq = 2, .total = 30000, .credit = 30000});
    // Paid 20,000 in cash for 25,000 of goods less a 5,000 discount.
    sell({.pseq = 3, .total = 25000, .discount = 5000, .cash = 20000});

    SaleChange logic(terminal);
    logic.open();
    ASSERT_EQ(logic.bills().size(), 3);
    EXPECT_EQ(logic.lMsg(), QStringLiteral("Tìm roi"));

    // The cash bill and the card bill are cancelled, after the question.
    logic.select(rowOf(logic, 1));
    ASSERT_TRUE(logic.cancel()) << logic.lMsg().toStdString();
    EXPECT_EQ(prompter.texts.last(), QStringLiteral("260302-01-001bạn muốn hủy bỏ?"));
    logic.select(rowOf(logic, 2));
    ASSERT_TRUE(logic.cancel());
    EXPECT_TRUE(logic.selected()->isCancelled());
    // A second cancel would overwrite who cancelled first: nothing happens.
    EXPECT_FALSE(logic.cancel());
    // Answering Cancel to the question changes nothing.
    logic.select(rowOf(logic, 3));
    prompter.answers << ModalResult::mrCancel;
    EXPECT_FALSE(logic.cancel());
    // The card bill is sold again, and the discounted cash bill re-booked to card.
    logic.select(rowOf(logic, 2));
    // takeBack clears bill 2's cancel marks and makes it sold again.
    ASSERT_TRUE(logic.takeBack());
    logic.select(rowOf(logic, 3));
    // The card amount is what was paid, 20000, not the gross 25000.
    ASSERT_TRUE(logic.toCard());
    EXPECT_EQ(logic.selected()->Credit, 20000);

    // The day's figures as the cash check sums them.
    const QString live = QStringLiteral(" FROM HSALETOTAL WHERE MJDT = '20260302' AND (CANGB IS NULL OR CANGB <> '1')");
    // Bill 1 is cancelled and bill 3's 20000 moved to card, so no cash remains. Card is 30000 from
    // bill 2 plus 20000 from bill 3, giving two live bills and one cancelled.
    EXPECT_EQ(value(QStringLiteral("SELECT SUM(CASH)") + live), QStringLiteral("0"));
    EXPECT_EQ(value(QStringLiteral("SELECT SUM(CREDIT)") + live), QStringLiteral("50000"));
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*)") + live), QStringLiteral("2"));
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM HSALETOTAL WHERE CANGB = '1'")), QStringLiteral("1"));

    // Bill rows and their lines carry the marks.
    EXPECT_EQ(value(QStringLiteral("SELECT CANGB || '/' || CANDT || '/' || CANMAN || '/' || PANMEGB || '/' || UPDATEID"
                                   " FROM HSALETOTAL WHERE PSEQ = 1")),
              QStringLiteral("1/20260302/1000/") + w.V_CANCEL + QStringLiteral("/1000"));
    // Sold again, bill 2 has empty cancel fields and its UPDATEDT taken from the clock.
    EXPECT_EQ(value(QStringLiteral("SELECT CANGB || '/' || CANDT || '/' || CANMAN || '/' || PANMEGB || '/' || UPDATEDT"
                                   " FROM HSALETOTAL WHERE PSEQ = 2")),
              QStringLiteral("///") + w.V_PANME + QStringLiteral("/20260302120000"));
    EXPECT_EQ(value(QStringLiteral("SELECT CASH || '/' || CREDIT || '/' || GJGB FROM HSALETOTAL WHERE PSEQ = 3")),
              QStringLiteral("0/20000/") + w.V_CREDIT);
    // Both lines of each bill carry the same word as its bill row.
    for (const auto &[pseq, sql, word] : {std::tuple {1, "PANMEGB", w.V_CANCEL}, std::tuple {2, "PANMEGB", w.V_PANME},
                                          std::tuple {3, "GJGB", w.V_CREDIT}})
        EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM HSALE WHERE PSEQ = %1 AND %2 = '%3'")
                            .arg(pseq)
                            .arg(QLatin1String(sql), word)),
                  QStringLiteral("2"))
            << pseq;

    // The stored words keep their combining marks ("hủy", "thẻ").
    const QString cancelled = w.V_CANCEL, sold = w.V_PANME, card = w.V_CREDIT;
    // One row per change, in order: the two cancels, then bill 2's re-sale with the two words
    // swapped, then bill 3's re-booking with the 20000 paid and the payment split before and
    // after.
    EXPECT_EQ(journal(), (QStringList {
                             QStringLiteral("SALE_CANCEL|260302-01-001 %1|50000|%2|%1").arg(cancelled, sold),
                             QStringLiteral("SALE_CANCEL|260302-01-002 %1|30000|%2|%1").arg(cancelled, sold),
                             QStringLiteral("SALE_CHANGE|260302-01-002 %2|30000|%1|%2").arg(cancelled, sold),
                             QStringLiteral("SALE_CHANGE|260302-01-003 %1|20000|tiền: tiền 20.000, %1 0, Phiếu 0"
                                            "|%1: tiền 0, %1 20.000, Phiếu 0")
                                 .arg(card),
                         }));
}

// The list on screen may be older than the database: another terminal
// cancelled the bill, or the day close moved it. Nothing is then changed,
// written to the journal or reported as done.
TEST_F(PastSalesTest, AChangeOfABillChangedSinceItWasFoundIsRefused)
{
    sell({.pseq = 1, .total = 50000, .cash = 50000});
    sell({.pseq = 2, .total = 30000, .credit = 30000});
    SaleChange logic(terminal);
    logic.open();
    // The database is changed behind the listed bills: bill 1 cancelled by user 2000, bill 2
    // removed.
    t.exec(QStringLiteral("UPDATE HSALETOTAL SET CANGB = '1', CANMAN = '2000' WHERE PSEQ = 1"));
    t.exec(QStringLiteral("DELETE FROM HSALETOTAL WHERE PSEQ = 2"));
    for (const int pseq : {1, 2}) {
        logic.select(rowOf(logic, pseq));
        EXPECT_FALSE(pseq == 1 ? logic.cancel() : logic.toCash()) << pseq;
        EXPECT_TRUE(logic.lMsg().endsWith(PastSaleStore::notChangedText())) << logic.lMsg().toStdString();
    }
    // The other user's cancel is kept, the lines' payment words are as sell wrote them, and
    // nothing is journalled.
    EXPECT_EQ(value(QStringLiteral("SELECT CANMAN FROM HSALETOTAL WHERE PSEQ = 1")), QStringLiteral("2000"));
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM HSALE WHERE GJGB = 'tiền'")), QStringLiteral("2"));
    EXPECT_TRUE(journal().isEmpty());
}

TEST_F(PastSalesTest, AClosedDaysBillIsFoundByItsBarcodeAndChangedInTheHistory)
{
    // History bill 7 of 1 March, paid half cash and half voucher, while the open day has its own
    // bill 7.
    sell({.table = QStringLiteral("WHSALETOTAL"),
          .mjdt = QStringLiteral("20260301"),
          .pseq = 7,
          .total = 40000,
          .cash = 20000,
          .gift = 20000,
          .gjgb = QStringLiteral("phức")});
    sell({.pseq = 7, .total = 10000, .cash = 10000});
    terminal.settings.SaleCanJukyo = true;

    SaleChange logic(terminal);
    logic.open();
    ASSERT_EQ(logic.bills().size(), 1); // today's bill 7
    // Scanned from the receipt while the fields show today.
    for (const QChar c : QStringLiteral("*260301010007*"))
        logic.keyTyped(c);
    // enter parses the number and loads the closed day's bill and its two lines from the history
    // tables in place of today's list.
    ASSERT_TRUE(logic.enter());
    ASSERT_EQ(logic.bills().size(), 1);
    EXPECT_EQ(logic.bills()[0].tables, SaleTables::History);
    EXPECT_EQ(logic.lines().size(), 2);

    // An earlier business date needs its own right.
    terminal.user.grantedCodes.removeAll(SaleChange::earlierDayRight());
    EXPECT_FALSE(logic.toCard());
    EXPECT_EQ(prompter.texts.last(), noRightText());
    terminal.user.grantedCodes << SaleChange::earlierDayRight();

    // Half cash, half voucher, re-booked to card: card = what was paid.
    ASSERT_TRUE(logic.toCard());
    ASSERT_TRUE(logic.cancel());
    EXPECT_EQ(value(QStringLiteral("SELECT CASH || '/' || CREDIT || '/' || GIFTAMT || '/' || CANGB FROM WHSALETOTAL")),
              QStringLiteral("0/40000/0/1"));
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM WHSALE WHERE PANMEGB = '%1'").arg(GetVietnam().V_CANCEL)),
              QStringLiteral("2"));
    // The open day's bill of the same number is left alone.
    EXPECT_EQ(value(QStringLiteral("SELECT CASH || '/' || CREDIT || '/' || COALESCE(CANGB, '') FROM HSALETOTAL")),
              QStringLiteral("10000/0/"));
    // The cancel record: the bill's row, then one per line.
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM ORDERCANCEL")), QStringLiteral("3"));
    // The bill's own row has QTY 2, matching its two lines, and AMOUNT 40000, its total.
    EXPECT_EQ(value(QStringLiteral("SELECT STOCKCODE || '/' || QTY || '/' || AMOUNT || '/' || CANTABLE || '/' || CANDL"
                                   " FROM ORDERCANCEL WHERE CMAN = '1000'")),
              GetVietnam().V_CANCEL + QStringLiteral("/2/40000/7/1545"));
}

TEST_F(PastSalesTest, ACopyOfAClosedDaysReceiptIsMarkedAndJournalled)
{
    sell({.table = QStringLiteral("WHSALETOTAL"),
          .mjdt = QStringLiteral("20260301"),
          .pseq = 7,
          .total = 40000,
          .cash = 40000});
    sell({.table = QStringLiteral("WHSALETOTAL"),
          .mjdt = QStringLiteral("20260301"),
          .pseq = 8,
          .total = 9000,
          .cash = 9000,
          .canGB = QStringLiteral("1")});

    ReceiptReprint reprint(terminal);
    reprint.open();
    reprint.Edit1 = QStringLiteral("20260301");
    ASSERT_TRUE(reprint.search());
    // The cancelled bill is not offered.
    ASSERT_EQ(reprint.bills().size(), 1);
    const std::optional<TfmReceipt> receipt = reprint.receipt(0);
    ASSERT_TRUE(receipt.has_value()) << reprint.lMsg().toStdString();
    const ReportDocument page = receipt->document();
    ASSERT_NE(page.find(QStringLiteral("qlCopy")), nullptr);
    EXPECT_EQ(page.find(QStringLiteral("qlCopy"))->text, TfmReceipt::copyCaption());
    // The barcode is the shown number without dashes, inside asterisks, the form the parse test
    // accepts.
    EXPECT_EQ(page.find(QStringLiteral("qlBarcode"))->text, QStringLiteral("*260301010007*"));
    EXPECT_EQ(page.find(QStringLiteral("qlTotal"))->text, QStringLiteral("40.000"));
    EXPECT_TRUE(page.texts().contains(QStringLiteral("Bánh mì")));
    // The height for two sold lines and the footer, plus the extra height of the copy mark.
    EXPECT_EQ(page.height, TfmReceipt::heightFor(2, int(receipt->footerLines().size())) + TfmReceipt::CopyMarkHeight);

    ASSERT_TRUE(reprint.recordCopy(0));
    // A reprint is journalled with its amount and empty before and after values.
    EXPECT_EQ(journal(), QStringList {QStringLiteral("REPRINT|260301-01-007|40000||")});
}

TEST_F(PastSalesTest, TheCalendarShowsClosedDaysByWeekAndMonth)
{
    struct Shape
    {
        int year, month;
        const char *first;
        int cells;
    };
    // firstCell is the Sunday on or before the 1st: February 2024 starts on a Thursday, so 28
    // January. There are 35 cells unless leading days plus month length exceed 35. May 2026 gives
    // 5 + 31 = 36, so 42 cells, while February 2015, starting on a Sunday, still takes 35.
    const Shape shapes[] = {{2024, 2, "20240128", 35}, {2023, 2, "20230129", 35}, {2015, 2, "20150201", 35},
                            {2026, 3, "20260301", 35}, {2026, 5, "20260426", 42}, {2025, 8, "20250727", 42}};
    for (const Shape &s : shapes) {
        EXPECT_EQ(SalesCalendar::firstCell(s.year, s.month).toString(QStringLiteral("yyyyMMdd")),
                  QLatin1String(s.first))
            << s.year << "-" << s.month;
        EXPECT_EQ(SalesCalendar::cellCount(s.year, s.month), s.cells) << s.year << "-" << s.month;
    }

    const QString history = QStringLiteral("WHSALETOTAL");
    sell({.table = history, .mjdt = QStringLiteral("20240131"), .pseq = 1, .total = 7000, .cash = 7000});
    sell({.table = history, .mjdt = QStringLiteral("20240201"), .pseq = 1, .total = 10000, .cash = 10000});
    // Bill 2 nets 5000 after its 1000 discount, all on card.
    sell({.table = history,
          .mjdt = QStringLiteral("20240201"),
          .pseq = 2,
          .total = 6000,
          .discount = 1000,
          .credit = 5000});
    // A cancelled bill, left out of every figure.
    sell({.table = history,
          .mjdt = QStringLiteral("20240201"),
          .pseq = 3,
          .total = 8000,
          .cash = 8000,
          .canGB = QStringLiteral("1")});
    // VAT on top: service and VAT count in the net sales.
    sell({.table = history,
          .mjdt = QStringLiteral("20240229"),
          .pseq = 1,
          .total = 100000,
          .discount = 15000,
          .cash = 100000,
          .vatGB = 2,
          .svc = 5000,
          .vat = 10000});
    // The open day is not on the calendar.
    sell({.mjdt = QStringLiteral("20240202"), .pseq = 1, .total = 3000, .cash = 3000});

    SalesCalendar calendar(terminal);
    // With false, the neighbouring months' days in the grid get figures too.
    ASSERT_TRUE(calendar.search(2024, 2, false)) << calendar.lMsg().toStdString();
    ASSERT_EQ(calendar.cells().size(), 35);
    const auto day = [&](int index) { return calendar.cells()[index].vdata; };
    // The figures read as net, cash and card. Cell 3 is 31 January, since the grid starts on 28
    // January.
    EXPECT_EQ(day(3), (SalesFigures {7000, 7000, 0})); // 31 January
    EXPECT_EQ(day(4), (SalesFigures {15000, 10000, 5000})); // 1 February
    EXPECT_EQ(day(5), SalesFigures {}); // 2 February, still open
    EXPECT_EQ(calendar.cells()[32].ddata, QDate(2024, 2, 29));
    EXPECT_EQ(day(32), (SalesFigures {100000, 100000, 0}));
    // Week 0 (28 January to 3 February) is 7000 + 15000. The month total counts February only,
    // 15000 + 100000 = 115000, without 31 January's 7000.
    EXPECT_EQ(calendar.weekTotal(0), (SalesFigures {22000, 17000, 5000}));
    EXPECT_EQ(calendar.weekTotal(4), (SalesFigures {100000, 100000, 0}));
    EXPECT_EQ(calendar.monthTotal(), (SalesFigures {115000, 110000, 5000}));

    // "1 tháng": the neighbouring month's days stay empty.
    ASSERT_TRUE(calendar.search(2024, 2, true));
    EXPECT_EQ(day(3), SalesFigures {});
    // Limited to the month, week 0 loses 31 January and keeps only 1 February.
    EXPECT_EQ(calendar.weekTotal(0), (SalesFigures {15000, 10000, 5000}));
    // Month 13 is refused.
    EXPECT_FALSE(calendar.search(2024, 13, false));
}

TEST_F(PastSalesTest, ASimpleReceiptPrintsItsItemsWithoutASale)
{
    terminal.settings.useSimpleTxt = QStringLiteral("Tiền phòng");
    SimpleReceipt receipt(terminal);
    RecordingPrintSink printer;
    QString error;
    EXPECT_FALSE(receipt.print(printer, &error)); // nothing to print
    for (const char *key : {"1", "2", "000"})
        receipt.keyPress(QLatin1String(key));
    // Keys 1, 2 and 000 build 12000, shown with a dot per thousand.
    EXPECT_EQ(receipt.Edit2, QStringLiteral("12.000"));
    // With no item in the list, the fields make the one item.
    ASSERT_TRUE(receipt.print(printer, &error));
    ASSERT_EQ(printer.jobs.size(), 1);
    const QStringList &job = printer.jobs[0];
    const auto item =
        std::find_if(job.begin(), job.end(), [](const QString &l) { return l.contains(QStringLiteral("Tiền phòng")); });
    ASSERT_NE(item, job.end());
    // Quantity 1, the unit price and the amount sit right-aligned at the end. The whole line is
    // one character shorter than RecColCnt.
    EXPECT_TRUE(item->endsWith(QStringLiteral("  1  12.000    12.000"))) << item->toStdString();
    EXPECT_EQ(item->size(), terminal.settings.RecColCnt - 1);
    // Printing writes no sale.
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM HSALETOTAL")), QStringLiteral("0"));
}

TEST_F(PastSalesTest, TheSalesChangeScreenFindsAScannedBill)
{
    sell({.table = QStringLiteral("WHSALETOTAL"),
          .mjdt = QStringLiteral("20260301"),
          .pseq = 7,
          .total = 40000,
          .cash = 40000});
    TfmSaleDel screen(terminal);
    screen.show();
    // The open day has no bills, and history bills are not listed until their number is entered.
    EXPECT_EQ(screen.LV->topLevelItemCount(), 0);
    EXPECT_EQ(screen.lMsg->text(), QStringLiteral("Có không có dữ liệu."));
    // Typing the digits without dashes and pressing Return finds the history bill. Column 0 shows
    // it with dashes, column 3 the amount with separators.
    QTest::keyClicks(&screen, QStringLiteral("260301010007"));
    QTest::keyClick(&screen, Qt::Key_Return);
    ASSERT_EQ(screen.LV->topLevelItemCount(), 1);
    EXPECT_EQ(screen.LV->topLevelItem(0)->text(0), QStringLiteral("260301-01-007"));
    EXPECT_EQ(screen.LV->topLevelItem(0)->text(3), QStringLiteral("40.000"));
}

} // namespace
