#pragma once

#include "catalog/CatalogRecords.h"
#include "catalog/FlatIndex.h"
#include "catalog/OneBased.h"

#include <QList>
#include <QPair>
#include <QString>

#include <vector>

// The in-memory catalog the order screen works from: menu groups, menu buttons,
// products, sets, coupons, open prices, cancel reasons, gift kinds, payment
// methods, product classes, staff and held-order slots. Every list is numbered
// from 1 up to its fixed bound (index 0 unused). Groups, buttons, sets and
// coupons sit at their own number from the database; the other lists are filled
// in row order and end at the first empty entry.
//
// CatalogLoader fills it; the order screen reads the arrays directly. A
// button shows and sells its product: productOf() finds it by the code. Product
// lookups go through hash indexes that the loader builds, so finding a code
// costs the same in a shop of 50 or 50,000 products. Code that writes a product
// code into StockInfo must do it through appendStock() (or call
// rebuildIndexes() afterwards), or the indexes go stale.
struct Catalog
{
    // ---- Bounds --------------------------------------------------------------
    static constexpr int GroupBound = 180;
    static constexpr int ButtonBound = 250;
    static constexpr int StockBound = 50000;
    static constexpr int GubunCodeBound = 100;
    static constexpr int SetBound = 100;
    static constexpr int SetComponentBound = 50;
    static constexpr int CouponBound = 20;
    static constexpr int CouponStockGroups = 10;
    static constexpr int CouponStockBound = 500;
    static constexpr int OpenDangaBound = 20;
    static constexpr int CancelBound = 100;
    static constexpr int GiftCodeBound = 100;
    static constexpr int PayGubunBound = 10;
    static constexpr int UserBound = 100;
    static constexpr int DelayBound = 11;
    static constexpr int GaksuBound = 100;

    // ---- Arrays ----------------------------------------------------------------
    OneBased<TMenuGubun, GroupBound> MenuGubun;                          // by hMenuGubun.iSeq
    OneBased<OneBased<TMenus, ButtonBound>, GroupBound> Menus;           // [group][MenuNo]
    OneBased<TStock, StockBound> StockInfo;                              // row order
    OneBased<TGubunCode, GubunCodeBound> fGubunCode;                     // row order
    OneBased<TSet, SetBound> hSet;                                       // row order
    OneBased<OneBased<TSetMenu, SetComponentBound>, SetBound> SetMenu;   // [set iSeq][component]
    OneBased<TCoupon, CouponBound> Coupon;                               // by CHIP.iSeq
    OneBased<OneBased<TCpStock, CouponStockBound>, CouponStockGroups> CPStock; // [coupon][product]
    OneBased<TOpenDangaCode, OpenDangaBound> hOpenDanga;                 // row order
    OneBased<TordCancel, CancelBound> hordCancel;                        // row order
    OneBased<TGiftCode, GiftCodeBound> hGiftCode;                        // row order
    OneBased<TPayGubun, PayGubunBound> fPayGubun;                        // row order
    OneBased<TordUser, UserBound> hordUser;                              // row order, active staff
    OneBased<TordUser, UserBound> AordUser;                              // row order, staff of kind "A"
    OneBased<TiDelay, DelayBound> pDelay;                                // held-order slot
    OneBased<TGaksu, GaksuBound> hGaksu;                                 // cleared, never filled

    // Number of products in StockInfo (they fill positions 1..StockCount).
    int StockCount = 0;

    // ---- Product lookups (hash indexes) ------------------------------------------
    // Position in StockInfo of the first product whose StockCode equals `code`
    // exactly; 0 when none.
    int findStock(const QString &code) const;
    // Position of the first product whose StockCode or StockName2 equals `key`
    // without regard to case (code entry, barcode scan); 0 when none.
    int findStockByKey(const QString &key) const;
    // The first button, in group order and then button order, among the first
    // `firstButtons` buttons of each group, that holds `code`. Returns false
    // when none; firstButtons is 25 for the kitchen printer lookup.
    bool findButton(const QString &code, int *group, int *button, int firstButtons = ButtonBound) const;
    // Every (group, button) holding `code`, in group order and then button order.
    QList<QPair<int, int>> buttonsOf(const QString &code) const;
    // True when some button of any group holds `code` and its product
    // counts 2 or 3 guests.
    bool hasSpecButton(const QString &code) const;
    // The product a button sells; null when its code is not among the products.
    const TStock *productOf(const TMenus &button) const;

    // Puts a product into the first empty StockInfo slot and indexes it.
    // Returns its position, or 0 when all StockBound slots are taken.
    int appendStock(const TStock &stock);

    // ---- Whole-catalog operations ----------------------------------------------
    // Empties every array and index (the state before a load).
    void clearAll();
    // Rebuilds the lookup indexes from the arrays as they stand.
    void rebuildIndexes();
    // The two halves of rebuildIndexes(): the products' and the buttons'.
    void rebuildStockIndex();
    void rebuildButtonIndex();

private:
    void indexStock(int position);
    // Walks the buttons holding `code` in group order and then button order
    // until `visit(group, button)` returns true.
    template <typename Visit>
    void walkButtons(const QString &code, Visit visit) const;

    // How each index reads back the text of one of its entries.
    auto codeOf() const
    {
        return [this](int position) -> const QString & { return StockInfo[position].StockCode; };
    }
    auto keyOf() const
    {
        return [this](int entry) {
            const TStock &stock = StockInfo[entry / 2];
            return (entry % 2 ? stock.StockName2 : stock.StockCode).toUpper();
        };
    }
    auto buttonCodeOf() const
    {
        return [this](int slot) -> const QString & {
            return Menus[(slot - 1) / ButtonBound + 1][(slot - 1) % ButtonBound + 1].StockCode;
        };
    }

    // Exact code -> first position.
    FlatIndex m_stockByCode;
    // Upper-cased code or second name -> first position; an entry is the
    // position times two, plus one for the second name.
    FlatIndex m_stockByKey;
    // The buttons holding one code form a chain in group-major order: the
    // first button's slot number by code, then each slot's successor (0 ends
    // it). A slot number is (group - 1) * ButtonBound + button.
    FlatIndex m_firstButton;
    std::vector<int> m_nextButton;
};
