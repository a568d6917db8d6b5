#pragma once

#include "core/SqlFailure.h"

#include <QSqlQuery>
#include <QString>

// Runs `update`; when it changed no row, runs `insert` instead. `bind(sql)`
// binds the values of the statement just prepared. Gives whether the row was
// inserted. Runs in the caller's transaction and commits nothing.
template <typename Bind>
StoreResult<bool> updateOrInsert(QSqlQuery &q, const QString &update, const QString &insert, Bind bind)
{
    if (!q.prepare(update))
        return failed<bool>(q);
    bind(update);
    if (!q.exec())
        return failed<bool>(q);
    if (q.numRowsAffected() != 0)
        return false;
    if (!q.prepare(insert))
        return failed<bool>(q);
    bind(insert);
    if (!q.exec())
        return failed<bool>(q);
    return true;
}
