#pragma once

#include "core/Database.h"

#include <QString>
#include <QTemporaryDir>

#include <memory>

// A fresh embedded database built from db/schema.sql in a temporary folder,
// optionally with the demo shop of db/demo.sql. Open on construction.
class TestDatabase
{
public:
    explicit TestDatabase(bool withDemo = false);

    Database &db() { return *m_db; }
    QSqlDatabase handle() const { return m_db->handle(); }
    QString folder() const { return m_dir.path(); }
    QString filePath() const { return m_dir.path() + QStringLiteral("/POS_STOCK_V3.FDB"); }
    bool ok() const { return m_ok; }
    QString error() const { return m_error; }

    // Runs one statement in its own committed transaction; fails the test on error.
    void exec(const QString &sql);
    // First column of the first row, or an invalid QVariant.
    QVariant scalar(const QString &sql);

private:
    QTemporaryDir m_dir;
    std::unique_ptr<Database> m_db;
    bool m_ok = false;
    QString m_error;
};
