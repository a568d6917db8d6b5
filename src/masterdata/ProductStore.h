#pragma once

#include "core/StoreResult.h"
#include "masterdata/Product.h"

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include <optional>

// All SQL of the product screen over HSTOCK, HSTOCKGOO and HSET. Values are
// always bound parameters; every call runs in its own transaction and says
// why it failed.
class ProductStore
{
public:
    explicit ProductStore(QSqlDatabase db) : m_db(std::move(db)) {}

    // Code, name and second name of every product, by code: what the product
    // list searches in.
    StoreResult<QList<ProductKey>> searchKeys();
    // The rows of the given codes (at most a page), in no particular order;
    // codes without a row are left out.
    StoreResult<QList<Product>> findMany(const QStringList &codes);

    StoreResult<std::optional<Product>> find(const QString &code);

    // Writes a product: a new code is inserted with stock quantity 0, an
    // existing one updated with every field of the screen while its stock
    // quantity stays. `inputDT` is "yyyyMMdd". True when a row was inserted.
    StoreResult<bool> save(const Product &product, const QString &inputDT);

    // Deletes the product row; menu buttons and sales naming it stay.
    StoreResult<> remove(const QString &code);

    // The highest code of the range of eight-digit codes the till hands out
    // itself ("99900001" .. "99999999"); nothing when the range is empty.
    StoreResult<std::optional<QString>> highestOwnCode();

    StoreResult<QList<CodeName>> categories();
    StoreResult<std::optional<ProductCategory>> findCategory(const QString &code);
    // The category codes between "00" and "99" (as text: "A1" is not one).
    StoreResult<QStringList> categoryCodesInRange();
    // Inserts or updates the category; true when inserted.
    StoreResult<bool> saveCategory(const ProductCategory &category, const QString &inputDT);

    StoreResult<QList<CodeName>> sets();

private:
    QSqlDatabase m_db;
};
