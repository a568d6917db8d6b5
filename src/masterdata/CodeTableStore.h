#pragma once

#include "core/StoreResult.h"
#include "masterdata/CodeTableRow.h"

#include <QList>
#include <QSqlDatabase>

// All SQL of the three code-table screens (OPENDANGA, CANCELCODE,
// HGIFTCODE). Values are bound parameters; each call is its own transaction
// and says why it failed. A row is found by its table's unique key: group and
// name of an open price, the code of a cancel reason or a voucher kind.
class CodeTableStore
{
public:
    CodeTableStore(QSqlDatabase db, CodeTableKind kind) : m_db(std::move(db)), m_kind(kind) {}

    // The rows in the screen's order (by group, by code).
    StoreResult<QList<CodeTableRow>> rows();

    // Inserts the row or, when its key exists, updates it: an open price's
    // amount, a cancel reason's name, a voucher kind's name and amount. New
    // open prices and cancel reasons take the next running number.
    StoreResult<> save(const CodeTableRow &row);

    // Deletes the row of the key; false when no row has it.
    StoreResult<bool> remove(const CodeTableRow &row);

private:
    QSqlDatabase m_db;
    CodeTableKind m_kind;
};
