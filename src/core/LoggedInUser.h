#pragma once

#include <QString>
#include <QStringList>

// The user who is logged in at this terminal and the function codes granted to
// that user's privilege level.
struct LoggedInUser
{
    QString UserID;
    int UserNO = 0;
    QString UserNM;
    int Privil = 0;
    QStringList grantedCodes;

    bool isEmpty() const { return UserID.isEmpty(); }
};
