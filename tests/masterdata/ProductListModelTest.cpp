/*
 * Tests a product list model that reads HSTOCK in pages of PageSize rows, in code order and
 * filtered by a search text, and that takes edits without reading the database again. One database
 * with 3,000 generated products is built once for the whole suite and shared by every test.
 * allCodes acts as a view scrolling to the end: it calls fetchMore until canFetchMore is false, so
 * the codes it returns cover every page.
 */
#include "masterdata/ProductListModel.h"
#include "support/TestDatabase.h"

#include <QSqlQuery>
#include <QVariantList>

#include <gtest/gtest.h>

namespace {

constexpr int Products = 3000;

// 3,000 products "P00001" ...: every 10th is a tea ("Trà ..."), every 100th
// has a barcode as its second name, product 777 has a percent sign.
class ProductListModelTest : public ::testing::Test
{
protected:
    // Inserts all rows in one transaction with a batch: each bound QVariantList is one column, and
    // execBatch runs the insert once per index. Codes are zero-padded to five digits, so text
    // order equals number order.
    static void SetUpTestSuite()
    {
        s_db = new TestDatabase;
        ASSERT_TRUE(s_db->ok()) << s_db->error().toStdString();
        QSqlDatabase db = s_db->handle();
        ASSERT_TRUE(db.transaction());
        QVariantList codes, names, names2;
        for (int i = 1; i <= Products; ++i) {
            codes << QStringLiteral("P%1").arg(i, 5, 10, QLatin1Char('0'));
            names << (i == 777 ? QStringLiteral("Giảm 50% bánh") : i % 10 == 0 ? QStringLiteral("Trà %1").arg(i)
                                                                              : QStringLiteral("Món %1").arg(i));
            // Every hundredth product gets 893 followed by its number padded to ten digits, so
            // product 1200 has 8930000001200, which a search case below looks for.
            names2 << (i % 100 == 0 ? QStringLiteral("893%1").arg(i, 10, 10, QLatin1Char('0')) : QString());
        }
        QSqlQuery q(db);
        ASSERT_TRUE(q.prepare(QStringLiteral("INSERT INTO HSTOCK (STOCKCODE, STOCKNAME, STOCKNAME2, SALEAMT)"
                                             " VALUES (?, ?, ?, 1000)")));
        q.addBindValue(codes);
        q.addBindValue(names);
        q.addBindValue(names2);
        ASSERT_TRUE(q.execBatch());
        q.clear();
        ASSERT_TRUE(db.commit());
    }
    // Deletes the shared database once, after the last test of the suite.
    static void TearDownTestSuite()
    {
        delete s_db;
        s_db = nullptr;
    }

    // Reads every page the way a view scrolling to the end does.
    static QStringList allCodes(ProductListModel &model)
    {
        while (model.canFetchMore(QModelIndex()))
            model.fetchMore(QModelIndex());
        QStringList codes;
        for (int row = 0; row < model.rowCount(); ++row)
            codes << model.productAt(row)->StockCode;
        return codes;
    }

    static TestDatabase *s_db;
};

TestDatabase *ProductListModelTest::s_db = nullptr;

}

TEST_F(ProductListModelTest, RowsArriveAPageAtATimeInCodeOrder)
{
    ProductListModel model(s_db->handle());
    // An empty search matches every product but reads only the first page; the remaining pages are
    // then fetched until all 3,000 are in, none twice and none out of order.
    ASSERT_TRUE(model.search(QString())) << model.error().toStdString();
    EXPECT_EQ(model.rowCount(), ProductListModel::PageSize);
    EXPECT_TRUE(model.canFetchMore(QModelIndex()));
    const QStringList codes = allCodes(model);
    ASSERT_EQ(codes.size(), Products);
    QStringList sorted = codes;
    sorted.sort();
    EXPECT_EQ(codes, sorted);
    EXPECT_EQ(sorted.removeDuplicates(), 0);
    EXPECT_FALSE(model.canFetchMore(QModelIndex()));
    // Column 2 shows the sale price with a dot between thousands, so 1000 appears as 1.000.
    EXPECT_EQ(model.data(model.index(0, 2)).toString(), QStringLiteral("1.000"));
}

TEST_F(ProductListModelTest, TheSearchMatchesCodeNameAndSecondName)
{
    // P0299 is a prefix of P02990 to P02999, ten codes. % and _ are SQL LIKE wildcards, so a
    // single match for product 777 and no match at all show that the search escapes them. The
    // lower-case tea search finds the same 300 rows.
    const struct
    {
        QString text;
        int matches;
        QString first;
    } cases[] = {
        {QStringLiteral("Trà"), Products / 10, QStringLiteral("P00010")},
        {QStringLiteral("P0299"), 10, QStringLiteral("P02990")},
        {QStringLiteral("8930000001200"), 1, QStringLiteral("P01200")},
        {QStringLiteral("%"), 1, QStringLiteral("P00777")},    // taken literally
        {QStringLiteral("_"), 0, QString()},                  // taken literally
        {QStringLiteral("trà"), Products / 10, QStringLiteral("P00010")}, // in any case
    };
    ProductListModel model(s_db->handle());
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        ASSERT_TRUE(model.search(c.text)) << model.error().toStdString();
        const QStringList codes = allCodes(model);
        EXPECT_EQ(codes.size(), c.matches);
        EXPECT_EQ(codes.value(0), c.first);
    }
}

TEST_F(ProductListModelTest, SavedAndDeletedProductsShowWithoutReadingAgain)
{
    ProductListModel model(s_db->handle());
    ASSERT_TRUE(model.search(QStringLiteral("Trà")));
    // The 300 teas exceed the first page, so later rows stay unread, which the insertions below
    // depend on.
    ASSERT_EQ(model.rowCount(), ProductListModel::PageSize);

    Product changed = *model.productAt(1);
    changed.StockName = QStringLiteral("Trà đào");
    model.put(changed);
    EXPECT_EQ(model.data(model.index(1, 1)).toString(), QStringLiteral("Trà đào"));
    EXPECT_EQ(model.rowCount(), ProductListModel::PageSize);

    // A new match among the rows read goes to its place; one beyond them
    // comes with its page; one that does not match stays out.
    Product early;
    early.StockCode = QStringLiteral("P00010A");
    early.StockName = QStringLiteral("Trà mới");
    model.put(early);
    // P00010A sorts right after P00010, the first tea, so it lands on row 1. P99999 sorts after
    // every row read, so it stays hidden until its page is fetched. P00010B is named Bánh, does
    // not match, and is left out.
    EXPECT_EQ(model.rowOf(QStringLiteral("P00010A")), 1);
    Product late = early;
    late.StockCode = QStringLiteral("P99999");
    model.put(late);
    EXPECT_EQ(model.rowOf(QStringLiteral("P99999")), -1);
    Product other = early;
    other.StockCode = QStringLiteral("P00010B");
    other.StockName = QStringLiteral("Bánh");
    model.put(other);
    EXPECT_EQ(model.rowOf(QStringLiteral("P00010B")), -1);

    // A product renamed out of the search leaves the list, and the pages
    // still follow on without a gap.
    Product renamed = *model.productAt(5);
    renamed.StockName = QStringLiteral("Bánh");
    model.put(renamed);
    EXPECT_EQ(model.rowOf(renamed.StockCode), -1);
    model.take(QStringLiteral("P00010A"));
    EXPECT_EQ(model.rowOf(QStringLiteral("P00010A")), -1);
    const QStringList codes = allCodes(model);
    EXPECT_EQ(codes.size(), model.matchCount());
    // Of the 300 teas one is renamed away and P99999 joins at the end. P00010A was taken and is
    // not counted. matchCount follows every put and take.
    EXPECT_EQ(codes.size(), Products / 10 - 1 + 1); // one renamed away, P99999 added
    EXPECT_EQ(codes.last(), QStringLiteral("P99999"));
}
