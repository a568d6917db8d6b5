/*
 * Reads Firebird result sets through the engine's own interface instead of the Qt driver. attach()
 * opens a second attachment with a read-only snapshot transaction and keeps both in Private.
 * select() attaches on first use and prepares the statement. It records each output column's type,
 * offsets and scale in a Column, then fetches every row into one reused buffer. A BulkRow over
 * that buffer goes to the callback, and its isNull(), text() and whole() decode bytes in place.
 * Destroying the reader destroys Private, which commits and detaches.
 */
#include "core/BulkReader.h"

#include <firebird/Interface.h>

#include <cmath>
#include <cstring>
#include <vector>

using namespace Firebird;

namespace {

// The database's text of a failed call.
QString statusText(IStatus *status)
{
    // formatStatus writes at most the buffer's size, so a longer message is cut short rather than
    // overrunning it.
    char buffer[1024];
    fb_get_master_interface()->getUtilInterface()->formatStatus(buffer, sizeof buffer, status);
    return QString::fromLocal8Bit(buffer).trimmed();
}

// The attach string the Qt driver builds: "host/port:path" through a server,
// the bare path for the embedded engine.
QByteArray attachName(const QSqlDatabase &db)
{
    // Host "srv", port 3051 and path "/db/pos.fdb" give "srv/3051:/db/pos.fdb"; port -1 (unset)
    // drops the "/3051"; no host leaves the bare path.
    QString name = db.databaseName();
    if (!db.hostName().isEmpty()) {
        QString host = db.hostName();
        if (db.port() != -1)
            host += QLatin1Char('/') + QString::number(db.port());
        name = host + QLatin1Char(':') + name;
    }
    return name.toLocal8Bit();
}

// An integer column's stored value, before its scale.
qint64 storedInteger(unsigned type, const unsigned char *data)
{
    // SQL_SHORT is 2 bytes and SQL_LONG 4; anything else is read as 8 bytes, which only SQL_INT64
    // reaches because readable() has rejected other types. memcpy avoids relying on the buffer's
    // alignment.
    switch (type) {
    case SQL_SHORT: {
        qint16 value;
        std::memcpy(&value, data, sizeof value);
        return value;
    }
    case SQL_LONG: {
        qint32 value;
        std::memcpy(&value, data, sizeof value);
        return value;
    }
    default: {
        qint64 value;
        std::memcpy(&value, data, sizeof value);
        return value;
    }
    }
}

template <typename Number>
Number stored(const unsigned char *data)
{
    Number value;
    std::memcpy(&value, data, sizeof value);
    return value;
}

// The types text() and whole() can decode; select() refuses a statement with any other column
// type, such as a date or a blob.
bool readable(unsigned type)
{
    switch (type) {
    case SQL_TEXT:
    case SQL_VARYING:
    case SQL_SHORT:
    case SQL_LONG:
    case SQL_INT64:
    case SQL_FLOAT:
    case SQL_DOUBLE:
        return true;
    default:
        return false;
    }
}

}

// The interfaces stay null until attach() sets them, so the destructor only ends what was actually
// opened.
struct BulkReader::Private
{
    IMaster *master = fb_get_master_interface();
    IStatus *status = master->getStatus();
    IProvider *provider = nullptr;
    IAttachment *attachment = nullptr;
    ITransaction *transaction = nullptr;

    // check.init() clears the commit's error before detach, so each call's failure is judged on
    // its own.
    ~Private()
    {
        CheckStatusWrapper check(status);
        if (transaction)
            transaction->commit(&check);
        // A successful commit or detach frees its interface; only after a failure does the object
        // need an explicit release.
        if (transaction && check.getState() & IStatus::STATE_ERRORS)
            transaction->release();
        if (attachment) {
            check.init();
            attachment->detach(&check);
            if (check.getState() & IStatus::STATE_ERRORS)
                attachment->release();
        }
        if (provider)
            provider->release();
        // The status from getStatus() belongs to this object and is disposed last, after every
        // call that used it.
        status->dispose();
    }
};

BulkReader::BulkReader(QSqlDatabase db) : m_db(std::move(db)) {}

BulkReader::~BulkReader() = default;

StoreResult<> BulkReader::attach()
{
    // A fresh Private for each attempt; on failure it is reset below, so d stays null and the next
    // select() tries again.
    d = std::make_unique<Private>();
    // Every failed call through this wrapper throws FbException, which the catch turns into the
    // failure text.
    ThrowStatusWrapper status(d->status);
    IXpbBuilder *dpb = nullptr;
    IXpbBuilder *tpb = nullptr;
    try {
        d->provider = d->master->getDispatcher();
        dpb = d->master->getUtilInterface()->getXpbBuilder(&status, IXpbBuilder::DPB, nullptr, 0);
        dpb->insertString(&status, isc_dpb_user_name, m_db.userName().toUtf8().constData());
        dpb->insertString(&status, isc_dpb_password, m_db.password().toUtf8().constData());
        // UTF8 makes text columns arrive as UTF-8, which text() decodes with fromUtf8.
        dpb->insertString(&status, isc_dpb_lc_ctype, "UTF8");
        const QByteArray name = attachName(m_db);
        d->attachment = d->provider->attachDatabase(&status, name.constData(), dpb->getBufferLength(&status),
                                                    dpb->getBuffer(&status));
        // Nulling the builder after disposal keeps the catch from disposing it a second time.
        dpb->dispose();
        dpb = nullptr;

        // A read-only snapshot: every select sees the same committed state
        // and takes no locks.
        tpb = d->master->getUtilInterface()->getXpbBuilder(&status, IXpbBuilder::TPB, nullptr, 0);
        tpb->insertTag(&status, isc_tpb_read);
        tpb->insertTag(&status, isc_tpb_concurrency);
        d->transaction = d->attachment->startTransaction(&status, tpb->getBufferLength(&status),
                                                         tpb->getBuffer(&status));
        tpb->dispose();
    } catch (const FbException &error) {
        const QString text = statusText(error.getStatus());
        // Disposes whichever builders still exist when a call throws part-way.
        for (IXpbBuilder *builder : {dpb, tpb}) {
            if (builder)
                builder->dispose();
        }
        // Destroying Private here also detaches an attachment made before a later call failed.
        d.reset();
        return StoreResult<>::failure(text);
    }
    return StoreResult<>::success();
}

StoreResult<> BulkReader::select(const QString &sql, const std::function<bool(const BulkRow &)> &perRow)
{
    // A failed attach returns its error unchanged and leaves d null.
    if (!d) {
        if (StoreResult<> attached = attach(); !attached)
            return attached;
    }
    ThrowStatusWrapper status(d->status);
    IStatement *statement = nullptr;
    IMessageMetadata *metadata = nullptr;
    IResultSet *cursor = nullptr;
    auto release = [&] {
        if (cursor)
            cursor->release();
        if (metadata)
            metadata->release();
        if (statement)
            statement->release();
    };
    try {
        const QByteArray text = sql.toUtf8();
        // Dialect 3; PREFETCH_METADATA brings the output description back with the prepare.
        statement = d->attachment->prepare(&status, d->transaction, 0, text.constData(), 3,
                                           IStatement::PREPARE_PREFETCH_METADATA);
        metadata = statement->getOutputMetadata(&status);
        const unsigned count = metadata->getCount(&status);
        std::vector<BulkRow::Column> columns(count);
        for (unsigned i = 0; i < count; ++i) {
            BulkRow::Column &column = columns[i];
            // The lowest bit of a type marks a nullable column; clearing it lets a nullable
            // VARCHAR match SQL_VARYING.
            column.type = metadata->getType(&status, i) & ~1u;
            if (!readable(column.type)) {
                // Not an exception path, so the interfaces are released here before returning.
                release();
                return StoreResult<>::failure(
                    QStringLiteral("Column %1 of \"%2\" is of a type the bulk reader does not read")
                        .arg(i + 1)
                        .arg(sql));
            }
            // The offsets point into the message buffer; nullOffset points at a 2-byte indicator
            // that isNull() reads.
            column.offset = metadata->getOffset(&status, i);
            column.nullOffset = metadata->getNullOffset(&status, i);
            column.length = metadata->getLength(&status, i);
            column.scale = metadata->getScale(&status, i);
        }
        // One buffer holds every row in turn, so each fetch overwrites the last and a BulkRow
        // means nothing after its callback returns.
        std::vector<unsigned char> buffer(metadata->getMessageLength(&status));

        BulkRow row;
        row.m_buffer = buffer.data();
        row.m_columns = columns.data();
        row.m_count = int(count);
        // Passing the same metadata makes the engine lay each row out at the offsets recorded
        // above.
        cursor = statement->openCursor(&status, d->transaction, nullptr, nullptr, metadata, 0);
        // The loop ends when the cursor reports anything but RESULT_OK (no more rows) or when the
        // callback returns false.
        while (cursor->fetchNext(&status, buffer.data()) == IStatus::RESULT_OK) {
            if (!perRow(row))
                break;
        }
        // A successful close or free releases the interface; nulling it keeps release() from
        // touching it again.
        cursor->close(&status);
        cursor = nullptr;
        statement->free(&status);
        statement = nullptr;
    } catch (const FbException &error) {
        const QString text = statusText(error.getStatus());
        release();
        return StoreResult<>::failure(text);
    }
    release();
    return StoreResult<>::success();
}

bool BulkRow::isNull(int column) const
{
    // An index outside the row counts as NULL, so text() gives an empty string and whole() gives
    // 0.
    if (column < 0 || column >= m_count)
        return true;
    short indicator;
    std::memcpy(&indicator, m_buffer + m_columns[column].nullOffset, sizeof indicator);
    return indicator != 0;
}

QString BulkRow::text(int column) const
{
    if (isNull(column))
        return QString();
    const Column &c = m_columns[column];
    const unsigned char *data = m_buffer + c.offset;
    switch (c.type) {
    // VARCHAR data is a 2-byte byte count followed by that many bytes.
    case SQL_VARYING: {
        unsigned short length;
        std::memcpy(&length, data, sizeof length);
        return QString::fromUtf8(reinterpret_cast<const char *>(data) + sizeof length, length);
    }
    case SQL_TEXT: {
        int length = int(c.length);
        while (length > 0 && data[length - 1] == ' ')
            --length;
        return QString::fromUtf8(reinterpret_cast<const char *>(data), length);
    }
    case SQL_FLOAT:
        return QString::number(stored<float>(data));
    case SQL_DOUBLE:
        return QString::number(stored<double>(data));
    default:
        // Stored 12345 with scale -2 gives 12345 / 100 = "123.45".
        if (c.scale < 0)
            return QString::number(double(storedInteger(c.type, data)) / std::pow(10.0, -c.scale));
        return QString::number(storedInteger(c.type, data));
    }
}

qint64 BulkRow::whole(int column) const
{
    if (isNull(column))
        return 0;
    const Column &c = m_columns[column];
    const unsigned char *data = m_buffer + c.offset;
    switch (c.type) {
    case SQL_TEXT:
    case SQL_VARYING: {
        bool ok = false;
        // " 42 " gives 42, while "4.2" or "abc" fail toLongLong and give 0.
        const qint64 number = text(column).trimmed().toLongLong(&ok);
        return ok ? number : 0;
    }
    case SQL_FLOAT:
        // llround rounds halves away from zero: 2.5 gives 3 and -2.5 gives -3.
        return std::llround(stored<float>(data));
    case SQL_DOUBLE:
        return std::llround(stored<double>(data));
    default:
        // A scaled integer (NUMERIC, DECIMAL) is rounded to whole units.
        if (c.scale < 0)
            return std::llround(double(storedInteger(c.type, data)) / std::pow(10.0, -c.scale));
        // With scale -2, a stored 12350 has become 123.5 and then 124 above; an unscaled integer
        // comes back as stored.
        return storedInteger(c.type, data);
    }
}
