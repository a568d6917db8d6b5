/*
 * Tests CodeTables, the logic behind the open-price, cancel-reason and gift-voucher screens,
 * against an empty test database. Each save goes through a freshly loaded CodeTables whose code,
 * name and amount fields are set directly, so only the database carries state from one save to the
 * next. The tests cover the list line layout, replacing a row by saving its key again, the order
 * of missing-field messages and voucher code numbering. They also cover the confirmation and
 * stale-row checks before deleting, and the keypad editing rules.
 */
#include "core/Terminal.h"
#include "masterdata/CodeTables.h"
#include "support/TestDatabase.h"
#include "support/TestTerminal.h"

#include <gtest/gtest.h>

namespace {

// An empty shop database (no code rows), the manager at a code-table screen.
class CodeTablesTest : public ::testing::Test, protected TestTerminal
{
protected:
    void SetUp() override
    {
        // Every test needs the database; stopping here keeps the tests from running without one.
        ASSERT_TRUE(t.ok()) << t.error().toStdString();
        terminal.db = &t.db();
    }

    // Saves the fields through a fresh screen's logic; returns its message.
    QString save(CodeTableKind kind, const QString &code, const QString &name, const QString &amount = {})
    {
        // A fresh instance per save means the returned message comes only from this save.
        CodeTables table(terminal, kind);
        table.load();
        table.code = code;
        table.name = name;
        table.amount = amount;
        table.save();
        return table.message();
    }

    // Reads the first column of the first row as an int; used for counts and single amounts alike.
    int count(const QString &sql) { return t.scalar(sql).toInt(); }

    TestDatabase t;
};

}

// Each table: save a row, list it, change it by saving its key again, and
// delete it from the list.
TEST_F(CodeTablesTest, SaveListChangeAndDeleteInEachTable)
{
    struct Case
    {
        CodeTableKind kind;
        const char *table;
        const char *code;
        const char *name;
        const char *amount;
        // Lines are fixed-width with the amount grouped by dots, e.g. 15000 shown as 15.000; the
        // cancel reason, having no amount, is padded with spaces instead.
        const char *line;        // the list line after the first save
        const char *changedName; // saved second with the same key
        const char *changedAmount;
        const char *changedLine;
    };
    const Case cases[] = {
        {CodeTableKind::OpenPrice, "OPENDANGA", "1", "Món theo cân", "15000",
         "1  Món theo cân           15.000   001", "Món theo cân", "25000", "1  Món theo cân           25.000   001"},
        {CodeTableKind::CancelReason, "CANCELCODE", "01", "Khách đổi ý", "",
         "01 Khách đổi ý" "         ", "Khách đổi món", "", "01 Khách đổi món" "       "},
        {CodeTableKind::GiftVoucher, "HGIFTCODE", "05", "Phiếu 100K", "100000",
         "05 Phiếu 100K            100.000   005", "Phiếu 200K", "200000", "05 Phiếu 200K            200.000   005"},
    };
    // The same table instance is reloaded after the second save, checking that the changed row
    // replaces the first rather than adding one.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.table);
        EXPECT_EQ(save(c.kind, QString::fromUtf8(c.code), QString::fromUtf8(c.name), QLatin1String(c.amount)),
                  CodeTables::SavedText);
        CodeTables table(terminal, c.kind);
        table.load();
        ASSERT_EQ(table.rows().size(), 1);
        EXPECT_EQ(table.line(table.rows().at(0)), QString::fromUtf8(c.line));

        EXPECT_EQ(save(c.kind, QString::fromUtf8(c.code), QString::fromUtf8(c.changedName), QLatin1String(c.changedAmount)),
                  CodeTables::SavedText);
        table.load();
        ASSERT_EQ(table.rows().size(), 1);
        EXPECT_EQ(table.line(table.rows().at(0)), QString::fromUtf8(c.changedLine));

        // choose fills code and amount from the row; after deleteChosen the fields are cleared and
        // the list is empty.
        table.choose(0);
        EXPECT_EQ(table.code, QString::fromUtf8(c.code));
        EXPECT_EQ(table.amount, QLatin1String(c.changedAmount));
        ASSERT_TRUE(table.deleteChosen()) << table.message().toStdString();
        EXPECT_EQ(table.message(), CodeTables::DeletedText);
        EXPECT_TRUE(table.rows().isEmpty());
        EXPECT_TRUE(table.code.isEmpty());
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(c.table))), 0);
    }
}

TEST_F(CodeTablesTest, MissingFieldsAreToldInOrder)
{
    struct Case
    {
        CodeTableKind kind;
        const char *code, *name, *amount;
        QString expected;
    };
    CodeTables openPrice(terminal, CodeTableKind::OpenPrice);
    CodeTables cancel(terminal, CodeTableKind::CancelReason);
    CodeTables gift(terminal, CodeTableKind::GiftVoucher);
    // Checks go code, then name, then amount: a name of one space counts as missing, and an amount
    // that is empty, negative, fractional or not a number is rejected.
    const Case cases[] = {
        {CodeTableKind::OpenPrice, "", "", "", openPrice.codeMissingText()},
        {CodeTableKind::OpenPrice, "1", " ", "", openPrice.nameMissingText()},
        {CodeTableKind::OpenPrice, "1", "Cân", "", CodeTables::AmountText},
        {CodeTableKind::OpenPrice, "1", "Cân", "-1", CodeTables::AmountText},
        {CodeTableKind::OpenPrice, "1", "Cân", "12.5", CodeTables::AmountText},
        {CodeTableKind::CancelReason, "", "Hết món", "", cancel.codeMissingText()},
        {CodeTableKind::CancelReason, "02", "", "", cancel.nameMissingText()},
        {CodeTableKind::GiftVoucher, "", "", "", gift.codeMissingText()},
        {CodeTableKind::GiftVoucher, "03", "Phiếu", "x", CodeTables::AmountText},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.expected.toStdString());
        EXPECT_EQ(save(c.kind, QString::fromUtf8(c.code), QString::fromUtf8(c.name), QString::fromUtf8(c.amount)),
                  c.expected);
    }
    // None of the failed saves wrote a row to any of the three tables.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM OPENDANGA")), 0);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM CANCELCODE")), 0);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM HGIFTCODE")), 0);
    // Each kind has its own code-missing text.
    EXPECT_NE(openPrice.codeMissingText(), gift.codeMissingText());
}

// An open price is known by group and name: the same name in another group
// is a second row with the next running number.
TEST_F(CodeTablesTest, SameOpenPriceNameInAnotherGroupIsASecondRow)
{
    // For open prices the code field is the group, stored as POSGR.
    save(CodeTableKind::OpenPrice, QStringLiteral("1"), QStringLiteral("Cân"), QStringLiteral("1000"));
    save(CodeTableKind::OpenPrice, QStringLiteral("2"), QStringLiteral("Cân"), QStringLiteral("2000"));
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM OPENDANGA WHERE DANGANAME = 'Cân'")), 2);
    // The second "Cân" row gets running number 2 instead of replacing the first, whose amount
    // stays 1000.
    EXPECT_EQ(count(QStringLiteral("SELECT ISEQ FROM OPENDANGA WHERE POSGR = '2'")), 2);
    EXPECT_EQ(count(QStringLiteral("SELECT AMOUNT FROM OPENDANGA WHERE POSGR = '1'")), 1000);
}

// A cancel code with letters is saved and deleted by its code.
TEST_F(CodeTablesTest, CancelCodeWithLettersIsDeletedByItsCode)
{
    save(CodeTableKind::CancelReason, QStringLiteral("A1"), QStringLiteral("Hết món"));
    save(CodeTableKind::CancelReason, QStringLiteral("1"), QStringLiteral("Khách đổi ý"));
    CodeTables table(terminal, CodeTableKind::CancelReason);
    table.load();
    ASSERT_EQ(table.rows().size(), 2);
    // The rows list "1" before "A1", so index 1 is the lettered code.
    table.choose(1);
    ASSERT_EQ(table.code, QStringLiteral("A1"));
    ASSERT_TRUE(table.deleteChosen());
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM CANCELCODE WHERE CANCODE = 'A1'")), 0);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM CANCELCODE")), 1);
}

// A changed name is saved with the amount; it used to update nothing and
// still report success.
TEST_F(CodeTablesTest, VoucherNameChangesWithItsCodeAndShortCodesGetTwoDigits)
{
    // The code "5" is stored padded to two digits as "05".
    save(CodeTableKind::GiftVoucher, QStringLiteral("5"), QStringLiteral("Phiếu cũ"), QStringLiteral("50000"));
    EXPECT_EQ(t.scalar(QStringLiteral("SELECT GIFTNAME FROM HGIFTCODE WHERE GIFTCODE = '05'")).toString(),
              QStringLiteral("Phiếu cũ"));
    // Saving "05" again updates both name and amount of that row, leaving one row.
    save(CodeTableKind::GiftVoucher, QStringLiteral("05"), QStringLiteral("Phiếu mới"), QStringLiteral("70000"));
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM HGIFTCODE")), 1);
    EXPECT_EQ(t.scalar(QStringLiteral("SELECT GIFTNAME FROM HGIFTCODE WHERE GIFTCODE = '05'")).toString(),
              QStringLiteral("Phiếu mới"));
    EXPECT_EQ(count(QStringLiteral("SELECT AMOUNT FROM HGIFTCODE WHERE GIFTCODE = '05'")), 70000);
}

TEST_F(CodeTablesTest, NextVoucherCodeFollowsTheHighestNumber)
{
    CodeTables table(terminal, CodeTableKind::GiftVoucher);
    // With no vouchers the next code is "01".
    table.nextGiftCode();
    EXPECT_EQ(table.code, QStringLiteral("01"));
    t.exec(QStringLiteral("INSERT INTO HGIFTCODE (GIFTCODE, GIFTNAME, AMOUNT) VALUES ('09', 'A', 1)"));
    table.nextGiftCode();
    EXPECT_EQ(table.code, QStringLiteral("10"));
    // By number, not by text: "9" sorts above "10" as text.
    t.exec(QStringLiteral("INSERT INTO HGIFTCODE (GIFTCODE, GIFTNAME, AMOUNT) VALUES ('10', 'B', 1)"));
    t.exec(QStringLiteral("INSERT INTO HGIFTCODE (GIFTCODE, GIFTNAME, AMOUNT) VALUES ('9', 'C', 1)"));
    // The highest number among "09", "10" and "9" is 10, so the next code is "11".
    table.nextGiftCode();
    EXPECT_EQ(table.code, QStringLiteral("11"));
}

TEST_F(CodeTablesTest, DeletingAsksAndNeedsALineThatStillExists)
{
    save(CodeTableKind::GiftVoucher, QStringLiteral("01"), QStringLiteral("Phiếu"), QStringLiteral("1000"));
    CodeTables table(terminal, CodeTableKind::GiftVoucher);
    table.load();
    // Nothing has been chosen yet, so deleting refuses with ChooseText.
    EXPECT_FALSE(table.deleteChosen());
    EXPECT_EQ(table.message(), CodeTables::ChooseText);

    table.choose(0);
    // Cancelling the confirmation leaves the row in place. The question shown starts with the
    // row's line and a newline and ends with AskDeleteText.
    prompter.answers << ModalResult::mrCancel;
    EXPECT_FALSE(table.deleteChosen());
    ASSERT_EQ(prompter.texts.size(), 1);
    EXPECT_TRUE(prompter.texts.at(0).startsWith(table.line(table.rows().at(0)) + QLatin1Char('\n')));
    EXPECT_TRUE(prompter.texts.at(0).endsWith(CodeTables::AskDeleteText));
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM HGIFTCODE")), 1);

    // Another till deleted it meanwhile.
    t.exec(QStringLiteral("DELETE FROM HGIFTCODE"));
    // The chosen row no longer exists in the database, so deletion fails with InvalidText and the
    // list is reloaded empty.
    EXPECT_FALSE(table.deleteChosen());
    EXPECT_EQ(table.message(), CodeTables::InvalidText);
    EXPECT_TRUE(table.rows().isEmpty());
}

TEST_F(CodeTablesTest, KeypadKeys)
{
    CodeTables table(terminal, CodeTableKind::OpenPrice);
    for (const char *key : {"1", "2", "3"})
        table.key(CodeTables::CodeField, QLatin1String(key));
    EXPECT_EQ(table.code, QStringLiteral("12")); // two characters at most
    table.key(CodeTables::AmountField, QStringLiteral("5"));
    // "00" appends two zeros at once: 5, then 500, then 50000.
    table.key(CodeTables::AmountField, QStringLiteral("00"));
    table.key(CodeTables::AmountField, QStringLiteral("00"));
    EXPECT_EQ(table.amount, QStringLiteral("50000"));
    // BACK removes the last character and CLEAR empties the field.
    table.key(CodeTables::AmountField, QStringLiteral("BACK"));
    EXPECT_EQ(table.amount, QStringLiteral("5000"));
    table.key(CodeTables::AmountField, QStringLiteral("CLEAR"));
    EXPECT_TRUE(table.amount.isEmpty());
    table.key(CodeTables::CodeField, QStringLiteral("CLEAR"));
    table.key(CodeTables::CodeField, QStringLiteral("9"));
    // A key that would push the code past two characters is refused whole, so "9" does not become
    // "90".
    table.key(CodeTables::CodeField, QStringLiteral("00")); // would pass the length
    EXPECT_EQ(table.code, QStringLiteral("9"));
}
