#include "catalog/Catalog.h"

namespace {

constexpr int ButtonPack = 1000; // packs (group, button) into one int; buttons stay below it

}

int Catalog::findStock(const QString &code) const
{
    return m_stockByCode.value(code, 0);
}

int Catalog::findStockByKey(const QString &key) const
{
    // An empty key would match the first product without a second name.
    if (key.isEmpty())
        return 0;
    return m_stockByKey.value(key.toUpper(), 0);
}

bool Catalog::findButton(const QString &code, int *group, int *button, int firstButtons) const
{
    const auto it = m_buttonsByCode.constFind(code);
    if (it == m_buttonsByCode.cend())
        return false;
    for (int packed : *it) {
        const int j = packed % ButtonPack;
        if (j > firstButtons)
            continue;
        if (group)
            *group = packed / ButtonPack;
        if (button)
            *button = j;
        return true;
    }
    return false;
}

QList<QPair<int, int>> Catalog::buttonsOf(const QString &code) const
{
    QList<QPair<int, int>> result;
    for (int packed : m_buttonsByCode.value(code))
        result.append({packed / ButtonPack, packed % ButtonPack});
    return result;
}

bool Catalog::hasSpecButton(const QString &code) const
{
    const auto it = m_buttonsByCode.constFind(code);
    if (it == m_buttonsByCode.cend())
        return false;
    for (int packed : *it) {
        const int gaksu = Menus[packed / ButtonPack][packed % ButtonPack].MenuGaksu;
        if (gaksu == 2 || gaksu == 3)
            return true;
    }
    return false;
}

int Catalog::appendStock(const TStock &stock)
{
    if (StockCount >= StockBound || stock.StockCode.isEmpty())
        return 0;
    const int position = StockCount + 1;
    StockInfo[position] = stock;
    StockCount = position;
    indexStock(position);
    return position;
}

void Catalog::clearAll()
{
    MenuGubun.clear();
    Menus.clear();
    StockInfo.clear();
    fGubunCode.clear();
    hSet.clear();
    SetMenu.clear();
    Coupon.clear();
    CPStock.clear();
    hOpenDanga.clear();
    hordCancel.clear();
    hGiftCode.clear();
    fPayGubun.clear();
    hordUser.clear();
    AordUser.clear();
    pDelay.clear();
    hGaksu.clear();
    StockCount = 0;
    m_stockByCode.clear();
    m_stockByKey.clear();
    m_buttonsByCode.clear();
}

void Catalog::rebuildIndexes()
{
    m_stockByCode.clear();
    m_stockByKey.clear();
    m_buttonsByCode.clear();

    // Products form a list that ends at the first empty code.
    StockCount = 0;
    m_stockByCode.reserve(StockBound);
    while (StockCount < StockBound && !StockInfo[StockCount + 1].StockCode.isEmpty()) {
        ++StockCount;
        indexStock(StockCount);
    }

    for (int g = 1; g <= GroupBound; ++g) {
        auto &group = Menus[g];
        for (int j = 1; j <= ButtonBound; ++j) {
            TMenus &m = group[j];
            if (m.StockCode.isEmpty())
                continue;
            // A button repeats its product's code and name: keep one shared copy.
            if (const int p = findStock(m.StockCode)) {
                const TStock &s = StockInfo[p];
                m.StockCode = s.StockCode;
                if (m.StockName == s.StockName)
                    m.StockName = s.StockName;
            }
            m_buttonsByCode[m.StockCode].append(g * ButtonPack + j);
        }
    }
}

void Catalog::indexStock(int position)
{
    // The first product holding a key wins, as a scan from position 1 would find.
    const TStock &stock = StockInfo[position];
    auto keep = [position](QHash<QString, int> &index, const QString &key) {
        auto it = index.find(key);
        if (it == index.end())
            index.insert(key, position);
    };
    keep(m_stockByCode, stock.StockCode);
    keep(m_stockByKey, stock.StockCode.toUpper());
    if (!stock.StockName2.isEmpty())
        keep(m_stockByKey, stock.StockName2.toUpper());
}
