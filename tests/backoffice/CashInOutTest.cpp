#include "BackOfficeFixture.h"

#include "backoffice/CashInOut.h"
#include "backoffice/ManagementMenu.h"
#include "backoffice/screens/TfmInOut.h"
#include "core/Transaction.h"

#include <QPushButton>
#include <QSqlQuery>

namespace {

class CashInOutTest : public BackOfficeTest
{
protected:
    void SetUp() override
    {
        BackOfficeTest::SetUp();
        terminal.user.UserID = QStringLiteral("2000");
        clock.set(QDateTime(QDate(2026, 3, 3), QTime(0, 40, 5)));
        logic.load();
    }

    int accountIndex(const QString &code) const
    {
        for (int i = 0; i < logic.accounts().size(); ++i)
            if (logic.accounts()[i].AccCode == code)
                return i;
        return -1;
    }

    bool book(const QString &code, const QString &digits, const QString &remark = {})
    {
        logic.keyPress(QStringLiteral("CLEAR"));
        for (const QChar digit : digits)
            logic.keyPress(QString(digit));
        return logic.add(accountIndex(code), remark);
    }

    // Every INOUT row as "ISEQ INOUTDT INOUTTM POSNO ACCCODE ACCNAME INOUTGB AMOUNT JUKYO SMAN SALEDT CANGB".
    QStringList rows()
    {
        QStringList found;
        Transaction tx(t.handle());
        QSqlQuery query(t.handle());
        query.exec(QStringLiteral("SELECT ISEQ, INOUTDT, INOUTTM, POSNO, ACCCODE, ACCNAME, INOUTGB, AMOUNT, JUKYO,"
                                  " SMAN, SALEDT, CANGB FROM INOUT ORDER BY ISEQ"));
        while (query.next()) {
            QStringList values;
            for (int i = 0; i < 12; ++i)
                values << query.value(i).toString();
            found << values.join(QLatin1Char('|'));
        }
        return found;
    }

    CashInOut logic {terminal};
};

}

// Money in and money out: the rows as booked (wall-clock stamp, business
// date, the account's copy), the totals, and the slip with its summary.
TEST_F(CashInOutTest, CashInAndOutAreBookedCountedAndPrinted)
{
    EXPECT_EQ(logic.message(), QStringLiteral("Xin vui lòng nhập số tiền và chọn tài khoản."));
    ASSERT_TRUE(book(QStringLiteral("01"), QStringLiteral("100000"), QStringLiteral("đổi tiền")));
    EXPECT_EQ(logic.message(), QStringLiteral("Đã được nhập."));
    EXPECT_TRUE(logic.amountText().isEmpty());
    ASSERT_TRUE(book(QStringLiteral("11"), QStringLiteral("50000")));

    EXPECT_EQ(rows(), (QStringList {
                          QStringLiteral("1|20260303|004005|1|01|Tiền lẻ|gửi|100000|đổi tiền|2000|20260302|"),
                          QStringLiteral("2|20260303|004005|1|11|Mua nguyên liệu|rút|50000||2000|20260302|"),
                      }));
    EXPECT_EQ(logic.inAmt(), 100000);
    EXPECT_EQ(logic.outAmt(), 50000);
    EXPECT_EQ(logic.balance(), 50000);
    EXPECT_EQ(logic.count(), 2);
    EXPECT_EQ(CashInOut::description(logic.movements()[0]), QStringLiteral("01 gửi Tiền lẻ             "));

    const TfmQRtype1_2 slip = logic.slip();
    EXPECT_EQ(slip.Title, QStringLiteral("Rút / gửi Lịch sử "));
    EXPECT_EQ(slip.sDT, QStringLiteral("2026-03-02"));
    EXPECT_EQ(slip.T1, QStringLiteral("tên phân biệt"));
    EXPECT_EQ(slip.T2, QStringLiteral("Số tiền"));
    QStringList lines;
    for (const ListReportItem &item : slip.LV)
        lines << item.texts.value(0).trimmed() + QLatin1Char('=') + item.texts.value(1);
    EXPECT_EQ(lines, (QStringList {QStringLiteral("01 gửi Tiền lẻ=100.000"), QStringLiteral("11 rút Mua nguyên liệu=50.000"),
                                   QStringLiteral("="), QStringLiteral("Số lượng=2"), QStringLiteral("tiền gửi=100.000"),
                                   QStringLiteral("tiền rút=50.000"), QStringLiteral("Tính lượng=50.000")}));
    EXPECT_EQ(slip.reportHeight, 18 * 7 + 130);

    // A cancelled movement leaves the list and the totals.
    t.exec(QStringLiteral("UPDATE INOUT SET CANGB = '1' WHERE ISEQ = 1"));
    logic.load();
    EXPECT_EQ(logic.count(), 1);
    EXPECT_EQ(logic.inAmt(), 0);
    EXPECT_EQ(logic.balance(), -50000);
}

// What is refused before anything is written.
TEST_F(CashInOutTest, RefusalsWriteNothing)
{
    struct Case
    {
        const char *code;
        const char *digits;
        const char *remark;
        const char *message;
    };
    const Case cases[] = {
        {"99", "1000", "", "Chọn tài khoản"},
        {"01", "0", "", "nhập số tiền"},
        {"01", "100000000", "", "nhập số tiền"},
        {"01", "1000", "O'Neil", "Có bất kỳ lỗi"},
        {"01", "1000", "\"x\"", "Có bất kỳ lỗi"},
    };
    for (const Case &c : cases) {
        EXPECT_FALSE(book(QLatin1String(c.code), QLatin1String(c.digits), QString::fromUtf8(c.remark))) << c.digits;
        EXPECT_EQ(logic.message(), QString::fromUtf8(c.message)) << c.digits << c.remark;
    }
    EXPECT_TRUE(rows().isEmpty());
    EXPECT_TRUE(book(QStringLiteral("01"), QStringLiteral("99999999")));
    EXPECT_EQ(rows().size(), 1);
}

// Cancel entry: the question, then a confirming login whose user is
// recorded; the movement leaves the list and the totals but stays stored,
// and the logged-in user is the same afterwards whatever happened.
TEST_F(CashInOutTest, CancelNeedsAConfirmingLoginAndKeepsTheRow)
{
    ASSERT_TRUE(book(QStringLiteral("01"), QStringLiteral("100000")));
    ASSERT_TRUE(book(QStringLiteral("11"), QStringLiteral("50000")));
    clock.set(QDateTime(QDate(2026, 3, 3), QTime(9, 0)));
    int logins = 0;
    auto loginAs = [this, &logins](const char *id, bool ok) {
        return [this, &logins, id, ok] {
            ++logins;
            terminal.user.UserID = QLatin1String(id);
            return ok;
        };
    };

    EXPECT_FALSE(logic.cancelMovement(-1, loginAs("1000", true)));
    EXPECT_EQ(logic.message(), QStringLiteral("Chọn để xóa"));
    // No to the question: no login is asked.
    prompter.answers = {ModalResult::mrCancel};
    EXPECT_FALSE(logic.cancelMovement(0, loginAs("1000", true)));
    EXPECT_EQ(logins, 0);
    EXPECT_EQ(prompter.texts.last(),
              CashInOut::description(logic.movements()[0]) + QStringLiteral("\rbạn muốn xóa?"));
    // The login cancelled: nothing changes, the user is back.
    EXPECT_FALSE(logic.cancelMovement(0, loginAs("1000", false)));
    EXPECT_EQ(terminal.user.UserID, QStringLiteral("2000"));
    EXPECT_EQ(logic.count(), 2);

    ASSERT_TRUE(logic.cancelMovement(0, loginAs("1000", true)));
    EXPECT_EQ(terminal.user.UserID, QStringLiteral("2000"));
    EXPECT_EQ(logic.message(), QStringLiteral("Đã bị xóa."));
    EXPECT_EQ(logic.count(), 1);
    EXPECT_EQ(logic.inAmt(), 0);
    EXPECT_EQ(logic.balance(), -50000);
    EXPECT_EQ(t.scalar(QStringLiteral("SELECT CANGB || '|' || CANDT || '|' || CMAN || '|' || AMOUNT FROM INOUT"
                                      " WHERE ISEQ = 1")).toString(),
              QStringLiteral("1|20260303|1000|100000"));
    EXPECT_EQ(t.scalar(QStringLiteral("SELECT KIND || '|' || USERID || '|' || AMOUNT || '|' || BEFOREVAL FROM JOURNAL"
                                      " WHERE KIND = 'INOUT_CANCEL'")).toString(),
              QStringLiteral("INOUT_CANCEL|1000|100000|1"));

    // A movement cancelled meanwhile elsewhere is not cancelled twice; the
    // user is back after the failure too.
    CashInOut late = logic;
    t.exec(QStringLiteral("UPDATE INOUT SET CANGB = '1', CMAN = '9' WHERE ISEQ = 2"));
    EXPECT_FALSE(late.cancelMovement(0, loginAs("1000", true)));
    EXPECT_TRUE(late.message().startsWith(QStringLiteral("Có bất kỳ lỗi : "))) << late.message().toStdString();
    EXPECT_EQ(terminal.user.UserID, QStringLiteral("2000"));
    EXPECT_EQ(t.scalar(QStringLiteral("SELECT CMAN FROM INOUT WHERE ISEQ = 2")).toString(), QStringLiteral("9"));
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM JOURNAL WHERE KIND = 'INOUT_CANCEL'")), 1);
}

// The accounts panel: what it refuses, the till's own "9" codes, adding,
// changing and removing an account.
TEST_F(CashInOutTest, AccountMaintenanceRules)
{
    struct Case
    {
        const char *code;
        const char *name;
        int direction;
        const char *message;
    };
    const Case refused[] = {
        {"", "Ngân hàng", 1, "Tài khoản đã nhập mã"},
        {"21", " ", 1, "Nhập tên tài khoản"},
        {"21", "Ngân hàng", -1, "Nhập loại tài khoản"},
        {"90", "Ngân hàng", 1, "Mã không thể được sử dụng"},
    };
    const int before = count(QStringLiteral("SELECT COUNT(*) FROM ACCCODE"));
    for (const Case &c : refused) {
        EXPECT_FALSE(logic.saveAccount(QString::fromUtf8(c.code), QString::fromUtf8(c.name), c.direction)) << c.message;
        EXPECT_EQ(logic.message(), QString::fromUtf8(c.message));
    }
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM ACCCODE")), before);

    ASSERT_TRUE(logic.saveAccount(QStringLiteral("21"), QStringLiteral("Ngân hàng"), 1));
    EXPECT_EQ(logic.message(), QStringLiteral("Đã được nhập."));
    ASSERT_TRUE(logic.saveAccount(QStringLiteral("21"), QStringLiteral("Nộp ngân hàng"), 0));
    EXPECT_EQ(t.scalar(QStringLiteral("SELECT ACCNAME || '|' || INOUTGB FROM ACCCODE WHERE ACCCODE = '21'")).toString(),
              QStringLiteral("Nộp ngân hàng|gửi"));
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM ACCCODE")), before + 1);

    // Delete: nothing chosen, a "9" code, a No, then the removal.
    t.exec(QStringLiteral("INSERT INTO ACCCODE (ISEQ, ACCCODE, ACCNAME, INOUTGB) VALUES (90, '90', 'Két', 'rút')"));
    logic.load();
    auto indexOf = [this](const char *code) { return accountIndex(QLatin1String(code)); };
    EXPECT_FALSE(logic.deleteAccount(-1));
    EXPECT_EQ(logic.message(), QStringLiteral("Để xóa chọn."));
    EXPECT_FALSE(logic.deleteAccount(indexOf("90")));
    EXPECT_EQ(logic.message(), QStringLiteral("Mã không thể được sử dụng."));
    prompter.answers = {ModalResult::mrCancel};
    EXPECT_FALSE(logic.deleteAccount(indexOf("21")));
    ASSERT_TRUE(logic.deleteAccount(indexOf("21")));
    EXPECT_EQ(logic.message(), QStringLiteral("Đã bị xóa."));
    EXPECT_EQ(indexOf("21"), -1);
    EXPECT_EQ(indexOf("90"), int(logic.accounts().size()) - 1);
}

// An empty day prints only the blank line and the four summary lines.
TEST_F(CashInOutTest, EmptyDayPrintsTheSummaryOnly)
{
    QStringList lines;
    for (const ListReportItem &item : logic.slip().LV)
        lines << item.texts.value(0) + QLatin1Char('=') + item.texts.value(1);
    EXPECT_EQ(lines, (QStringList {QStringLiteral("="), QStringLiteral("Số lượng=0"), QStringLiteral("tiền gửi=0"),
                                   QStringLiteral("tiền rút=0"), QStringLiteral("Tính lượng=0")}));
}

// The screen's keypads come out at touch size on the 1024 x 768 screen, also
// over a window whose style lets its own buttons shrink (the main screen).
TEST_F(CashInOutTest, KeypadKeysAreTouchSized)
{
    QWidget behind;
    behind.setStyleSheet(QStringLiteral("QPushButton { min-height: 0px; }"));
    TfmInOut screen(terminal, system, &behind);
    screen.show();
    screen.SpeedButton2Click();
    for (const char *name : {"btn7", "btn0", "btnClear", "acc7", "accClear", "sbAdd", "SpeedButton4", "SpeedButton17"}) {
        const auto *key = screen.findChild<QPushButton *>(QLatin1String(name));
        ASSERT_NE(key, nullptr) << name;
        EXPECT_TRUE(key->isVisible()) << name;
        EXPECT_GE(key->height(), 60) << name;
    }
    EXPECT_LE(screen.height(), 768);
    EXPECT_LE(screen.width(), 1024);
}

// With optUserInOut each user sees only their own movements.
TEST_F(CashInOutTest, OwnMovementsOnlyWhenSet)
{
    ASSERT_TRUE(book(QStringLiteral("01"), QStringLiteral("5000")));
    terminal.settings.optUserInOut = true;
    terminal.user.UserID = QStringLiteral("1000");
    logic.load();
    EXPECT_EQ(logic.count(), 0);
    EXPECT_EQ(logic.inAmt(), 0);
    terminal.settings.optUserInOut = false;
    logic.load();
    EXPECT_EQ(logic.count(), 1);
}

// The menu's cash in/out button asks for right 40046 before the screen opens.
TEST_F(CashInOutTest, MenuButtonNeedsTheCashRight)
{
    QStringList ran;
    actions.set(QStringLiteral("TfmInOut"), [&ran] { ran << QStringLiteral("TfmInOut"); });
    terminal.day.OpenStatus = QStringLiteral("1");
    ManagementMenu menu(terminal, system);
    terminal.user.grantedCodes.removeAll(QStringLiteral("40046"));
    menu.click(6);
    EXPECT_TRUE(ran.isEmpty());
    EXPECT_EQ(prompter.texts, QStringList {noRightText()});
    terminal.user.grantedCodes << QStringLiteral("40046");
    menu.click(6);
    EXPECT_EQ(ran, QStringList {QStringLiteral("TfmInOut")});
}

// Names and remarks are cut to whole characters within their byte limits.
TEST(CashInOutText, FitBytesCutsAtWholeCharacters)
{
    EXPECT_EQ(CashInOut::fitBytes(QStringLiteral("abc"), 19), QStringLiteral("abc"));
    // "ữ" is three bytes: 18 bytes of "a" leave no room for it.
    EXPECT_EQ(CashInOut::fitBytes(QString(18, QLatin1Char('a')) + QStringLiteral("ữ"), 19), QString(18, QLatin1Char('a')));
    EXPECT_EQ(CashInOut::fitBytes(QStringLiteral("gửi"), 9), QStringLiteral("gửi"));
}
