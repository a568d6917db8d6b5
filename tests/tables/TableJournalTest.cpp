#include "TableStoreFixture.h"

#include "order/Discounts.h"

#include <functional>

namespace {

// The journal rows a save writes: the table itself is append-only, so each
// test reads only the rows written after it started.
class TableJournalTest : public TableStoreTest
{
protected:
    void SetUp() override
    {
        TableStoreTest::SetUp();
        m_before = count(QStringLiteral("SELECT COALESCE(MAX(ISEQ), 0) FROM JOURNAL"));
    }

    // "KIND|USERID|WHAT|AMOUNT|BEFOREVAL|AFTERVAL" of the rows written since SetUp.
    QStringList journal() const
    {
        return rows(QStringLiteral("SELECT KIND, USERID, WHAT, AMOUNT, BEFOREVAL, AFTERVAL FROM JOURNAL"
                                   " WHERE ISEQ > %1 ORDER BY ISEQ")
                        .arg(m_before));
    }

    int m_before = 0;
};

}

// Each act on a stored order leaves its row in the save that stores it, and
// a second save of the same order writes none again.
TEST_F(TableJournalTest, EachStoredActWritesItsRowOnce)
{
    struct Case
    {
        const char *act;
        std::function<void(TableJournalTest &)> run;
        QString row;
    };
    const Case cases[] = {
        {"line cancelled",
         [](TableJournalTest &t) {
             t.order->select(0);
             t.order->SpeedButton19Click();
         },
         QStringLiteral("LINE_CANCEL|1001|Cà phê sữa x2|50000|<null>|<null>")},
        {"line reduced",
         [](TableJournalTest &t) {
             t.order->select(0);
             t.order->SpeedButton13Click(OrderLines::QuantityKey::Minus);
         },
         QStringLiteral("LINE_REDUCE|1001|Cà phê sữa x1|25000|<null>|<null>")},
        {"whole order cancelled",
         [](TableJournalTest &t) { t.order->Deleteall(); },
         QStringLiteral("ORDER_CANCEL|1001|1: 2|80000|*")},
        {"price changed",
         [](TableJournalTest &t) {
             t.order->select(1);
             t.type(QStringLiteral("28000"));
             Discounts(t.terminal, *t.order).SpeedButton25Click(false);
         },
         QStringLiteral("PRICE_CHANGE|1001|Trà đào x1|2000|30000|28000")},
        {"price changed back",
         [](TableJournalTest &t) {
             t.order->select(1);
             Discounts discounts(t.terminal, *t.order);
             t.type(QStringLiteral("28000"));
             discounts.SpeedButton25Click(false);
             t.type(QStringLiteral("30000"));
             discounts.SpeedButton25Click(false);
         },
         QString()},
        {"line given free",
         [](TableJournalTest &t) {
             t.order->select(1);
             Discounts(t.terminal, *t.order).SpeedButton18Click();
         },
         QStringLiteral("FREE_LINE|1001|SVCTrà đào x1|30000|<null>|<null>")},
        {"new line given free",
         [](TableJournalTest &t) {
             t.touch(2);
             t.order->select(2);
             Discounts(t.terminal, *t.order).SpeedButton18Click();
         },
         QStringLiteral("FREE_LINE|1001|SVCTrà đào x1|30000|<null>|<null>")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.act);
        SetUp();
        saveTwoLineOrder();
        c.run(*this);
        ASSERT_TRUE(table->TableSave()) << describeOrder();
        const QStringList written = journal();
        if (c.row.isEmpty()) {
            EXPECT_TRUE(written.isEmpty()) << written.join(QLatin1Char('\n')).toStdString();
        } else {
            ASSERT_EQ(written.size(), 1) << written.join(QLatin1Char('\n')).toStdString();
            if (c.row.endsWith(QLatin1Char('*')))
                EXPECT_TRUE(written.first().startsWith(c.row.chopped(1))) << written.first().toStdString();
            else
                EXPECT_EQ(written.first(), c.row);
        }
        ASSERT_TRUE(table->TableSave());
        EXPECT_EQ(journal(), written);
    }
}

// The row stands or falls with the save: when it cannot be written nothing
// of the save is stored and the cancelled line is still on the screen.
TEST_F(TableJournalTest, ASaveWhoseRowFailsStoresNothing)
{
    saveTwoLineOrder();
    order->select(0);
    order->SpeedButton19Click();
    s_db->exec(QStringLiteral("CREATE TRIGGER JOURNAL_TEST_FAIL FOR JOURNAL BEFORE INSERT AS"
                              " BEGIN EXCEPTION JOURNAL_APPEND_ONLY; END"));
    const bool saved = table->TableSave();
    s_db->exec(QStringLiteral("DROP TRIGGER JOURNAL_TEST_FAIL"));
    EXPECT_FALSE(saved);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM ORDERCANCEL")), 0);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM HTABLE")), 2);
    EXPECT_EQ(order->line(0).state, int(OrderLine::Cancelled));
    EXPECT_TRUE(journal().isEmpty());
}
