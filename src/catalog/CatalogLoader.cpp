#include "catalog/CatalogLoader.h"

#include "catalog/Catalog.h"
#include "catalog/CatalogStore.h"
#include "core/Clock.h"
#include "core/Database.h"
#include "core/DayLog.h"
#include "core/Settings.h"
#include "core/Terminal.h"
#include "core/Transaction.h"
#include "core/VietnameseWords.h"

#include <QDateTime>
#include <QHash>

#include <malloc.h>

#include <vector>

namespace {

// Gives equal short texts of one column (colours, tax words, class and set
// codes) one shared copy, so 45,000 buttons do not each hold their own
// "12632256". One pool a column, so that runs of equal values in that
// column are found without a hash lookup.
class TextPool
{
public:
    void share(QString &text)
    {
        if (text.isEmpty())
            return;
        // Rows in a run often repeat the text of the row before.
        if (text == m_last) {
            text = m_last;
            return;
        }
        auto it = m_texts.constFind(text);
        if (it == m_texts.cend())
            m_texts.insert(text, text);
        else
            text = *it;
        m_last = text;
    }

private:
    QHash<QString, QString> m_texts;
    QString m_last;
};

// Fills a list in row order up to its bound; rows past the bound are counted.
template <typename List>
class RowOrder
{
public:
    explicit RowOrder(List &list) : m_list(list) {}
    template <typename T>
    void add(T &&record, int *skipped)
    {
        if (m_next > List::bound()) {
            ++*skipped;
            return;
        }
        m_list[m_next++] = std::forward<T>(record);
    }

private:
    List &m_list;
    int m_next = 1;
};

}

CatalogLoader::CatalogLoader(const Settings &settings, QSqlDatabase db, QString today)
    : m_settings(settings), m_db(std::move(db)), m_today(std::move(today))
{
}

CatalogLoadResult CatalogLoader::load(Catalog &c)
{
    CatalogLoadResult result;
    const Settings &s = m_settings;
    const QString stopped = GetVietnam().V_CLOSE;

    c.clearAll();

    Transaction tx(m_db);
    CatalogStore store(m_db);
    int skipped = 0;
    TextPool backColours, fontColours;

    // Runs one step; on failure records it and tells the caller to stop.
    auto step = [&](const char *table, const StoreResult<> &read) {
        if (skipped > 0) {
            result.skippedRows += skipped;
            result.skippedTables.append(QLatin1String(table));
            skipped = 0;
        }
        if (!read) {
            result.error = read.error();
            result.failedStep = QLatin1String(table);
        }
        return read.ok();
    };
    bool stockIndexed = false;
    bool buttonsJoined = false;
    auto finish = [&] {
        // Slots read without their products would be buttons without names.
        if (!buttonsJoined)
            c.Menus.clear();
        if (!stockIndexed)
            c.rebuildStockIndex();
        c.rebuildButtonIndex();
        // The old catalog's texts and the rows read on the way were freed:
        // hand that memory back to the system, or the till keeps the high
        // water mark of two catalogs for good.
        malloc_trim(0);
        result.skippedTables.removeDuplicates();
        result.ok = result.failedStep.isEmpty();
        return result;
    };

    // 1. Groups, at their own number.
    if (!step("HMENUGUBUN", store.readGroups([&](TMenuGubun &&g) {
            if (!c.MenuGubun.inBounds(g.iSeq)) {
                ++skipped;
            } else {
                backColours.share(g.BackColor);
                fontColours.share(g.FontColor);
                c.MenuGubun[g.iSeq] = std::move(g);
            }
            return true;
        })))
        return finish();

    // 2. Buttons: the slots are read here and checked against the products
    // once those are in (step 5). Joining in memory spares the database a
    // lookup per button.
    if (!step("HMENU", store.readMenuSlots([&](TMenus &&m) {
            if (!c.Menus.inBounds(m.iSeq) || !c.Menus[1].inBounds(m.MenuNo)) {
                ++skipped;
            } else {
                fontColours.share(m.FontColor);
                backColours.share(m.BackColor);
                c.Menus[m.iSeq][m.MenuNo] = std::move(m);
            }
            return true;
        })))
        return finish();

    // 3. Product classes.
    RowOrder gubun(c.fGubunCode);
    if (!step("HSTOCKGOO", store.readGubunCodes([&](TGubunCode &&g) {
            gubun.add(std::move(g), &skipped);
            return true;
        })))
        return finish();

    // 4. Sets.
    RowOrder sets(c.hSet);
    if (!step("HSET", store.readSets([&](TSet &&set) {
            sets.add(std::move(set), &skipped);
            return true;
        })))
        return finish();

    // 5. Products. A row without a code would end the list early, so it is skipped.
    RowOrder products(c.StockInfo);
    TextPool setCodes, taxWords, classes;
    if (!step("HSTOCK", store.readProducts(stopped, [&](TStock &&p) {
            if (p.StockCode.isEmpty()) {
                ++skipped;
                return true;
            }
            setCodes.share(p.SetCode);
            taxWords.share(p.VatGB);
            classes.share(p.GubunCode);
            products.add(std::move(p), &skipped);
            return true;
        })))
        return finish();
    c.rebuildStockIndex();
    stockIndexed = true;
    // A button whose product is missing or stopped (not among the products)
    // is left out.
    for (auto &group : c.Menus) {
        for (TMenus &m : group) {
            if (m.StockCode.isEmpty())
                continue;
            const int position = c.findStock(m.StockCode);
            if (position == 0) {
                m = TMenus{};
                continue;
            }
            // The button shares its product's copy of the code.
            m.StockCode = c.StockInfo[position].StockCode;
        }
    }
    buttonsJoined = true;

    // 6. Set components: each set's components from 1 in row order.
    std::array<int, Catalog::SetBound + 1> setFill = {};
    if (!step("HSETMENU", store.readSetComponents([&](TSetMenu &&m) {
            const int set = m.iSeq;
            if (!c.SetMenu.inBounds(set) || setFill[size_t(set)] >= Catalog::SetComponentBound) {
                ++skipped;
                return true;
            }
            c.SetMenu[set][++setFill[size_t(set)]] = std::move(m);
            return true;
        })))
        return finish();

    // 7. Coupons valid today (calendar date), at their own number.
    if (!step("CHIP", store.readCoupons(m_today, [&](TCoupon &&coupon) {
            if (!c.Coupon.inBounds(coupon.iSeq))
                ++skipped;
            else
                c.Coupon[coupon.iSeq] = std::move(coupon);
            return true;
        })))
        return finish();

    // 8. Coupon products: each coupon's products from 1 in row order.
    std::array<int, Catalog::CouponStockGroups + 1> couponFill = {};
    if (!step("CHIPSTOCK", store.readCouponProducts([&](TCpStock &&p) {
            const int coupon = p.iSeq;
            if (!c.CPStock.inBounds(coupon) || couponFill[size_t(coupon)] >= Catalog::CouponStockBound) {
                ++skipped;
                return true;
            }
            c.CPStock[coupon][++couponFill[size_t(coupon)]] = std::move(p);
            return true;
        })))
        return finish();

    // 9. Open prices: only the first 20 rows are read.
    if (s.useOpenDanga) {
        int n = 0;
        if (!step("OPENDANGA", store.readOpenPrices([&](TOpenDangaCode &&d) {
                c.hOpenDanga[++n] = std::move(d);
                return n < Catalog::OpenDangaBound;
            })))
            return finish();
    }

    // 10. Cancel reasons.
    if (s.OrdCanJukyo || s.UseCraimColor || s.SaleCanJukyo) {
        RowOrder reasons(c.hordCancel);
        if (!step("CANCELCODE", store.readCancelReasons([&](TordCancel &&r) {
                reasons.add(std::move(r), &skipped);
                return true;
            })))
            return finish();
    }

    // 11. Gift certificate kinds.
    if (s.useGiftGB) {
        RowOrder gifts(c.hGiftCode);
        if (!step("HGIFTCODE", store.readGiftCodes([&](TGiftCode &&g) {
                gifts.add(std::move(g), &skipped);
                return true;
            })))
            return finish();
    }

    // 12. Payment methods; the table may be missing, so an error is ignored.
    {
        RowOrder pay(c.fPayGubun);
        (void)store.readPayGubun([&](TPayGubun &&p) {
            pay.add(std::move(p), &skipped);
            return true;
        });
        step("PAYGUBUN", StoreResult<>::success());
    }

    // 13. Counter mode: held-order menuSlots and the two staff lists.
    if (s.useAdvance) {
        if (!step("HTABLE", store.readHeldTables(s.CurPosNo, [&](int &&t) {
                if (!c.pDelay.inBounds(t))
                    ++skipped;
                else
                    c.pDelay[t].pSeq = t;
                return true;
            })))
            return finish();

        RowOrder staff(c.hordUser);
        if (!step("HSTAFF", store.readStaff(false, [&](TordUser &&u) {
                staff.add(std::move(u), &skipped);
                return true;
            })))
            return finish();

        RowOrder staffA(c.AordUser);
        if (!step("HSTAFF", store.readStaff(true, [&](TordUser &&u) {
                staffA.add(std::move(u), &skipped);
                return true;
            })))
            return finish();
    }

    tx.commit();
    return finish();
}

CatalogLoadResult CatalogLoader::load(Terminal &terminal)
{
    const QString today = terminal.clock->now().date().toString(QStringLiteral("yyyyMMdd"));
    CatalogLoadResult result =
        CatalogLoader(terminal.settings, terminal.db->handle(), today).load(*terminal.catalog);
    if (!result.ok)
        terminal.log->SetErrorLog(QStringLiteral("Catalog load failed at %1: %2")
                                      .arg(result.failedStep, result.error));
    if (result.skippedRows > 0)
        terminal.log->SetErrorLog(QStringLiteral("Catalog load skipped %1 rows outside the array bounds (%2)")
                                      .arg(result.skippedRows)
                                      .arg(result.skippedTables.join(QStringLiteral(", "))));
    return result;
}
