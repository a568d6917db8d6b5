#pragma once

#include <QSqlDatabase>
#include <QString>

#include <optional>

// The stop mark of a product in the product table: the tens digit of
// HSTOCK.QTY (the units digit is the product's guest count). A stopped
// product cannot be sold until the mark is toggled off again.
class ProductStopMark
{
public:
    explicit ProductStopMark(QSqlDatabase db) : m_db(std::move(db)) {}

    // StockClose: adds 10 to QTY when it is below 10, else takes 10 off.
    // Returns the new mark (true = stopped), or nothing when the product is
    // missing or the table could not be written (lastError() tells why).
    std::optional<bool> StockClose(const QString &code);

    QString lastError() const { return m_lastError; }

private:
    QSqlDatabase m_db;
    QString m_lastError;
};
