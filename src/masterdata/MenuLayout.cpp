/*
 * Drives the menu layout screen. It keeps the shown group page, the current group (m_flag), the
 * menu page, the chosen button and the chosen colours, reads rows through MenuLayoutStore and
 * writes each change at once. showGroupPage and loadButtons refill the slot arrays from the
 * database. The editing calls check the chosen button or slot where they need one, write, then
 * update the slot, so the screen matches without a reload. Store errors go to the message box
 * through failedWith and refusals through tell.
 */
#include "masterdata/MenuLayout.h"

#include "backoffice/CashInOut.h"
#include "catalog/ColourValue.h"
#include "core/Clock.h"
#include "core/Database.h"
#include "core/IniFile.h"
#include "core/Messages.h"
#include "core/SettingsLoader.h"
#include "core/ShownText.h"
#include "core/Terminal.h"
#include "core/TextFormat.h"
#include "core/VietnameseWords.h"
#include "masterdata/MenuLayoutStore.h"

#include <QCoreApplication>

// The texts are marked for translation but kept as source strings; tell and failedWith pass them
// through shownText when they are shown.
const QString MenuLayout::EnterText = QString::fromUtf8(QT_TRANSLATE_NOOP("MenuLayout", "Xin vui lòng nhập"));
const QString MenuLayout::TakenText = QString::fromUtf8(QT_TRANSLATE_NOOP("MenuLayout", "đã Được quy định."));
const QString MenuLayout::NoDataText = QString::fromUtf8(QT_TRANSLATE_NOOP("MenuLayout", "Có không có dữ liệu."));
const QString MenuLayout::NoProductText =
    QString::fromUtf8(QT_TRANSLATE_NOOP("MenuLayout", "Không có sản phẩm được lựa chọn."));
const QString MenuLayout::ChooseText = QString::fromUtf8(QT_TRANSLATE_NOOP("MenuLayout", " lựa chọn."));
const QString MenuLayout::NotChosenText = QString::fromUtf8(QT_TRANSLATE_NOOP("MenuLayout", "không lựa chọn"));
const QString MenuLayout::ErrorText = QString::fromUtf8(QT_TRANSLATE_NOOP("MenuLayout", "Có bất kỳ lỗi"));

namespace {

void tell(Terminal &terminal, const QString &text)
{
    PcmsMsg(terminal, shownText("MenuLayout", text), MsgKind::Ok);
}

QString buttonCaption(const QString &name, qint64 amount)
{
    return GetMeneName(name) + FormatAmount(amount);
}

}

// Page 3, position 4 is (3 - 1) * 25 + 4 = 54.
int MenuLayout::buttonNumber(int page, int position)
{
    return (page - 1) * ButtonsPerPage + position;
}

int MenuLayout::buttonPosition(int menuNo)
{
    // The inverse of buttonNumber within a page: 54 gives 4, and 50, a multiple of 25, gives 25
    // instead of 0.
    const int position = menuNo % ButtonsPerPage;
    return position == 0 ? ButtonsPerPage : position;
}

MenuLayout::MenuLayout(Terminal &terminal) : m_terminal(terminal) {}

QString MenuLayout::today() const
{
    return m_terminal.clock->now().toString(QStringLiteral("yyyyMMdd"));
}

bool MenuLayout::failedWith(const QString &error)
{
    PcmsMsg(m_terminal, shownText("MenuLayout", ErrorText) + error, MsgKind::Ok);
    return false;
}

void MenuLayout::open()
{
    const StoreResult<QList<LayoutCategory>> categories = MenuLayoutStore(m_terminal.db->handle()).categories();
    // A failure is told, but opening goes on with an empty list.
    if (!categories)
        failedWith(categories.error());
    m_categories = categories.valueOr({});
    filterProducts(-1);
    // The current group is set to 1 before the page is shown, so loadButtons reads group 1's
    // buttons.
    m_flag = 1;
    showGroupPage(1);
}

void MenuLayout::filterProducts(int index)
{
    // An index outside categories, such as -1, gives an empty code and so no class filter;
    // products whose tax word is the stopped word are left out either way.
    const QString code = index >= 0 && index < m_categories.size() ? m_categories.at(index).code : QString();
    const StoreResult<QList<LayoutProduct>> products =
        MenuLayoutStore(m_terminal.db->handle()).products(GetVietnam().V_CLOSE, code);
    if (!products)
        failedWith(products.error());
    m_products = products.valueOr({});
    // The list has changed, so the old chosen index no longer points at the same product.
    m_product = -1;
}

int MenuLayout::groupPosition() const
{
    // Group 12 on the page starting at group 10 is button 3.
    return m_flag - m_firstGroup + 1;
}

// Shows the group page starting at group `first` and the buttons of the
// current group on menu page 1.
void MenuLayout::showGroupPage(int first)
{
    m_firstGroup = first;
    for (int i = 0; i < GroupsPerPage; ++i)
        m_groups[i] = LayoutGroupSlot {first + i, {}, 0, std::nullopt};
    const StoreResult<QList<MenuGroupRow>> rows =
        MenuLayoutStore(m_terminal.db->handle()).groups(first, first + GroupsPerPage - 1);
    if (!rows)
        failedWith(rows.error());
    // RightEnd stays true only when the page has no stored group, which stops groupPageRight.
    m_rightEnd = true;
    for (const MenuGroupRow &row : rows.valueOr({})) {
        // The query is bounded to first .. first + 8, so the index is always 0 .. 8.
        LayoutGroupSlot &slot = m_groups[row.number - first];
        slot.name = row.name;
        slot.fontColour = ColourValue(row.fontColor).value_or(0);
        slot.backColour = ColourValue(row.backColor);
        m_rightEnd = false;
    }
    m_menuPage = 1;
    loadButtons();
}

void MenuLayout::loadButtons()
{
    m_buttons.fill(LayoutButtonSlot {});
    const int from = buttonNumber(m_menuPage, 1);
    const StoreResult<QList<MenuButtonRow>> rows =
        MenuLayoutStore(m_terminal.db->handle()).buttons(m_flag, from, from + ButtonsPerPage - 1);
    if (!rows)
        failedWith(rows.error());
    for (const MenuButtonRow &row : rows.valueOr({})) {
        // The group-wide number is mapped to its slot: 54 on page 3 goes to slot 4.
        LayoutButtonSlot &slot = m_buttons[buttonPosition(row.menuNo) - 1];
        slot.caption = buttonCaption(row.stockName, row.amount);
        slot.hint = row.stockCode;
        slot.fontColour = ColourValue(row.fontColor).value_or(0);
        slot.backColour = ColourValue(row.backColor);
    }
}

void MenuLayout::chooseGroup(int position)
{
    if (position < 1 || position > GroupsPerPage)
        return;
    m_flag = m_firstGroup + position - 1;
    m_menuPage = 1;
    loadButtons();
}

bool MenuLayout::groupPageLeft()
{
    if (m_firstGroup == 1)
        return false;
    // The current group moves with the page, so it keeps the same button position.
    m_flag -= GroupsPerPage;
    showGroupPage(m_firstGroup - GroupsPerPage);
    return true;
}

bool MenuLayout::groupPageRight()
{
    // Paging stops when the shown page has no groups or when the current group plus 9 would pass
    // group 180.
    if (m_rightEnd || m_flag + GroupsPerPage > GroupCount)
        return false;
    m_flag += GroupsPerPage;
    showGroupPage(m_firstGroup + GroupsPerPage);
    return true;
}

bool MenuLayout::menuPageLeft()
{
    if (m_menuPage <= 1)
        return false;
    --m_menuPage;
    loadButtons();
    return true;
}

bool MenuLayout::menuPageRight()
{
    if (m_menuPage >= MenuPages)
        return false;
    ++m_menuPage;
    loadButtons();
    return true;
}

void MenuLayout::chooseButton(int position)
{
    // A position outside 1 .. 25 clears the choice to 0.
    m_menuNo = position >= 1 && position <= ButtonsPerPage ? position : 0;
}

void MenuLayout::applyColour(unsigned rgb)
{
    // Only the 24 RGB bits are kept: 0xFF123456 becomes 0x123456.
    if (m_target == ColourTarget::Font)
        m_fontColour = rgb & 0xFFFFFF;
    else
        m_backColour = rgb & 0xFFFFFF;
}

bool MenuLayout::saveGroup(const QString &name)
{
    // The name is trimmed and cut to 20 characters here, then passed through CashInOut::fitBytes
    // with MaxNameBytes before it is stored.
    const QString trimmed = name.trimmed().left(MaxGroupNameLength);
    if (trimmed.isEmpty()) {
        tell(m_terminal, EnterText);
        return false;
    }
    LayoutGroupSlot &slot = m_groups[groupPosition() - 1];
    // A named group is refused, so it must be deleted before it can be named again.
    if (!slot.name.isEmpty()) {
        tell(m_terminal, TakenText);
        return false;
    }
    MenuGroupRow row {m_flag, CashInOut::fitBytes(trimmed, MaxNameBytes), ColourText(m_fontColour),
                      ColourText(m_backColour)};
    if (const StoreResult<> saved = MenuLayoutStore(m_terminal.db->handle()).saveGroup(row, today()); !saved)
        return failedWith(saved.error());
    slot.name = row.name;
    slot.fontColour = m_fontColour;
    slot.backColour = m_backColour;
    return true;
}

bool MenuLayout::deleteGroup()
{
    if (const StoreResult<> deleted = MenuLayoutStore(m_terminal.db->handle()).deleteGroup(m_flag); !deleted)
        return failedWith(deleted.error());
    // Only the group row is removed; the slot keeps its number and loses its name and colours.
    LayoutGroupSlot &slot = m_groups[groupPosition() - 1];
    slot.name.clear();
    slot.fontColour = 0;
    slot.backColour.reset();
    return true;
}

bool MenuLayout::setGroupColours()
{
    const StoreResult<bool> changed = MenuLayoutStore(m_terminal.db->handle())
                                          .setGroupColours(m_flag, ColourText(m_fontColour), ColourText(m_backColour));
    if (!changed)
        return failedWith(changed.error());
    // A number without a group has nothing to colour.
    if (!*changed) {
        tell(m_terminal, NotChosenText);
        return false;
    }
    LayoutGroupSlot &slot = m_groups[groupPosition() - 1];
    slot.fontColour = m_fontColour;
    slot.backColour = m_backColour;
    return true;
}

bool MenuLayout::placeProduct()
{
    if (m_products.isEmpty()) {
        tell(m_terminal, NoDataText);
        return false;
    }
    if (m_product < 0 || m_product >= m_products.size()) {
        tell(m_terminal, NoProductText);
        return false;
    }
    if (m_menuNo == 0) {
        tell(m_terminal, ChooseText);
        return false;
    }
    LayoutButtonSlot &slot = m_buttons[m_menuNo - 1];
    if (!slot.caption.isEmpty()) {
        tell(m_terminal, TakenText);
        return false;
    }
    const LayoutProduct &product = m_products.at(m_product);
    bool numeric = false;
    // A price that is not a whole number is placed as 1.
    const qint64 price = product.price.toLongLong(&numeric);
    MenuButtonRow row {buttonNumber(m_menuPage, m_menuNo),
                       product.code,
                       CashInOut::fitBytes(product.name, MaxNameBytes),
                       numeric ? price : 1,
                       ColourText(m_fontColour),
                       ColourText(m_backColour)};
    if (const StoreResult<> placed = MenuLayoutStore(m_terminal.db->handle()).placeProduct(m_flag, row, today());
        !placed)
        return failedWith(placed.error());
    // The slot is filled from the row just written, so the screen shows the product without
    // reading the buttons again.
    slot.caption = row.stockName + QLatin1Char('\r') + FormatAmount(row.amount);
    slot.hint = row.stockCode;
    slot.fontColour = m_fontColour;
    slot.backColour = m_backColour;
    return true;
}

bool MenuLayout::clearButton()
{
    // Without a chosen button there is nothing to clear (no number to guess).
    if (m_menuNo == 0) {
        tell(m_terminal, NotChosenText);
        return false;
    }
    // The number is group-wide: button 4 on menu page 3 clears MENUNO 54.
    const StoreResult<> cleared =
        MenuLayoutStore(m_terminal.db->handle()).clearButton(m_flag, buttonNumber(m_menuPage, m_menuNo));
    if (!cleared)
        return failedWith(cleared.error());
    m_buttons[m_menuNo - 1] = LayoutButtonSlot {};
    return true;
}

bool MenuLayout::setButtonColours()
{
    if (m_menuNo == 0) {
        tell(m_terminal, NotChosenText);
        return false;
    }
    const StoreResult<bool> changed =
        MenuLayoutStore(m_terminal.db->handle())
            .setButtonColours(m_flag, buttonNumber(m_menuPage, m_menuNo), ColourText(m_fontColour),
                              ColourText(m_backColour));
    if (!changed)
        return failedWith(changed.error());
    // An empty button has no row to colour.
    if (!*changed) {
        tell(m_terminal, NotChosenText);
        return false;
    }
    LayoutButtonSlot &slot = m_buttons[m_menuNo - 1];
    slot.fontColour = m_fontColour;
    slot.backColour = m_backColour;
    return true;
}

bool MenuLayout::saveMenuPageOption(bool on)
{
    // The running settings take the value before the file is written, so they hold it even when
    // the write fails and false is returned.
    m_terminal.settings.useGRProdLayer = on;
    const QString path = settingsFilePath(m_terminal.settings.PG_PATH);
    if (!IniFile(path).writeBool(m_terminal.settings.DB_Name, QStringLiteral("useGRProdLayer"), on))
        return failedWith(path);
    return true;
}
