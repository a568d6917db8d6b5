#pragma once

#include "core/LoggedInUser.h"

#include <QSqlDatabase>

#include <optional>

// The SQL of logging in: staff rows and their privilege sets.
class LoginStore
{
public:
    explicit LoginStore(QSqlDatabase db) : m_db(std::move(db)) {}

    // The active staff member with the lowest number, with the function codes
    // of that member's level.
    std::optional<LoggedInUser> firstActiveStaff();

private:
    QStringList grantedCodes(int level);

    QSqlDatabase m_db;
};
