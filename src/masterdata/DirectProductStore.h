#pragma once

#include "core/StoreResult.h"

#include <QSqlDatabase>
#include <QString>

// The SQL of registering a product at the till: the HSTOCK row and its zero
// line in the latest stock count (JREALJAEGO), written in one transaction so
// that an error leaves neither. Values are bound parameters.
class DirectProductStore
{
public:
    // Byte limits of the columns written (UTF-8).
    static constexpr int CodeBytes = 40;
    static constexpr int NameBytes = 100;
    static constexpr int TaxWordBytes = 20;

    explicit DirectProductStore(QSqlDatabase db) : m_db(std::move(db)) {}

    enum class Outcome
    {
        Registered,
        AlreadyRegistered, // HSTOCK has the code (whatever its tax word): nothing written
    };

    // Writes the product with its name, price and tax word; when a stock
    // count exists and the code has no line in it, adds a line with
    // quantity 0 dated like the latest count. The name is cut at a whole
    // character to its column.
    StoreResult<Outcome> registerProduct(const QString &code, const QString &name, qint64 price,
                                         const QString &taxWord);

private:
    QSqlDatabase m_db;
};
