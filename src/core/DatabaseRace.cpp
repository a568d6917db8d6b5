/*
 * Sorts a failed statement into a lost race or any other failure, using the native error code and
 * the error text.
 */
#include "core/DatabaseRace.h"

#include <QSqlError>

bool isDatabaseRace(const QSqlError &error)
{
    // The database text and the driver text are joined, so a phrase in either half matches. The
    // text checks also catch races whose native code is neither of the two compared.
    const QString text = error.databaseText() + QLatin1Char(' ') + error.driverText();
    return error.nativeErrorCode() == QLatin1String("-913")
        || error.nativeErrorCode() == QLatin1String("-803")
        || text.contains(QLatin1String("update conflicts"), Qt::CaseInsensitive)
        || text.contains(QLatin1String("deadlock"), Qt::CaseInsensitive)
        || text.contains(QLatin1String("lock conflict"), Qt::CaseInsensitive)
        || text.contains(QLatin1String("violation of PRIMARY or UNIQUE"), Qt::CaseInsensitive);
}
