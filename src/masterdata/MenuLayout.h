#pragma once

#include "masterdata/MenuLayoutRows.h"

#include <QList>
#include <QString>

#include <array>
#include <optional>

struct Terminal;

// One group button of the layout screen as it is shown.
struct LayoutGroupSlot
{
    int number = 0; // the group number the button stands for
    QString name;   // empty: no group
    unsigned fontColour = 0;
    std::optional<unsigned> backColour; // none: the screen's default
};

// One menu button of the layout screen as it is shown.
struct LayoutButtonSlot
{
    QString caption; // name lines and price, lines separated by '\r'; empty: no product
    QString hint;    // the product code
    unsigned fontColour = 0;
    std::optional<unsigned> backColour;
};

// The rules of the menu layout screen, a miniature of the order screen's
// menu pad: 9 group buttons of 180 groups, paged by 9, and 25 menu buttons of
// the 250 of a group, paged by 25. It names, colours and deletes groups and
// places products on buttons, clears buttons and colours them; every change
// is written at once. Refusals and database errors go to the message box.
class MenuLayout
{
public:
    static constexpr int GroupCount = 180;
    static constexpr int GroupsPerPage = 9;
    static constexpr int ButtonsPerGroup = 250;
    static constexpr int ButtonsPerPage = 25;
    static constexpr int MenuPages = ButtonsPerGroup / ButtonsPerPage;
    static constexpr int MaxNameBytes = 29; // group and button names, UTF-8 bytes
    static constexpr int MaxGroupNameLength = 20;
    static constexpr unsigned Silver = 0xC0C0C0;
    static constexpr unsigned White = 0xFFFFFF;

    // The button number of `position` (1 .. 25) on menu page `page` (1 .. 10).
    static int buttonNumber(int page, int position);
    // The position (1 .. 25) of button number `menuNo` on its page.
    static int buttonPosition(int menuNo);

    enum class ColourTarget { Font, Back };

    explicit MenuLayout(Terminal &terminal);

    // Reads the product classes, the products, group page 1 and the buttons
    // of group 1.
    void open();

    const QList<LayoutCategory> &categories() const { return m_categories; }
    const QList<LayoutProduct> &products() const { return m_products; }
    // Lists the products of the class at `index` of categories(); -1: all.
    void filterProducts(int index);
    // The product chosen in the list (-1 none).
    void chooseProduct(int index) { m_product = index; }
    int chosenProduct() const { return m_product; }

    const std::array<LayoutGroupSlot, GroupsPerPage> &groupSlots() const { return m_groups; }
    const std::array<LayoutButtonSlot, ButtonsPerPage> &buttonSlots() const { return m_buttons; }
    int Flag() const { return m_flag; }            // the current group number
    int groupPosition() const;                      // its button, 1 .. 9
    int iMenuNo() const { return m_menuNo; }        // the chosen menu button, 1 .. 25, 0 none
    int menuPage() const { return m_menuPage; }     // 1 .. 10
    bool RightEnd() const { return m_rightEnd; }

    // The group button at `position` (1 .. 9) is touched: its group becomes
    // current on menu page 1.
    void chooseGroup(int position);
    // Group pages; false when the page does not move.
    bool groupPageLeft();
    bool groupPageRight();
    // Menu pages of the current group; false when the page does not move.
    bool menuPageLeft();
    bool menuPageRight();
    // The menu button at `position` (1 .. 25) is touched.
    void chooseButton(int position);

    // The colour the swatches set: the text's or the background's.
    void setColourTarget(ColourTarget target) { m_target = target; }
    ColourTarget colourTarget() const { return m_target; }
    void applyColour(unsigned rgb);
    unsigned fontColour() const { return m_fontColour; }
    unsigned backColour() const { return m_backColour; }

    // Names the current group with the chosen colours; refused when the name
    // is empty or the group button already has a name.
    bool saveGroup(const QString &name);
    // Deletes the current group; its buttons stay in the table.
    bool deleteGroup();
    // Gives the current group the chosen colours.
    bool setGroupColours();
    // Puts the chosen product on the chosen menu button of the page with the
    // chosen colours; refused when there is no product or no button chosen,
    // or the button already holds a product.
    bool placeProduct();
    // Empties the chosen menu button.
    bool clearButton();
    // Gives the chosen menu button the chosen colours.
    bool setButtonColours();

    // The "PAGE" option: whether the layout screen and the order screen's pad
    // show menu page buttons. Writes it to the settings file and takes it
    // into the running settings; false (told) when the file cannot be written.
    bool saveMenuPageOption(bool on);

    static const QString EnterText;      // no group name
    static const QString TakenText;      // the button is named or holds a product
    static const QString NoDataText;     // the product list is empty
    static const QString NoProductText;  // no product chosen
    static const QString ChooseText;     // no menu button chosen (placing)
    static const QString NotChosenText;  // no menu button or group chosen
    static const QString ErrorText;      // before the database's text

private:
    void showGroupPage(int first);
    void loadButtons();
    bool failedWith(const QString &error);
    QString today() const;

    Terminal &m_terminal;
    QList<LayoutCategory> m_categories;
    QList<LayoutProduct> m_products;
    int m_product = -1;
    std::array<LayoutGroupSlot, GroupsPerPage> m_groups;
    std::array<LayoutButtonSlot, ButtonsPerPage> m_buttons;
    int m_firstGroup = 1; // number of the first group button
    int m_flag = 1;
    int m_menuNo = 0;
    int m_menuPage = 1;
    bool m_rightEnd = false;
    ColourTarget m_target = ColourTarget::Font;
    unsigned m_fontColour = 0;
    unsigned m_backColour = White;
};
