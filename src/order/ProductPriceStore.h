#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QtGlobal>

// The sale price of a product in the product table, written when the cashier
// stores a changed unit price as the product's own price.
class ProductPriceStore
{
public:
    explicit ProductPriceStore(QSqlDatabase db) : m_db(std::move(db)) {}

    // Sets HSTOCK.SALEAMT of `code` to `price` in its own transaction. False
    // when the product is missing or the table could not be written
    // (lastError() tells why).
    bool setSaleAmt(const QString &code, qint64 price);

    QString lastError() const { return m_lastError; }

private:
    QSqlDatabase m_db;
    QString m_lastError;
};
