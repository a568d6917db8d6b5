/*
 * Runs the product maintenance screen: a searchable product table over a ProductListModel, a label
 * printing strip, and two floating panels for entering a product (pnlStock) or a category
 * (pnlGoo). Decisions belong to the ProductMaintenance object m_logic. readEntry copies the
 * product panel into m_logic.entry(), a logic call acts on it, and showEntry or showMessage
 * repaints from the logic. After saves and deletions the model is updated in place with put and
 * take; only the search button reloads it from the database. While a panel is open, showPanel
 * disables the main area, and the event filter and keyPressEvent drive the panel with Enter, Esc,
 * Up, F5 and F7 and with touch-opened pads.
 */
#include "masterdata/screens/TfrmBuy.h"

#include "core/ActionTable.h"
#include "core/Database.h"
#include "core/Terminal.h"
#include "masterdata/LabelPdf.h"
#include "masterdata/ProductListModel.h"
#include "printing/devices/TerminalPrinters.h"
#include "ui/Cursor.h"
#include "ui/TfmNumbering.h"
#include "ui/TouchKeyboard.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// The device kind of a COM port that holds the label printer (Port n = 6).
constexpr int LabelPrinterKind = 6;
// COM1 to COM4 are offered, and settings.port and settings.ComDevice are read at indexes 1 to 4.
constexpr int ComPorts = 4;

const QString PanelStyle = QStringLiteral("QFrame#%1 { background: rgb(232, 238, 244); border: 2px solid rgb(90, 110, "
                                          "130); border-radius: 6px; }");

// Works on a copy of the given font, so the widget's own font is left untouched until it is set
// again.
QFont fieldFont(QFont f)
{
    f.setPointSize(14);
    return f;
}

}

// The panels are children of the dialog, not of m_main, so disabling m_main for an open panel
// leaves the panel itself usable.
TfrmBuy::TfrmBuy(Terminal &terminal, QWidget *parent)
    : TouchDialog(parent), m_terminal(terminal), m_logic(terminal)
{
    setObjectName(QStringLiteral("TfrmBuy"));
    setPicture(terminal.settings.PG_PATH + QStringLiteral("/image/PM30B-1.jpg"));

    m_main = new QWidget(this);
    m_model = new ProductListModel(terminal.db->handle(), this);

    auto *caption = new QLabel(tr("Sản phẩm"), m_main);
    QFont bold = caption->font();
    bold.setPointSize(16);
    bold.setBold(true);
    caption->setFont(bold);

    Edit1 = new QLineEdit(m_main);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setMinimumHeight(48);
    Edit1->setFont(fieldFont(Edit1->font()));
    Edit1->setPlaceholderText(tr("mã, tên hoặc mã vạch"));
    Edit1->installEventFilter(this);
    // Every change to the search text runs the model search again.
    connect(Edit1, &QLineEdit::textChanged, this, &TfrmBuy::search);

    // The buttons are reparented to m_main so that they are disabled along with it while a panel
    // is open.
    const auto button = [this](const char *name, const QString &text) {
        QPushButton *b = touchButton(QLatin1String(name), text);
        b->setParent(m_main);
        return b;
    };
    SpeedButton1 = button("SpeedButton1", tr("tìm kiếm"));
    SpeedButton2 = button("SpeedButton2", tr("Sản phẩm mới (F3)"));
    SpeedButton5 = button("SpeedButton5", tr("Mở sản phẩm"));
    SpeedButton9 = button("SpeedButton9", tr("Xóa sản phẩm"));
    SpeedButton6 = button("SpeedButton6", tr("Nhóm hàng mới"));
    SpeedButton4 = button("SpeedButton4", tr("Bố trí menu"));
    SpeedButton12 = button("SpeedButton12", tr("In nhãn giá"));
    SpeedButton10 = button("SpeedButton10", tr("Đóng"));
    connect(SpeedButton1, &QPushButton::clicked, this, &TfrmBuy::SpeedButton1Click);
    connect(SpeedButton2, &QPushButton::clicked, this, &TfrmBuy::SpeedButton2Click);
    connect(SpeedButton5, &QPushButton::clicked, this, &TfrmBuy::SpeedButton5Click);
    connect(SpeedButton9, &QPushButton::clicked, this, &TfrmBuy::SpeedButton9Click);
    connect(SpeedButton6, &QPushButton::clicked, this, &TfrmBuy::SpeedButton6Click);
    connect(SpeedButton4, &QPushButton::clicked, this, &TfrmBuy::SpeedButton4Click);
    connect(SpeedButton12, &QPushButton::clicked, this, &TfrmBuy::SpeedButton12Click);
    connect(SpeedButton10, &QPushButton::clicked, this, &TfrmBuy::SpeedButton10Click);

    LV = new QTableView(m_main);
    LV->setObjectName(QStringLiteral("LV"));
    LV->setModel(m_model);
    LV->setSelectionBehavior(QAbstractItemView::SelectRows);
    LV->setSelectionMode(QAbstractItemView::SingleSelection);
    LV->setEditTriggers(QAbstractItemView::NoEditTriggers);
    LV->setWordWrap(false);
    LV->verticalHeader()->hide();
    LV->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    LV->verticalHeader()->setDefaultSectionSize(40);
    LV->horizontalHeader()->setStretchLastSection(true);
    LV->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    QFont listFont = LV->font();
    listFont.setPointSize(12);
    LV->setFont(listFont);
    // Widths for the first seven columns; the last column also stretches to fill the rest.
    const int widths[] = {110, 200, 90, 60, 90, 90, 60};
    for (int c = 0; c < 7; ++c)
        LV->setColumnWidth(c, widths[c]);
    // A double-click opens the product, just like the open button.
    connect(LV, &QTableView::doubleClicked, this, [this] { SpeedButton5Click(); });

    lMsg = new QLabel(m_main);
    lMsg->setObjectName(QStringLiteral("lMsg"));
    lMsg->setMinimumHeight(30);
    lMsg->setWordWrap(true);
    lMsg->setStyleSheet(QStringLiteral("QLabel { color: rgb(160, 0, 0); font-size: 14pt; }"));

    // Built before the layout below, because the layout adds Panel1.
    buildLabelPanel();

    auto *searchRow = new QHBoxLayout;
    searchRow->addWidget(caption);
    searchRow->addSpacing(20);
    searchRow->addWidget(Edit1, 1);
    searchRow->addWidget(SpeedButton1);

    auto *buttons = new QVBoxLayout;
    buttons->setSpacing(8);
    for (QPushButton *b : {SpeedButton2, SpeedButton5, SpeedButton9, SpeedButton6, SpeedButton4, SpeedButton12})
        buttons->addWidget(b);
    buttons->addStretch();
    buttons->addWidget(SpeedButton10);

    auto *body = new QHBoxLayout;
    body->addWidget(LV, 1);
    body->addLayout(buttons);

    auto *layout = new QVBoxLayout(m_main);
    layout->addLayout(searchRow);
    layout->addLayout(body, 1);
    layout->addWidget(Panel1);
    layout->addWidget(lMsg);

    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(m_main);

    // These panels are left out of every layout; placePanels positions them by hand on each
    // resize.
    buildProductPanel();
    buildCategoryPanel();

    resize(1024, 768);
    // The choices are loaded before showChoices fills the combo boxes from them, and the first
    // search fills the table.
    m_logic.loadChoices();
    showChoices();
    search();
    Edit1->setFocus();
}

QLineEdit *TfrmBuy::fieldEdit(QWidget *panel, const char *name, int maxLength)
{
    auto *e = new QLineEdit(panel);
    e->setObjectName(QLatin1String(name));
    e->setMaxLength(maxLength);
    e->setMinimumHeight(46);
    e->setFont(fieldFont(e->font()));
    // Every panel field goes through the event filter, for touch pads and for Enter, Esc and Up
    // navigation.
    e->installEventFilter(this);
    return e;
}

void TfrmBuy::buildProductPanel()
{
    pnlStock = new QFrame(this);
    pnlStock->setObjectName(QStringLiteral("pnlStock"));
    pnlStock->setStyleSheet(PanelStyle.arg(pnlStock->objectName()));
    const auto edit = [this](const char *name, int maxLength) { return fieldEdit(pnlStock, name, maxLength); };
    const auto combo = [this](const char *name) {
        auto *c = new QComboBox(pnlStock);
        c->setObjectName(QLatin1String(name));
        c->setMinimumHeight(46);
        c->setFont(fieldFont(c->font()));
        c->installEventFilter(this);
        return c;
    };
    Edit9 = edit("Edit9", ProductMaintenance::MaxCodeLength);
    Edit8 = edit("Edit8", ProductMaintenance::MaxNameLength);
    Edit2 = edit("Edit2", ProductMaintenance::MaxNameLength);
    Edit25 = edit("Edit25", ProductMaintenance::MaxStandardLength);
    Edit24 = edit("Edit24", ProductMaintenance::MaxUnitLength);
    txtBuyDanga = edit("txtBuyDanga", ProductMaintenance::MaxPriceLength);
    Edit11 = edit("Edit11", ProductMaintenance::MaxPriceLength);
    Edit12 = edit("Edit12", ProductMaintenance::MaxNowCostLength);
    ComboBox8 = combo("ComboBox8");
    ComboBox8->addItems(ProductMaintenance::kitchenChoices());
    ComboBox2 = combo("ComboBox2");
    ComboBox7 = combo("ComboBox7");
    ComboBox7->addItems(ProductMaintenance::taxChoices());
    ComboBox1 = combo("ComboBox1");
    // The choice lists show name and code in columns.
    QFont mono = fieldFont(ComboBox2->font());
    mono.setFamilies({QStringLiteral("DejaVu Sans Mono"), QStringLiteral("Noto Sans Mono")});
    ComboBox2->setFont(mono);
    ComboBox1->setFont(mono);

    BitBtn9 = touchButton(QStringLiteral("BitBtn9"), tr("đăng kỹ"));
    BitBtn10 = touchButton(QStringLiteral("BitBtn10"), tr("hủy bỏ"));
    sbNextCode = touchButton(QStringLiteral("sbNextCode"), tr("Mã mới (F7)"));
    for (QPushButton *b : {BitBtn9, BitBtn10, sbNextCode})
        b->setParent(pnlStock);
    connect(BitBtn9, &QPushButton::clicked, this, &TfrmBuy::BitBtn9Click);
    connect(BitBtn10, &QPushButton::clicked, this, &TfrmBuy::BitBtn10Click);
    connect(sbNextCode, &QPushButton::clicked, this, &TfrmBuy::NextCode);

    auto *grid = new QGridLayout;
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(8);
    // Each column of the form takes two grid columns, the label at column*2 and the field at
    // column*2+1, so stretching grid columns 1 and 3 widens only the fields.
    const auto place = [this, grid](int row, int column, const QString &text, QWidget *field) {
        auto *l = new QLabel(text, pnlStock);
        l->setFont(fieldFont(l->font()));
        grid->addWidget(l, row, column * 2);
        grid->addWidget(field, row, column * 2 + 1);
    };
    place(0, 0, tr("Mã"), Edit9);
    place(1, 0, tr("Tên"), Edit8);
    place(2, 0, tr("Tên 2 / mã vạch"), Edit2);
    place(3, 0, tr("Quy cách"), Edit25);
    place(4, 0, tr("Đơn vị"), Edit24);
    place(5, 0, tr("Máy in bếp"), ComboBox8);
    place(0, 1, tr("Giá mua"), txtBuyDanga);
    place(1, 1, tr("Giá bán"), Edit11);
    place(2, 1, tr("Giá vốn"), Edit12);
    place(3, 1, tr("Nhóm hàng"), ComboBox2);
    place(4, 1, tr("Thuế"), ComboBox7);
    place(5, 1, tr("Món bộ"), ComboBox1);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);

    auto *row = new QHBoxLayout;
    row->addWidget(sbNextCode);
    row->addStretch();
    row->addWidget(BitBtn9);
    row->addWidget(BitBtn10);

    auto *layout = new QVBoxLayout(pnlStock);
    layout->setContentsMargins(16, 14, 16, 14);
    layout->addLayout(grid);
    layout->addLayout(row);
    // A fixed size lets placePanels centre the panel by its width and height.
    pnlStock->setFixedSize(940, 470);
    pnlStock->hide();

    // The order of this list sets the Enter and Up order: down the left column, then down the
    // right. For example, Enter on ComboBox8 (index 5) moves to txtBuyDanga (index 6).
    m_stockFields = {Edit9, Edit8, Edit2, Edit25, Edit24, ComboBox8, txtBuyDanga, Edit11, Edit12, ComboBox2, ComboBox7,
                     ComboBox1};
}

void TfrmBuy::buildCategoryPanel()
{
    pnlGoo = new QFrame(this);
    pnlGoo->setObjectName(QStringLiteral("pnlGoo"));
    pnlGoo->setStyleSheet(PanelStyle.arg(pnlGoo->objectName()));
    const auto edit = [this](const char *name, int maxLength) { return fieldEdit(pnlGoo, name, maxLength); };
    Edit7 = edit("Edit7", ProductMaintenance::MaxCategoryCodeLength);
    Edit6 = edit("Edit6", ProductMaintenance::MaxCategoryNameLength);
    Edit16 = edit("Edit16", ProductMaintenance::MaxCategoryNameLength);
    // Nothing is offered: the text typed is kept as the category's third name.
    ComboBox6 = new QComboBox(pnlGoo);
    ComboBox6->setObjectName(QStringLiteral("ComboBox6"));
    ComboBox6->setEditable(true);
    ComboBox6->setMinimumHeight(46);
    ComboBox6->setFont(fieldFont(ComboBox6->font()));
    // The typed text is limited to the category name-2 length that the logic receives.
    ComboBox6->lineEdit()->setMaxLength(ProductMaintenance::MaxCategoryName2Length);

    BitBtn5 = touchButton(QStringLiteral("BitBtn5"), tr("đăng kỹ"));
    BitBtn8 = touchButton(QStringLiteral("BitBtn8"), tr("hủy bỏ"));
    BitBtn5->setParent(pnlGoo);
    BitBtn8->setParent(pnlGoo);
    connect(BitBtn5, &QPushButton::clicked, this, &TfrmBuy::BitBtn5Click);
    connect(BitBtn8, &QPushButton::clicked, this, &TfrmBuy::BitBtn8Click);

    auto *grid = new QGridLayout;
    grid->setVerticalSpacing(8);
    int row = 0;
    for (auto [text, field] : {std::pair<QString, QWidget *> {tr("Mã nhóm"), Edit7},
                               {tr("Tên nhóm"), Edit6},
                               {tr("Tên 2"), Edit16},
                               {tr("Tên 3"), ComboBox6}}) {
        auto *l = new QLabel(text, pnlGoo);
        l->setFont(fieldFont(l->font()));
        grid->addWidget(l, row, 0);
        grid->addWidget(field, row, 1);
        ++row;
    }
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(BitBtn5);
    buttons->addWidget(BitBtn8);
    auto *layout = new QVBoxLayout(pnlGoo);
    layout->setContentsMargins(16, 14, 16, 14);
    layout->addLayout(grid);
    layout->addLayout(buttons);
    // Fixed so that placePanels can centre it.
    pnlGoo->setFixedSize(520, 340);
    pnlGoo->hide();
}

void TfrmBuy::buildLabelPanel()
{
    // Part of m_main and hidden until SpeedButton12 toggles it.
    Panel1 = new QFrame(m_main);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setStyleSheet(PanelStyle.arg(Panel1->objectName()));
    const QFont font = fieldFont(Panel1->font());

    se = new QSpinBox(Panel1);
    se->setObjectName(QStringLiteral("se"));
    se->setRange(1, 999);
    se->setValue(1);
    se->setMinimumSize(130, 48);
    se->setStyleSheet(QStringLiteral("QSpinBox::up-button, QSpinBox::down-button { width: 40px; }"));
    se->setFont(font);

    ComComboBox1 = new QComboBox(Panel1);
    ComComboBox1->setObjectName(QStringLiteral("ComComboBox1"));
    ComComboBox1->setMinimumSize(120, 48);
    ComComboBox1->setFont(font);
    // Each item carries its port number as data, and PDF carries 0; BitBtn1Click and
    // ComComboBox1Change treat any value above 0 as a serial port.
    for (int n = 1; n <= ComPorts; ++n)
        ComComboBox1->addItem(QStringLiteral("COM%1").arg(n), n);
    ComComboBox1->addItem(QStringLiteral("PDF"), 0);
    // The port set up for the label printer; without one the labels go to a
    // PDF file, so that an unknown device never receives label commands.
    int labelPort = 0;
    // Stops at the first matching port. If port[3] holds the label printer kind, labelPort is 3
    // and item 2 ("COM3") is chosen; with no match, item ComPorts (4, "PDF") is chosen.
    for (int n = 1; n <= ComPorts && labelPort == 0; ++n) {
        if (m_terminal.settings.port[size_t(n)] == LabelPrinterKind)
            labelPort = n;
    }
    ComComboBox1->setCurrentIndex(labelPort > 0 ? labelPort - 1 : ComPorts);
    // Connected only after the starting item is set, so the setup emits nothing; the direct call
    // that follows sets the printer device for that item.
    connect(ComComboBox1, &QComboBox::currentIndexChanged, this, &TfrmBuy::ComComboBox1Change);
    ComComboBox1Change();

    CheckBox1 = new QCheckBox(tr("in mã vạch 2"), Panel1);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    // Checked by default; its state goes to every printLabel call.
    CheckBox1->setChecked(true);
    CheckBox1->setFont(font);
    CheckBox1->setMinimumHeight(48);
    CheckBox1->setStyleSheet(QStringLiteral("QCheckBox::indicator { width: 32px; height: 32px; }"));

    BitBtn1 = touchButton(QStringLiteral("BitBtn1"), tr("in mã vạch"));
    BitBtn1->setParent(Panel1);
    connect(BitBtn1, &QPushButton::clicked, this, &TfrmBuy::BitBtn1Click);

    auto *layout = new QHBoxLayout(Panel1);
    layout->setContentsMargins(12, 6, 12, 6);
    const auto label = [this, &font](const QString &text) {
        auto *l = new QLabel(text, Panel1);
        l->setFont(font);
        return l;
    };
    layout->addWidget(label(tr("Số lượng")));
    layout->addWidget(se);
    layout->addSpacing(16);
    layout->addWidget(label(QStringLiteral("COM PORT NO")));
    layout->addWidget(ComComboBox1);
    layout->addSpacing(16);
    layout->addWidget(CheckBox1);
    layout->addStretch();
    layout->addWidget(BitBtn1);
    Panel1->hide();
}

void TfrmBuy::resizeEvent(QResizeEvent *event)
{
    TouchDialog::resizeEvent(event);
    // The panels are not in any layout, so they have to be placed again whenever the dialog's size
    // changes.
    placePanels();
}

// Centred on the screen, the category panel 50 and the product panel 100
// pixels lower, as far as they still fit.
void TfrmBuy::placePanels()
{
    const auto place = [this](QFrame *panel, int down) {
        const int x = qMax(0, (width() - panel->width()) / 2);
        // With a 768-pixel dialog the product panel lands at (768-470)/2+100 = 249, below the cap
        // 768-470-8 = 290. In a shorter dialog the cap wins, and qMax keeps the panel from going
        // above the top.
        const int y = qMax(0, qMin((height() - panel->height()) / 2 + down, height() - panel->height() - 8));
        panel->move(x, y);
    };
    place(pnlStock, 100);
    place(pnlGoo, 50);
}

void TfrmBuy::showPanel(QFrame *panel, bool shown)
{
    panel->setVisible(shown);
    if (shown)
        panel->raise();
    // Both panels are checked after the change, so hiding one while the other is still shown keeps
    // the main area disabled.
    m_main->setEnabled(!pnlStock->isVisible() && !pnlGoo->isVisible());
}

void TfrmBuy::showMessage()
{
    lMsg->setText(m_logic.message());
}

void TfrmBuy::showChoices()
{
    // The lists are refilled with their signals blocked, so clearing them reports no index
    // changes.
    const QSignalBlocker b2(ComboBox2), b1(ComboBox1);
    ComboBox2->clear();
    for (const CodeName &c : m_logic.categoryChoices())
        ComboBox2->addItem(ProductMaintenance::choiceText(c));
    ComboBox1->clear();
    // A fixed first item comes before the set choices, so ComboBox1 index i shows setChoices()
    // entry i-1.
    ComboBox1->addItem(tr("설정안함"));
    for (const CodeName &c : m_logic.setChoices())
        ComboBox1->addItem(ProductMaintenance::choiceText(c));
}

void TfrmBuy::readEntry()
{
    ProductEntry &e = m_logic.entry();
    e.code = Edit9->text();
    e.name = Edit8->text();
    e.name2 = Edit2->text();
    e.standard = Edit25->text();
    e.unit = Edit24->text();
    e.buyPrice = txtBuyDanga->text();
    e.salePrice = Edit11->text();
    e.nowCost = Edit12->text();
    e.kitchenIndex = ComboBox8->currentIndex();
    e.categoryIndex = ComboBox2->currentIndex();
    e.taxIndex = ComboBox7->currentIndex();
    // Each index is -1 when its list has no current item.
    e.setIndex = ComboBox1->currentIndex();
}

void TfrmBuy::showEntry()
{
    // The choice lists are refilled first, so the stored indexes refer to the current lists.
    showChoices();
    const ProductEntry &e = m_logic.entry();
    Edit9->setText(e.code);
    Edit8->setText(e.name);
    Edit2->setText(e.name2);
    Edit25->setText(e.standard);
    Edit24->setText(e.unit);
    txtBuyDanga->setText(e.buyPrice);
    Edit11->setText(e.salePrice);
    Edit12->setText(e.nowCost);
    ComboBox8->setCurrentIndex(e.kitchenIndex);
    ComboBox2->setCurrentIndex(e.categoryIndex);
    ComboBox7->setCurrentIndex(e.taxIndex);
    ComboBox1->setCurrentIndex(e.setIndex);
    const bool editing = m_logic.isEditing();
    // In edit mode the code is read-only, and the event filter then opens no keyboard for it.
    Edit9->setReadOnly(editing);
    BitBtn9->setText(editing ? tr("자료수정") : tr("đăng kỹ"));
    showMessage();
}

std::optional<Product> TfrmBuy::chosenProduct() const
{
    // The row the user chose, not merely the one holding the focus frame.
    const QModelIndexList rows = LV->selectionModel()->selectedRows();
    // Returns a copy, so the product stays usable after take or put changes the model. With no
    // selection the result is nullopt, and most callers simply return.
    const Product *p = rows.isEmpty() ? nullptr : m_model->productAt(rows.first().row());
    if (!p)
        return std::nullopt;
    return *p;
}

void TfrmBuy::SpeedButton1Click()
{
    SetCurpos();
    // The button reads the products again, with what other tills changed.
    m_model->reload();
    search();
}

void TfrmBuy::search()
{
    // On failure the error goes to lMsg after the ErrorText prefix, and the table is not touched.
    if (!m_model->search(Edit1->text().trimmed())) {
        lMsg->setText(ProductMaintenance::ErrorText + m_model->error());
        return;
    }
    lMsg->clear();
    // A code or barcode typed or scanned finds one product: it is chosen at
    // once, ready to open, delete or label.
    if (m_model->rowCount() == 1 && !m_model->canFetchMore(QModelIndex()))
        LV->selectRow(0);
}

void TfrmBuy::SpeedButton2Click()
{
    SetCurpos();
    m_logic.clearEntry();
    // The choices are reloaded so that categories added since the last load appear.
    m_logic.loadChoices();
    showEntry();
    showPanel(pnlStock, true);
    Edit9->setFocus();
}

void TfrmBuy::SpeedButton5Click()
{
    SetCurpos();
    const std::optional<Product> product = chosenProduct();
    if (!product)
        return;
    // A product that cannot be opened leaves the panel closed and shows only the logic's message.
    if (!m_logic.open(product->StockCode)) {
        showMessage();
        return;
    }
    showEntry();
    showPanel(pnlStock, true);
    Edit8->setFocus();
}

void TfrmBuy::SpeedButton9Click()
{
    SetCurpos();
    const std::optional<Product> product = chosenProduct();
    if (!product)
        return;
    // The row is removed from the model only when the logic reports success; the message is shown
    // either way.
    if (m_logic.remove(product->StockCode, product->StockName))
        m_model->take(product->StockCode);
    showMessage();
}

void TfrmBuy::SpeedButton6Click()
{
    SetCurpos();
    // The logic proposes the new category's code, which is shown in Edit7, while the other fields
    // start empty.
    m_logic.newCategory();
    Edit7->setText(m_logic.categoryEntry().code);
    Edit6->clear();
    Edit16->clear();
    ComboBox6->setCurrentText(QString());
    showMessage();
    showPanel(pnlGoo, true);
    Edit6->setFocus();
}

void TfrmBuy::SpeedButton4Click()
{
    SetCurpos();
    // The menu layout screen is registered by start-up; without it nothing
    // happens.
    if (m_terminal.actions)
        m_terminal.actions->run(QStringLiteral("TfmProdLayer"));
}

void TfrmBuy::SpeedButton12Click()
{
    SetCurpos();
    // Each press shows or hides the label strip.
    Panel1->setVisible(!Panel1->isVisible());
}

void TfrmBuy::SpeedButton10Click()
{
    SetCurpos();
    accept();
}

void TfrmBuy::Edit9Enter()
{
    readEntry();
    // When lookUpCode returns true, the entry it left is shown and the code stays selected in its
    // field, ready to be replaced.
    if (m_logic.lookUpCode()) {
        showEntry();
        Edit9->selectAll();
        Edit9->setFocus();
        return;
    }
    showEntry();
    // A message from the lookup keeps the focus where it is.
    if (!m_logic.message().isEmpty())
        return;
    // With settings.vatGB at 2 or more the focus goes to the tax choice, otherwise to the name.
    if (m_terminal.settings.vatGB >= 2)
        ComboBox7->setFocus();
    else
        Edit8->setFocus();
}

void TfrmBuy::NextCode()
{
    SetCurpos();
    // Shared by the button and F7; it does nothing with the panel closed or in edit mode, where
    // the code is fixed.
    if (!pnlStock->isVisible() || m_logic.isEditing())
        return;
    if (m_logic.nextFreeCode())
        Edit9->setText(m_logic.entry().code);
    showMessage();
    Edit8->setFocus();
}

void TfrmBuy::BitBtn9Click()
{
    SetCurpos();
    readEntry();
    switch (m_logic.save()) {
    case ProductMaintenance::SaveResult::Refused:
        (m_logic.refusedField() == ProductMaintenance::Field::Code ? Edit9 : Edit8)->setFocus();
        return;
    case ProductMaintenance::SaveResult::Failed:
        showMessage();
        return;
    case ProductMaintenance::SaveResult::Inserted:
        // A new product is put into the model and the panel stays open with the focus on the code,
        // ready for the next product.
        m_model->put(m_logic.savedProduct());
        showEntry();
        Edit9->setFocus();
        return;
    case ProductMaintenance::SaveResult::Updated:
        // An update goes into the model row and closes the panel.
        m_model->put(m_logic.savedProduct());
        showEntry();
        showPanel(pnlStock, false);
        return;
    }
}

void TfrmBuy::BitBtn10Click()
{
    SetCurpos();
    // The entry is cleared before the panel closes, so the next open panel starts empty.
    m_logic.clearEntry();
    showEntry();
    showPanel(pnlStock, false);
}

void TfrmBuy::BitBtn5Click()
{
    SetCurpos();
    CategoryEntry &c = m_logic.categoryEntry();
    c.code = Edit7->text();
    c.name = Edit6->text();
    c.name1 = Edit16->text();
    c.name2 = ComboBox6->currentText();
    // On failure the panel stays open with its fields kept, so the user can correct them.
    if (!m_logic.saveCategory()) {
        showMessage();
        return;
    }
    Edit7->clear();
    Edit6->clear();
    Edit16->clear();
    ComboBox6->setCurrentText(QString());
    // After a first save the button says it registers data.
    BitBtn5->setText(tr("자료등록"));
    // Refreshed so that the new category appears in ComboBox2.
    showChoices();
    showMessage();
    showPanel(pnlGoo, false);
}

void TfrmBuy::BitBtn8Click()
{
    SetCurpos();
    showPanel(pnlGoo, false);
}

QString TfrmBuy::labelPdfFolder() const
{
    // With printers set up, their PDF folder is used; otherwise the print folder under PG_PATH.
    if (m_terminal.printers)
        return m_terminal.printers->settings().pdfFolder;
    return m_terminal.settings.PG_PATH + QStringLiteral("/print");
}

void TfrmBuy::BitBtn1Click()
{
    SetCurpos();
    const int com = ComComboBox1->currentData().toInt();
    // A serial port uses m_labelPrinter, whose device ComComboBox1Change set; 0 (PDF) writes a new
    // file instead.
    if (com > 0) {
        m_logic.printLabel(chosenProduct(), CheckBox1->isChecked(), se->value(), m_labelPrinter);
    } else {
        LabelPdf pdf(labelPdfFolder(), *m_terminal.clock);
        // Only a PDF that was written shows its path and returns; every other outcome shows the
        // logic's message.
        if (m_logic.printLabel(chosenProduct(), CheckBox1->isChecked(), se->value(), pdf)) {
            m_lastLabelFile = pdf.lastFile();
            lMsg->setText(tr("Nhãn đã lưu vào %1").arg(m_lastLabelFile));
            return;
        }
    }
    showMessage();
}

void TfrmBuy::ComComboBox1Change()
{
    const int com = ComComboBox1->currentData().toInt();
    // Port n reads ComDevice[n]; the PDF item sets an empty device.
    m_labelPrinter.setDevice(com > 0 ? m_terminal.settings.ComDevice[size_t(com)] : QString());
}

void TfrmBuy::moveFocus(QWidget *from, int step)
{
    // Widgets outside the list are ignored, and steps past either end do nothing: Up on Edit9
    // (index 0) gives -1 and leaves the focus in place.
    const int at = int(m_stockFields.indexOf(from));
    if (at < 0)
        return;
    const int next = at + step;
    if (next >= 0 && next < m_stockFields.size())
        m_stockFields.at(next)->setFocus();
}

bool TfrmBuy::eventFilter(QObject *watched, QEvent *event)
{
    auto *widget = qobject_cast<QWidget *>(watched);
    // Key handling applies only while the product panel is open and only to its fields; a handled
    // key is swallowed with true.
    if (event->type() == QEvent::KeyPress && pnlStock->isVisible() && m_stockFields.contains(widget)) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // Enter on a new code runs the lookup instead of moving on; in edit mode it moves on
            // like in any other field.
            if (widget == Edit9 && !m_logic.isEditing())
                Edit9Enter();
            else
                moveFocus(widget, 1);
            return true;
        }
        // Up leaves a choice list alone: there it picks the entry above.
        if (key == Qt::Key_Escape || (key == Qt::Key_Up && qobject_cast<QLineEdit *>(widget))) {
            moveFocus(widget, -1);
            return true;
        }
    }
    if (event->type() == QEvent::MouseButtonRelease) {
        auto *edit = qobject_cast<QLineEdit *>(watched);
        // A read-only field, such as the code in edit mode, gets no pad and takes the normal event
        // path.
        if (edit && !edit->isReadOnly()) {
            // Amounts on the number pad, texts on the keyboard.
            if (edit == txtBuyDanga || edit == Edit11 || edit == Edit12) {
                TfmNumbering pad(this, m_terminal.settings.PG_PATH);
                if (pad.exec() == QDialog::Accepted && !pad.sNumber.isEmpty())
                    edit->setText(pad.sNumber.left(edit->maxLength()));
            } else {
                TouchKeyboard keyboard(QString(), edit->text(), this);
                if (keyboard.exec() == QDialog::Accepted)
                    edit->setText(keyboard.text().left(edit->maxLength()));
                // A code entered on the keyboard is looked up at once, and Edit9Enter chooses the
                // focus itself.
                if (edit == Edit9 && !m_logic.isEditing() && !edit->text().trimmed().isEmpty()) {
                    Edit9Enter();
                    return true;
                }
            }
            edit->setFocus();
            return true;
        }
    }
    return TouchDialog::eventFilter(watched, event);
}

void TfrmBuy::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    if (pnlStock->isVisible()) {
        // F5 saves and F7 proposes a code, but only while the product panel is open.
        if (key == Qt::Key_F5) {
            BitBtn9Click();
            return;
        }
        if (key == Qt::Key_F7) {
            NextCode();
            return;
        }
        // Esc moves back through the fields; it never closes the screen
        // under an open panel.
        if (key == Qt::Key_Escape)
            return;
    } else if (pnlGoo->isVisible()) {
        // Esc cancels the category panel.
        if (key == Qt::Key_Escape) {
            BitBtn8Click();
            return;
        }
    } else if (key == Qt::Key_F3) {
        SpeedButton2Click();
        return;
    }
    // Every other key, and Esc with no panel open, goes to TouchDialog.
    TouchDialog::keyPressEvent(event);
}
