#include "BackOfficeFixture.h"

#include "backoffice/CashCheckStore.h"
#include "backoffice/CashCount.h"
#include "backoffice/DayClose.h"
#include "backoffice/PastSaleStore.h"
#include "backoffice/SaleHistory.h"
#include "core/JournalRow.h"
#include "backoffice/LoginLogic.h"
#include "core/DayLog.h"
#include "core/VietnameseWords.h"

#include <QSqlQuery>
#include <QFile>
#include <QSqlRecord>
#include <QTemporaryDir>

namespace {

class DayCloseTest : public BackOfficeTest
{
protected:
    void SetUp() override
    {
        BackOfficeTest::SetUp();
        clock.set(QDateTime(QDate(2026, 3, 2), QTime(21, 0, 0)));
        terminal.user.UserID = QStringLiteral("1000");
        terminal.settings.UseSale24 = false;
        t.exec(QStringLiteral("INSERT INTO TIMEORIGIN (POSNO, GMZ, OPENDAY) VALUES (1, '1', '20260302')"));
        t.exec(QStringLiteral("INSERT INTO TIMEORIGIN (POSNO, GMZ, OPENDAY) VALUES (2, '1', '20260302')"));
    }

    // A bill with one line on terminal `pos`: cash, card, discount, the
    // voucher change paid back (GREGNO) and the rounding cut (GIFTCARD).
    void bill(int pos, int pseq, qint64 cash, qint64 credit, qint64 discount = 0, const QString &gregno = {},
              const QString &giftcard = {}, const QString &kind = GetVietnam().V_PANME,
              const QString &date = QStringLiteral("20260302"))
    {
        const qint64 total = cash + credit + discount;
        t.exec(QStringLiteral("INSERT INTO HSALETOTAL (POSNO, PNDT, PSEQ, MJDT, TOTALAMT, CASH, CREDIT, GIFTAMT,"
                              " POINTAMT, DIVAMT, SALEAMT, ACCEPTAMT, PANMEGB, GIFTCARD, GREGNO, INPUTID, DSEQ,"
                              " ASEQ, DIVSEQ, TABLENM) VALUES (%1, '%6', %2, '%6', %3, %4, %5, 0, 0, 0, %7, %3,"
                              " '%8', '%9', '%10', '2000', 4, 0, NULL, 'Bàn ''A''')")
                   .arg(pos).arg(pseq).arg(total).arg(cash).arg(credit).arg(date).arg(discount)
                   .arg(kind, giftcard, gregno));
        t.exec(QStringLiteral("INSERT INTO HSALE (ISEQ, POSNO, PNDT, PSEQ, MJDT, STOCKCODE, QTY, DANGA, AMOUNT,"
                              " PANMEGB, STOCKNAME, OTIME, UNIT, ASEQ) VALUES (0, %1, '%4', %2, '%4', 'C01', 1, %3,"
                              " %3, '%5', 'Cà phê sữa', '%4210000', 1, 0)")
                   .arg(pos).arg(pseq).arg(cash + credit + discount).arg(date, kind));
    }

    // Every column of every row, in a fixed order, for comparing tables.
    QStringList rows(const QString &table)
    {
        QStringList found;
        t.handle().transaction();
        {
            QSqlQuery query(t.handle());
            query.exec(QStringLiteral("SELECT * FROM %1 ORDER BY POSNO, PSEQ").arg(table));
            while (query.next()) {
                QStringList values;
                for (int i = 0; i < query.record().count(); ++i)
                    values << (query.isNull(i) ? QStringLiteral("<null>") : query.value(i).toString());
                found << values.join(QLatin1Char('|'));
            }
        }
        t.handle().commit();
        return found;
    }

    // A close of this terminal's screen on the business date.
    std::unique_ptr<DayClose> screen()
    {
        auto close = std::make_unique<DayClose>(terminal);
        close->setPrinter([this](const TfmQRtype1 &form, QString *) {
            printed << form;
            return true;
        });
        return close;
    }

    static QStringList lines(const TfmQRtype1 &form)
    {
        QStringList out;
        for (const ListReportItem &item : form.LV)
            out << item.texts.join(QLatin1Char('|'));
        return out;
    }

    QList<TfmQRtype1> printed;
};

// The figures, the printout that adds up, and the close's rows.
TEST_F(DayCloseTest, CloseSettlesTheDayAndMovesItsSalesIntoOneBatch)
{
    t.exec(QStringLiteral("INSERT INTO READYAMT (ISEQ, INPUTDT, POSNO, INPUTTM, SMAN, AMOUNT, SALEDT)"
                          " VALUES (1, '20260302', 1, '0700', '1000', 500000, '20260302')"));
    t.exec(QStringLiteral("INSERT INTO INOUT (ISEQ, POSNO, INOUTGB, AMOUNT, SALEDT) VALUES (1, 1, 'gửi', 200000, '20260302')"));
    t.exec(QStringLiteral("INSERT INTO INOUT (ISEQ, POSNO, INOUTGB, AMOUNT, SALEDT) VALUES (2, 1, 'rút', 50000, '20260302')"));
    t.exec(QStringLiteral("INSERT INTO INOUT (ISEQ, POSNO, INOUTGB, AMOUNT, SALEDT, CANGB) VALUES (3, 1, 'rút', 9000, '20260302', '1')"));
    bill(1, 1, 100000, 0, 10000, QString(), QStringLiteral("500"));
    bill(1, 2, 0, 80000);
    bill(1, 3, 45000, 0, 0, QStringLiteral("5000"));
    bill(1, 4, -30000, 0); // a refund
    bill(1, 5, 0, 0, 0, {}, {}, GetVietnam().V_SVC);
    bill(1, 6, 20000, 0, 0, {}, {}, GetVietnam().V_PANME, QStringLiteral("20260303")); // another date

    auto close = screen();
    ASSERT_TRUE(close->lookup());
    const Settlement &f = close->figures();
    EXPECT_EQ(f.ReadyAmt, 500000);
    EXPECT_EQ(f.Cash, 115000);
    EXPECT_EQ(f.CashCnt, 3);
    EXPECT_EQ(f.Credit, 80000);
    EXPECT_EQ(f.CreditCnt, 1);
    EXPECT_EQ(f.SaleAmt, 10500); // the rounding cut included
    EXPECT_EQ(f.SaleCnt, 1);
    EXPECT_EQ(f.InAmt, 200000);
    EXPECT_EQ(f.OutAmt, 50000);
    EXPECT_EQ(f.OutCnt, 1);
    EXPECT_EQ(f.GiftRcv, 5000);
    EXPECT_EQ(f.SvcCnt, 1);
    // 500.000 + 115.000 + 200.000 − 50.000 − 5.000
    EXPECT_EQ(close->expectedCash(), 760000);

    for (const char *key : {"7", "5", "0", "00", "0"})
        close->keyPress(QLatin1String(key));
    EXPECT_EQ(close->countedText(), QStringLiteral("750.000"));
    ASSERT_TRUE(close->closeDay());

    ASSERT_EQ(printed.size(), 1);
    const QStringList paper = lines(printed.first());
    EXPECT_EQ(paper.mid(0, 13), (QStringList {
        "Chuẩn bị tiền||500.000", "tiền mặt|3|115.000", "Thẻ tín dụng|1|80.000", "Phiếu quà tặng|0|0",
        "P O I N T|0|0", "Chấn thương|0|0", "Giảm giá|1|10.500", "hoàn trả||5.000", "gửi|1|200.000",
        "rút|1|50.000", "||", "tổng số tiền||760.000", "Tiền đếm được||750.000"}));
    EXPECT_EQ(paper.at(13), QStringLiteral("Chênh lệch||-10.000"));
    EXPECT_EQ(printed.first().Title, QStringLiteral("Bán hàng kết thúc"));
    EXPECT_EQ(printed.first().sDT, QStringLiteral("2-03-2026"));

    EXPECT_EQ(count("SELECT COUNT(*) FROM CLOSESALE WHERE SALEGB = '1' AND INPUTDT = '20260302' AND ITIME = '210000'"
                    " AND READYAMT = 500000 AND CASH = 115000 AND CREDIT = 80000 AND CREDITCNT = 1 AND SALEAMT = 10500"
                    " AND INAMT = 200000 AND OUTAMT = 50000 AND SUBTOTAL = 760000 AND CALCAMT1 = 750000"
                    " AND CALCAMT2 = -10000 AND SMAN = '1000' AND POSNO = 1"), 1);
    // The settled date's sales, and only those, are one batch of the history.
    EXPECT_EQ(count("SELECT COUNT(*) FROM HSALETOTAL"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM HSALETOTAL WHERE MJDT = '20260303'"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM WHSALETOTAL WHERE SALEDT = '20260302' AND SALETM = '210000'"), 5);
    EXPECT_EQ(count("SELECT COUNT(*) FROM WHSALE WHERE INPUTDT = '20260302' AND INPUTTM = '210000'"), 5);
    EXPECT_EQ(count("SELECT COUNT(*) FROM TIMEORIGIN WHERE GMZ = '0' AND CLOSEDAY = '20260302'"), 2);
    EXPECT_EQ(count("SELECT COUNT(*) FROM JOURNAL WHERE KIND = 'DAY_CLOSE' AND AMOUNT = -10000 AND SALEDT = '20260302'"), 1);
    EXPECT_EQ(terminal.day.OpenStatus, QStringLiteral("0"));
    EXPECT_EQ(terminal.day.CloseDate, QStringLiteral("20260302"));
    EXPECT_TRUE(terminal.day.SaleOrigin.isEmpty());
    EXPECT_EQ(prompter.texts.last(), QStringLiteral("Được bán giải quyết"));
}

// A close and its cancel leave every bill and line as it was.
TEST_F(DayCloseTest, CancelRestoresEveryRowExactly)
{
    bill(1, 1, 100000, 0, 10000, QStringLiteral("0"), QStringLiteral("500"));
    bill(1, 2, 0, 80000);
    bill(2, 1, 30000, 0);
    const QStringList bills = rows(QStringLiteral("HSALETOTAL"));
    const QStringList saleLines = rows(QStringLiteral("HSALE"));

    ASSERT_TRUE(screen()->closeDay());
    ASSERT_EQ(count("SELECT COUNT(*) FROM HSALETOTAL"), 0);

    clock.set(QDateTime(QDate(2026, 3, 2), QTime(21, 5, 0)));
    prompter.answers = {ModalResult::mrOK};
    auto cancel = screen();
    ASSERT_TRUE(cancel->cancelCloseFromMenu());
    EXPECT_EQ(prompter.texts.mid(prompter.texts.size() - 2),
              (QStringList {"Hạn chót hủy bỏ có chắc chắn?", "Hạn chót đã bị hủy."}));
    EXPECT_EQ(rows(QStringLiteral("HSALETOTAL")), bills);
    EXPECT_EQ(rows(QStringLiteral("HSALE")), saleLines);
    EXPECT_EQ(count("SELECT COUNT(*) FROM WHSALETOTAL"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM WHSALE"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM CLOSESALE"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM TIMEORIGIN WHERE GMZ = '1' AND OPENDAY = '20260302'"), 2);
    EXPECT_EQ(count("SELECT COUNT(*) FROM JOURNAL WHERE KIND = 'CLOSE_CANCEL' AND BEFOREVAL = '20260302'"), 1);
    EXPECT_EQ(terminal.day.SaleOrigin, QStringLiteral("20260302"));
    EXPECT_EQ(terminal.day.OpenStatus, QStringLiteral("1"));

    // The close screen offers the cancel while the day is closed, on its date.
    ASSERT_TRUE(screen()->closeDay());
    auto closed = screen();
    EXPECT_TRUE(closed->dayClosed());
    EXPECT_EQ(closed->message(), DayClose::closedText());
    closed->setPickedDate(QStringLiteral("20260301"));
    EXPECT_FALSE(closed->cancelClose());
    closed->setPickedDate(QStringLiteral("20260302"));
    ASSERT_TRUE(closed->cancelClose());
    EXPECT_EQ(rows(QStringLiteral("HSALETOTAL")), bills);
}

// A second close without sales in between is taken back alone: the first
// close's batch and settlement row stay.
TEST_F(DayCloseTest, CancelAfterTwoClosesRemovesOnlyTheLaterOne)
{
    terminal.settings.UseSale24 = true;
    bill(1, 1, 100000, 0);
    ASSERT_TRUE(screen()->closeDay());
    clock.set(QDateTime(QDate(2026, 3, 2), QTime(21, 30, 0)));
    ASSERT_TRUE(screen()->closeDay());
    ASSERT_EQ(count("SELECT COUNT(*) FROM CLOSESALE WHERE SALEGB = '1'"), 2);

    prompter.answers = {ModalResult::mrOK};
    ASSERT_TRUE(screen()->cancelCloseFromMenu());
    EXPECT_EQ(count("SELECT COUNT(*) FROM CLOSESALE WHERE SALEGB = '1' AND ITIME = '210000'"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM CLOSESALE"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM WHSALETOTAL WHERE SALETM = '210000'"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM HSALETOTAL"), 0);
    EXPECT_EQ(terminal.day.SaleOrigin, QStringLiteral("20260302"));
}

// optCloseSale 1 closes this terminal's sales only; 0 the whole shop's.
TEST_F(DayCloseTest, CloseOnTheSecondTerminal)
{
    struct Case
    {
        bool perTerminal;
        int leftOpen;       // bills still open afterwards
        int closedDayRows;  // TIMEORIGIN rows marked closed
    };
    for (const Case &c : {Case {true, 2, 1}, Case {false, 0, 2}}) {
        SCOPED_TRACE(c.perTerminal);
        t.exec(QStringLiteral("DELETE FROM HSALETOTAL"));
        t.exec(QStringLiteral("DELETE FROM HSALE"));
        t.exec(QStringLiteral("DELETE FROM WHSALETOTAL"));
        t.exec(QStringLiteral("UPDATE TIMEORIGIN SET GMZ = '1'"));
        terminal.day.OpenStatus = QStringLiteral("1");
        terminal.day.SaleOrigin = QStringLiteral("20260302");
        bill(1, 1, 100000, 0);
        bill(1, 2, 20000, 0);
        bill(2, 1, 30000, 0);
        terminal.settings.optCloseSale = c.perTerminal;
        terminal.settings.CurPosNo = QStringLiteral("2");
        auto close = screen();
        ASSERT_TRUE(close->lookup());
        EXPECT_EQ(close->figures().Cash, c.perTerminal ? 30000 : 150000);
        ASSERT_TRUE(close->closeDay());
        EXPECT_EQ(count("SELECT COUNT(*) FROM HSALETOTAL"), c.leftOpen);
        EXPECT_EQ(count("SELECT COUNT(*) FROM HSALETOTAL WHERE POSNO = 2"), 0);
        // The closed lines leave HSALE after the close, the others stay.
        t.db().waitForBackgroundWork();
        EXPECT_EQ(count("SELECT COUNT(*) FROM HSALE"), c.leftOpen);
        EXPECT_EQ(count("SELECT COUNT(*) FROM CLOSEDLINES"), 0);
        EXPECT_EQ(count("SELECT COUNT(*) FROM TIMEORIGIN WHERE GMZ = '0'"), c.closedDayRows);
    }
}

// Between a close's commit and the removal of its lines from HSALE (or
// after a crash cut that removal off), those lines are neither shown nor
// counted again; the removal, a cancel or another close of the date then
// leaves each line once. A bill sold after the close keeps its line.
TEST_F(DayCloseTest, LinesACloseLeftBehindCountOnce)
{
    terminal.settings.UseSale24 = true;
    struct Case
    {
        const char *next;
        int openLines;
        int historyLines;
    };
    for (const Case &c : {Case {"removal", 1, 2}, Case {"cancel", 3, 0}, Case {"another close", 0, 3}}) {
        SCOPED_TRACE(c.next);
        for (const char *table : {"HSALETOTAL", "HSALE", "WHSALETOTAL", "WHSALE", "CLOSESALE", "CLOSEDLINES"})
            t.exec(QStringLiteral("DELETE FROM %1").arg(QLatin1String(table)));
        bill(1, 1, 100000, 0);
        bill(1, 2, 20000, 0);
        // The close as it stands at its commit: the lines are still in HSALE.
        CloseRecord record;
        record.InputDT = QStringLiteral("20260302");
        record.PosNo = 1;
        record.iTime = QStringLiteral("200000");
        record.SaleGB = QStringLiteral("1");
        ASSERT_TRUE(DayCloseStore(t.handle()).closeDay(record, SalesScope {record.InputDT, std::nullopt},
                                                       record.InputDT, false,
                                                       journalRow(terminal, JournalKind::DayClosed)));
        bill(1, 3, 5000, 0); // sold after the close, on the same date
        ASSERT_EQ(count("SELECT COUNT(*) FROM HSALE"), 3);

        const StoreResult<QList<PastBillLine>> shown = PastSaleStore(t.handle()).lines({record.InputDT, 1, 1});
        ASSERT_TRUE(shown) << shown.error().toStdString();
        EXPECT_EQ(shown->size(), 1);
        const StoreResult<QList<ProductFigure>> products =
            CashCheckStore(t.handle()).salesByProduct(SaleTables::OpenDay, record.InputDT, 1);
        ASSERT_TRUE(products) << products.error().toStdString();
        ASSERT_EQ(products->size(), 1);
        EXPECT_EQ(products->first().amount, 5000);

        if (c.next == std::string("removal")) {
            ASSERT_TRUE(removeClosedLines(t.handle()));
        } else if (c.next == std::string("cancel")) {
            prompter.answers = {ModalResult::mrOK};
            ASSERT_TRUE(screen()->cancelCloseFromMenu());
        } else {
            ASSERT_TRUE(screen()->closeDay());
            t.db().waitForBackgroundWork();
        }
        EXPECT_EQ(count("SELECT COUNT(*) FROM HSALE"), c.openLines);
        EXPECT_EQ(count("SELECT COUNT(*) FROM WHSALE"), c.historyLines);
        EXPECT_EQ(count("SELECT COUNT(*) FROM (SELECT PSEQ FROM HSALE UNION SELECT PSEQ FROM WHSALE)"), 3);
        EXPECT_EQ(count("SELECT COUNT(*) FROM CLOSEDLINES"), 0);
    }
}

// A close never touches the lines another till's close left behind: it goes
// on while that till's removal holds them, instead of failing on them.
TEST_F(DayCloseTest, ACloseGoesOnWhileAnotherTillRemovesItsLines)
{
    bill(1, 1, 100000, 0);
    bill(2, 1, 30000, 0);
    terminal.settings.optCloseSale = true; // terminal 1 closes its own sales
    ASSERT_TRUE(screen()->closeDay());
    t.db().waitForBackgroundWork();
    // Terminal 1's lines back in HSALE and named, as just after its commit,
    // and another connection in the middle of removing them.
    t.exec(QStringLiteral("INSERT INTO HSALE (%1, ASEQ) SELECT %1, 0 FROM WHSALE").arg(SaleLineColumns));
    ASSERT_TRUE(markClosedLines(t.handle(), QStringLiteral("20260302"), 1));
    Database removal;
    DatabaseLocation location;
    location.filePath = t.filePath();
    ASSERT_TRUE(removal.open(location));
    ASSERT_TRUE(removal.handle().transaction());
    QSqlQuery holding(removal.handle());
    ASSERT_TRUE(holding.exec(QStringLiteral("DELETE FROM HSALE WHERE POSNO = 1")));

    terminal.settings.optCloseSale = false; // terminal 2 closes the rest of the shop
    terminal.settings.CurPosNo = QStringLiteral("2");
    terminal.day.OpenStatus = QStringLiteral("1");
    terminal.day.SaleOrigin = QStringLiteral("20260302");
    auto close = screen();
    EXPECT_TRUE(close->closeDay()) << close->message().toStdString();
    holding.clear();
    removal.handle().rollback();
    // A removal that met the held lines left them named for the next one.
    t.db().waitForBackgroundWork();
    ASSERT_TRUE(removeClosedLines(t.handle()));
    EXPECT_EQ(count("SELECT COUNT(*) FROM WHSALE WHERE POSNO = 2"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM WHSALE"), 2);
    EXPECT_EQ(count("SELECT COUNT(*) FROM HSALE"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM CLOSEDLINES"), 0);
}

// The cashier change: refused for the same user with nothing written; a
// different user gets the hand-over float, which the day's figures leave out.
TEST_F(DayCloseTest, CashierChange)
{
    t.exec(QStringLiteral("INSERT INTO READYAMT (ISEQ, INPUTDT, POSNO, INPUTTM, SMAN, AMOUNT, SALEDT)"
                          " VALUES (1, '20260302', 1, '0700', '1000', 500000, '20260302')"));
    bill(1, 1, 100000, 0);
    auto close = screen();
    for (const char *key : {"6", "00", "000"})
        close->keyPress(QLatin1String(key));
    EXPECT_EQ(close->counted(), 600000);

    QString nextUser = QStringLiteral("1000");
    close->setLogin([&] {
        terminal.user.UserID = nextUser;
        return true;
    });
    const int journalRows = count("SELECT COUNT(*) FROM JOURNAL");
    EXPECT_FALSE(close->changeCashier());
    EXPECT_EQ(prompter.texts.last(), QStringLiteral("Có bất kỳ lỗi, thực hiện đã bị hủy."));
    EXPECT_EQ(count("SELECT COUNT(*) FROM CLOSESALE"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM READYAMT"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM JOURNAL"), journalRows);

    // A cancelled login: nothing either, and the user stays.
    close->setLogin([] { return false; });
    EXPECT_FALSE(close->changeCashier());
    EXPECT_EQ(count("SELECT COUNT(*) FROM CLOSESALE"), 0);
    EXPECT_EQ(terminal.user.UserID, QStringLiteral("1000"));

    nextUser = QStringLiteral("2000");
    close->setLogin([&] {
        terminal.user.UserID = nextUser;
        return true;
    });
    int backups = 0;
    actions.set(QStringLiteral("dayClosed"), [&backups] { ++backups; });
    ASSERT_TRUE(close->changeCashier());
    EXPECT_EQ(backups, 0); // the day goes on: no backup
    EXPECT_EQ(terminal.user.UserID, QStringLiteral("2000"));
    EXPECT_EQ(count("SELECT COUNT(*) FROM CLOSESALE WHERE SALEGB = '2' AND SMAN = '1000' AND CALCAMT1 = 600000"
                    " AND SUBTOTAL = 600000 AND CALCAMT2 = 0"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM READYAMT WHERE USERID = '2000' AND AMOUNT = 600000 AND SALEDT IS NULL"
                    " AND INPUTDT = '20260302' AND INPUTTM = '2100'"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM JOURNAL WHERE KIND = 'CASHIER_CHANGE' AND USERID = '1000'"), 1);
    // The day stays open with its sales, and its float is unchanged.
    EXPECT_EQ(count("SELECT COUNT(*) FROM HSALETOTAL"), 1);
    EXPECT_EQ(close->figures().ReadyAmt, 500000);
    EXPECT_EQ(terminal.day.OpenStatus, QStringLiteral("1"));
}

// An order still open at the close: the user is asked and may stop.
TEST_F(DayCloseTest, OpenOrdersAreNamedBeforeTheClose)
{
    bill(1, 1, 100000, 0);
    t.exec(QStringLiteral("INSERT INTO HTABLE (ISEQ, TABLENO, POSNO, STOCKCODE, QTY, AMOUNT) VALUES (1, 3, 1, 'C01', 1, 25000)"));
    t.exec(QStringLiteral("INSERT INTO HTABLE (ISEQ, TABLENO, POSNO, STOCKCODE, QTY, AMOUNT) VALUES (2, 3, 1, 'C02', 1, 25000)"));
    t.exec(QStringLiteral("INSERT INTO HTABLE (ISEQ, TABLENO, POSNO, STOCKCODE, QTY, AMOUNT) VALUES (3, 5, 1, 'C01', 1, 25000)"));
    // The till backs up a written close (and nothing else).
    int backups = 0;
    actions.set(QStringLiteral("dayClosed"), [&backups] { ++backups; });
    prompter.answers = {ModalResult::mrCancel};
    EXPECT_FALSE(screen()->closeDay());
    EXPECT_EQ(backups, 0);
    EXPECT_TRUE(prompter.texts.last().startsWith(QStringLiteral("Còn 2 đơn hàng (bàn) chưa thanh toán.")));
    EXPECT_TRUE(printed.isEmpty());
    EXPECT_EQ(count("SELECT COUNT(*) FROM CLOSESALE"), 0);

    prompter.answers = {ModalResult::mrOK};
    ASSERT_TRUE(screen()->closeDay());
    EXPECT_EQ(backups, 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM HTABLE"), 3);
    EXPECT_EQ(count("SELECT COUNT(*) FROM HSALETOTAL"), 0);
}

// Counting by note: the keypad types the selected value's count; the total
// becomes the counted cash and the notes are printed.
TEST_F(DayCloseTest, CountByNote)
{
    CashCount notes;
    notes.select(0);
    notes.keyPress(QStringLiteral("2"));
    notes.select(2);
    for (const char *key : {"1", "5", "CLEAR", "3"})
        notes.keyPress(QLatin1String(key));
    notes.select(8);
    for (const char *key : {"1", "2", "3", "4", "5", "6"}) // six digits: the last is dropped
        notes.keyPress(QLatin1String(key));
    EXPECT_EQ(notes.count(0), 2);
    EXPECT_EQ(notes.count(2), 3);
    EXPECT_EQ(notes.count(8), 12345);
    EXPECT_EQ(notes.total(), 2 * 500000 + 3 * 100000 + 12345 * 1000);

    auto close = screen();
    close->setNoteCount(notes);
    EXPECT_EQ(close->counted(), notes.total());
    const QStringList paper = lines(close->printout());
    EXPECT_TRUE(paper.contains(QStringLiteral("500.000|2|1.000.000")));
    EXPECT_TRUE(paper.contains(QStringLiteral("1.000|12345|12.345.000")));
    EXPECT_FALSE(paper.contains(QStringLiteral("200.000|0|0")));
    // Typing the amount again drops the note count.
    close->keyPress(QStringLiteral("CLEAR"));
    EXPECT_FALSE(close->noteCount().has_value());
}

// A day that was never closed is named at the next login before the
// archive: "Yes" holds the archive back and the close of that date settles
// only its sales; "No" archives at once and says so in the day's log.
TEST_F(DayCloseTest, ForgottenDayAtTheNextLogin)
{
    QTemporaryDir home;
    DayLog log(home.path(), clock);
    terminal.log = &log;
    clock.set(QDateTime(QDate(2026, 3, 3), QTime(8, 0, 0)));
    terminal.settings.UseSale24 = true;
    for (const bool closeIt : {true, false}) {
        SCOPED_TRACE(closeIt);
        t.exec(QStringLiteral("DELETE FROM WHSALETOTAL"));
        t.exec(QStringLiteral("DELETE FROM WHSALE"));
        bill(1, 1, 100000, 0);                                                    // 2 March, never closed
        bill(1, 2, 20000, 0, 0, {}, {}, GetVietnam().V_PANME, QStringLiteral("20260303")); // today
        prompter.texts.clear();
        prompter.answers = {closeIt ? ModalResult::mrOK : ModalResult::mrCancel};
        LoginLogic login(terminal, system, 0);
        login.FormShow();
        ASSERT_FALSE(prompter.texts.isEmpty());
        EXPECT_EQ(prompter.texts.first(),
                  QStringLiteral("Ngày bán hàng 2026-03-02 chưa được kết thúc.\rKết thúc ngày đó bây giờ?"));
        EXPECT_EQ(terminal.day.SaleOrigin, QStringLiteral("20260303"));
        if (!closeIt) {
            EXPECT_TRUE(login.forgottenDays().isEmpty());
            EXPECT_EQ(count("SELECT COUNT(*) FROM WHSALETOTAL WHERE MJDT = '20260302'"), 1);
            EXPECT_EQ(count("SELECT COUNT(*) FROM CLOSESALE WHERE INPUTDT = '20260302'"), 1); // the earlier pass's
            QFile file(log.filePath());
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            EXPECT_TRUE(QString::fromUtf8(file.readAll())
                            .contains(QStringLiteral("Business date(s) 20260302 archived at login without a day close.")));
            continue;
        }
        ASSERT_EQ(login.forgottenDays(), QStringList {QStringLiteral("20260302")});
        EXPECT_EQ(count("SELECT COUNT(*) FROM WHSALETOTAL"), 0); // nothing archived yet

        auto close = screen();
        close->setForgottenDay(QStringLiteral("20260302"));
        ASSERT_TRUE(close->lookup());
        EXPECT_EQ(close->figures().Cash, 100000);
        ASSERT_TRUE(close->closeDay());
        login.archiveAfterLogin();
        EXPECT_EQ(count("SELECT COUNT(*) FROM CLOSESALE WHERE INPUTDT = '20260302' AND CASH = 100000 AND SALEGB = '1'"), 1);
        EXPECT_EQ(count("SELECT COUNT(*) FROM WHSALETOTAL WHERE MJDT = '20260302' AND SALEDT = '20260303'"), 1);
        // The archive right after the close leaves the closed lines to the close.
        EXPECT_EQ(count("SELECT COUNT(*) FROM WHSALE WHERE MJDT = '20260302'"), 1);
        // Today's sale and today's open day are left alone.
        EXPECT_EQ(count("SELECT COUNT(*) FROM HSALETOTAL WHERE MJDT = '20260303'"), 1);
        EXPECT_EQ(count("SELECT COUNT(*) FROM TIMEORIGIN WHERE POSNO = 1 AND GMZ = '1' AND CLOSEDAY = '20260302'"), 1);
        EXPECT_EQ(terminal.day.SaleOrigin, QStringLiteral("20260303"));
        EXPECT_EQ(terminal.day.OpenStatus, QStringLiteral("1"));
        t.db().waitForBackgroundWork(); // the close's removal, before the test's own deletes
        t.exec(QStringLiteral("DELETE FROM HSALETOTAL"));
        t.exec(QStringLiteral("DELETE FROM HSALE"));
    }
}

}
