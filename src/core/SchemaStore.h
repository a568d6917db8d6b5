#pragma once

#include "core/SchemaFiles.h"
#include "core/StoreResult.h"

#include <QList>
#include <QSqlDatabase>

// What the upgrade at start-up found and did.
struct SchemaUpgrade
{
    int from = 0; // the version the database held
    int to = 0;   // the version it holds now
    // The database is newer than this program: it was left as it is.
    bool databaseIsNewer() const { return from > to; }
};

// The SQL of the schema version: reading it and running the upgrade steps.
class SchemaStore
{
public:
    explicit SchemaStore(QSqlDatabase db) : m_db(std::move(db)) {}

    // The version in SCHEMA_VERSION; 1 for a database without that table or
    // without its row (every database from before the table is version 1).
    StoreResult<int> version();

    // Brings the database from its version to `newest` by running the steps
    // above its version in order, all of them and the new version in one
    // transaction: a failing statement or a kill leaves the old version and
    // its rows. A database at `newest` is left alone; one newer than `newest`
    // too (databaseIsNewer()). Fails when a step between is missing.
    StoreResult<SchemaUpgrade> upgrade(const QList<SchemaStep> &steps, int newest);

    // Whether the database holds the till's tables (the products and the
    // bills): false for an empty or foreign database file.
    StoreResult<bool> hasTillTables();

private:
    StoreResult<bool> hasVersionTable();
    // How many of the named tables exist.
    StoreResult<int> countTables(const QStringList &names);
    StoreResult<> createVersionTable();

    QSqlDatabase m_db;
};
