#pragma once

#include "core/StoreResult.h"

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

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
inline const QString CashMoveCancelled = QStringLiteral("INOUT_CANCEL"); // a cash in or out taken back
inline const QString FloatEntered = QStringLiteral("FLOAT");
inline const QString FloatCancelled = QStringLiteral("FLOAT_CANCEL");
inline const QString MasterLogin = QStringLiteral("MASTER_LOGIN");
inline const QString DrawerOpened = QStringLiteral("DRAWER_OPEN");
inline const QString LineCancelled = QStringLiteral("LINE_CANCEL");   // a stored line removed
inline const QString LineReduced = QStringLiteral("LINE_REDUCE");     // a stored line's quantity lowered
inline const QString OrderCancelled = QStringLiteral("ORDER_CANCEL"); // a whole stored order removed
inline const QString Refund = QStringLiteral("REFUND");
inline const QString SaleCancelled = QStringLiteral("SALE_CANCEL");   // a past bill cancelled
inline const QString SaleChanged = QStringLiteral("SALE_CHANGE");     // a past bill changed
inline const QString PriceChanged = QStringLiteral("PRICE_CHANGE");   // a line sold at another price
inline const QString FreeLine = QStringLiteral("FREE_LINE");          // a line given free
inline const QString ReceiptReprint = QStringLiteral("REPRINT");
inline const QString DayClosed = QStringLiteral("DAY_CLOSE");
inline const QString CashierChanged = QStringLiteral("CASHIER_CHANGE");
inline const QString CloseCancelled = QStringLiteral("CLOSE_CANCEL");

// Every kind, in the order summaries list them.
QStringList all();
// The kind as the shop reads it.
QString text(const QString &kind);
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

    // The rows of one business date, of terminal `posNo`, or of every
    // terminal when `posNo` is 0.
    StoreResult<QList<JournalEntry>> ofDay(const QString &saleDT, int posNo);

private:
    QSqlDatabase m_db;
};
