#pragma once

#include "core/StoreResult.h"

#include <QSqlDatabase>
#include <QString>

#include <functional>
#include <thread>

// Where the database is: an empty address opens the file through the embedded
// engine of this process, any other address goes through that Firebird server.
struct DatabaseLocation
{
    QString address;
    QString filePath;
    QString user = QStringLiteral("SYSDBA");
    QString password = QStringLiteral("plumtoast");

    // The connection string as shown in messages: "host:path" or "path".
    QString displayName() const;
};

// The till's one connection to its Firebird database (QIBASE driver).
class Database
{
public:
    Database();
    ~Database();
    Database(const Database &) = delete;
    Database &operator=(const Database &) = delete;

    StoreResult<> open(const DatabaseLocation &location);
    void close();
    bool isOpen() const;
    const DatabaseLocation &location() const { return m_location; }

    QSqlDatabase handle() const;

    // Runs `work` in a worker thread on a connection of its own to the same
    // database: clean-up that follows a commit and need not keep the cashier
    // waiting. A job still running is finished first; waitForBackgroundWork()
    // and close() wait for the job. A job that cannot connect does nothing,
    // so it must be one that a later step can redo.
    void startBackgroundWork(std::function<void(const QSqlDatabase &)> work);
    void waitForBackgroundWork();

    // Runs a script of statements separated by ';', or by the terminator a
    // "SET TERM" line sets (comments "--" and "/* */" allowed), each in its
    // own committed transaction. Stops at the first
    // failing statement; its error names the statement.
    StoreResult<> runScript(const QString &script);

    // Creates an empty database file with UTF8 as its default character set,
    // 16 KB pages and a page cache of CachePages pages. Fails when the file
    // exists already.
    static StoreResult<> createFile(const QString &path);
    static constexpr int CachePages = 1024;

    // Splits a script into statements; exposed for tests.
    static QStringList splitStatements(const QString &script);

private:
    QString m_connectionName;
    DatabaseLocation m_location;
    std::thread m_worker;
};
