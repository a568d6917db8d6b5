#pragma once

#include "core/StoreResult.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

// The failure of a statement, or of the connection, as a store result that
// carries the database's own text. Every store reports its errors this way.
template <typename T = void>
StoreResult<T> failed(const QSqlQuery &query)
{
    return StoreResult<T>::failure(query.lastError().text());
}

template <typename T = void>
StoreResult<T> failed(const QSqlDatabase &db)
{
    return StoreResult<T>::failure(db.lastError().text());
}
