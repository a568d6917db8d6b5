/*
 * Answers the till's lookups against the loaded catalog: staff names, kitchen printer numbers,
 * guest counts, printable product names, class names and table names. Most scan one-based arrays
 * from slot 1 and return the first match. The staff and class scans stop at the first empty entry.
 * getStaffName alone goes to the database, through CatalogStore.
 */
#include "catalog/CatalogLookups.h"

#include <QCoreApplication>

#include "catalog/Catalog.h"
#include "catalog/CatalogStore.h"
#include "core/CodePage.h"
#include "core/Database.h"
#include "core/Terminal.h"

namespace {

// Entries after the first empty UserID are never looked at; the stored ID is trimmed here, and the
// caller trims id.
QString userName(const OneBased<TordUser, Catalog::UserBound> &list, const QString &id)
{
    for (const TordUser &user : list) {
        if (user.UserID.isEmpty())
            break;
        if (user.UserID.trimmed() == id)
            return user.UserNM;
    }
    return {};
}

}

QString GetUserNM(const Terminal &terminal, const QString &userID)
{
    const Catalog &c = *terminal.catalog;
    const QString id = userID.trimmed();
    QString name = userName(c.hordUser, id);
    // The second list is tried whenever the first gives an empty name, so a member found first
    // with a blank name also falls through.
    if (name.isEmpty() && terminal.settings.useDivCust)
        name = userName(c.AordUser, id);
    return name;
}

QString getStaffName(const Terminal &terminal, const QString &userID)
{
    // Without a logged-in user or an open database no query runs.
    if (terminal.user.UserID.isEmpty() || !terminal.db)
        return {};
    // A failed read shows no name, as an unknown ID does.
    const StoreResult<std::optional<QString>> name = CatalogStore(terminal.db->handle()).staffName(userID);
    return name.ok() ? name->value_or(QString()) : QString();
}

QString GetKitPrn(const Terminal &terminal, const QString &stockCode)
{
    const Catalog &c = *terminal.catalog;
    if (stockCode.isEmpty())
        return QStringLiteral("0");
    int g = 0;
    int j = 0;
    // findButton gives the group and button through g and j; a button whose product productOf
    // cannot supply falls through to the later searches.
    if (c.findButton(stockCode, &g, &j, 25)) {
        if (const TStock *product = c.productOf(c.Menus[g][j]))
            return QString::number(product->KitPrn);
    }
    if (terminal.settings.useOrdBarCode) {
        if (const int p = c.findStock(stockCode))
            return QString::number(c.StockInfo[p].KitPrn);
    }
    // Sets are searched in set order, so the first set holding the code wins even when a later set
    // gives another printer.
    for (int set = 1; set <= Catalog::SetBound; ++set) {
        for (int k = 1; k <= 20; ++k) {
            if (c.SetMenu[set][k].SetCode == stockCode)
                return QString::number(c.SetMenu[set][k].KitPrn);
        }
    }
    for (int coupon = 1; coupon <= Catalog::CouponStockGroups; ++coupon) {
        for (int k = 1; k <= 20; ++k) {
            if (c.CPStock[coupon][k].StockCode == stockCode)
                return QString::number(c.CPStock[coupon][k].KitPrn);
        }
    }
    return QStringLiteral("0");
}

int GetSMenuGaksu(const Terminal &terminal, const QString &stockCode)
{
    const Catalog &c = *terminal.catalog;
    const int p = c.findStock(stockCode);
    // findStock gives 0 when nothing matches, as the arrays start at slot 1.
    return p ? c.StockInfo[p].MenuGaksu : 0;
}

bool GetSpec(const Terminal &terminal, const QString &stockCode)
{
    return !stockCode.isEmpty() && terminal.catalog->hasSpecButton(stockCode);
}

QByteArray GetMenuName_Uni(const Terminal &terminal, const QString &key)
{
    const Catalog &c = *terminal.catalog;
    const int p = c.findStockByKey(key);
    return p ? UnicodeToAnsi(c.StockInfo[p].StockName, 1252).trimmed() : QByteArray();
}

QString GetGubunName(const Terminal &terminal, const QString &code)
{
    for (const TGubunCode &gubun : terminal.catalog->fGubunCode) {
        if (gubun.Code.isEmpty())
            break;
        if (gubun.Code == code)
            return gubun.Name;
    }
    return {};
}

QString GetTableNm(const QString &code, const std::function<QString(int posNo, int tableNo)> &tableName)
{
    bool digits = code.size() == 4;
    // isDigit accepts digits of other scripts too; the ASCII check keeps the code to 0-9. Example:
    // "2015" gives tableName(2, 15), while "A015" or "201" gives the not-a-table text.
    for (QChar ch : code)
        digits = digits && ch.isDigit() && ch.unicode() < 0x80;
    if (!digits)
        return QCoreApplication::translate("CatalogLookups", "좌석외");
    // An empty tableName gives empty text.
    return tableName ? tableName(code.left(1).toInt(), code.mid(1).toInt()) : QString();
}
