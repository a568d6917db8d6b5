/*
 * Reads and raises the schema version of a Firebird database through Qt SQL. The version is one
 * row in SCHEMA_VERSION, whose existence is checked in RDB$RELATIONS; a missing table or a missing
 * row means version 1. upgrade() first checks that every step from the current version to the
 * newest has a script. It then commits the version table on its own if the table is missing.
 * Finally it runs all step statements and rewrites the version row in one transaction. Early
 * returns skip commit().
 */
#include "core/SchemaStore.h"

#include "core/Database.h"
#include "core/Transaction.h"

#include <QSqlError>
#include <QSqlQuery>

#include <algorithm>

StoreResult<int> SchemaStore::countTables(const QStringList &names)
{
    // Even read-only lookups run in a transaction, committed only after every name has been
    // counted; a failure returns before commit().
    Transaction tx(m_db);
    int found = 0;
    for (const QString &name : names) {
        QSqlQuery query(m_db);
        // The comma expression binds the name between prepare() and exec(), so a failed prepare
        // skips both. The name is compared with RDB$RELATION_NAME as given, so it must match the
        // stored upper-case form.
        if (!query.prepare(QStringLiteral("SELECT COUNT(*) FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = :name"))
            || (query.bindValue(QStringLiteral(":name"), name), !query.exec()) || !query.next())
            return StoreResult<int>::failure(query.lastError().text());
        // Each existing table adds one, so the result runs from 0 to names.size().
        found += query.value(0).toInt() > 0 ? 1 : 0;
    }
    tx.commit();
    return found;
}

StoreResult<bool> SchemaStore::hasVersionTable()
{
    const StoreResult<int> found = countTables({QStringLiteral("SCHEMA_VERSION")});
    if (!found)
        return StoreResult<bool>::failure(found.error());
    return *found > 0;
}

StoreResult<bool> SchemaStore::hasTillTables()
{
    const QStringList tables = {QStringLiteral("HSTOCK"), QStringLiteral("HSALETOTAL"), QStringLiteral("HSTAFF")};
    const StoreResult<int> found = countTables(tables);
    if (!found)
        return StoreResult<bool>::failure(found.error());
    // All three tables must exist. A database with only HSTOCK and HSTAFF finds 2 of 3 and is not
    // taken as the till's.
    return *found == tables.size();
}

StoreResult<int> SchemaStore::version()
{
    const StoreResult<bool> hasTable = hasVersionTable();
    if (!hasTable)
        return StoreResult<int>::failure(hasTable.error());
    // No SCHEMA_VERSION table means a database from before versioning, which is version 1.
    if (!*hasTable)
        return 1;
    Transaction tx(m_db);
    QSqlQuery query(m_db);
    if (!query.exec(QStringLiteral("SELECT MAX(VERSION) FROM SCHEMA_VERSION")) || !query.next())
        return StoreResult<int>::failure(query.lastError().text());
    // MAX over an empty table is NULL, which is read as version 1. This is what lets a version
    // table that was created but never filled be upgraded again.
    const int found = query.value(0).isNull() ? 1 : query.value(0).toInt();
    query.clear();
    tx.commit();
    return found;
}

// Firebird cannot fill a table in the transaction that created it ("Table
// unknown"), so the version table of a version-1 database is created and
// committed on its own before the upgrade transaction. That is restartable:
// an empty table reads as version 1, the same as no table.
StoreResult<> SchemaStore::createVersionTable()
{
    Transaction tx(m_db);
    QSqlQuery query(m_db);
    if (!query.exec(QStringLiteral("CREATE TABLE SCHEMA_VERSION (VERSION INTEGER NOT NULL)")))
        return StoreResult<>::failure(query.lastError().text());
    query.clear();
    if (!tx.commit())
        return StoreResult<>::failure(m_db.lastError().text());
    return StoreResult<>::success();
}

StoreResult<SchemaUpgrade> SchemaStore::upgrade(const QList<SchemaStep> &steps, int newest)
{
    const StoreResult<int> current = version();
    if (!current)
        return StoreResult<SchemaUpgrade>::failure(current.error());
    const int from = *current;
    // There is nothing to run. For a newer database, `to` is set to newest, so from > to signals
    // databaseIsNewer(); for example, from 12 with newest 10 gives {12, 10}.
    if (from >= newest)
        return SchemaUpgrade {from, from > newest ? newest : from};

    QList<SchemaStep> toRun;
    // Every step is checked before anything is written. A gap, such as starting from 3 with no
    // script for 5, fails with the database untouched. The first entry with a matching version is
    // used.
    for (int version = from + 1; version <= newest; ++version) {
        const auto step = std::find_if(steps.begin(), steps.end(),
                                       [version](const SchemaStep &s) { return s.version == version; });
        if (step == steps.end() || step->script.trimmed().isEmpty())
            return StoreResult<SchemaUpgrade>::failure(
                QStringLiteral("No upgrade script to schema version %1").arg(version));
        toRun << *step;
    }

    // The table is checked again rather than inferred from version(): version 1 may come from an
    // empty table, which needs no creation.
    const StoreResult<bool> hasTable = hasVersionTable();
    if (!hasTable)
        return StoreResult<SchemaUpgrade>::failure(hasTable.error());
    if (!*hasTable) {
        if (const StoreResult<> created = createVersionTable(); !created)
            return StoreResult<SchemaUpgrade>::failure(created.error());
    }

    // From here on, every statement, the version row and the commit share one transaction.
    Transaction tx(m_db);
    if (!tx.isActive())
        return StoreResult<SchemaUpgrade>::failure(m_db.lastError().text());
    for (const SchemaStep &step : toRun) {
        // Each split statement runs on its own query. A failure reports the step's version, the
        // error and the statement text.
        for (const QString &statement : Database::splitStatements(step.script)) {
            QSqlQuery query(m_db);
            if (!query.exec(statement))
                return StoreResult<SchemaUpgrade>::failure(
                    QStringLiteral("Upgrade to schema version %1 failed: %2\n%3")
                        .arg(step.version).arg(query.lastError().text(), statement));
        }
    }
    // The table is emptied and one row is written, so after a successful upgrade it holds exactly
    // one row, with the version newest.
    QSqlQuery clear(m_db);
    if (!clear.exec(QStringLiteral("DELETE FROM SCHEMA_VERSION")))
        return StoreResult<SchemaUpgrade>::failure(clear.lastError().text());
    clear.clear();
    QSqlQuery write(m_db);
    write.prepare(QStringLiteral("INSERT INTO SCHEMA_VERSION (VERSION) VALUES (?)"));
    write.addBindValue(newest);
    if (!write.exec())
        return StoreResult<SchemaUpgrade>::failure(write.lastError().text());
    write.clear();
    // A failed commit is reported against the target version, because every step ran inside this
    // one transaction.
    if (!tx.commit())
        return StoreResult<SchemaUpgrade>::failure(
            QStringLiteral("Upgrade to schema version %1 failed: %2").arg(newest).arg(m_db.lastError().text()));
    return SchemaUpgrade {from, newest};
}
