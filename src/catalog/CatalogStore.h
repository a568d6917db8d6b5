#pragma once

#include "catalog/CatalogRecords.h"

#include <QSqlDatabase>
#include <QString>

#include <functional>

// The SQL of the catalog: one query per table, each row handed to a callback
// as a catalog record with its columns converted (codes and names trimmed
// where the catalog keeps them trimmed, numbers defaulting to 0). The callback
// returns false to stop reading. Every read returns false on a database error,
// with lastError() set. Reads run in the caller's transaction.
class CatalogStore
{
public:
    template <typename T>
    using Rows = std::function<bool(T &&)>;

    explicit CatalogStore(QSqlDatabase db) : m_db(std::move(db)) {}

    // Menu groups by number.
    bool readGroups(const Rows<TMenuGubun> &row);
    // Menu buttons by group and button number, with their product; buttons
    // whose product is missing or carries the word `stoppedWord` are left out.
    bool readButtons(const QString &stoppedWord, const Rows<TMenus> &row);
    // Product classes by code.
    bool readGubunCodes(const Rows<TGubunCode> &row);
    // Sets in the table's own order.
    bool readSets(const Rows<TSet> &row);
    // Products that are not stopped, in the table's own order.
    bool readProducts(const QString &stoppedWord, const Rows<TStock> &row);
    // Set components ordered by set number and component code.
    bool readSetComponents(const Rows<TSetMenu> &row);
    // Coupons valid on `today` ("YYYYMMDD"), and coupons of kind 3 and 5 on any day.
    bool readCoupons(const QString &today, const Rows<TCoupon> &row);
    // Coupon products ordered by coupon number.
    bool readCouponProducts(const Rows<TCpStock> &row);
    bool readOpenPrices(const Rows<TOpenDangaCode> &row);
    bool readCancelReasons(const Rows<TordCancel> &row);
    bool readGiftCodes(const Rows<TGiftCode> &row);
    bool readPayGubun(const Rows<TPayGubun> &row);
    // Table numbers of this terminal that hold open orders.
    bool readHeldTables(const QString &posNo, const Rows<int> &row);
    // Active staff ordered by name; with kindAOnly only staff of kind "A".
    bool readStaff(bool kindAOnly, const Rows<TordUser> &row);

    // Name of an active staff member who is not of kind "A"; empty when none
    // (or on a database error, with lastError() set).
    QString staffName(const QString &userID);

    QString lastError() const { return m_lastError; }

private:
    QSqlDatabase m_db;
    QString m_lastError;
};
