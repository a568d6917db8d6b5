#pragma once

#include "core/StoreResult.h"
#include "masterdata/StaffMember.h"

#include <QList>
#include <QSqlDatabase>
#include <QString>

#include <optional>

// All SQL of the staff screen over HSTAFF. Values are always bound
// parameters; every call runs in its own transaction and says why it failed.
// Passwords reach this store already hashed.
class StaffStore
{
public:
    explicit StaffStore(QSqlDatabase db) : m_db(std::move(db)) {}

    // The staff who are not deleted, by stored name.
    StoreResult<QList<StaffMember>> activeStaff();

    // The row of a login ID, deleted or not; nothing when there is none.
    StoreResult<std::optional<StaffMember>> find(const QString &userId);

    // Registers a staff member under the next staff number and returns that
    // number. `updated` is the time "YYYYMMDDHHNNSS".
    StoreResult<int> add(const QString &userId, const QString &name, const QString &passwordHash, int level,
                         const QString &updated);

    // Saves name, level and (when `passwordHash` is not empty) password of a
    // staff member and takes a deleted one back into use. Fails when no row
    // has that ID.
    StoreResult<> save(const QString &userId, const QString &name, const QString &passwordHash, int level,
                       const QString &updated);

    // Marks a staff member deleted on `cancelDate` ("YYYYMMDD") by
    // `cancelledBy`; the row stays. Fails when no row has that ID.
    StoreResult<> remove(const QString &userId, const QString &cancelDate, const QString &cancelledBy);

private:
    QSqlDatabase m_db;
};
