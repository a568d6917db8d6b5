/*
 * Stands in for the central service with an SQLite file in a temporary folder, reached through
 * Qt's QODBC driver and the SQLite ODBC driver, and creates the two product tables on
 * construction. Tests fill it with addProduct and hand connectionString to the code under test.
 * The fixed connection name is removed in the destructor so that the next test can add it again.
 */
#pragma once

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QVariantList>

#include <gtest/gtest.h>

// The central service's tables in an SQLite file, reached through the same
// ODBC path as the real service (Qt's ODBC driver and unixODBC), with the
// SQLite ODBC driver named in a connection string: nothing to register.
class CentralStandIn
{
public:
    static inline const QString DriverPath = QStringLiteral("/usr/lib/x86_64-linux-gnu/odbc/libsqlite3odbc.so");

    CentralStandIn()
    {
        m_db = QSqlDatabase::addDatabase(QStringLiteral("QODBC"), QStringLiteral("central-stand-in"));
        m_db.setDatabaseName(connectionString());
        // On failure the test is marked failed and no tables are made, so later exec calls fail as
        // well.
        if (!m_db.open()) {
            ADD_FAILURE() << "cannot open the stand-in: " << m_db.lastError().text().toStdString();
            return;
        }
        exec(QStringLiteral("CREATE TABLE HSTOCK (COMPNO VARCHAR(5), GMZNO VARCHAR(8), STOCKCODE VARCHAR(40),"
                            " STOCKNAME VARCHAR(100), STOCKNAME1 VARCHAR(100), STOCKNAME2 VARCHAR(100),"
                            " STOCKNAME3 VARCHAR(14), GUBUNCODE VARCHAR(20), GUBUNCODE2 VARCHAR(20),"
                            " GUBUNCODE3 VARCHAR(20), CUSTCODE VARCHAR(20), KITPRN VARCHAR(20), MAEIPAMT INTEGER,"
                            " SALEAMT NUMERIC(18,2), NOWMAEIP INTEGER, STANDARD VARCHAR(60), UNIT VARCHAR(60),"
                            " VAT VARCHAR(20), QTY INTEGER, SETCODE VARCHAR(20), INPUTDT VARCHAR(20))"));
        exec(QStringLiteral("CREATE TABLE HSTOCKINFO (COMPNO VARCHAR(5), GMZNO VARCHAR(8), STOCKCODE VARCHAR(40),"
                            " VN_NAME VARCHAR(200))"));
    }
    ~CentralStandIn()
    {
        m_db.close();
        // The handle is dropped before removeDatabase, which expects no QSqlDatabase to still use
        // the connection.
        m_db = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("central-stand-in"));
    }

    QString connectionString() const
    {
        return QStringLiteral("DRIVER=%1;Database=%2").arg(DriverPath, m_dir.path() + QStringLiteral("/central.db"));
    }

    // Values bind to the ? placeholders in order. ASSERT only leaves this helper, so the calling
    // test goes on after a failure.
    void exec(const QString &sql, const QVariantList &values = {})
    {
        QSqlQuery query(m_db);
        ASSERT_TRUE(query.prepare(sql)) << query.lastError().text().toStdString();
        for (const QVariant &v : values)
            query.addBindValue(v);
        ASSERT_TRUE(query.exec()) << query.lastError().text().toStdString() << " in " << sql.toStdString();
    }

    // One product of a shop, with its Vietnamese name unless `vnName` is null.
    void addProduct(const QString &company, const QString &store, const QString &code, const QString &stamp,
                    qint64 price, const QString &vnName = {}, const QString &ownName = QStringLiteral("상품"))
    {
        // The fixed columns give every row GUBUNCODE '01', KITPRN '7', MAEIPAMT 900, NOWMAEIP 1200
        // and QTY 3. STOCKNAME1 gets trailing spaces, and STOCKNAME3 carries the stamp.
        exec(QStringLiteral("INSERT INTO HSTOCK (COMPNO, GMZNO, STOCKCODE, STOCKNAME, STOCKNAME1, STOCKNAME2,"
                            " STOCKNAME3, GUBUNCODE, CUSTCODE, KITPRN, MAEIPAMT, SALEAMT, NOWMAEIP, STANDARD, UNIT,"
                            " VAT, QTY, SETCODE, INPUTDT) VALUES (?, ?, ?, ?, ?, ?, ?, '01', 'C1', '7', 900, ?, 1200,"
                            " 'L', 'ly', '과세', 3, '', '20260301')"),
             {company, store, code, ownName, QStringLiteral("name1 ") + code + QStringLiteral("   "),
              code + QStringLiteral("B"), stamp, price});
        // A null vnName writes no HSTOCKINFO row, while an empty but non-null name still writes
        // one.
        if (!vnName.isNull())
            exec(QStringLiteral("INSERT INTO HSTOCKINFO (COMPNO, GMZNO, STOCKCODE, VN_NAME) VALUES (?, ?, ?, ?)"),
                 {company, store, code, vnName});
    }

private:
    QTemporaryDir m_dir;
    QSqlDatabase m_db;
};
