#pragma once

#include "core/StoreResult.h"

#include <QSqlDatabase>

// Keeps one terminal number to one running till on a database.
//
// A till claims its terminal number's row of TERMINAL_LOCK for its database
// connection (CURRENT_CONNECTION). A claim stands while that connection is
// attached: a till that ends or crashes loses its attachment at once, and the
// engine's monitoring table MON$ATTACHMENTS no longer lists it, so the next
// claim succeeds without waiting for anything to expire.
//
// A held row lock (SELECT ... WITH LOCK kept open) would need a NO WAIT
// transaction; Qt's QIBASE driver starts every transaction with WAIT, so a
// second till would hang on it. The claim here runs in short transactions only.
class TerminalLock
{
public:
    explicit TerminalLock(QSqlDatabase db) : m_db(std::move(db)) {}

    // True when this connection now holds `posNo` (or held it already); false
    // when another attached connection holds it. `previous` is an attachment
    // of this till from before its connection dropped: while the server
    // still lists it, it holds the number for this till, not for another.
    StoreResult<bool> claim(int posNo, qint64 previous = 0);
    // This connection's attachment (CURRENT_CONNECTION).
    StoreResult<qint64> currentAttachment();

private:
    StoreResult<bool> tryClaim(int posNo, qint64 previous);

    QSqlDatabase m_db;
};
