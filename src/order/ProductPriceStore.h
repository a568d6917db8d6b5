#pragma once

#include "core/StoreResult.h"

#include <QSqlDatabase>
#include <QString>
#include <QtGlobal>

// The sale price of a product in the product table, written when the cashier
// stores a changed unit price as the product's own price.
class ProductPriceStore
{
public:
    explicit ProductPriceStore(QSqlDatabase db) : m_db(std::move(db)) {}

    // Sets HSTOCK.SALEAMT of `code` to `price` in its own transaction. Fails
    // when the product is missing or the table could not be written.
    StoreResult<> setSaleAmt(const QString &code, qint64 price);

private:
    QSqlDatabase m_db;
};
