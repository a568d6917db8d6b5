#pragma once

#include <QString>

#include <optional>

// What the order-line logic hands to other parts of the till: the product stop
// mark in the database, staff cards (attendance), products registered on the
// spot, the customer display, the beep, and the save and reload of an order
// that has become empty. Every hook has a harmless default, so a screen or a
// test overrides only what it has, and an order part given no hooks uses
// none(), which does nothing.
class OrderLineHooks
{
public:
    virtual ~OrderLineHooks() = default;

    // The shared hooks that do nothing.
    static OrderLineHooks &none()
    {
        static OrderLineHooks hooks;
        return hooks;
    }

    // Toggles the stop mark of a product in the product table. Returns the new
    // mark (true = stopped), or nothing when the table could not be written.
    virtual std::optional<bool> StockClose(const QString &code, const QString &name)
    {
        Q_UNUSED(code);
        Q_UNUSED(name);
        return std::nullopt;
    }

    // A scanned code holding the staff-card prefix.
    virtual void SearchingCardNo(const QString &cardNo) { Q_UNUSED(cardNo); }

    // A code that matched no product, with direct registration on: registers
    // it and returns its position in the catalog's StockInfo, 0 when the
    // cashier did not confirm.
    virtual int registerProduct(const QString &code)
    {
        Q_UNUSED(code);
        return 0;
    }

    virtual void beep() {}

    // Counter mode: the order holds nothing but cancelled lines. The owner of
    // the table store saves it, empties the lists and shows the table again.
    virtual void orderEmptied() {}

    // The order changed in counter mode with a customer display.
    virtual void DualDisplay() {}

    // A product's price or stop mark changed in the catalog in memory: what
    // shows products (the menu pad) shows them again.
    virtual void catalogChanged() {}
};
