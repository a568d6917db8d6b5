#pragma once

#include "tables/OpenOrderTable.h"
#include "order/OrderFixture.h"
#include "support/TestDatabase.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>

#include <gtest/gtest.h>

#include <memory>

// The cafe catalog on a counter till (table 1 of table set 1) over a real
// database; the open-order tables are emptied before every test. The
// database is made once per test suite.
class TableStoreTest : public ::testing::Test, public OrderWorld
{
protected:
    static void SetUpTestSuite() { s_db = new TestDatabase(false); }
    static void TearDownTestSuite()
    {
        delete s_db;
        s_db = nullptr;
    }

    void SetUp() override
    {
        ASSERT_TRUE(s_db->ok()) << s_db->error().toStdString();
        for (const char *table : {"HTABLE", "HTABLE_SUB", "ORDERCANCEL", "HDC", "HORDNO", "VAN"})
            s_db->exec(QStringLiteral("DELETE FROM %1").arg(QLatin1String(table)));
        terminal.db = &s_db->db();
        clock.set(QDateTime(QDate(2026, 3, 2), QTime(12, 0)));
        terminal.settings.useAdvance = true;
        terminal.settings.CurPosNo = QStringLiteral("1");
        terminal.day.SaleOrigin = QStringLiteral("20260302");
        table = std::make_unique<OpenOrderTable>(terminal, *order);
    }

    // A till started afresh on the same database: new order lines, new table.
    void restart()
    {
        table.reset();
        order = std::make_unique<OrderLines>(terminal);
        order->setEntryDialogs(&dialogs);
        order->setHooks(&hooks);
        order->setSupervisorCheck(&supervisor);
        table = std::make_unique<OpenOrderTable>(terminal, *order);
    }

    // Every row of a query, each as "value|value|...".
    static QStringList rows(const QString &sql)
    {
        QSqlQuery q(s_db->handle());
        EXPECT_TRUE(q.exec(sql)) << sql.toStdString();
        QStringList out;
        while (q.next()) {
            QStringList values;
            for (int i = 0; i < q.record().count(); ++i)
                values << (q.value(i).isNull() ? QStringLiteral("<null>") : q.value(i).toString());
            out << values.join(QLatin1Char('|'));
        }
        return out;
    }

    // The whole open-order store and cancellation log.
    static QStringList storeDump()
    {
        QStringList all;
        all << rows(QStringLiteral("SELECT * FROM HTABLE ORDER BY POSNO, TABLENO, ISEQ"));
        all << QStringLiteral("--");
        all << rows(QStringLiteral("SELECT * FROM HTABLE_SUB ORDER BY POSNO, TABLENO"));
        all << QStringLiteral("--");
        all << rows(QStringLiteral("SELECT * FROM ORDERCANCEL ORDER BY CANTM, STOCKCODE"));
        all << QStringLiteral("--");
        all << rows(QStringLiteral("SELECT * FROM HDC ORDER BY ISEQ, PSEQ"));
        return all;
    }

    static int count(const QString &sql) { return s_db->scalar(sql).toInt(); }

    // What the order list shows of a line and the store keeps of it.
    static QString describe(const OrderLine &l)
    {
        return QStringList{l.caption, QString::number(l.Qty), QString::number(l.Amount), QString::number(l.DCAmt),
                           l.orderTime, QString::number(l.Chasu), l.SavedMark, QString::number(l.iSeq),
                           QString::number(l.Danga), l.SVCgb, l.DCgb, l.StockCode, l.ChangeFlag, l.KitPrn, l.CheckIn,
                           l.sMan, QString::number(l.UNIT), l.oTime, l.VatGB, l.ScaleMark, l.ORDNO,
                           QString::number(l.grossAmount), QString::number(l.state)}
            .join(QLatin1Char('|'));
    }
    // Every line of the order, one a line of text.
    std::string describeOrder() const
    {
        QStringList out;
        for (const OrderLine &l : order->lines())
            out << describe(l);
        return out.join(QLatin1Char('\n')).toStdString();
    }

    // Marks a line as takeaway, as the takeaway key does.
    void makeTakeaway(int row)
    {
        OrderLine line = order->line(row);
        line.state = OrderLine::Takeaway;
        line.ORDNO = QStringLiteral("1");
        order->replaceLine(row, line);
        order->GetTableTotal();
    }

    // A new order of coffee x2 and peach tea, saved as table 1 and shown again.
    void saveTwoLineOrder()
    {
        ASSERT_TRUE(table->FormShow());
        touch(1);
        touch(1);
        touch(2);
        ASSERT_TRUE(table->TableSave());
        ASSERT_TRUE(table->FormShow());
        ASSERT_EQ(order->count(), 2);
    }

    static TestDatabase *s_db;
    std::unique_ptr<OpenOrderTable> table;
};

inline TestDatabase *TableStoreTest::s_db = nullptr;
