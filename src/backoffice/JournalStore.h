#pragma once

#include "core/StoreResult.h"

#include <QList>
#include <QSqlDatabase>
#include <QString>

// One row of the owner's journal: who did what, when, on which terminal, and
// for how much. `before` / `after` describe a value that the act changed.
struct JournalEntry
{
    int iSeq = 0;        // set by the store
    int PosNo = 0;
    QString SaleDT;      // business date "YYYYMMDD"
    QString JDate;       // wall-clock date "YYYYMMDD"
    QString JTime;       // wall-clock time "HHNNSS"
    QString UserID;
    QString Kind;        // one of the JournalKind words
    QString What;
    qint64 Amount = 0;
    QString Before;
    QString After;
};

// The kinds of act the journal records.
namespace JournalKind {
inline const QString CashIn = QStringLiteral("CASH_IN");
inline const QString CashOut = QStringLiteral("CASH_OUT");
inline const QString FloatEntered = QStringLiteral("FLOAT");
inline const QString FloatCancelled = QStringLiteral("FLOAT_CANCEL");
inline const QString MasterLogin = QStringLiteral("MASTER_LOGIN");
inline const QString DrawerOpened = QStringLiteral("DRAWER_OPEN");
}

// The owner's journal. Rows are only ever added (the database refuses to
// change or remove them). append() writes inside the transaction the caller
// has open, so the row stands or falls with the act it records.
class JournalStore
{
public:
    explicit JournalStore(QSqlDatabase db) : m_db(std::move(db)) {}

    // Adds the row under the next journal number, in the caller's open
    // transaction; returns that number. Begins and commits nothing.
    StoreResult<int> append(const JournalEntry &entry);

    // Adds the row in a transaction of its own, for acts that write nothing
    // else (a login, a drawer opened without a sale).
    StoreResult<int> appendAlone(const JournalEntry &entry);

    // The rows of the business dates from .. to (both "YYYYMMDD"), in the
    // order written.
    StoreResult<QList<JournalEntry>> between(const QString &from, const QString &to);

private:
    QSqlDatabase m_db;
};
