/*
 * Builds a throwaway database in the temporary folder and gives tests two one-statement helpers.
 * Construction chains create, open, schema script and the optional demo script, each only after
 * the last succeeded, and stores the result instead of failing.
 */
#include "TestDatabase.h"

#include "core/SchemaFiles.h"

#include <QSqlError>
#include <QSqlQuery>

#include <gtest/gtest.h>

TestDatabase::TestDatabase(bool withDemo) : m_db(std::make_unique<Database>())
{
    StoreResult<> built = Database::createFile(filePath());
    DatabaseLocation location;
    location.filePath = filePath();
    if (built)
        built = m_db->open(location);
    if (built)
        built = m_db->runScript(SchemaFiles::schemaScript());
    if (built && withDemo)
        built = m_db->runScript(SchemaFiles::demoScript());
    m_ok = built.ok();
    m_error = built.error();
}

void TestDatabase::exec(const QString &sql)
{
    QSqlDatabase h = handle();
    ASSERT_TRUE(h.transaction());
    QSqlQuery q(h);
    const bool ok = q.exec(sql);
    const QString err = q.lastError().text();
    q.clear();
    if (ok)
        h.commit();
    else
        h.rollback();
    // This is asserted last so that the query is cleared and the transaction ended first, because
    // a failing ASSERT returns from exec at once.
    ASSERT_TRUE(ok) << sql.toStdString() << ": " << err.toStdString();
}

QVariant TestDatabase::scalar(const QString &sql)
{
    QSqlDatabase h = handle();
    h.transaction();
    QSqlQuery q(h);
    QVariant value;
    if (q.exec(sql) && q.next())
        value = q.value(0);
    q.clear();
    h.commit();
    return value;
}
