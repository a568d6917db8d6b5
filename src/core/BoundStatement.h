#pragma once

#include <QSqlQuery>
#include <QString>
#include <QVariantMap>

// Prepares `sql`, binds each of `values` to the placeholder of its name
// (":" and the key) and runs it; false with the query's error set.
inline bool execBound(QSqlQuery &query, const QString &sql, const QVariantMap &values)
{
    if (!query.prepare(sql))
        return false;
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        query.bindValue(QLatin1Char(':') + it.key(), it.value());
    return query.exec();
}
