#include "TillProcess.h"
#include "core/Database.h"

#include <QDir>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {
QVariant scalar(Database &db, const QString &sql)
{
    QSqlQuery query(db.handle());
    return query.exec(sql) && query.next() ? query.value(0) : QVariant();
}
}

// A cashier rings up three coffees, settles in cash and starts the next order:
// the bill and its lines are stored once, the open order is gone, the receipt
// is printed (to a PDF in the demo shop) and the next bill number is shown.
TEST(SaleTest, AWholeCashSaleIsRecordedAndPrinted)
{
    QTemporaryDir home;
    const QString problem = TillProcess::makeDemoHome(home.path());
    ASSERT_TRUE(problem.isEmpty()) << problem.toStdString();

    QString output;
    const int status = TillProcess::run(home.path(),
                                        TillProcess::login
                                            + QStringLiteral("expect lBillNo Hóa đơn 0001\n"
                                                             "click sbM01\nclick sbM02\nclick sbM02\n"
                                                             "expect lAccept 83.000\n"
                                                             "click SpeedButton30\n"
                                                             "expect lAccept 0\n"
                                                             "expect lBillNo Hóa đơn 0002\n")
                                            + TillProcess::leave,
                                        &output);
    ASSERT_EQ(status, 0) << output.toStdString();

    Database db;
    const StoreResult<> opened = TillProcess::openHomeDatabase(db, home.path());
    ASSERT_TRUE(opened) << opened.error().toStdString();
    EXPECT_EQ(scalar(db, QStringLiteral("SELECT COUNT(*) FROM HSALETOTAL")).toInt(), 1);
    EXPECT_EQ(scalar(db, QStringLiteral("SELECT TOTALAMT FROM HSALETOTAL WHERE PSEQ = 1")).toLongLong(), 83000);
    EXPECT_EQ(scalar(db, QStringLiteral("SELECT SUM(QTY) FROM HSALE WHERE PSEQ = 1")).toInt(), 3);
    EXPECT_EQ(scalar(db, QStringLiteral("SELECT SUM(AMOUNT) FROM HSALE WHERE PSEQ = 1")).toLongLong(), 83000);
    EXPECT_EQ(scalar(db, QStringLiteral("SELECT COUNT(*) FROM HTABLE")).toInt(), 0);
    EXPECT_EQ(QDir(home.path() + QStringLiteral("/print")).entryList({QStringLiteral("*-receipt.pdf")}).size(), 1);
}
