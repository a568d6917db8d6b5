/*
 * Works out what each button of the order screen's menu pad shows, from the catalog and settings,
 * and moves through groups and item pages as the cashier touches them. layout builds the state
 * from scratch. fillItems refills the 25 item buttons for the selected group (m_flag) and item
 * page. shiftGroupPage moves the nine group buttons by a whole page while keeping the selection on
 * a shown group. Each touch handler ends by refilling the items, and colours go through
 * readColour, which logs each unreadable value once per place.
 */
#include "order/MenuPad.h"

#include "catalog/Catalog.h"
#include "catalog/ColourValue.h"
#include "core/DayLog.h"
#include "core/Settings.h"
#include "core/TextFormat.h"
#include "order/OrderFunctionTable.h"

MenuPad::MenuPad(const Catalog *catalog, const Settings &settings, const DayLog *log)
    : m_catalog(catalog), m_settings(settings), m_log(log)
{
    // Lays out at once, so the button state is ready before the first touch.
    layout();
}

void MenuPad::setCatalog(const Catalog *catalog)
{
    // A null catalog is accepted; every group and slot then reads as empty.
    m_catalog = catalog;
    layout();
}

int MenuPad::fontSize() const
{
    // A font size of 0 or below in the settings gives 10 points.
    return m_settings.MenuFontSize > 0 ? m_settings.MenuFontSize : 10;
}

bool MenuPad::lockActive() const
{
    return !m_settings.MenuLock.trimmed().isEmpty();
}

bool MenuPad::listed(int group) const
{
    // A group counts as listed only when written between commas: with MenuLock ",3,12," groups 3
    // and 12 are listed.
    return m_settings.MenuLock.contains(QLatin1Char(',') + QString::number(group) + QLatin1Char(','));
}

int MenuPad::firstListedGroup() const
{
    // This reads each comma-separated part on its own and takes the first number within
    // 1..GroupBound; 0 when there is none.
    for (const QString &entry : m_settings.MenuLock.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool ok = false;
        const int group = entry.trimmed().toInt(&ok);
        if (ok && group >= 1 && group <= Catalog::GroupBound)
            return group;
    }
    return 0;
}

bool MenuPad::groupExists(int group) const
{
    return m_catalog && group >= 1 && group <= Catalog::GroupBound && m_catalog->MenuGubun[group].iSeq > 0;
}

const TMenus *MenuPad::slotEntry(int group, int slot) const
{
    if (!m_catalog || group < 1 || group > Catalog::GroupBound || slot < 1 || slot > Catalog::ButtonBound)
        return nullptr;
    const TMenus &menu = m_catalog->Menus[group][slot];
    // A slot shows only when it is used (iSeq above 0) and its product is found in the catalog.
    return menu.iSeq > 0 && m_catalog->productOf(menu) ? &menu : nullptr;
}

const TMenus *MenuPad::entryAt(int tag) const
{
    if (tag < 1 || tag > ItemButtons || item(tag).isFunction)
        return nullptr;
    return slotEntry(m_flag, slotOf(tag));
}

QString MenuPad::groupCaption(const QString &name)
{
    return GetMenuGubun(name);
}

QString MenuPad::itemCaption(const TStock &product)
{
    return GetMeneName(product.StockName) + FormatAmount(product.Amount);
}

MenuPad::ColourText MenuPad::readColour(const QString &text, const QString &where, int *value)
{
    if (text.trimmed().isEmpty())
        return ColourText::Empty;
    if (const std::optional<unsigned> colour = ColourValue(text)) {
        *value = static_cast<int>(*colour);
        return ColourText::Number;
    }
    // Reported once per value and place, so that a bad row does not flood the log.
    const QString report = QStringLiteral("Menu colour is not a number: %1 \"%2\"").arg(where, text);
    // The report holds both the place and the value, so the same bad value in another group or
    // slot is logged again.
    if (!m_reportedColours.contains(report)) {
        m_reportedColours.insert(report);
        if (m_log)
            m_log->SetErrorLog(report);
    }
    return ColourText::NotANumber;
}

int MenuPad::colourOr(const QString &text, const QString &where, int fallback)
{
    int value = fallback;
    return readColour(text, where, &value) == ColourText::Number ? value : fallback;
}

void MenuPad::trace(const QString &text) const
{
    if (m_log)
        m_log->SetErrorLog(text);
}

void MenuPad::layout()
{
    const int menuColor = m_settings.MenuColor;
    const bool lock = lockActive();

    m_flag = 1;
    m_itemPage = 1;
    m_rightEnd = false;
    // Any non-zero MenuColor shows the rectangles.
    m_shapesVisible = menuColor != 0;

    for (int t = 1; t <= GroupButtons; ++t) {
        PadButton &button = m_groups[static_cast<size_t>(t - 1)];
        button = PadButton{};
        button.tag = t;
        // Under a lock each group button starts disabled; only existing listed groups are enabled
        // again below.
        if (lock)
            button.enabled = false;
        if (!groupExists(t))
            continue;
        const TMenuGubun &group = m_catalog->MenuGubun[t];
        const QString where = QStringLiteral("group %1").arg(t);
        button.caption = groupCaption(group.Name);
        button.down = t == 1;
        button.fontColor = menuColor > 0 ? colourOr(group.FontColor, where, Black) : Black;
        if (lock)
            button.enabled = listed(t);
        if (menuColor > 0)
            button.rectColor = colourOr(group.BackColor, where, White);
    }

    for (int m = 1; m <= ItemButtons; ++m) {
        // Items are reset before the function slots are set, so a slot whose id is now 0 becomes
        // an ordinary item button again.
        m_items[static_cast<size_t>(m - 1)] = PadButton{};
        m_items[static_cast<size_t>(m - 1)].tag = m;
    }
    setFunctionSlots();
    fillItems(false);

    if (lock) {
        const int first = firstListedGroup();
        if (first > 0) {
            // Example: with group 12 listed first, (12-1)/9 = 1 shift shows groups 10..18, and
            // (12-1)%9+1 = 3 selects sbG3, which carries group 12.
            for (int page = 0; page < (first - 1) / GroupButtons; ++page)
                shiftGroupPage(GroupButtons);
            selectGroup((first - 1) % GroupButtons + 1);
        }
    }

    m_layerVisible = m_settings.useGRProdLayer;
}

void MenuPad::layoutKeepingPlace()
{
    // The place is saved first because layout returns to the first group page (or the lock's page)
    // and item page 1.
    const int firstGroup = firstGroupOnPage();
    const int flag = m_flag;
    const int page = m_itemPage;
    layout();
    if (firstGroup != firstGroupOnPage())
        shiftGroupPage(firstGroup - firstGroupOnPage());
    // Example: Flag 21 with groups 19..27 on show gives position 3.
    const int position = flag - firstGroupOnPage() + 1;
    // When the old group is gone or its button is disabled, the pad keeps the group that layout
    // and the shift chose.
    if (position < 1 || position > GroupButtons || !groupExists(flag) || !group(position).enabled)
        return;
    // selectGroup sets item page 1 and refills; the saved page is then put back and the items
    // filled again.
    selectGroup(position);
    m_itemPage = page;
    fillItems(false);
}

void MenuPad::setFunctionSlots()
{
    if (!m_settings.ordFuncMenu)
        return;
    const std::array<int, 5> ids = {m_settings.LetsGoordID5, m_settings.LetsGoordID6,
                                    m_settings.LetsGoordID7, m_settings.LetsGoordID8,
                                    m_settings.LetsGoordID9};
    for (int k = 0; k < 5; ++k) {
        if (ids[static_cast<size_t>(k)] <= 0)
            continue;
        // The five ids fill item buttons 21 to 25 in order; the button's tag becomes the function
        // id instead of the slot number.
        PadButton &button = m_items[static_cast<size_t>(20 + k)];
        button.isFunction = true;
        button.hint = functionHint();
        button.tag = ids[static_cast<size_t>(k)];
        button.caption = OrderFunctionTable::ordProgramNM(button.tag);
        button.name = button.caption;
    }
}

void MenuPad::fillItems(bool keepRectOnBadColour)
{
    const int menuColor = m_settings.MenuColor;
    const bool lock = lockActive();
    // Under a lock, the items of a group that is not listed are shown but disabled.
    const bool groupUsable = !lock || listed(m_flag);
    const TMenuGubun *group = groupExists(m_flag) ? &m_catalog->MenuGubun[m_flag] : nullptr;
    const QString groupWhere = QStringLiteral("group %1").arg(m_flag);

    for (int m = 1; m <= ItemButtons; ++m) {
        PadButton &button = m_items[static_cast<size_t>(m - 1)];
        // Function buttons keep what the layout gave them.
        if (button.isFunction)
            continue;
        button.tag = m;
        button.enabled = groupUsable;
        button.fontColor = Black;
        button.stopped = false;

        const int slot = slotOf(m);
        const TMenus *menu = slotEntry(m_flag, slot);
        if (!menu) {
            button.caption.clear();
            button.name.clear();
            button.priceText.clear();
            button.hint.clear();
            button.rectColor = White;
            continue;
        }
        const QString where = QStringLiteral("group %1 slot %2").arg(m_flag).arg(slot);
        const TStock &product = *m_catalog->productOf(*menu);
        button.caption = itemCaption(product);
        button.name = product.StockName;
        button.priceText = FormatAmount(product.Amount);
        button.hint = product.StockCode;
        button.stopped = product.Close;

        // Per item (1) or per group (2); an empty or unreadable colour gives black text.
        if (menuColor == 1)
            button.fontColor = colourOr(menu->FontColor, where, Black);
        else if (menuColor == 2 && group)
            button.fontColor = colourOr(group->FontColor, groupWhere, Black);

        // The rectangle: the chosen colour, white when none is set. When the
        // group bar pages, an unreadable colour leaves the rectangle as it was.
        QString colourText;
        QString colourWhere;
        // Any MenuColor other than 1 or 2 leaves the text empty, which reads as Empty and gives a
        // white rectangle.
        if (menuColor == 1) {
            colourText = menu->BackColor;
            colourWhere = where;
        } else if (menuColor == 2 && group) {
            colourText = group->BackColor;
            colourWhere = groupWhere;
        }
        int colour = White;
        switch (readColour(colourText, colourWhere, &colour)) {
        case ColourText::Number:
            button.rectColor = colour;
            break;
        case ColourText::Empty:
            button.rectColor = White;
            break;
        case ColourText::NotANumber:
            // Only shiftGroupPage passes true here.
            if (!keepRectOnBadColour)
                button.rectColor = White;
            break;
        }
    }
}

void MenuPad::selectGroup(int position)
{
    trace(QStringLiteral("sbG7Click :sbG%1").arg(position));
    for (int t = 1; t <= GroupButtons; ++t)
        m_groups[static_cast<size_t>(t - 1)].down = t == position;
    // Flag takes the group number the button carries, so position 3 on the second group page
    // selects group 12.
    m_flag = group(position).tag;
    m_itemPage = 1;
    fillItems(false);
    trace(QStringLiteral("sbG7Click:FLAG:%1").arg(m_flag));
}

bool MenuPad::touchGroup(int position)
{
    if (position < 1 || position > GroupButtons || !group(position).enabled)
        return false;
    selectGroup(position);
    return true;
}

bool MenuPad::nextItemPage()
{
    trace(QStringLiteral("sbG7Click :sbORight"));
    // Page 10 is the last, so slots 226..250 are the highest reachable; the touch is traced even
    // when refused.
    if (m_itemPage >= ItemPages)
        return false;
    ++m_itemPage;
    fillItems(false);
    trace(QStringLiteral("sbG7Click:FLAG:%1").arg(m_flag));
    return true;
}

bool MenuPad::previousItemPage()
{
    trace(QStringLiteral("sbG7Click :sbOleft"));
    if (m_itemPage <= 1)
        return false;
    --m_itemPage;
    fillItems(false);
    trace(QStringLiteral("sbG7Click:FLAG:%1").arg(m_flag));
    return true;
}

bool MenuPad::nextGroupPage()
{
    // Set by the last shift when its page showed no existing group.
    if (m_rightEnd)
        return false;
    shiftGroupPage(GroupButtons);
    return true;
}

bool MenuPad::previousGroupPage()
{
    if (firstGroupOnPage() <= 1)
        return false;
    shiftGroupPage(-GroupButtons);
    return true;
}

void MenuPad::shiftGroupPage(int delta)
{
    const int menuColor = m_settings.MenuColor;
    const bool lock = lockActive();
    const int newFirst = firstGroupOnPage() + delta;

    m_itemPage = 1;
    // RightEnd starts true and is cleared as soon as one button of the new page shows an existing
    // group.
    m_rightEnd = true;
    // Moving Flag by the same delta keeps the selected position: Flag 3 becomes 12 on the next
    // page.
    m_flag += delta;
    // Under a lock, a Flag that is not listed moves to the first listed group of the new page, or
    // to the page's first group when none is listed.
    if (lock && !listed(m_flag)) {
        m_flag = newFirst;
        for (int g = newFirst; g < newFirst + GroupButtons; ++g) {
            if (listed(g)) {
                m_flag = g;
                break;
            }
        }
    }

    for (int t = 1; t <= GroupButtons; ++t) {
        PadButton &button = m_groups[static_cast<size_t>(t - 1)];
        // Every button moves by the same delta, so the tags stay consecutive from
        // firstGroupOnPage.
        button.tag += delta;
        // The selection follows Flag, so the button that is down is always
        // the group whose items are shown.
        button.down = button.tag == m_flag;
        if (lock)
            button.enabled = listed(button.tag);
        if (!groupExists(button.tag)) {
            button.caption.clear();
            button.fontColor = Black;
            button.rectColor = White;
            continue;
        }
        const TMenuGubun &group = m_catalog->MenuGubun[button.tag];
        const QString where = QStringLiteral("group %1").arg(button.tag);
        button.caption = groupCaption(group.Name);
        button.fontColor = menuColor > 0 ? colourOr(group.FontColor, where, Black) : Black;
        m_rightEnd = false;
        int colour = White;
        switch (readColour(group.BackColor, where, &colour)) {
        case ColourText::Number:
            button.rectColor = colour;
            break;
        case ColourText::Empty:
            button.rectColor = White;
            break;
        case ColourText::NotANumber:
            break; // left as it was
        }
    }
    // Items are refilled keeping any rectangle whose colour cannot be read.
    fillItems(true);
}
