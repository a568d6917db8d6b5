#pragma once

#include "core/StoreResult.h"
#include "masterdata/MenuLayoutRows.h"

#include <QList>
#include <QSqlDatabase>

// All SQL of the menu layout screen over HMENUGUBUN, HMENU, HSTOCK and
// HSTOCKGOO. Values are bound parameters; each call is its own transaction
// and says why it failed.
class MenuLayoutStore
{
public:
    explicit MenuLayoutStore(QSqlDatabase db) : m_db(std::move(db)) {}

    // Product classes by code.
    StoreResult<QList<LayoutCategory>> categories();
    // Products by code that do not carry `stoppedWord` as their tax word,
    // of one class when `categoryCode` is not empty.
    StoreResult<QList<LayoutProduct>> products(const QString &stoppedWord, const QString &categoryCode);

    // The groups numbered `from` .. `to`, by number.
    StoreResult<QList<MenuGroupRow>> groups(int from, int to);
    // The buttons `from` .. `to` of one group.
    StoreResult<QList<MenuButtonRow>> buttons(int group, int from, int to);

    // Writes a group anew (any old row of the number is replaced).
    StoreResult<> saveGroup(const MenuGroupRow &group, const QString &date);
    // Removes a group; its buttons stay.
    StoreResult<> deleteGroup(int number);
    // Sets a group's colours; false when no group has the number.
    StoreResult<bool> setGroupColours(int number, const QString &fontColor, const QString &backColor);

    // Puts a product on a button (any old row of the button is replaced).
    StoreResult<> placeProduct(int group, const MenuButtonRow &button, const QString &date);
    // Empties a button.
    StoreResult<> clearButton(int group, int menuNo);
    // Sets a button's colours; false when the button holds no product.
    StoreResult<bool> setButtonColours(int group, int menuNo, const QString &fontColor, const QString &backColor);

private:
    QSqlDatabase m_db;
};
