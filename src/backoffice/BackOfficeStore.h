#pragma once

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QVariant>

#include <functional>
#include <optional>

class QSqlQuery;

// One row of the staff table as the login reads it.
struct StaffRow
{
    QVariant UserNO;
    QString UserID;
    QString UserName;
    QString PWD;
    QVariant LVL; // as stored; a NULL (or, in older databases, text) is possible
    QString CANGB;
};

// One opening-float entry of a day.
struct FloatEntry
{
    int iSeq = 0;
    QString InputDT;   // "YYYYMMDD"
    QString InputTM;   // "HHNN"
    QString SMAN;
    QString staffName; // name of SMAN, empty when unknown
    qint64 Amount = 0;
};

// A new opening-float entry.
struct NewFloat
{
    QString InputDT;   // calendar date "YYYYMMDD"
    QString InputTM;   // "HHNN"
    int PosNo = 0;
    QString userColumn; // "USERID" (automatic float) or "SMAN" (float dialog)
    QString user;
    qint64 Amount = 0;
    QString SaleDT;    // business date
};

// An active staff member for the float dialog's staff box.
struct StaffChoice
{
    QString UserID;
    QString UserName;
};

// All SQL of the back office: staff and privilege levels, opening floats, and
// the archive of earlier business dates. Values are always bound parameters.
// Every call runs in its own transaction; lastError() tells why one failed.
class BackOfficeStore
{
public:
    explicit BackOfficeStore(QSqlDatabase db) : m_db(std::move(db)) {}

    QString lastError() const { return m_lastError; }

    // ---- Login ---------------------------------------------------------------

    // The staff row with that login ID; nothing when there is none. *ok is
    // false when the query failed.
    std::optional<StaffRow> findStaff(const QString &userId, bool *ok);

    // The comma-terminated function-code list of a privilege level; nothing
    // when the level has no row. *ok is false when the query failed.
    std::optional<QString> privilegeList(int level, bool *ok);

    // ---- Opening float ---------------------------------------------------------

    // Number of entries of a business date on a terminal that are not
    // cancelled; -1 when the query failed.
    int floatCount(const QString &saleDate, int posNo);

    // Inserts a float entry under the next entry number; returns that number,
    // or -1 on failure.
    int insertFloat(const NewFloat &entry);

    // The entries of a business date on a terminal that are not cancelled,
    // oldest first; only those of `sman` when it is not empty. *ok is false
    // when the query failed.
    QList<FloatEntry> floatEntries(const QString &saleDate, int posNo, const QString &sman, bool *ok);

    // Marks an entry of the terminal cancelled on `cancelDate` by `cancelledBy`.
    bool cancelFloat(int iSeq, int posNo, const QString &cancelDate, const QString &cancelledBy);

    // Staff who are not deleted and not on the separate staff list.
    QList<StaffChoice> activeStaff(bool *ok);

    // ---- Archive of earlier business dates ------------------------------------

    // Number of bills and lines with a business date before `saleDate`, of one
    // terminal or (posNo nothing) of all; -1 when the query failed.
    int countOlderSales(const QString &saleDate, std::optional<int> posNo);

    // Moves the lines and bills before `saleDate` into the archive tables,
    // stamped with stampDate / stampTime, in one transaction: all of them or,
    // on any failure, none. `step` is called after each statement with the
    // number of statements done (1..4).
    bool moveOlderSales(const QString &saleDate, std::optional<int> posNo, const QString &stampDate,
                        const QString &stampTime, const std::function<void(int)> &step);

private:
    bool fail(const QSqlQuery &query);

    QSqlDatabase m_db;
    QString m_lastError;
};
