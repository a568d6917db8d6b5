/*
 * Builds the menu-layout editor and mirrors a MenuLayout object on it. The left side shows one
 * page of group buttons and one page of menu buttons, each a checkable button inside a coloured
 * frame. The right side lists products by category, edits a group name and picks font or back
 * colours. Each touch calls one MenuLayout method, then redraws only the parts it can change, from
 * the logic's slots, chosen positions and colours, so the widgets keep no state of their own. The
 * constructor opens the logic before filling the combo boxes and drawing.
 */
#include "masterdata/screens/TfmProdLayer.h"

#include "core/Terminal.h"
#include "core/TextFormat.h"
#include "ui/Cursor.h"
#include "ui/TouchCheckBox.h"
#include "ui/TouchKeyboard.h"

#include <QColorDialog>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// The fixed colours of the four swatches: black, white, red, yellow.
constexpr unsigned FixedColours[] = {0x000000, 0xFFFFFF, 0xFF0000, 0xFFFF00};

QString css(unsigned rgb)
{
    // The value is masked to 24 bits and padded to six lowercase hex digits, for example 0xFF0000
    // becomes "#ff0000" and 0xFF becomes "#0000ff".
    return QStringLiteral("#%1").arg(rgb & 0xFFFFFF, 6, 16, QLatin1Char('0'));
}

void paintSwatch(QFrame *swatch, unsigned rgb)
{
    // The selector names this frame's objectName, so the colour does not cascade into the button
    // or other children inside it.
    swatch->setStyleSheet(QStringLiteral("QFrame#%1 { background: %2; border-radius: 6px; }")
                              .arg(swatch->objectName(), css(rgb)));
}

// A pad button over its swatch: the swatch's colour shows through, the text
// takes the button's own colour, the chosen one gets a thick blue edge.
void paintPadButton(QPushButton *button, unsigned fontColour)
{
    // A transparent background lets the swatch colour show through. Zero minimum sizes let the
    // button shrink to fit inside its fixed-size swatch.
    button->setStyleSheet(QStringLiteral("QPushButton { background: transparent; color: %1; border: 1px solid #808080;"
                                         " border-radius: 6px; font-size: 13px; font-weight: bold; padding: 2px;"
                                         " min-height: 0px; min-width: 0px; }"
                                         "QPushButton:checked { border: 4px solid #1565c0; }")
                              .arg(css(fontColour)));
}

// A button caption of stored lines ('\r' between them) as shown, without the
// empty lines the caption routine pads with.
QString shownCaption(const QString &caption)
{
    // Empty lines are dropped wherever they occur, for example "A\r\rB\r" becomes "A\nB".
    QStringList lines = caption.split(QLatin1Char('\r'));
    lines.removeAll(QString());
    return lines.join(QLatin1Char('\n'));
}

}

TfmProdLayer::TfmProdLayer(Terminal &terminal, QWidget *parent)
    : TouchDialog(parent), m_terminal(terminal), m_logic(terminal)
{
    setObjectName(QStringLiteral("TfmProdLayer"));
    setPicture(terminal.settings.PG_PATH + QStringLiteral("/image/PM31B.jpg"));

    auto *caption = new QLabel(QCoreApplication::translate("TfmProdLayer", "Bố trí thực đơn"), this);
    QFont bold = caption->font();
    bold.setPointSize(16);
    bold.setBold(true);
    caption->setFont(bold);

    // A pad button inside its swatch.
    const auto padButton = [this](const QString &buttonName, const QString &swatchName, QList<QPushButton *> &buttons,
                                  QList<QFrame *> &swatches, QSize size) {
        // The swatch has a fixed size, and the button fills it apart from a 3-pixel margin, so a
        // ring of the swatch colour frames the button.
        auto *swatch = new QFrame(this);
        swatch->setObjectName(swatchName);
        swatch->setFixedSize(size);
        auto *button = new QPushButton(swatch);
        button->setObjectName(buttonName);
        button->setCheckable(true);
        // Pad buttons take no focus and never act as the default button, so touching them does not
        // move focus away from the edits or trigger the dialog's default action.
        button->setFocusPolicy(Qt::NoFocus);
        button->setAutoDefault(false);
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        auto *inner = new QVBoxLayout(swatch);
        inner->setContentsMargins(3, 3, 3, 3);
        inner->addWidget(button);
        // Buttons and swatches are appended in creation order, so index i-1 in each list is pad
        // position i; the show methods rely on this.
        buttons << button;
        swatches << swatch;
        return swatch;
    };

    const QSize groupSize(112, 58);
    const QSize menuSize(112, 84);
    sbLeft = touchButton(QStringLiteral("sbLeft"), QStringLiteral("◀"));
    sbRight = touchButton(QStringLiteral("sbRight"), QStringLiteral("▶"));
    for (QPushButton *b : {sbLeft, sbRight}) {
        b->setMinimumSize(54, groupSize.height());
        b->setMaximumWidth(54);
    }
    connect(sbLeft, &QPushButton::clicked, this, &TfmProdLayer::sbLeftClick);
    connect(sbRight, &QPushButton::clicked, this, &TfmProdLayer::sbRightClick);

    auto *groupGrid = new QGridLayout;
    groupGrid->setSpacing(4);
    auto *pageButtons = new QHBoxLayout;
    pageButtons->setSpacing(4);
    pageButtons->addWidget(sbLeft);
    pageButtons->addWidget(sbRight);
    groupGrid->addLayout(pageButtons, 0, 0);
    for (int i = 1; i <= MenuLayout::GroupsPerPage; ++i) {
        // Swatch names are padded to two digits (shG01), while the button names are not (sbG1).
        QFrame *swatch = padButton(QStringLiteral("sbG%1").arg(i), QStringLiteral("shG%1").arg(i, 2, 10, QLatin1Char('0')),
                                   groupButtons, groupSwatches, groupSize);
        // Cell i+1 in a five-column grid, for example group 1 lands at (0,1), group 4 at (0,4) and
        // group 5 at (1,0).
        const int cell = i + 1; // the page buttons take the first cell
        groupGrid->addWidget(swatch, (cell - 1) / 5, (cell - 1) % 5);
        connect(groupButtons.last(), &QPushButton::clicked, this, [this, i] { sbGClick(i); });
    }

    auto *menuGrid = new QGridLayout;
    menuGrid->setSpacing(4);
    for (int i = 1; i <= MenuLayout::ButtonsPerPage; ++i) {
        QFrame *swatch = padButton(QStringLiteral("sbM%1").arg(i, 2, 10, QLatin1Char('0')),
                                   QStringLiteral("shM%1").arg(i, 2, 10, QLatin1Char('0')), menuButtons, menuSwatches,
                                   menuSize);
        // Menu button i lands at row (i-1)/5 and column (i-1)%5, for example button 6 at (1,0).
        menuGrid->addWidget(swatch, (i - 1) / 5, (i - 1) % 5);
        connect(menuButtons.last(), &QPushButton::clicked, this, [this, i] { sbMClick(i); });
    }

    pGRLayer = new QWidget(this);
    pGRLayer->setObjectName(QStringLiteral("pGRLayer"));
    sbOleft = touchButton(QStringLiteral("sbOleft"), QCoreApplication::translate("TfmProdLayer", "◀ Trang"));
    sbORight = touchButton(QStringLiteral("sbORight"), QCoreApplication::translate("TfmProdLayer", "Trang ▶"));
    connect(sbOleft, &QPushButton::clicked, this, &TfmProdLayer::sbOleftClick);
    connect(sbORight, &QPushButton::clicked, this, &TfmProdLayer::sbORightClick);
    auto *pageRow = new QHBoxLayout(pGRLayer);
    pageRow->setContentsMargins(0, 0, 0, 0);
    pageRow->addWidget(sbOleft);
    pageRow->addWidget(sbORight);
    lPage = new QLabel(this);
    lPage->setObjectName(QStringLiteral("lPage"));
    QFont pageFont = lPage->font();
    pageFont.setPointSize(13);
    lPage->setFont(pageFont);

    auto *below = new QHBoxLayout;
    below->addWidget(lPage, 1);
    below->addWidget(pGRLayer);

    auto *left = new QVBoxLayout;
    left->addLayout(groupGrid);
    left->addSpacing(8);
    left->addLayout(menuGrid);
    left->addLayout(below);
    left->addStretch();

    // ---- right: products, group name, colours, actions ----
    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->setMinimumHeight(44);
    // activated fires only on a user choice, not when the items are added below.
    connect(ComboBox1, &QComboBox::activated, this, &TfmProdLayer::ComboBox1Change);

    LV = new QTreeWidget(this);
    LV->setObjectName(QStringLiteral("LV"));
    LV->setRootIsDecorated(false);
    LV->setColumnCount(3);
    LV->setHeaderLabels({QCoreApplication::translate("TfmProdLayer", "Mã "),
                         QCoreApplication::translate("TfmProdLayer", "Tên sản phẩm"),
                         QCoreApplication::translate("TfmProdLayer", "Giá")});
    LV->setColumnWidth(0, 70);
    LV->setColumnWidth(1, 190);
    QFont listFont = LV->font();
    listFont.setPointSize(12);
    LV->setFont(listFont);
    LV->setStyleSheet(QStringLiteral("QTreeWidget::item { min-height: 34px; }"));
    connect(LV, &QTreeWidget::currentItemChanged, this, &TfmProdLayer::LVClick);

    ComboBox4 = new QComboBox(this);
    ComboBox4->setObjectName(QStringLiteral("ComboBox4"));
    ComboBox4->setEditable(true);
    ComboBox4->setInsertPolicy(QComboBox::NoInsert);
    // The edit's maxLength limits typing; keyboard text is cut to the same length in eventFilter.
    ComboBox4->lineEdit()->setMaxLength(MenuLayout::MaxGroupNameLength);
    ComboBox4->setMinimumHeight(44);
    // The filter sits on the combo box's line edit because that is the widget that receives the
    // touches.
    ComboBox4->lineEdit()->installEventFilter(this);
    auto *nameRow = new QHBoxLayout;
    nameRow->addWidget(new QLabel(QCoreApplication::translate("TfmProdLayer", "Tên nhóm"), this));
    nameRow->addWidget(ComboBox4, 1);

    SpeedButton1 = touchButton(QStringLiteral("SpeedButton1"), QStringLiteral("FONT"));
    SpeedButton2 = touchButton(QStringLiteral("SpeedButton2"), QStringLiteral("BACK"));
    for (QPushButton *b : {SpeedButton1, SpeedButton2}) {
        b->setCheckable(true);
        b->setMinimumSize(80, 52);
        b->setStyleSheet(QStringLiteral("QPushButton:checked { background: #1565c0; color: white;"
                                        " border: 3px solid #0d47a1; }"));
    }
    // FONT and BACK are checkable, but showColours sets both checked states from the logic, so
    // they behave as a pair even when the checked one is touched again.
    connect(SpeedButton1, &QPushButton::clicked, this, [this] {
        SetCurpos();
        m_logic.setColourTarget(MenuLayout::ColourTarget::Font);
        showColours();
    });
    connect(SpeedButton2, &QPushButton::clicked, this, [this] {
        SetCurpos();
        m_logic.setColourTarget(MenuLayout::ColourTarget::Back);
        showColours();
    });
    auto *colourRow = new QHBoxLayout;
    colourRow->setSpacing(4);
    colourRow->addWidget(SpeedButton1);
    colourRow->addWidget(SpeedButton2);
    for (int i = 0; i < 4; ++i) {
        // The four fixed swatches are named Shape15 to Shape18, and each captures its colour by
        // value for colourClick.
        QPushButton *swatch = touchButton(QStringLiteral("Shape%1").arg(15 + i), QString());
        swatch->setMinimumSize(44, 52);
        swatch->setStyleSheet(QStringLiteral("QPushButton { background: %1; border: 1px solid #606060; }")
                                  .arg(css(FixedColours[i])));
        const unsigned rgb = FixedColours[i];
        connect(swatch, &QPushButton::clicked, this, [this, rgb] { colourClick(rgb); });
        colourSwatches << swatch;
        colourRow->addWidget(swatch);
    }
    Shape20 = touchButton(QStringLiteral("Shape20"), QStringLiteral("…"));
    Shape20->setMinimumSize(44, 52);
    connect(Shape20, &QPushButton::clicked, this, &TfmProdLayer::Shape20Click);
    colourRow->addWidget(Shape20);

    // Shape41 with Label6 is the sample: the label text in the font colour on a frame filled with
    // the back colour.
    Shape41 = new QFrame(this);
    Shape41->setObjectName(QStringLiteral("Shape41"));
    Shape41->setMinimumHeight(44);
    Label6 = new QLabel(QStringLiteral("FONT"), Shape41);
    Label6->setObjectName(QStringLiteral("Label6"));
    Label6->setAlignment(Qt::AlignCenter);
    auto *sample = new QVBoxLayout(Shape41);
    sample->setContentsMargins(2, 2, 2, 2);
    sample->addWidget(Label6);

    const auto actionButton = [this](const char *name, const QString &text) {
        QPushButton *b = touchButton(QLatin1String(name), text);
        b->setMinimumSize(120, 58);
        return b;
    };
    SpeedButton12 = actionButton("SpeedButton12", QCoreApplication::translate("TfmProdLayer", "Lưu nhóm"));
    SpeedButton13 = actionButton("SpeedButton13", QCoreApplication::translate("TfmProdLayer", "Xóa nhóm"));
    SpeedButton4 = actionButton("SpeedButton4", QCoreApplication::translate("TfmProdLayer", "Màu nhóm"));
    SpeedButton14 = actionButton("SpeedButton14", QCoreApplication::translate("TfmProdLayer", "Đặt món"));
    SpeedButton15 = actionButton("SpeedButton15", QCoreApplication::translate("TfmProdLayer", "Xóa nút"));
    SpeedButton5 = actionButton("SpeedButton5", QCoreApplication::translate("TfmProdLayer", "Màu nút"));
    SpeedButton6 = actionButton("SpeedButton6", QCoreApplication::translate("TfmProdLayer", "Lưu và đóng"));
    connect(SpeedButton12, &QPushButton::clicked, this, &TfmProdLayer::SpeedButton12Click);
    connect(SpeedButton13, &QPushButton::clicked, this, &TfmProdLayer::SpeedButton13Click);
    connect(SpeedButton4, &QPushButton::clicked, this, &TfmProdLayer::SpeedButton4Click);
    connect(SpeedButton14, &QPushButton::clicked, this, &TfmProdLayer::SpeedButton14Click);
    connect(SpeedButton15, &QPushButton::clicked, this, &TfmProdLayer::SpeedButton15Click);
    connect(SpeedButton5, &QPushButton::clicked, this, &TfmProdLayer::SpeedButton5Click);
    connect(SpeedButton6, &QPushButton::clicked, this, &TfmProdLayer::SpeedButton6Click);
    auto *actions = new QGridLayout;
    actions->setSpacing(6);
    actions->addWidget(SpeedButton12, 0, 0);
    actions->addWidget(SpeedButton13, 0, 1);
    actions->addWidget(SpeedButton4, 0, 2);
    actions->addWidget(SpeedButton14, 1, 0);
    actions->addWidget(SpeedButton15, 1, 1);
    actions->addWidget(SpeedButton5, 1, 2);

    CheckBox1 = new TouchCheckBox(QStringLiteral("PAGE"), this);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    CheckBox1->setMinimumHeight(52);
    // The checkbox starts from settings.useGRProdLayer; only SpeedButton6 passes its state back to
    // the logic.
    CheckBox1->setChecked(terminal.settings.useGRProdLayer);
    connect(CheckBox1, &QCheckBox::toggled, this, &TfmProdLayer::CheckBox1Click);
    auto *closeRow = new QHBoxLayout;
    closeRow->addWidget(CheckBox1, 1);
    closeRow->addWidget(SpeedButton6);

    auto *right = new QVBoxLayout;
    right->setSpacing(6);
    right->addWidget(ComboBox1);
    right->addWidget(LV, 1);
    right->addLayout(nameRow);
    right->addLayout(colourRow);
    right->addWidget(Shape41);
    right->addLayout(actions);
    right->addLayout(closeRow);

    auto *body = new QHBoxLayout;
    body->addLayout(left);
    body->addLayout(right, 1);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(caption);
    layout->addLayout(body, 1);
    setFixedSize(1024, 768);

    // The logic must be opened before categories() and products() are read below.
    m_logic.open();
    // The leading "all" entry shifts each category's index by one; ComboBox1Change subtracts it.
    ComboBox1->addItem(QCoreApplication::translate("TfmProdLayer", "Tất cả"));
    for (const LayoutCategory &c : m_logic.categories()) {
        // leftJustified pads the code to 2 and the name to 20 characters without cutting longer
        // ones.
        ComboBox1->addItem(QStringLiteral("%1 : %2").arg(c.code.leftJustified(2), c.name.leftJustified(20)));
        ComboBox4->addItem(c.name);
    }
    // The group name starts empty rather than showing the first category.
    ComboBox4->setCurrentIndex(-1);
    ComboBox4->setEditText(QString());
    pGRLayer->setVisible(CheckBox1->isChecked());
    showProducts();
    showAll();
}

void TfmProdLayer::showProducts()
{
    // Blocking stops clear() from firing currentItemChanged, which would pass -1 to chooseProduct.
    const QSignalBlocker blocker(LV);
    LV->clear();
    for (const LayoutProduct &p : m_logic.products()) {
        bool numeric = false;
        // A numeric price such as "12000" is shown through FormatAmount; any non-numeric text such
        // as "abc" is shown as stored.
        const qint64 price = p.price.toLongLong(&numeric);
        auto *item = new QTreeWidgetItem(LV, {p.code, p.name, numeric ? FormatAmount(price) : p.price});
        item->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
    }
}

void TfmProdLayer::showGroups()
{
    const auto &shown = m_logic.groupSlots();
    // shown is indexed up to GroupsPerPage - 1, so groupSlots must hold at least that many
    // entries.
    for (int i = 0; i < MenuLayout::GroupsPerPage; ++i) {
        const LayoutGroupSlot &slot = shown[i];
        groupButtons[i]->setText(slot.name);
        // groupPosition is 1-based; a value outside 1 to GroupsPerPage checks no button.
        groupButtons[i]->setChecked(i + 1 == m_logic.groupPosition());
        paintPadButton(groupButtons[i], slot.fontColour);
        // A group without a back colour is painted white, whereas menu buttons fall back to
        // silver.
        paintSwatch(groupSwatches[i], slot.backColour.value_or(MenuLayout::White));
    }
}

void TfmProdLayer::showButtons()
{
    const auto &shown = m_logic.buttonSlots();
    for (int i = 0; i < MenuLayout::ButtonsPerPage; ++i) {
        const LayoutButtonSlot &slot = shown[i];
        menuButtons[i]->setText(shownCaption(slot.caption));
        menuButtons[i]->setToolTip(slot.hint);
        // The hint is kept both as the tooltip and as the dynamic property "Hint".
        menuButtons[i]->setProperty("Hint", slot.hint);
        // iMenuNo is 1-based, like groupPosition above.
        menuButtons[i]->setChecked(i + 1 == m_logic.iMenuNo());
        paintPadButton(menuButtons[i], slot.fontColour);
        paintSwatch(menuSwatches[i], slot.backColour.value_or(MenuLayout::Silver));
    }
    lPage->setText(QCoreApplication::translate("TfmProdLayer", "Nhóm %1 · trang %2")
                       .arg(m_logic.Flag())
                       .arg(m_logic.menuPage()));
}

void TfmProdLayer::showColours()
{
    const bool font = m_logic.colourTarget() == MenuLayout::ColourTarget::Font;
    SpeedButton1->setChecked(font);
    SpeedButton2->setChecked(!font);
    Label6->setStyleSheet(QStringLiteral("QLabel { color: %1; font-size: 18px; font-weight: bold; }")
                              .arg(css(m_logic.fontColour())));
    Shape41->setStyleSheet(QStringLiteral("QFrame#Shape41 { background: %1; border: 1px solid #606060; }")
                               .arg(css(m_logic.backColour())));
}

void TfmProdLayer::showAll()
{
    showGroups();
    showButtons();
    showColours();
}

void TfmProdLayer::sbGClick(int position)
{
    SetCurpos();
    // Choosing a group changes which menu buttons are shown, so both pads are redrawn.
    m_logic.chooseGroup(position);
    showGroups();
    showButtons();
}

void TfmProdLayer::sbMClick(int position)
{
    SetCurpos();
    m_logic.chooseButton(position);
    showButtons();
}

void TfmProdLayer::sbLeftClick()
{
    SetCurpos();
    // The pads are redrawn only when the logic reports that the page moved.
    if (m_logic.groupPageLeft()) {
        showGroups();
        showButtons();
    }
}

void TfmProdLayer::sbRightClick()
{
    SetCurpos();
    if (m_logic.groupPageRight()) {
        showGroups();
        showButtons();
    }
}

void TfmProdLayer::sbOleftClick()
{
    SetCurpos();
    if (m_logic.menuPageLeft())
        showButtons();
}

void TfmProdLayer::sbORightClick()
{
    SetCurpos();
    if (m_logic.menuPageRight())
        showButtons();
}

void TfmProdLayer::ComboBox1Change()
{
    // The "all" entry at index 0 becomes -1 for the logic.
    m_logic.filterProducts(ComboBox1->currentIndex() - 1);
    showProducts();
}

void TfmProdLayer::LVClick()
{
    const QTreeWidgetItem *item = LV->currentItem();
    // Row numbers match products() because showProducts adds the items in that order. No current
    // item gives -1. The const_cast is there because indexOfTopLevelItem takes a non-const
    // pointer.
    m_logic.chooseProduct(item ? LV->indexOfTopLevelItem(const_cast<QTreeWidgetItem *>(item)) : -1);
}

void TfmProdLayer::SpeedButton12Click()
{
    SetCurpos();
    // The name edit is emptied only after a successful save, so a rejected name stays for
    // correction.
    if (m_logic.saveGroup(ComboBox4->currentText()))
        ComboBox4->setEditText(QString());
    showGroups();
}

void TfmProdLayer::SpeedButton13Click()
{
    SetCurpos();
    m_logic.deleteGroup();
    showGroups();
}

void TfmProdLayer::SpeedButton4Click()
{
    SetCurpos();
    m_logic.setGroupColours();
    showGroups();
}

void TfmProdLayer::SpeedButton14Click()
{
    SetCurpos();
    // Placing or clearing changes only the menu pad, so only the buttons are redrawn.
    m_logic.placeProduct();
    showButtons();
}

void TfmProdLayer::SpeedButton15Click()
{
    SetCurpos();
    m_logic.clearButton();
    showButtons();
}

void TfmProdLayer::SpeedButton5Click()
{
    SetCurpos();
    m_logic.setButtonColours();
    showButtons();
}

void TfmProdLayer::CheckBox1Click()
{
    // This only shows or hides the page row; the option is saved when closing with SpeedButton6.
    pGRLayer->setVisible(CheckBox1->isChecked());
}

void TfmProdLayer::SpeedButton6Click()
{
    SetCurpos();
    // The option is saved before the dialog closes; this is the only place the checkbox state
    // reaches the logic.
    m_logic.saveMenuPageOption(CheckBox1->isChecked());
    accept();
}

void TfmProdLayer::colourClick(unsigned rgb)
{
    SetCurpos();
    // The colour goes to the current target, FONT or BACK. Only the sample is redrawn; pads change
    // when SpeedButton4 or SpeedButton5 applies the colours.
    m_logic.applyColour(rgb);
    showColours();
}

void TfmProdLayer::Shape20Click()
{
    SetCurpos();
    const unsigned current =
        m_logic.colourTarget() == MenuLayout::ColourTarget::Font ? m_logic.fontColour() : m_logic.backColour();
    // The dialog opens on the current target's colour. A cancelled dialog returns an invalid
    // colour and nothing changes; the mask drops the alpha byte.
    const QColor chosen = QColorDialog::getColor(QColor::fromRgb(current), this);
    if (chosen.isValid())
        colourClick(chosen.rgb() & 0xFFFFFF);
}

bool TfmProdLayer::eventFilter(QObject *watched, QEvent *event)
{
    // Touching the group name brings up the on-screen keyboard.
    if (watched == ComboBox4->lineEdit() && event->type() == QEvent::MouseButtonRelease) {
        TouchKeyboard keyboard(QCoreApplication::translate("TfmProdLayer", "Tên nhóm"), ComboBox4->currentText(), this);
        // The accepted text is cut to MaxGroupNameLength, because setEditText does not apply the
        // line edit's limit the way typing does.
        if (keyboard.exec() == QDialog::Accepted)
            ComboBox4->setEditText(keyboard.text().left(MenuLayout::MaxGroupNameLength));
        // Returning true keeps the release from reaching the line edit after the keyboard closes.
        return true;
    }
    return TouchDialog::eventFilter(watched, event);
}
