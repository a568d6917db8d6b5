#pragma once

#include <QSet>
#include <QString>

#include <array>

struct Catalog;
struct Settings;
struct TMenus;
struct TStock;
class DayLog;

// What one button of the menu pad shows: its caption, the colours of its text
// and of the rectangle behind it, and whether it can be touched.
struct PadButton
{
    QString caption;          // lines separated by '\r', as the caption helpers make them
    QString name;             // item buttons: the product name, for drawing
    QString priceText;        // item buttons: the price as shown in the caption
    QString hint;             // item buttons: StockCode shown (empty slot: empty), or "ordFuncMenu"
    int tag = 0;              // group number; item slot 1..25; function id on a function button
    bool enabled = true;
    bool down = false;        // the selected group button
    bool isFunction = false;  // a bottom-row slot that runs a numbered function
    bool stopped = false;     // the item's product is stopped for sale
    int fontColor = 0;        // 0xRRGGBB
    int rectColor = 0xFFFFFF; // 0xRRGGBB of the rectangle behind the button
};

// The menu pad of the order screen: a bar of nine group buttons with paging
// and a grid of 25 item buttons with item pages, filled from the catalog's
// MenuGubun and Menus arrays. It keeps the selected group (Flag), the item
// page, the group-bar page and RightEnd, and works out for every button what
// it shows; the screen only draws that state and forwards touches here.
class MenuPad
{
public:
    static constexpr int GroupButtons = 9;
    static constexpr int ItemButtons = 25;
    static constexpr int ItemPages = 10;
    static constexpr int White = 0xFFFFFF;
    static constexpr int Black = 0;

    // Hint of a bottom-row button that runs a numbered function.
    static QString functionHint() { return QStringLiteral("ordFuncMenu"); }

    // The catalog and settings are read, never written, and must outlive the
    // pad; without a catalog every group and slot is empty.
    MenuPad(const Catalog *catalog, const Settings &settings, const DayLog *log = nullptr);

    // Lays the pad out again from another catalog (after a reload).
    void setCatalog(const Catalog *catalog);
    // Fills the item buttons of the group and page on show again from the
    // catalog, after a price or stop mark changed.
    void refreshItems() { fillItems(false); }

    // Lays the pad out again after a reload while the cashier works: the
    // group page, the selected group and its item page stay where they were
    // when that group still exists.
    void layoutKeepingPlace();

    // Lays the pad out afresh: the first group page, group 1's items (or the
    // first group of MenuLock), the function slots. Run after every catalog load.
    void layout();

    // A touch on group button sbG1..sbG9 (position 1..9): selects its group and
    // shows item page 1. False when the button is disabled.
    bool touchGroup(int position);
    // sbORight / sbOleft: the next or previous item page (1..10). False at the ends.
    bool nextItemPage();
    bool previousItemPage();
    // sbRight / sbLeft: the next or previous nine groups. sbLeft does nothing on
    // the first page, sbRight nothing once a page without groups was shown.
    bool nextGroupPage();
    bool previousGroupPage();

    // Button states; positions and tags are 1-based.
    const PadButton &group(int position) const { return m_groups[static_cast<size_t>(position - 1)]; }
    const PadButton &item(int tag) const { return m_items[static_cast<size_t>(tag - 1)]; }

    int Flag() const { return m_flag; }
    int itemPage() const { return m_itemPage; }
    bool RightEnd() const { return m_rightEnd; }
    // The group number shown on sbG1: 1 on the first page, 10 on the second ...
    int firstGroupOnPage() const { return m_groups[0].tag; }

    // The coloured rectangles are shown only when MenuColor is 1 or 2.
    bool shapesVisible() const { return m_shapesVisible; }
    // The item paging panel pGRLayer, over the 25th slot.
    bool layerVisible() const { return m_layerVisible; }
    // Point size of the pad's captions.
    int fontSize() const;

    // The Menus slot item button `tag` shows on the current item page.
    int slotOf(int tag) const { return tag + (m_itemPage - 1) * ItemButtons; }
    // The catalog entry item button `tag` shows; nullptr for an empty slot, a
    // button whose product is not in the catalog, or a function button.
    const TMenus *entryAt(int tag) const;

    // MenuLock: whether it restricts the pad, and whether group n is listed.
    bool lockActive() const;
    bool listed(int group) const;

    // Captions: the group name broken for the button, and the item's four-line
    // name caption followed by its price.
    static QString groupCaption(const QString &name);
    static QString itemCaption(const TStock &product);

private:
    enum class ColourText { Empty, NotANumber, Number };

    bool groupExists(int group) const;
    const TMenus *slotEntry(int group, int slot) const;
    ColourText readColour(const QString &text, const QString &where, int *value);
    int colourOr(const QString &text, const QString &where, int fallback);

    void selectGroup(int position);
    void shiftGroupPage(int delta);
    void setFunctionSlots();
    void fillItems(bool keepRectOnBadColour);
    int firstListedGroup() const;
    void trace(const QString &text) const;

    const Catalog *m_catalog;
    const Settings &m_settings;
    const DayLog *m_log;

    std::array<PadButton, GroupButtons> m_groups;
    std::array<PadButton, ItemButtons> m_items;
    int m_flag = 1;
    int m_itemPage = 1;
    bool m_rightEnd = false;
    bool m_shapesVisible = false;
    bool m_layerVisible = false;
    QSet<QString> m_reportedColours; // bad colour values already written to the log
};
