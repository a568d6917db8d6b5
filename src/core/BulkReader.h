#pragma once

#include "core/StoreResult.h"

#include <QSqlDatabase>
#include <QString>

#include <functional>
#include <memory>

class BulkRow;

// Reads large result sets through Firebird's own interface, on a second,
// read-only attachment to the database a Qt connection is open on. The Qt
// driver turns every column of every row into a QVariant before the caller
// sees it, which costs more than the engine's own work once a read runs to
// tens of thousands of rows (the catalog). Here a row stays in Firebird's
// message buffer and the caller converts only what it keeps.
//
// The attachment is made at the first select() and held until the reader is
// destroyed; every select() of one reader reads the same committed snapshot,
// so it does not see changes the Qt connection has not committed. Statements
// take no parameters.
class BulkReader
{
public:
    explicit BulkReader(QSqlDatabase db);
    ~BulkReader();
    BulkReader(const BulkReader &) = delete;
    BulkReader &operator=(const BulkReader &) = delete;

    // Runs `sql` and hands each row to perRow until it returns false. Fails
    // with the database's text, or when a column is of a type a row cannot
    // give (anything but text, integers and floating point).
    StoreResult<> select(const QString &sql, const std::function<bool(const BulkRow &)> &perRow);

private:
    struct Private;
    StoreResult<> attach();

    QSqlDatabase m_db;
    std::unique_ptr<Private> d;
};

// One fetched row; valid only inside the callback it is handed to.
class BulkRow
{
public:
    bool isNull(int column) const;
    // The column as text (a number as its digits); NULL is empty. A CHAR
    // column comes without its trailing blanks: in a multi-byte character
    // set its padding runs to four bytes a character, not to its length.
    QString text(int column) const;
    // The column as a whole number: integers as they are, floating point
    // rounded, text parsed after trimming; NULL or text that is not a
    // number is 0.
    qint64 whole(int column) const;

private:
    friend class BulkReader;
    struct Column
    {
        unsigned offset = 0;
        unsigned nullOffset = 0;
        unsigned type = 0;
        unsigned length = 0;
        int scale = 0;
    };
    const unsigned char *m_buffer = nullptr;
    const Column *m_columns = nullptr;
    int m_count = 0;
};
