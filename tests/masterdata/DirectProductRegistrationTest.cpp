#include "catalog/Catalog.h"
#include "core/Database.h"
#include "masterdata/DirectProductRegistration.h"
#include "order/OrderFixture.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

namespace {

using Field = DirectProductRegistration::Field;

// The cafe catalog in memory over an empty shop database, with direct
// registration on; a code the catalog lacks is registered through the
// registration's rules, as the till's dialog does on OK.
class DirectProductRegistrationTest : public ::testing::Test, protected OrderWorld
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(t.ok()) << t.error().toStdString();
        terminal.db = &t.db();
        terminal.settings.DirectStockReg = true;
    }

    int count(const QString &sql) { return t.scalar(sql).toInt(); }

    TestDatabase t;
};

// Registers on OK with the name and price the cashier typed.
class RegisteringHooks : public RecordingHooks
{
public:
    RegisteringHooks(Terminal &terminal, QString name, QString price)
        : m_terminal(terminal), m_name(std::move(name)), m_price(std::move(price))
    {
    }
    int registerProduct(const QString &code) override
    {
        DirectProductRegistration registration(m_terminal, code);
        registration.setName(m_name);
        registration.setPrice(m_price);
        return registration.confirm() ? registration.position() : 0;
    }

private:
    Terminal &m_terminal;
    QString m_name;
    QString m_price;
};

}

TEST_F(DirectProductRegistrationTest, APriceThatIsNoNumberIsZero)
{
    const struct
    {
        const char *typed;
        qint64 price;
    } cases[] = {{"", 0}, {"abc", 0}, {"12a", 0}, {"25000", 25000}, {" 500 ", 500}, {"-", 0}};
    for (const auto &c : cases)
        EXPECT_EQ(DirectProductRegistration::priceOf(QString::fromUtf8(c.typed)), c.price) << c.typed;

    DirectProductRegistration registration(terminal, QStringLiteral("8930000000017"));
    registration.setPrice(QStringLiteral("giá"));
    ASSERT_TRUE(registration.confirm());
    EXPECT_EQ(count(QStringLiteral("SELECT SALEAMT FROM HSTOCK WHERE STOCKCODE = '8930000000017'")), 0);
}

TEST_F(DirectProductRegistrationTest, TheFieldsAndKeypadFollowTheDialog)
{
    DirectProductRegistration r(terminal, QStringLiteral("X1"));
    EXPECT_EQ(r.name(), DirectProductRegistration::newProductName());
    EXPECT_EQ(r.focus(), Field::Name);

    // The tax button alternates, starting at taxed.
    QStringList words;
    for (int i = 0; i < 4; ++i) {
        words << r.taxWord();
        r.toggleTax();
    }
    EXPECT_EQ(words, QStringList({QStringLiteral("과세"), QStringLiteral("면세"), QStringLiteral("과세"),
                                  QStringLiteral("면세")}));

    // Digits go to the field that has the focus; the code takes none.
    r.setName(QStringLiteral("Kem"));
    r.keypadDigit(2);
    r.keypadEnter();
    EXPECT_EQ(r.focus(), Field::Price);
    r.keypadDigit(1);
    r.keypadDigit(5);
    r.keypadDigit(0);
    r.keypadBack();
    r.keypadEnter();
    EXPECT_EQ(r.focus(), Field::Code);
    r.keypadDigit(9);
    r.keypadBack();
    r.keypadEnter();
    EXPECT_EQ(r.focus(), Field::Name);
    EXPECT_EQ(r.name(), QStringLiteral("Kem2"));
    EXPECT_EQ(r.price(), QStringLiteral("15"));
    EXPECT_EQ(r.code(), QStringLiteral("X1"));
}

// The zero line of the latest stock count: none without a count, one dated
// like the latest count, none when the code has a line already.
TEST_F(DirectProductRegistrationTest, TheStockCountGetsOneZeroLine)
{
    const QString noCountCode = QStringLiteral("N1");
    ASSERT_TRUE(DirectProductRegistration(terminal, noCountCode).confirm());
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM JREALJAEGO")), 0);

    t.exec(QStringLiteral("INSERT INTO JREALJAEGO (INPUTDT, STOCKCODE, QTY) VALUES ('20260101', 'CF01', 4)"));
    t.exec(QStringLiteral("INSERT INTO JREALJAEGO (INPUTDT, STOCKCODE, QTY) VALUES ('20260215', 'CF01', 3)"));
    t.exec(QStringLiteral("INSERT INTO JREALJAEGO (INPUTDT, STOCKCODE, QTY) VALUES ('20260101', 'OLD', 7)"));
    ASSERT_TRUE(DirectProductRegistration(terminal, QStringLiteral("N2")).confirm());
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM JREALJAEGO WHERE STOCKCODE = 'N2'")), 1);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM JREALJAEGO WHERE STOCKCODE = 'N2'"
                                   " AND INPUTDT = '20260215' AND QTY = 0")),
              1);

    // A code with a count line but no product (deleted from HSTOCK) keeps its line.
    ASSERT_TRUE(DirectProductRegistration(terminal, QStringLiteral("OLD")).confirm());
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM JREALJAEGO WHERE STOCKCODE = 'OLD'")), 1);
    EXPECT_EQ(count(QStringLiteral("SELECT QTY FROM JREALJAEGO WHERE STOCKCODE = 'OLD'")), 7);
}

TEST_F(DirectProductRegistrationTest, AnEmptyOrKnownCodeIsRefusedAndLeavesTheDialogOpen)
{
    t.exec(QStringLiteral("INSERT INTO HSTOCK (STOCKCODE, STOCKNAME, VAT) VALUES ('K1', 'Old', 'ngưng')"));
    const int before = catalog->StockCount;

    DirectProductRegistration empty(terminal, QStringLiteral("  "));
    EXPECT_FALSE(empty.confirm());
    EXPECT_EQ(prompter.texts.last(), QStringLiteral("상품코드를 입력하십시요."));

    DirectProductRegistration known(terminal, QStringLiteral("K1"));
    known.setName(QStringLiteral("New"));
    EXPECT_FALSE(known.confirm());
    EXPECT_EQ(prompter.texts.last(), QStringLiteral("이미등록되어있는 코드입니다."));
    EXPECT_EQ(t.scalar(QStringLiteral("SELECT STOCKNAME FROM HSTOCK WHERE STOCKCODE = 'K1'")).toString(),
              QStringLiteral("Old"));
    EXPECT_EQ(catalog->StockCount, before);
}

// An error after the product row is written takes the row back with it: a
// second try is not told the code is registered already.
TEST_F(DirectProductRegistrationTest, AnErrorLeavesNothingHalfWritten)
{
    t.exec(QStringLiteral("INSERT INTO JREALJAEGO (INPUTDT, STOCKCODE, QTY) VALUES ('20260215', 'CF01', 3)"));
    t.exec(QStringLiteral("CREATE EXCEPTION COUNT_CLOSED 'closed'"));
    t.exec(QStringLiteral("CREATE TRIGGER COUNT_CLOSED FOR JREALJAEGO BEFORE INSERT AS BEGIN EXCEPTION COUNT_CLOSED; END"));
    const int before = catalog->StockCount;

    DirectProductRegistration r(terminal, QStringLiteral("E1"));
    EXPECT_FALSE(r.confirm());
    EXPECT_EQ(prompter.texts.last(), QStringLiteral("새상품등록중 오류 입력중인 자료를 확인하십시요."));
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM HSTOCK WHERE STOCKCODE = 'E1'")), 0);
    EXPECT_EQ(catalog->StockCount, before);
    EXPECT_EQ(catalog->findStock(QStringLiteral("E1")), 0);

    t.exec(QStringLiteral("DROP TRIGGER COUNT_CLOSED"));
    EXPECT_TRUE(r.confirm());
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM HSTOCK WHERE STOCKCODE = 'E1'")), 1);
}

// A scanned code the catalog lacks: registered on OK, it is on the order at
// once with the typed name and price, and sells again by its code.
TEST_F(DirectProductRegistrationTest, TheRegisteredProductSellsAtOnce)
{
    RegisteringHooks registering(terminal, QStringLiteral("Bánh quy bơ"), QStringLiteral("18000"));
    order->setHooks(&registering);

    order->orderCode(QStringLiteral("8931234567895"));
    ASSERT_EQ(order->lines().size(), 1);
    EXPECT_EQ(order->lines().at(0).StockCode, QStringLiteral("8931234567895"));
    EXPECT_EQ(order->lines().at(0).StockName, QStringLiteral("Bánh quy bơ"));
    EXPECT_EQ(order->lines().at(0).Danga, 18000);
    EXPECT_EQ(order->lines().at(0).VatGB, QStringLiteral("과세"));

    const int position = catalog->findStockByKey(QStringLiteral("8931234567895"));
    ASSERT_GT(position, 0);
    EXPECT_EQ(catalog->StockInfo[position].KitPrn, 0);
    EXPECT_FALSE(catalog->StockInfo[position].Close);
    EXPECT_TRUE(catalog->buttonsOf(QStringLiteral("8931234567895")).isEmpty());
    EXPECT_EQ(t.scalar(QStringLiteral("SELECT STOCKNAME FROM HSTOCK WHERE STOCKCODE = '8931234567895'")).toString(),
              QStringLiteral("Bánh quy bơ"));

    // Scanned again: no second registration, the line counts two.
    order->orderCode(QStringLiteral("8931234567895"));
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM HSTOCK")), 1);
    EXPECT_EQ(order->lines().at(0).Qty, 2);
}
