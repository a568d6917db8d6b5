#pragma once

#include "core/JournalStore.h"
#include "core/StoreResult.h"

#include <QList>
#include <QSqlDatabase>
#include <QString>

// One account of the cash in/out list.
struct Account
{
    QString AccCode;
    QString AccName;
    QString InOutGB; // "gửi" money in, "rút" money out
};

// One booked movement of the drawer.
struct Movement
{
    int iSeq = 0;
    QString InOutDT;  // wall-clock date "YYYYMMDD"
    QString inoutTM;  // wall-clock time "HHNNSS"
    int PosNo = 0;
    QString AccCode;
    QString AccName;
    QString InOutGB;
    qint64 Amount = 0;
    QString JukYo;    // remark
    QString SMan;
    QString SaleDT;   // business date
};

// The SQL of the cash in/out screen: the account list and the movements.
// Values are always bound parameters.
class InOutStore
{
public:
    explicit InOutStore(QSqlDatabase db) : m_db(std::move(db)) {}

    // Every account, in code order.
    StoreResult<QList<Account>> accounts();

    // The movements of a business date on a terminal that are not cancelled,
    // only those of `sman` when it is given.
    StoreResult<QList<Movement>> movements(const QString &saleDate, int posNo, const QString &sman);

    // Books the movement under the next number (taken in the same
    // transaction) together with its journal row; both or neither are
    // written. Returns the number.
    StoreResult<int> book(const Movement &movement, const JournalEntry &journal);

    // Marks movement `iSeq` cancelled (CanGB "1", cancel date, who confirmed)
    // together with its journal row. A movement that is already cancelled or
    // does not exist is not cancelled again: that fails with `notFound`.
    StoreResult<> cancel(int iSeq, const QString &canDT, const QString &cMan, const JournalEntry &journal,
                         const QString &notFound);

    // Adds the account under the next number, or renames and redirects the
    // account that has its code.
    StoreResult<> saveAccount(const Account &account);
    // Removes the account with that code; booked movements keep their copy.
    StoreResult<> deleteAccount(const QString &accCode);

private:
    QSqlDatabase m_db;
};
