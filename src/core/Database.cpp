/*
 * Keeps one named QIBASE connection per Database object, plus at most one worker thread that opens
 * a second connection of its own from a copy of the last location. close(), open(), the destructor
 * and startBackgroundWork all join the previous worker first, so a job never outlives the
 * connection settings it copied or overlaps another job. Alongside this, static helpers split SQL
 * scripts into statements and create a new database file through the Firebird client API.
 */
#include "core/Database.h"

#include <QAtomicInt>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>

#include <ibase.h>

namespace {

// Shared by every Database in the process, so each one gets a distinct connection name: the first
// is "tav-0", the next "tav-1".
QAtomicInt connectionCounter;

void configure(QSqlDatabase &db, const DatabaseLocation &location)
{
    db.setHostName(location.address);
    db.setDatabaseName(location.filePath);
    db.setUserName(location.user);
    db.setPassword(location.password);
}

} // namespace

QString DatabaseLocation::displayName() const
{
    return address.isEmpty() ? filePath : address + QLatin1Char(':') + filePath;
}

Database::Database()
    : m_connectionName(QStringLiteral("tav-%1").arg(connectionCounter.fetchAndAddRelaxed(1)))
{
}

Database::~Database()
{
    close();
    // The connection is closed first; its name is removed only after that, as the last step of the
    // object.
    QSqlDatabase::removeDatabase(m_connectionName);
}

StoreResult<> Database::open(const DatabaseLocation &location)
{
    close();
    m_location = location;
    // A second open() reuses the connection already registered under this name rather than adding
    // a duplicate.
    QSqlDatabase db = QSqlDatabase::contains(m_connectionName)
        ? QSqlDatabase::database(m_connectionName, false)
        : QSqlDatabase::addDatabase(QStringLiteral("QIBASE"), m_connectionName);
    if (!db.isValid())
        return StoreResult<>::failure(QStringLiteral("QIBASE driver not available"));
    configure(db, location);
    if (!db.open())
        return StoreResult<>::failure(db.lastError().text());
    return StoreResult<>::success();
}

void Database::close()
{
    // Joins the worker first, so no background job is still running when the main connection
    // closes.
    waitForBackgroundWork();
    if (QSqlDatabase::contains(m_connectionName)) {
        QSqlDatabase db = QSqlDatabase::database(m_connectionName, false);
        if (db.isOpen())
            db.close();
    }
}

bool Database::isOpen() const
{
    return QSqlDatabase::contains(m_connectionName)
        && QSqlDatabase::database(m_connectionName, false).isOpen();
}

QSqlDatabase Database::handle() const
{
    // Returns the registered connection without opening it; the handle is invalid before the first
    // open().
    return QSqlDatabase::database(m_connectionName, false);
}

void Database::startBackgroundWork(std::function<void(const QSqlDatabase &)> work)
{
    // Only one job runs at a time: this call blocks until the previous job has ended.
    waitForBackgroundWork();
    const QString name = m_connectionName + QStringLiteral("-worker");
    // The location is copied by value, so a later open() with other settings does not change the
    // job already started.
    m_worker = std::thread([location = m_location, name, work = std::move(work)] {
        {
            // The connection is created, used and closed in the worker thread itself. The inner
            // block destroys db before removeDatabase runs, so the name is no longer in use when
            // it is removed.
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QIBASE"), name);
            configure(db, location);
            if (db.open()) {
                work(db);
                db.close();
            }
        }
        QSqlDatabase::removeDatabase(name);
    });
}

void Database::waitForBackgroundWork()
{
    if (m_worker.joinable())
        m_worker.join();
}

QStringList Database::splitStatements(const QString &script)
{
    QStringList statements;
    QString current;
    // "SET TERM ^ ;" changes the terminator, so that a block whose body holds
    // ';' (EXECUTE BLOCK) is one statement; the SET TERM line itself is no
    // statement.
    QString terminator = QStringLiteral(";");
    // Each statement is trimmed, and empty pieces are dropped. A piece of exactly three words,
    // "SET TERM x", changes the terminator to x and is not returned.
    const auto finish = [&] {
        const QString statement = current.trimmed();
        current.clear();
        if (statement.isEmpty())
            return;
        // Example: "SET TERM ^ ;" ends at ';' as "SET TERM ^", which splits into 3 parts and sets
        // the terminator to "^". Later, "SET TERM ; ^" ends at '^' and sets it back to ";".
        const QStringList parts = statement.split(QRegularExpression(QStringLiteral("\\s+")));
        if (parts.size() == 3 && parts[0].compare(QLatin1String("SET"), Qt::CaseInsensitive) == 0
            && parts[1].compare(QLatin1String("TERM"), Qt::CaseInsensitive) == 0) {
            terminator = parts[2];
            return;
        }
        statements << statement;
    };
    enum { Code, Quote, LineComment, BlockComment } state = Code;
    for (qsizetype i = 0; i < script.size(); ++i) {
        const QChar c = script.at(i);
        const QChar next = i + 1 < script.size() ? script.at(i + 1) : QChar();
        switch (state) {
        case Code:
            // A terminator inside a quoted literal does not split the statement, because Quote
            // mode copies characters until the closing quote.
            if (c == QLatin1Char('\'')) {
                state = Quote;
                current += c;
            } else if (c == QLatin1Char('-') && next == QLatin1Char('-')) {
                // Line comments are dropped, but the newline that ends them is kept.
                state = LineComment;
            } else if (c == QLatin1Char('/') && next == QLatin1Char('*')) {
                state = BlockComment;
                ++i;
            } else if (QStringView(script).mid(i).startsWith(terminator)) {
                finish();
                i += terminator.size() - 1;
            } else {
                current += c;
            }
            break;
        case Quote:
            current += c;
            if (c == QLatin1Char('\''))
                state = Code; // a doubled quote re-enters Quote at once
            break;
        case LineComment:
            if (c == QLatin1Char('\n')) {
                state = Code;
                // Keeping the newline stops the words on either side of the comment from running
                // together.
                current += c;
            }
            break;
        case BlockComment:
            if (c == QLatin1Char('*') && next == QLatin1Char('/')) {
                state = Code;
                ++i;
            }
            break;
        }
    }
    // Text after the last terminator still becomes a statement.
    finish();
    return statements;
}

StoreResult<> Database::runScript(const QString &script)
{
    QSqlDatabase db = handle();
    for (const QString &statement : splitStatements(script)) {
        // Statements already committed stay in place when a later one fails.
        if (!db.transaction())
            return StoreResult<>::failure(db.lastError().text());
        QSqlQuery query(db);
        if (!query.exec(statement)) {
            const QString error = query.lastError().text() + QStringLiteral("\n") + statement;
            // The query is cleared before the rollback so that the statement no longer holds the
            // transaction.
            query.clear();
            db.rollback();
            return StoreResult<>::failure(error);
        }
        query.clear();
        if (!db.commit())
            return StoreResult<>::failure(db.lastError().text() + QStringLiteral("\n") + statement);
    }
    return StoreResult<>::success();
}

StoreResult<> Database::createFile(const QString &path)
{
    // Checked before anything is sent to the engine, so an existing file is never touched.
    if (QFileInfo::exists(path))
        return StoreResult<>::failure(QStringLiteral("The file %1 exists already; it is left as it is.").arg(path));
    QString quoted = path;
    // Quotes in the path are doubled because the path is placed inside a quoted SQL literal.
    quoted.replace(QLatin1Char('\''), QStringLiteral("''"));
    // 16 KB pages: with forced writes every dirty page is written on its
    // own at commit, so moving a busy day into the history tables costs
    // half as many synchronous writes as with 8 KB pages.
    const QByteArray sql = QStringLiteral(
        "CREATE DATABASE '%1' USER 'SYSDBA' PASSWORD 'plumtoast' "
        "PAGE_SIZE 16384 DEFAULT CHARACTER SET UTF8").arg(quoted).toUtf8();

    ISC_STATUS_ARRAY status {};
    // fb_interpret moves through the status vector one message at a time; the messages are joined
    // with spaces into one error text.
    auto failure = [&status] {
        QString text;
        const ISC_STATUS *vector = status;
        char buffer[512];
        while (fb_interpret(buffer, sizeof buffer, &vector))
            text += QString::fromLocal8Bit(buffer) + QLatin1Char(' ');
        return StoreResult<>::failure(text.trimmed());
    };
    isc_db_handle dbHandle = 0;
    isc_tr_handle trHandle = 0;
    // With null database and transaction handles, CREATE DATABASE through execute_immediate
    // creates the file and leaves dbHandle attached to it. The 3 is the SQL dialect.
    if (isc_dsql_execute_immediate(status, &dbHandle, &trHandle, 0, sql.constData(), 3, nullptr))
        return failure();
    isc_detach_database(status, &dbHandle);

    // A page cache of 1,024 pages (16 MB), kept in the file's header. With
    // the engine's default of 2,048 pages, the pages a day close dirties
    // all fit in the cache and are written one by one at its commit; with
    // half of that, the engine writes many of them while the close is still
    // copying, and the commit has fewer left to wait for.
    QByteArray dpb;
    // A database parameter block entry is a tag, a one-byte length and the value, so each value
    // must be shorter than 256 bytes.
    auto add = [&dpb](char tag, const QByteArray &value) {
        dpb.append(tag);
        dpb.append(char(value.size()));
        dpb.append(value);
    };
    dpb.append(char(isc_dpb_version1));
    add(char(isc_dpb_user_name), QByteArrayLiteral("SYSDBA"));
    add(char(isc_dpb_password), QByteArrayLiteral("plumtoast"));
    QByteArray pages;
    // CachePages 1024 becomes the four bytes 0x00, 0x04, 0x00, 0x00.
    for (int shift = 0; shift < 32; shift += 8) // little-endian, as the engine reads numbers
        pages.append(char((quint32(CachePages) >> shift) & 0xff));
    add(char(isc_dpb_set_page_buffers), pages);
    const QByteArray file = path.toLocal8Bit();
    // Attaching once with isc_dpb_set_page_buffers stores the cache size in the new file; the
    // connection is then detached at once.
    if (isc_attach_database(status, 0, file.constData(), &dbHandle, short(dpb.size()), dpb.constData()))
        return failure();
    isc_detach_database(status, &dbHandle);
    return StoreResult<>::success();
}
