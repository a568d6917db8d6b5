#pragma once

#include "core/StoreResult.h"

#include <QSqlDatabase>
#include <QString>

// The stop mark of a product in the product table: the tens digit of
// HSTOCK.QTY (the units digit is the product's guest count). A stopped
// product cannot be sold until the mark is toggled off again.
class ProductStopMark
{
public:
    explicit ProductStopMark(QSqlDatabase db) : m_db(std::move(db)) {}

    // StockClose: adds 10 to QTY when it is below 10, else takes 10 off.
    // Returns the new mark (true = stopped); fails when the product is
    // missing or the table could not be written.
    StoreResult<bool> StockClose(const QString &code);

private:
    QSqlDatabase m_db;
};
