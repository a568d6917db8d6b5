#pragma once

#include "core/JournalStore.h"
#include "core/StoreResult.h"

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QVariant>

#include <functional>
#include <optional>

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
// Every call runs in its own transaction and, when it fails, says why.
class BackOfficeStore
{
public:
    explicit BackOfficeStore(QSqlDatabase db) : m_db(std::move(db)) {}

    // ---- Login ---------------------------------------------------------------

    // The staff row with that login ID; nothing when there is none.
    StoreResult<std::optional<StaffRow>> findStaff(const QString &userId);

    // Replaces the plain password `plain` of a staff member by its hash
    // `hashed`; a password changed meanwhile is left alone (then nothing is
    // written and the result is still a success).
    StoreResult<> replacePlainPassword(const QString &userId, const QString &plain, const QString &hashed);

    // The comma-terminated function-code list of a privilege level; nothing
    // when the level has no row.
    StoreResult<std::optional<QString>> privilegeList(int level);

    // ---- Opening float ---------------------------------------------------------

    // Number of entries of a business date on a terminal that are not
    // cancelled.
    StoreResult<int> floatCount(const QString &saleDate, int posNo);

    // Inserts a float entry under the next entry number; returns that number.
    // The journal row, when given, is written in the same transaction (its
    // amount and user as given, the entry number in After).
    StoreResult<int> insertFloat(const NewFloat &entry, const std::optional<JournalEntry> &journal = std::nullopt);

    // The entries of a business date on a terminal that are not cancelled,
    // oldest first; only those of `sman` when it is not empty.
    StoreResult<QList<FloatEntry>> floatEntries(const QString &saleDate, int posNo, const QString &sman);

    // Marks an entry of the terminal cancelled on `cancelDate` by `cancelledBy`.
    StoreResult<> cancelFloat(int iSeq, int posNo, const QString &cancelDate, const QString &cancelledBy,
                              const std::optional<JournalEntry> &journal = std::nullopt);

    // Staff who are not deleted and not on the separate staff list.
    StoreResult<QList<StaffChoice>> activeStaff();

    // ---- Business day ------------------------------------------------------------

    // Marks the business day `openDay` open in TIMEORIGIN: OPENDAY and GMZ '1'
    // on the row of `posNo` when `onlyThisTerminal`, else on every row. The
    // row of `posNo` is made first when the terminal has none yet, so the
    // first opening of a new terminal is not lost.
    StoreResult<> openBusinessDay(const QString &openDay, int posNo, bool onlyThisTerminal);

    // The business date last closed on terminal `posNo` when its day is
    // closed (GMZ '0'); nothing when it is open or has no row.
    StoreResult<std::optional<QString>> closedDay(int posNo);

    // ---- Archive of earlier business dates ------------------------------------

    // Number of bills and lines with a business date before `saleDate`, of one
    // terminal or (posNo nothing) of all.
    StoreResult<int> countOlderSales(const QString &saleDate, std::optional<int> posNo);

    // Moves the lines and bills before `saleDate` into the archive tables,
    // stamped with stampDate / stampTime, in one transaction: all of them or,
    // on any failure, none. `step` is called after each statement with the
    // number of statements done (1..4).
    StoreResult<> moveOlderSales(const QString &saleDate, std::optional<int> posNo, const QString &stampDate,
                                 const QString &stampTime, const std::function<void(int)> &step);

private:
    QSqlDatabase m_db;
};
