/*
 * Answers the catalog's lookups from flat hash indexes kept beside the one-based arrays. Products
 * are indexed by exact code and by upper-cased code or second name. The buttons holding one code
 * are linked into a chain that starts in m_firstButton and continues through m_nextButton. Index
 * entries hold positions rather than texts, and read the texts back from the arrays through
 * codeOf, keyOf and buttonCodeOf, so the arrays must not change under them without appendStock or
 * a rebuild.
 */
#include "catalog/Catalog.h"

int Catalog::findStock(const QString &code) const
{
    return m_stockByCode.find(code, codeOf());
}

int Catalog::findStockByKey(const QString &key) const
{
    // An empty key would match the first product without a second name.
    if (key.isEmpty())
        return 0;
    // Halving the entry gives back the position: entries 6 and 7 both mean position 3, by code and
    // by second name. A miss gives 0, and 0 / 2 stays 0.
    return m_stockByKey.find(key.toUpper(), keyOf()) / 2;
}

template <typename Visit>
void Catalog::walkButtons(const QString &code, Visit visit) const
{
    const int first = m_firstButton.find(code, buttonCodeOf());
    // A first slot of 0 means no button holds the code.
    for (int slot = first; slot != 0; slot = m_nextButton[size_t(slot)]) {
        // Slot 251 decodes to group 2, button 1; slot 250 decodes to group 1, button 250.
        const int group = (slot - 1) / ButtonBound + 1;
        const int button = (slot - 1) % ButtonBound + 1;
        if (visit(group, button))
            return;
    }
}

bool Catalog::findButton(const QString &code, int *group, int *button, int firstButtons) const
{
    bool found = false;
    walkButtons(code, [&](int g, int j) {
        // Returning false keeps walking. With firstButtons 25, group 1's button 30 is passed over
        // and group 2's button 5 is found.
        if (j > firstButtons)
            return false;
        if (group)
            *group = g;
        if (button)
            *button = j;
        found = true;
        return true;
    });
    return found;
}

QList<QPair<int, int>> Catalog::buttonsOf(const QString &code) const
{
    QList<QPair<int, int>> result;
    walkButtons(code, [&](int g, int j) {
        result.append({g, j});
        return false;
    });
    return result;
}

bool Catalog::hasSpecButton(const QString &code) const
{
    const int position = findStock(code);
    // The code must be both a product and held by some button.
    if (position == 0 || !findButton(code, nullptr, nullptr))
        return false;
    const int gaksu = StockInfo[position].MenuGaksu;
    return gaksu == 2 || gaksu == 3;
}

const TStock *Catalog::productOf(const TMenus &button) const
{
    const int position = button.StockCode.isEmpty() ? 0 : findStock(button.StockCode);
    return position ? &StockInfo[position] : nullptr;
}

int Catalog::appendStock(const TStock &stock)
{
    // An empty code is refused because it would end the list for rebuildStockIndex.
    if (StockCount >= StockBound || stock.StockCode.isEmpty())
        return 0;
    const int position = StockCount + 1;
    StockInfo[position] = stock;
    StockCount = position;
    // Only this position is indexed; an earlier product with the same code keeps the index entry.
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
    m_firstButton.clear();
    m_nextButton.clear();
}

void Catalog::rebuildIndexes()
{
    // The stock index goes first because the button index reserves space by StockCount.
    rebuildStockIndex();
    rebuildButtonIndex();
}

void Catalog::rebuildStockIndex()
{
    m_stockByCode.clear();
    m_stockByKey.clear();

    // Products form a list that ends at the first empty code.
    int count = 0;
    // Products after the first empty code are neither counted nor indexed.
    while (count < StockBound && !StockInfo[count + 1].StockCode.isEmpty())
        ++count;
    m_stockByCode.reserve(count, codeOf());
    // Each product gives at most two keys: its code and its second name.
    m_stockByKey.reserve(count * 2, keyOf());
    for (int position = 1; position <= count; ++position)
        indexStock(position);
    StockCount = count;
}

void Catalog::rebuildButtonIndex()
{
    m_firstButton.clear();
    m_firstButton.reserve(StockCount, buttonCodeOf());
    // With one extra element, slot numbers 1 to 45,000 index the vector directly, and 0 stays free
    // to end a chain.
    m_nextButton.assign(size_t(GroupBound) * ButtonBound + 1, 0);
    // Walking backwards and putting each button in front of its chain leaves
    // every chain in group-major order.
    for (int g = GroupBound; g >= 1; --g) {
        const auto &group = Menus[g];
        for (int j = ButtonBound; j >= 1; --j) {
            const QString &code = group[j].StockCode;
            if (code.isEmpty())
                continue;
            const int slot = (g - 1) * ButtonBound + j;
            // claim() returns the chain head for the code, or 0 for a new code. The new slot links
            // to the old head and then becomes the head.
            int &first = m_firstButton.claim(code, buttonCodeOf());
            m_nextButton[size_t(slot)] = first;
            first = slot;
        }
    }
}

void Catalog::indexStock(int position)
{
    // The first product holding a key wins, as a scan from position 1 would find.
    const TStock &stock = StockInfo[position];
    int &byCode = m_stockByCode.claim(stock.StockCode, codeOf());
    if (byCode == 0)
        byCode = position;
    auto keep = [&](const QString &text, int entry) {
        int &held = m_stockByKey.claim(text.toUpper(), keyOf());
        if (held == 0)
            held = entry;
    };
    // Position 3 is stored as entry 6 for its code and as entry 7 for its second name.
    keep(stock.StockCode, position * 2);
    if (!stock.StockName2.isEmpty())
        keep(stock.StockName2, position * 2 + 1);
}
