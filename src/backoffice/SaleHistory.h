#pragma once

#include "core/StoreResult.h"

#include <QSqlDatabase>
#include <QString>
#include <QVariantMap>

#include <functional>

// Columns of a sale line, in table order; the history copy puts the line's
// ISEQ in the place of ASEQ.
extern const QString SaleLineColumns;
// Columns of a bill up to DSEQ, in table order; then come ASEQ and DIVSEQ,
// and the history copy puts the bill's PSEQ in the place of ASEQ.
extern const QString SaleBillColumns;

// Moves the open day's lines and bills that meet `where` (" WHERE ..." with
// the placeholders `values` fills) into the history tables, stamped with the
// batch's date and time, inside the caller's transaction: copy the lines,
// copy the bills, then delete both. `step` hears the number of statements
// done after each of the four.
StoreResult<> moveSalesToHistory(const QSqlDatabase &db, const QString &where, const QVariantMap &values,
                                 const QString &stampDate, const QString &stampTime,
                                 const std::function<void(int)> &step = {});
