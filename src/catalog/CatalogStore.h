#pragma once

#include "catalog/CatalogRecords.h"
#include "core/BulkReader.h"
#include "core/StoreResult.h"

#include <QSqlDatabase>
#include <QString>

#include <functional>
#include <optional>

// The SQL of the catalog: one query per table, each row handed to a callback
// as a catalog record with its columns converted (codes and names trimmed
// where the catalog keeps them trimmed, numbers defaulting to 0). The callback
// returns false to stop reading. Every read fails with the database's error
// text. Reads run in the caller's transaction, except the two large ones
// (menu slots and products): they go through a bulk reader on a snapshot of
// their own, shared by both, and see only committed rows.
class CatalogStore
{
public:
    template <typename T>
    using Rows = std::function<bool(T &&)>;

    explicit CatalogStore(QSqlDatabase db) : m_db(db), m_bulk(std::move(db)) {}

    // Menu groups by number.
    StoreResult<> readGroups(const Rows<TMenuGubun> &row);
    // Menu slots in no particular order: iSeq, MenuNo, StockCode,
    // BackColor and FontColor only. The loader joins them with the products
    // in memory (a button shows its product's fields).
    StoreResult<> readMenuSlots(const Rows<TMenus> &row);
    // Product classes by code.
    StoreResult<> readGubunCodes(const Rows<TGubunCode> &row);
    // Sets in the table's own order.
    StoreResult<> readSets(const Rows<TSet> &row);
    // Products that are not stopped, in the table's own order.
    StoreResult<> readProducts(const QString &stoppedWord, const Rows<TStock> &row);
    // Set components ordered by set number and component code.
    StoreResult<> readSetComponents(const Rows<TSetMenu> &row);
    // Coupons valid on `today` ("YYYYMMDD"), and coupons of kind 3 and 5 on any day.
    StoreResult<> readCoupons(const QString &today, const Rows<TCoupon> &row);
    // Coupon products ordered by coupon number.
    StoreResult<> readCouponProducts(const Rows<TCpStock> &row);
    StoreResult<> readOpenPrices(const Rows<TOpenDangaCode> &row);
    StoreResult<> readCancelReasons(const Rows<TordCancel> &row);
    StoreResult<> readGiftCodes(const Rows<TGiftCode> &row);
    StoreResult<> readPayGubun(const Rows<TPayGubun> &row);
    // Table numbers of this terminal that hold open orders.
    StoreResult<> readHeldTables(const QString &posNo, const Rows<int> &row);
    // Active staff ordered by name; with kindAOnly only staff of kind "A".
    StoreResult<> readStaff(bool kindAOnly, const Rows<TordUser> &row);

    // What the catalog's tables have been through: the count and the sum of
    // the committed change rows (one per transaction that wrote them). Any
    // committed change gives another mark, whatever order transactions
    // commit in. Runs in its own transaction and fails while the caller has
    // one open, whose snapshot would hide newer changes.
    StoreResult<QString> changeMark();

    // Name of a staff member who is not of kind "A"; nothing when there is none.
    StoreResult<std::optional<QString>> staffName(const QString &userID);

private:
    QSqlDatabase m_db;
    BulkReader m_bulk;
};
