/*
 * Checks the shape and reference rows of the database that TestDatabase builds when constructed
 * with true, using helpers that read Firebird's system tables. run executes each statement in its
 * own committed Transaction and returns the rows as QVariant lists, and columnsOf returns a
 * table's column names in stored order. The tests check that catalogue and staff rows point at
 * rows that exist, that tables copied by position keep their exact column order, and that an
 * archive and restore by position loses no column. Other tests cover Vietnamese text round trips,
 * arithmetic on the text column UNIT, and the VI_POS view. saleLineColumns and billColumns are
 * shared by the column-order and archive tests.
 */
#include "support/TestDatabase.h"

#include "core/Transaction.h"

#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>
#include <QVariantList>

#include <gtest/gtest.h>

namespace {

using Rows = QList<QVariantList>;

// Lets the archive test give BIGINT columns values that a 32-bit integer could not hold.
constexpr int bigintFieldType = 16; // RDB$FIELD_TYPE of BIGINT

// Runs one statement with positional values in its own committed transaction.
// Fails the calling test (and returns no rows) on an error.
Rows run(QSqlDatabase db, const QString &sql, const QVariantList &values = {})
{
    Rows rows;
    // The Transaction is opened before the query, so the statement runs inside it and the commit
    // at the end covers it.
    Transaction tx(db);
    EXPECT_TRUE(tx.isActive()) << db.lastError().text().toStdString();
    QSqlQuery q(db);
    bool ok = q.prepare(sql);
    // Values are bound in list order. The archive test relies on this for its named :stampDate and
    // :stampTime markers as well.
    for (const QVariant &v : values)
        q.addBindValue(v);
    ok = ok && q.exec();
    EXPECT_TRUE(ok) << sql.toStdString() << "\n" << q.lastError().text().toStdString();
    // On an error the function returns empty rows before the commit, so a caller that ASSERTs on
    // the row count stops there.
    if (!ok)
        return rows;
    while (q.next()) {
        QVariantList row;
        for (int i = 0; i < q.record().count(); ++i)
            row << q.value(i);
        rows << row;
    }
    // Clearing the query releases its statement and result set before the transaction that owns
    // them is committed.
    q.clear();
    EXPECT_TRUE(tx.commit());
    return rows;
}

// Column names of a table in their stored order.
QStringList columnsOf(QSqlDatabase db, const QString &table)
{
    QStringList names;
    // RDB$FIELD_NAME is a blank-padded fixed-width CHAR, hence the TRIM. The table name must be
    // passed the way the system table stores it, upper case for unquoted names.
    const Rows rows = run(db, QStringLiteral(
        "SELECT TRIM(RDB$FIELD_NAME) FROM RDB$RELATION_FIELDS"
        " WHERE RDB$RELATION_NAME = ? ORDER BY RDB$FIELD_POSITION"), {table});
    for (const QVariantList &row : rows)
        names << row.at(0).toString();
    return names;
}

QStringList words(const char *text)
{
    // Empty pieces are skipped, so the multi-line literals below, joined by their trailing spaces,
    // give one clean list.
    return QString::fromLatin1(text).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

// Listed in stored order. The size check of 30 in the column-order test catches a name lost from
// this text before any comparison is made.
const QStringList saleLineColumns = words(
    "ISEQ POSNO PNDT PSEQ MJDT PNTM STOCKCODE QTY DANGA AMOUNT SVCGB DCGB DCAMT VAT "
    "PANMEGB GJGB JRAMT JRUSEAMT SMAN TABLENO CHECKIN NAM YU GRSNO SNO SENDGB STOCKNAME "
    "OTIME UNIT ASEQ");

// The bill columns, 62 of them in stored order. WHSALETOTAL repeats them after its two stamp
// columns.
const QStringList billColumns = words(
    "POSNO PNDT PSEQ MJDT TOTALAMT CASH CREDIT ADVAMT GIFTAMT POINTAMT DIVAMT SALEAMT "
    "ACCEPTAMT RECVAMT SENDAMT VATGB VAT SVCAMT PANMEGB GJGB GAKCH GAKSU CHECKIN CHECKOUT "
    "CARDNO REGNO REGSEQ POINTCARD PREGNO PREGSEQ ADVCARD AREGNO AREGSEQ GIFTCARD GREGNO "
    "GREGSEQ INPUTID INPUTDT UPDATEID UPDATEDT CANGB CANDT CANMAN SALEAMT2 GAKSUSEQ TABLENO "
    "TABLENM SENDGB ORDPOS ORDNO SMAN DTIME ITIME OTIME DLNAME DLTELNO DLHPNO DLADDR "
    "DLCARDNO DSEQ ASEQ DIVSEQ");

class SchemaTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(t.ok()) << t.error().toStdString(); }
    // The fixture database is built with true, and DemoShopHangsTogether reads its catalogue,
    // staff and account rows.
    TestDatabase t {true};
};

} // namespace

TEST_F(SchemaTest, DemoShopHangsTogether)
{
    const QSqlDatabase db = t.handle();
    struct Check { const char *what; const char *sql; };
    // Each query counts the rows that break one link and must return 0. The text names the broken
    // rule in the failure output.
    const Check orphans[] = {
        {"menu button without a sellable product",
         "SELECT COUNT(*) FROM HMENU M WHERE NOT EXISTS (SELECT 1 FROM HSTOCK S"
         " WHERE S.STOCKCODE = M.STOCKCODE AND S.VAT <> 'ngưng')"},
        {"menu button outside a group",
         "SELECT COUNT(*) FROM HMENU M WHERE NOT EXISTS (SELECT 1 FROM HMENUGUBUN G WHERE G.ISEQ = M.ISEQ)"},
        {"product in a missing class",
         "SELECT COUNT(*) FROM HSTOCK S WHERE NOT EXISTS (SELECT 1 FROM HSTOCKGOO G WHERE G.GUBUNCODE = S.GUBUNCODE)"},
        {"set product without its set",
         "SELECT COUNT(*) FROM HSTOCK S WHERE S.SETCODE <> '' AND NOT EXISTS (SELECT 1 FROM HSET H WHERE H.SETCODE = S.SETCODE)"},
        {"set component that is not a product",
         "SELECT COUNT(*) FROM HSETMENU M WHERE NOT EXISTS (SELECT 1 FROM HSTOCK S WHERE S.STOCKCODE = M.SETCODE)"},
        {"coupon product that is not a product",
         "SELECT COUNT(*) FROM CHIPSTOCK C WHERE NOT EXISTS (SELECT 1 FROM HSTOCK S WHERE S.STOCKCODE = C.STOCKCODE)"},
        {"active staff without a privilege level",
         "SELECT COUNT(*) FROM HSTAFF U WHERE (U.CANGB IS NULL OR U.CANGB <> '1')"
         " AND NOT EXISTS (SELECT 1 FROM AUTHORITY A WHERE A.ISEQ = U.LVL)"},
        {"staff hidden from the lookups that filter SIGUB <> 'A'",
         "SELECT COUNT(*) FROM HSTAFF WHERE NOT (SIGUB <> 'A')  OR SIGUB IS NULL"},
        {"account with a direction other than gửi / rút",
         "SELECT COUNT(*) FROM ACCCODE WHERE INOUTGB NOT IN ('gửi', 'rút')"},
    };
    for (const Check &c : orphans) {
        const Rows rows = run(db, QString::fromUtf8(c.sql));
        // A COUNT query returns exactly one row, so any other size means the statement failed
        // inside run.
        ASSERT_EQ(rows.size(), 1) << c.what;
        EXPECT_EQ(rows[0][0].toInt(), 0) << c.what;
    }

    // The connection check reads account 1; the logins the README names work.
    EXPECT_EQ(t.scalar(QStringLiteral("SELECT COUNT(*) FROM ACCCODE WHERE ISEQ = 1")).toInt(), 1);
    // The row of login 1000 is read directly to check its password, privilege level 1 and CANGB.
    const Rows manager = run(db, QStringLiteral("SELECT PWD, LVL, CANGB FROM HSTAFF WHERE USERID = '1000'"));
    ASSERT_EQ(manager.size(), 1);
    EXPECT_EQ(manager[0][0].toString(), QStringLiteral("1234"));
    EXPECT_EQ(manager[0][1].toInt(), 1);
    // CANGB '1' on login 3000 places that staff member outside the active set counted by the
    // privilege check above.
    EXPECT_EQ(t.scalar(QStringLiteral("SELECT CANGB FROM HSTAFF WHERE USERID = '3000'")).toString(),
              QStringLiteral("1"));
    // The manager's level is granted every function code, each followed by a comma.
    const QString granted = t.scalar(QStringLiteral("SELECT AU_SCREENID FROM AUTHORITY WHERE ISEQ = 1")).toString();
    EXPECT_TRUE(granted.endsWith(QLatin1Char(',')));
    // The trailing comma leaves an empty last piece. SkipEmptyParts drops it, so exactly 81 codes
    // are counted.
    EXPECT_EQ(granted.split(QLatin1Char(','), Qt::SkipEmptyParts).size(), 81);
    // A barcode scanned at the counter finds the bottled water by its second name.
    EXPECT_EQ(t.scalar(QStringLiteral("SELECT STOCKCODE FROM HSTOCK WHERE STOCKNAME2 = '8934567000017'")).toString(),
              QStringLiteral("3005"));
}

TEST_F(SchemaTest, PositionalTablesKeepTheirColumnOrder)
{
    struct Case { QString table; QStringList columns; };
    // WHSALE and WHSALETOTAL must hold their two stamp columns first and then exactly the live
    // table's columns, because the archive copies by position.
    const Case cases[] = {
        {QStringLiteral("HSALE"), saleLineColumns},
        {QStringLiteral("WHSALE"), words("INPUTDT INPUTTM") + saleLineColumns},
        {QStringLiteral("HSALETOTAL"), billColumns},
        {QStringLiteral("WHSALETOTAL"), words("SALEDT SALETM") + billColumns},
        {QStringLiteral("HSET"), words("SETCODE SETNAME ISEQ1 ISEQ2 ISEQ3 ISEQ4 ISEQ5 ISEQ6 ISEQ7 "
                                       "ISEQ8 ISEQ9 ISEQ10 GUBUN CNT")},
        {QStringLiteral("HORDNO"), words("SALEDT ISEQ")},
        {QStringLiteral("ORDERCANCEL"), words("CANDT CANTM POSNO CANTABLE CMAN STOCKCODE QTY DANGA "
                                              "AMOUNT CANCODE CANNAME JUKYO SMAN CANMAN ORDTM CANDL SALEDT")},
    };
    // Checked before the loop so that a list damaged by a typo fails here, not as a confusing
    // mismatch per table.
    ASSERT_EQ(saleLineColumns.size(), 30);
    ASSERT_EQ(billColumns.size(), 62);
    for (const Case &c : cases)
        EXPECT_EQ(columnsOf(t.handle(), c.table), c.columns) << c.table.toStdString();
}

// The day close copies sale lines and bills into the history tables by
// position (key column repeated last), the close cancel copies them back.
TEST_F(SchemaTest, ArchiveAndRestoreByPositionKeepEveryColumn)
{
    struct Case { QString table, history, stampDate, stampTime, keyColumn; QStringList columns; };
    const Case cases[] = {
        {QStringLiteral("HSALE"), QStringLiteral("WHSALE"), QStringLiteral("INPUTDT"),
         QStringLiteral("INPUTTM"), QStringLiteral("ISEQ"), saleLineColumns},
        {QStringLiteral("HSALETOTAL"), QStringLiteral("WHSALETOTAL"), QStringLiteral("SALEDT"),
         QStringLiteral("SALETM"), QStringLiteral("PSEQ"), billColumns},
    };
    QSqlDatabase db = t.handle();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.table.toStdString());
        // One row with a distinct value in every column: text in Vietnamese where
        // it fits, money beyond the 32-bit range.
        const Rows types = run(db, QStringLiteral(
            "SELECT F.RDB$FIELD_TYPE, COALESCE(F.RDB$CHARACTER_LENGTH, 0)"
            " FROM RDB$RELATION_FIELDS R JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = R.RDB$FIELD_SOURCE"
            " WHERE R.RDB$RELATION_NAME = ? ORDER BY R.RDB$FIELD_POSITION"), {c.table});
        ASSERT_EQ(types.size(), c.columns.size());
        QVariantList original;
        for (int i = 0; i < types.size(); ++i) {
            const int type = types[i][0].toInt();
            const int width = types[i][1].toInt();
            // Character columns get text cut to their width, with the column index inside it.
            // Index 12 at width 4 gives "ữ12đá" cut to "ữ12đ". BIGINT columns get 5,000,000,000 +
            // index and other columns 1000 + index.
            if (width > 0)
                original << (QStringLiteral("ữ%1").arg(i) + QStringLiteral("đá")).left(width);
            else if (type == bigintFieldType)
                original << QVariant(qlonglong(5'000'000'000LL + i));
            else
                original << QVariant(qlonglong(1000 + i));
        }
        // keyIndex and aseqIndex locate the key column and ASEQ in the expected list.
        const int keyIndex = int(c.columns.indexOf(c.keyColumn));
        const int aseqIndex = int(c.columns.indexOf(QStringLiteral("ASEQ")));

        QStringList marks;
        for (int i = 0; i < original.size(); ++i)
            marks << QStringLiteral("?");
        // One ? per column, so the insert fills every column by position without naming any.
        run(db, QStringLiteral("INSERT INTO %1 VALUES (%2)").arg(c.table, marks.join(QLatin1Char(','))),
            original);

        // The archive selects the key column in place of ASEQ. The history row's ASEQ therefore
        // holds the key's value, and the two bound stamps fill the leading stamp columns.
        QStringList archiveList = c.columns;
        archiveList[aseqIndex] = c.keyColumn;
        run(db, QStringLiteral("INSERT INTO %1 SELECT :stampDate, :stampTime, %2 FROM %3")
                    .arg(c.history, archiveList.join(QStringLiteral(", ")), c.table),
            {QStringLiteral("20240102"), QStringLiteral("230500")});
        run(db, QStringLiteral("DELETE FROM %1").arg(c.table));
        // The restore selects the live table's names from the history and picks the batch by its
        // date and time stamps. ASEQ therefore comes back holding the key's value, not its own.
        run(db, QStringLiteral("INSERT INTO %1 SELECT %2 FROM %3 WHERE %4 = :d AND %5 = :t")
                    .arg(c.table, c.columns.join(QStringLiteral(", ")), c.history, c.stampDate,
                         c.stampTime),
            {QStringLiteral("20240102"), QStringLiteral("230500")});

        const Rows restored = run(db, QStringLiteral("SELECT * FROM %1").arg(c.table));
        ASSERT_EQ(restored.size(), 1);
        for (int i = 0; i < original.size(); ++i) {
            // Every column must come back as inserted, except ASEQ, which expects the key's value.
            // If ISEQ held 1000, HSALE's ASEQ reads 1000 rather than 1029.
            const QVariant expected = i == aseqIndex ? original.at(keyIndex) : original.at(i);
            // Compared as text, so integers of different widths and character values compare
            // alike.
            EXPECT_EQ(restored[0].at(i).toString(), expected.toString()) << c.columns.at(i).toStdString();
        }
    }
}

TEST_F(SchemaTest, VietnameseTextRoundTripsAndMatchesSqlLiterals)
{
    QSqlDatabase db = t.handle();
    // The three fixed words written with combining marks stay as they are.
    const QString cancelled = QString::fromUtf8("hu\xCC\x89y");   // h u U+0309 y
    const QString card = QString::fromUtf8("the\xCC\x89");        // t h e U+0309
    const QString service = QString::fromUtf8("vu\xCC\xA3");      // v u U+0323
    // A name written with precomposed letters, stored next to the three combining-mark words.
    const QString name = QStringLiteral("Bánh bông lan trứng muối ngưng");
    run(db, QStringLiteral("INSERT INTO HSALE (ISEQ, PANMEGB, GJGB, VAT, STOCKNAME) VALUES (1, ?, ?, ?, ?)"),
        {cancelled, card, service, name});

    const Rows rows = run(db, QStringLiteral("SELECT PANMEGB, GJGB, VAT, STOCKNAME FROM HSALE"));
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0][0].toString(), cancelled);
    EXPECT_EQ(rows[0][1].toString(), card);
    EXPECT_EQ(rows[0][2].toString(), service);
    EXPECT_EQ(rows[0][3].toString(), name);
    // Statements that spell the words as literals find the bound values, and a
    // precomposed spelling does not match the combining one.
    EXPECT_EQ(t.scalar(QStringLiteral("SELECT COUNT(*) FROM HSALE WHERE PANMEGB = '") + cancelled
                       + QStringLiteral("'")).toInt(), 1);
    EXPECT_EQ(t.scalar(QStringLiteral("SELECT COUNT(*) FROM HSALE WHERE PANMEGB = 'hủy'")).toInt(), 0);
    // The demo catalogue's tax words compare with the literals the catalog load uses.
    EXPECT_GT(t.scalar(QStringLiteral("SELECT COUNT(*) FROM HSTOCK WHERE VAT = 'thuế'")).toInt(), 15);
    EXPECT_EQ(t.scalar(QStringLiteral("SELECT COUNT(*) FROM HSTOCK WHERE VAT = 'miễn'")).toInt(), 1);
}

// The open-order statements add to and sum the quantity column UNIT, and the
// order save writes it as quoted text.
TEST_F(SchemaTest, OrderLineQuantityColumnTakesArithmetic)
{
    QSqlDatabase db = t.handle();
    // UNIT is written as quoted text, as the order save writes it.
    run(db, QStringLiteral("INSERT INTO HTABLE (ISEQ, TABLENO, POSNO, STOCKCODE, QTY, UNIT)"
                           " VALUES (1, 1, 1, '1001', 2, '2')"));
    run(db, QStringLiteral("INSERT INTO HTABLE (ISEQ, TABLENO, POSNO, STOCKCODE, QTY, UNIT)"
                           " VALUES (2, 1, 1, '1001', 1, '1')"));
    // The same amount goes to two separate parameters. Row 1's UNIT becomes '2' + 3 = 5, and the
    // sum over both rows is 5 + 1 = 6.
    run(db, QStringLiteral("UPDATE HTABLE SET QTY = QTY + :Qty, UNIT = UNIT + :Qty2"
                           " WHERE ISEQ = 1 AND TABLENO = 1 AND POSNO = 1"), {3, 3});
    EXPECT_EQ(t.scalar(QStringLiteral("SELECT SUM(UNIT) FROM HTABLE WHERE TABLENO = 1 AND POSNO = 1")).toInt(), 6);
}

TEST_F(SchemaTest, TerminalViewListsEachTerminalWithSalesOnce)
{
    QSqlDatabase db = t.handle();
    // With no bills anywhere the view is empty.
    EXPECT_TRUE(run(db, QStringLiteral("SELECT POSNO FROM VI_POS")).isEmpty());
    // Terminal 2 has two bills of the day.
    for (const auto &[pos, bill] : {std::pair {1, 1}, std::pair {2, 1}, std::pair {2, 2}})
        run(db, QStringLiteral("INSERT INTO HSALETOTAL (POSNO, MJDT, PSEQ) VALUES (?, '20240102', ?)"), {pos, bill});
    for (int pos : {2, 3})
        run(db, QStringLiteral("INSERT INTO WHSALETOTAL (POSNO, MJDT, PSEQ) VALUES (?, '20240101', 1)"), {pos});

    QList<int> terminals;
    for (const QVariantList &row : run(db, QStringLiteral("SELECT POSNO FROM VI_POS ORDER BY POSNO")))
        terminals << row.at(0).toInt();
    EXPECT_EQ(terminals, (QList<int> {1, 2, 3}));
}
