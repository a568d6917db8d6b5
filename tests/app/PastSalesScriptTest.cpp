#include "TillProcess.h"
#include "core/Database.h"

#include <QDir>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QString text(Database &db, const QString &sql)
{
    QSqlQuery query(db.handle());
    return query.exec(sql) && query.next() ? query.value(0).toString().trimmed() : QString();
}

// The past-sales screens are reached from the management menu of the running
// till: a sold bill is cancelled in the sales change screen and a copy of it
// printed from the reprint screen (a cancelled bill is not offered, so the
// second bill is the one copied). Both acts are in the journal.
TEST(PastSalesScriptTest, ABillIsCancelledAndAnotherReprintedFromTheMenu)
{
    QTemporaryDir home;
    const QString problem = TillProcess::makeDemoHome(home.path());
    ASSERT_TRUE(problem.isEmpty()) << problem.toStdString();

    const QString script = TillProcess::login
        + QStringLiteral("click sbM01\nclick SpeedButton30\n"
                         "expect lBillNo Hóa đơn 0002\n"
                         "run TfmManage\n"
                         "click SpeedButton10\n"
                         "expect TfmSaleDel/lMsg Đã tìm xong.\n"
                         "click SpeedButton12\n"
                         "press Đồng ý\n"
                         "expect TfmSaleDel/lMsg Đã thay đổi: *\n"
                         "click TfmSaleDel/SpeedButton6\n"
                         "click SpeedButton8\n"
                         "click sbM02\nclick SpeedButton31\n"
                         "expect lBillNo Hóa đơn 0003\n"
                         "run TfmManage\n"
                         "click SpeedButton5\n"
                         "click TfmrePrint/SpeedButton1\n"
                         "click TfmPreview/sbPrint\n"
                         "click TfmPreview/sbClose\n"
                         "expect TfmrePrint/lMsg Đã in bản sao.\n"
                         "click TfmrePrint/SpeedButton6\n"
                         "click SpeedButton8\n")
        + TillProcess::leave;
    QString output;
    const int status = TillProcess::run(home.path(), script, &output);
    ASSERT_EQ(status, 0) << output.toStdString();

    Database db;
    const StoreResult<> opened = TillProcess::openHomeDatabase(db, home.path());
    ASSERT_TRUE(opened) << opened.error().toStdString();
    EXPECT_EQ(text(db, QStringLiteral("SELECT CANGB FROM HSALETOTAL WHERE PSEQ = 1")), QStringLiteral("1"));
    EXPECT_TRUE(text(db, QStringLiteral("SELECT WHAT FROM JOURNAL WHERE KIND = 'SALE_CANCEL'"))
                    .contains(QStringLiteral("-01-001 ")));
    EXPECT_TRUE(text(db, QStringLiteral("SELECT WHAT FROM JOURNAL WHERE KIND = 'REPRINT'"))
                    .endsWith(QStringLiteral("-01-002")));
    EXPECT_EQ(QDir(home.path() + QStringLiteral("/print")).entryList({QStringLiteral("*-copy.pdf")}).size(), 1);
}

} // namespace
