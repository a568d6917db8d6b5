#pragma once

#include "core/StoreResult.h"

#include <QSqlDatabase>
#include <QString>
#include <QVariantMap>

#include <functional>
#include <optional>

// Columns of a sale line, in table order; the history copy puts the line's
// ISEQ in the place of ASEQ.
extern const QString SaleLineColumns;
// Columns of a bill up to DSEQ, in table order; then come ASEQ and DIVSEQ,
// and the history copy puts the bill's PSEQ in the place of ASEQ.
extern const QString SaleBillColumns;

// What becomes of the open day's lines once they are copied.
enum class MovedLines {
    Delete, // deleted in the same transaction
    // Left in HSALE without their bills, named in CLOSEDLINES: a day close
    // removes them after its commit (removeClosedLines), so that the
    // cashier does not wait for it.
    LeaveForRemoval,
};

// Moves the open day's lines and bills that meet `where` (" WHERE ..." with
// the placeholders `values` fills) into the history tables, stamped with the
// batch's date and time, inside the caller's transaction: copy the lines,
// copy the bills, then delete both. While CLOSEDLINES names lines a close
// left behind, only lines whose bill is still open are copied or deleted:
// the others are already in the history, and removing them is left to their
// own removal, which would otherwise wait for this transaction and fail.
// `step` hears the number of statements done after each one.
StoreResult<> moveSalesToHistory(const QSqlDatabase &db, const QString &where, const QVariantMap &values,
                                 const QString &stampDate, const QString &stampTime, MovedLines lines,
                                 const std::function<void(int)> &step = {});

// Names the lines of `saleDate` (of one terminal, or of every terminal) that
// a close left in HSALE, inside the caller's transaction.
StoreResult<> markClosedLines(const QSqlDatabase &db, const QString &saleDate, std::optional<int> posNo);

// Deletes the lines of `saleDate` (of one terminal, or of every terminal)
// whose bill is no longer in HSALETOTAL, with their names, inside the
// caller's transaction; nothing when the date has no name. A bill sold on
// that date after the close keeps its lines.
StoreResult<> deleteClosedLines(const QSqlDatabase &db, const QString &saleDate, std::optional<int> posNo);

// Deletes every named batch of lines closes left behind, each in a
// transaction of its own; the close runs it on a worker connection once it
// has committed. A batch that fails (another till removing it at the same
// moment) stays named for a later removal. The first failure, if any.
StoreResult<> removeClosedLines(const QSqlDatabase &db);
