#pragma once

#include <QString>
#include <QVariant>

// One row of the staff table as the staff screen reads it. The attendance
// columns (SIGUB .. GUBYU) are read and kept with the row; the staff screen
// never writes them.
struct StaffMember
{
    QString UserID;
    QString UserName;
    QVariant LVL; // as stored; NULL is possible
    QString SIGUB;
    QString CardNO;
    QString USERNO;
    QString GUBGB;
    QString SHOUR;
    QString SMIN;
    QString EHOUR;
    QString EMIN;
    QString GUBYU;
    bool deleted = false; // CANGB '1'
};
