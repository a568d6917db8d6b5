#include "orderscreen/TfmMain.h"

#include "core/ActionTable.h"
#include "core/Clock.h"
#include "core/RunningNumbers.h"
#include "core/Terminal.h"
#include "core/TextFormat.h"
#include "orderscreen/MenuPadButton.h"
#include "order/Coupons.h"
#include "orderscreen/DiscountScreenBinding.h"
#include "tables/OpenOrderTable.h"
#include "order/OrderFunctionTable.h"
#include "order/OrderLines.h"
#include "orderscreen/OrderScreenBinding.h"
#include "orderscreen/TableScreenBinding.h"
#include "order/PadColours.h"
#include "orderscreen/WidgetEntryDialogs.h"
#include "ui/Cursor.h"

#include <QCheckBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

constexpr int ScreenWidth = 1024;
constexpr int ScreenHeight = 768;
constexpr int Margin = 8;
constexpr int Gap = 6;

constexpr int TopRowY = Margin;
constexpr int TopRowHeight = 76;
constexpr int BottomRowHeight = 48;
constexpr int BottomRowY = ScreenHeight - Margin - BottomRowHeight;
constexpr int MiddleY = TopRowY + TopRowHeight + Margin;
constexpr int MiddleBottom = BottomRowY - Margin;

constexpr int LeftX = Margin;
constexpr int LeftWidth = 384;
constexpr int RightX = LeftX + LeftWidth + Margin;
constexpr int RightWidth = ScreenWidth - Margin - RightX;

constexpr int GroupRowHeight = 60;
constexpr int PadColumns = 5;
constexpr int ItemRows = 5;
constexpr int ItemsY = MiddleY + 2 * (GroupRowHeight + Gap);

// Left edge and width of column `column` of `count` columns spread over
// [left, left + width) with `gap` between them.
QRect cell(int left, int width, int count, int column, int top, int height, int gap = Gap)
{
    const int x = left + (column * (width + gap)) / count;
    const int next = left + ((column + 1) * (width + gap)) / count;
    return QRect(x, top, next - x - gap, height);
}

QRect itemCell(int index) // index 0..24, row by row
{
    const int row = index / PadColumns;
    const int rowTop = ItemsY + (row * (MiddleBottom - ItemsY + Gap)) / ItemRows;
    const int rowNext = ItemsY + ((row + 1) * (MiddleBottom - ItemsY + Gap)) / ItemRows;
    return cell(RightX, RightWidth, PadColumns, index % PadColumns, rowTop, rowNext - rowTop - Gap);
}

QString twoDigits(int n)
{
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

QString screenStyle()
{
    return QStringLiteral(
        "TfmMain { background: #eef1f5; }"
        "TfmMain QPushButton { min-height: 0px; border-radius: 8px; font-weight: 700; padding: 2px 4px;"
        " border: 1px solid rgba(0,0,0,0.12); color: white; background: #475569; font-size: 17px; }"
        "TfmMain QPushButton:pressed { background: #1e293b; }"
        "TfmMain QPushButton:disabled { background: #cbd5e1; color: #f1f5f9; }"
        "QPushButton[role=\"pay\"] { background: #2563eb; font-size: 19px; }"
        "QPushButton[role=\"pay\"]:pressed { background: #1d4ed8; }"
        "QPushButton[role=\"cash\"] { background: #16a34a; font-size: 19px; }"
        "QPushButton[role=\"cash\"]:pressed { background: #15803d; }"
        "QPushButton[role=\"card\"] { background: #0891b2; font-size: 19px; }"
        "QPushButton[role=\"card\"]:pressed { background: #0e7490; }"
        "QPushButton[role=\"hold\"] { background: #d97706; }"
        "QPushButton[role=\"hold\"]:pressed { background: #b45309; }"
        "QPushButton[role=\"danger\"] { background: #dc2626; }"
        "QPushButton[role=\"danger\"]:pressed { background: #b91c1c; }"
        "QPushButton[role=\"discount\"] { background: #7c3aed; }"
        "QPushButton[role=\"discount\"]:pressed { background: #6d28d9; }"
        "QPushButton[role=\"manage\"] { background: #1e293b; }"
        "QPushButton[role=\"qty\"] { background: #475569; font-size: 20px; }"
        "QPushButton[role=\"key\"] { background: white; color: #0f172a; border: 1px solid #cbd5e1;"
        " font-size: 22px; }"
        "QPushButton[role=\"key\"]:pressed { background: #dbeafe; }"
        "QPushButton[role=\"keyOp\"] { background: #e2e8f0; color: #0f172a; border: 1px solid #cbd5e1;"
        " font-size: 18px; }"
        "QPushButton[role=\"keyOp\"]:pressed { background: #cbd5e1; }"
        "QPushButton[role=\"bar\"] { background: #334155; font-size: 15px; border: 1px solid #475569; }"
        "QPushButton[role=\"bar\"]:pressed { background: #0f172a; }"
        "QPushButton[role=\"panel\"] { background: white; color: #0f172a; border: 1px solid #cbd5e1;"
        " font-size: 16px; }"
        "QPushButton[role=\"panel\"]:pressed { background: #dbeafe; }"
        "QPushButton[role=\"page\"] { background: #334155; font-size: 20px; }"
        "QFrame#pBottom { background: #1e293b; border-radius: 8px; }"
        "QFrame#pBottom QLabel { color: #e2e8f0; font-size: 15px; }"
        "QLabel#Label3 { color: white; font-size: 22px; font-weight: 700; }"
        "QFrame#pTotal { background: #0f172a; border-radius: 8px; }"
        "QFrame#pTotal QLabel { color: #94a3b8; font-size: 12px; font-weight: 600; }"
        "QFrame#pTotal QLabel#lCount { color: white; font-size: 24px; font-weight: 700; }"
        "QFrame#pTotal QLabel#lAccept { color: #4ade80; font-size: 30px; font-weight: 800; }"
        "QLabel#lMsg { background: #fff7ed; color: #9a3412; border: 1px solid #fed7aa; border-radius: 8px;"
        " font-size: 14px; font-weight: 600; padding: 0 8px; }"
        "QLineEdit#edCalc { background: white; color: #0f172a; border: 2px solid #94a3b8; border-radius: 8px;"
        " font-size: 24px; font-weight: 700; padding: 0 8px; }"
        "QLineEdit#Edit1 { background: white; color: #0f172a; border: none; border-radius: 6px;"
        " font-size: 15px; padding: 0 8px; }"
        "QTreeWidget { background: white; border: 1px solid #cbd5e1; border-radius: 8px; font-size: 14px;"
        " color: #0f172a; alternate-background-color: #f8fafc; }"
        "QTreeWidget::item { height: 30px; }"
        "QTreeWidget::item:selected { background: #dbeafe; color: #0f172a; }"
        "QHeaderView::section { background: #e2e8f0; color: #334155; font-weight: 700; font-size: 12px;"
        " border: none; border-right: 1px solid #cbd5e1; padding: 4px 3px; }"
        "QFrame#pDC, QFrame#pDC2, QFrame#Panel4, QFrame#pnlDelay { background: #f8fafc;"
        " border: 2px solid #334155; border-radius: 10px; }"
        "QFrame#pDC QLabel, QFrame#pDC2 QLabel, QFrame#Panel4 QLabel, QFrame#pnlDelay QLabel"
        " { color: #0f172a; font-size: 17px; font-weight: 700; border: none; background: transparent; }"
        "QFrame#Shape7 { background: #ede9fe; border: 1px solid #c4b5fd; border-radius: 8px; }"
        "QCheckBox { font-size: 16px; color: #0f172a; background: transparent; }"
        "QCheckBox::indicator { width: 24px; height: 24px; border: 2px solid #7c3aed; border-radius: 5px;"
        " background: white; }"
        "QCheckBox::indicator:checked { background: #7c3aed; }");
}

}

TfmMain::TfmMain(Terminal &terminal, QWidget *parent)
    : QWidget(parent), m_terminal(terminal),
      m_pad(terminal.catalog, terminal.settings, terminal.log)
{
    setObjectName(QStringLiteral("TfmMain"));
    setWindowTitle(QStringLiteral("TAV_V"));
    setFixedSize(ScreenWidth, ScreenHeight);
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(screenStyle());

    buildTopRow();
    buildOrderColumn();
    buildMenuPad();
    buildBottomRow();
    buildPanels();

    m_clockTimer = new QTimer(this);
    m_clockTimer->setObjectName(QStringLiteral("Timer2"));
    m_clockTimer->setInterval(1000);
    connect(m_clockTimer, &QTimer::timeout, this, &TfmMain::Timer2Timer);
    m_clockTimer->start();
    Timer2Timer();

    layoutMenuPad();
    refreshHeader();

    // The order lines behind the list, the totals, the pad and the keys.
    m_order = new OrderLines(m_terminal, this);
    m_order->resetVisit();
    m_entryDialogs = std::make_unique<WidgetEntryDialogs>(m_terminal, this);
    m_order->setEntryDialogs(m_entryDialogs.get());
    m_orderBinding = new OrderScreenBinding(m_terminal, *m_order, *this, this);
    m_discountBinding = new DiscountScreenBinding(m_terminal, *this, this);
    // The open-order store: showing the screen loads the current order.
    m_tableBinding = new TableScreenBinding(m_terminal, *m_order, *this, *m_orderBinding, this);
    // Coupons keep their totals in the shown table's whole-order discounts.
    m_discountBinding->coupons().setDiscountList(&openTable().session().LV3);
}

TfmMain::~TfmMain() = default;

OpenOrderTable &TfmMain::openTable()
{
    return m_tableBinding->table();
}

QPushButton *TfmMain::actionButton(const QString &name, const QString &caption, const char *role,
                                   QWidget *parent)
{
    auto *button = new QPushButton(caption, parent ? parent : this);
    button->setObjectName(name);
    button->setProperty("role", QString::fromLatin1(role));
    button->setFocusPolicy(Qt::NoFocus);
    button->setAutoDefault(false);
    connect(button, &QPushButton::clicked, this, [this, name] { runAction(name); });
    return button;
}

bool TfmMain::runAction(const QString &key)
{
    SetCurpos();
    return m_terminal.actions && m_terminal.actions->run(key);
}

bool TfmMain::ordFunc1Run(int id)
{
    if (id <= 0)
        return false;
    return runAction(ActionTable::functionKey(id));
}

// ---- Layout -------------------------------------------------------------------

void TfmMain::buildTopRow()
{
    struct Slot
    {
        const char *name;
        const char *caption;
        const char *role;
    };
    // Position 2 holds the +1 / -1 pair, one above the other.
    const Slot topSlots[] = {
        {"sbCalc", "Tính tiền", "pay"},
        {"SpeedButton26", "Giữ đơn", "hold"},
        {nullptr, nullptr, nullptr},
        {"SpeedButton19", "Xóa món", "danger"},
        {"SpeedButton13", "Sửa số\nlượng", "qty"},
        {"SpeedButton30", "Tiền mặt", "cash"},
        {"SpeedButton31", "Thẻ", "card"},
        {"SpeedButton14", "Giảm giá", "discount"},
        {"sbKitPrnEx", "Quản lý", "manage"},
    };
    const int count = int(std::size(topSlots));
    for (int i = 0; i < count; ++i) {
        const QRect r = cell(Margin, ScreenWidth - 2 * Margin, count, i, TopRowY, TopRowHeight, Margin);
        if (!topSlots[i].name) {
            const int half = (TopRowHeight - Gap) / 2;
            actionButton(QStringLiteral("SpeedButton16"), QStringLiteral("+1"), "qty")
                ->setGeometry(r.x(), r.y(), r.width(), half);
            actionButton(QStringLiteral("sbMinus"), QStringLiteral("−1"), "qty")
                ->setGeometry(r.x(), r.y() + half + Gap, r.width(), TopRowHeight - half - Gap);
            continue;
        }
        actionButton(QLatin1String(topSlots[i].name), QString::fromUtf8(topSlots[i].caption), topSlots[i].role)
            ->setGeometry(r);
    }
}

void TfmMain::buildOrderColumn()
{
    constexpr int TotalHeight = 60;
    constexpr int EntryHeight = 44;
    constexpr int KeypadHeight = 4 * 50 + 3 * Gap;
    const int keypadY = MiddleBottom - KeypadHeight;
    const int entryY = keypadY - Margin - EntryHeight;
    const int totalY = entryY - Margin - TotalHeight;
    const int listHeight = totalY - Margin - MiddleY;

    // The order list: a caption column and the 24 line fields (and two spare
    // columns); only name, quantity, unit price, discount, amount and time show.
    LV = new QTreeWidget(this);
    LV->setObjectName(QStringLiteral("LV"));
    LV->setGeometry(LeftX, MiddleY, LeftWidth, listHeight);
    LV->setColumnCount(27);
    LV->setRootIsDecorated(false);
    LV->setUniformRowHeights(true);
    LV->setAlternatingRowColors(true);
    LV->setFocusPolicy(Qt::NoFocus);
    LV->setSelectionMode(QAbstractItemView::SingleSelection);
    LV->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QStringList headers;
    for (int c = 0; c < 27; ++c)
        headers << QString();
    headers[0] = QStringLiteral("Tên món");
    headers[1] = QStringLiteral("SL");
    headers[2] = QStringLiteral("Thành tiền");
    headers[3] = QStringLiteral("Giảm");
    headers[4] = QStringLiteral("Giờ");
    headers[8] = QStringLiteral("Đơn giá");
    LV->setHeaderLabels(headers);
    for (int c = 0; c < 27; ++c) {
        if (c > 4 && c != 8)
            LV->setColumnHidden(c, true);
    }
    QHeaderView *header = LV->header();
    header->setStretchLastSection(false);
    header->setSectionsMovable(false);
    // Shown left to right: name, quantity, unit price, discount, amount, time.
    header->moveSection(header->visualIndex(8), 2);
    header->moveSection(header->visualIndex(2), 4);
    header->setSectionResizeMode(0, QHeaderView::Stretch);
    LV->setColumnWidth(1, 34);
    LV->setColumnWidth(8, 64);
    LV->setColumnWidth(3, 50);
    LV->setColumnWidth(2, 80);
    LV->setColumnWidth(4, 46);
    for (int c : {1, 2, 3, 8})
        LV->headerItem()->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);

    // Totals: item count and the amount to receive.
    auto *total = new QFrame(this);
    total->setObjectName(QStringLiteral("pTotal"));
    total->setGeometry(LeftX, totalY, LeftWidth, TotalHeight);
    auto *countCaption = new QLabel(QStringLiteral("SỐ MÓN"), total);
    lCount = new QLabel(QStringLiteral("0"), total);
    lCount->setObjectName(QStringLiteral("lCount"));
    auto *acceptCaption = new QLabel(QStringLiteral("CẦN THU"), total);
    lAccept = new QLabel(QStringLiteral("0"), total);
    lAccept->setObjectName(QStringLiteral("lAccept"));
    lAccept->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto *totalLayout = new QGridLayout(total);
    totalLayout->setContentsMargins(14, 4, 14, 4);
    totalLayout->setVerticalSpacing(0);
    totalLayout->addWidget(countCaption, 0, 0);
    totalLayout->addWidget(lCount, 1, 0);
    totalLayout->addWidget(acceptCaption, 0, 1, Qt::AlignRight);
    totalLayout->addWidget(lAccept, 1, 1);
    totalLayout->setColumnStretch(1, 1);

    // Message line and entry field.
    constexpr int CalcWidth = 150;
    lMsg = new QLabel(this);
    lMsg->setObjectName(QStringLiteral("lMsg"));
    lMsg->setGeometry(LeftX, entryY, LeftWidth - CalcWidth - Gap, EntryHeight);
    lMsg->setWordWrap(true);
    lMsg->installEventFilter(this);
    edCalc = new QLineEdit(this);
    edCalc->setObjectName(QStringLiteral("edCalc"));
    edCalc->setGeometry(LeftX + LeftWidth - CalcWidth, entryY, CalcWidth, EntryHeight);
    edCalc->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    edCalc->setReadOnly(true);
    edCalc->setFocusPolicy(Qt::NoFocus);
    edCalc->setPlaceholderText(QStringLiteral("0"));

    // Numeric pad: 7 8 9 C / 4 5 6 BACK / 1 2 3 x10.000 / 0; the "key"
    // property is the key's meaning for the pad logic.
    struct Key
    {
        int number;
        const char *caption;
        const char *key;
        int row, column, rowSpan, columnSpan;
    };
    const Key keys[] = {
        {7, "7", "7", 0, 0, 1, 1},         {8, "8", "8", 0, 1, 1, 1},
        {9, "9", "9", 0, 2, 1, 1},         {11, "C", "CLEAR", 0, 3, 1, 1},
        {4, "4", "4", 1, 0, 1, 1},         {5, "5", "5", 1, 1, 1, 1},
        {6, "6", "6", 1, 2, 1, 1},         {12, "⌫", "BACK", 1, 3, 1, 1},
        {1, "1", "1", 2, 0, 1, 1},         {2, "2", "2", 2, 1, 1, 1},
        {3, "3", "3", 2, 2, 1, 1},         {17, "×10.000", "10000", 2, 3, 2, 1},
        {10, "0", "0", 3, 0, 1, 3},
    };
    constexpr int KeyRows = 4;
    constexpr int KeyColumns = 4;
    for (const Key &k : keys) {
        const bool digit = QByteArray(k.key).size() == 1;
        QPushButton *button = actionButton(QStringLiteral("SpeedButton%1").arg(k.number),
                                           QString::fromUtf8(k.caption), digit ? "key" : "keyOp");
        button->setProperty("key", QString::fromLatin1(k.key));
        const QRect first = cell(LeftX, LeftWidth, KeyColumns, k.column,
                                 keypadY + k.row * (KeypadHeight + Gap) / KeyRows,
                                 (KeypadHeight + Gap) / KeyRows - Gap);
        const QRect last = cell(LeftX, LeftWidth, KeyColumns, k.column + k.columnSpan - 1,
                                keypadY + (k.row + k.rowSpan - 1) * (KeypadHeight + Gap) / KeyRows,
                                (KeypadHeight + Gap) / KeyRows - Gap);
        button->setGeometry(first.united(last));
    }
}

void TfmMain::buildMenuPad()
{
    const int width = RightWidth;
    // Row one: the two page buttons share the first cell, then sbG1..sbG4;
    // row two: sbG5..sbG9. Each group button has its rectangle behind it.
    const QRect pageCell = cell(RightX, width, PadColumns, 0, MiddleY, GroupRowHeight);
    const int halfWidth = (pageCell.width() - Gap) / 2;
    QPushButton *left = new QPushButton(QStringLiteral("◀"), this);
    left->setObjectName(QStringLiteral("sbLeft"));
    QPushButton *right = new QPushButton(QStringLiteral("▶"), this);
    right->setObjectName(QStringLiteral("sbRight"));
    for (QPushButton *b : {left, right}) {
        b->setProperty("role", QStringLiteral("page"));
        b->setFocusPolicy(Qt::NoFocus);
    }
    left->setGeometry(pageCell.x(), pageCell.y(), halfWidth, pageCell.height());
    right->setGeometry(pageCell.x() + halfWidth + Gap, pageCell.y(), pageCell.width() - halfWidth - Gap,
                       pageCell.height());
    connect(left, &QPushButton::clicked, this, [this] {
        SetCurpos();
        if (m_pad.previousGroupPage())
            showPad();
    });
    connect(right, &QPushButton::clicked, this, [this] {
        SetCurpos();
        if (m_pad.nextGroupPage())
            showPad();
    });

    for (int t = 1; t <= MenuPad::GroupButtons; ++t) {
        const int index = t + 1; // cells 2..10 after the page cell
        const QRect r = cell(RightX, width, PadColumns, (index - 1) % PadColumns,
                             MiddleY + ((index - 1) / PadColumns) * (GroupRowHeight + Gap), GroupRowHeight);
        auto *shape = new QFrame(this);
        shape->setObjectName(QStringLiteral("shG%1").arg(twoDigits(t)));
        shape->setGeometry(r);
        auto *button = new MenuPadButton(MenuPadButton::Kind::Group, QStringLiteral("sbG%1").arg(t), this);
        button->setGeometry(r);
        connect(button, &QPushButton::clicked, this, [this, t] { sbG7Click(t); });
        m_groupShapes << shape;
        m_groupButtons << button;
    }

    for (int m = 1; m <= MenuPad::ItemButtons; ++m) {
        const QRect r = itemCell(m - 1);
        auto *shape = new QFrame(this);
        shape->setObjectName(QStringLiteral("shM%1").arg(twoDigits(m)));
        shape->setGeometry(r);
        auto *button = new MenuPadButton(MenuPadButton::Kind::Item, QStringLiteral("sbM%1").arg(twoDigits(m)), this);
        button->setGeometry(r);
        connect(button, &QPushButton::clicked, this, [this, m] { sbM01Click(m); });
        m_itemShapes << shape;
        m_itemButtons << button;
    }

    // The item page panel lies exactly over the 25th slot.
    m_layer = new QFrame(this);
    m_layer->setObjectName(QStringLiteral("pGRLayer"));
    m_layer->setGeometry(itemCell(MenuPad::ItemButtons - 1));
    auto *oleft = new QPushButton(QStringLiteral("◀"), m_layer);
    oleft->setObjectName(QStringLiteral("sbOleft"));
    auto *oright = new QPushButton(QStringLiteral("▶"), m_layer);
    oright->setObjectName(QStringLiteral("sbORight"));
    auto *layerLayout = new QHBoxLayout(m_layer);
    layerLayout->setContentsMargins(0, 0, 0, 0);
    layerLayout->setSpacing(Gap);
    for (QPushButton *b : {oleft, oright}) {
        b->setProperty("role", QStringLiteral("page"));
        b->setFocusPolicy(Qt::NoFocus);
        b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        layerLayout->addWidget(b);
    }
    connect(oleft, &QPushButton::clicked, this, [this] {
        SetCurpos();
        if (m_pad.previousItemPage())
            showPad();
    });
    connect(oright, &QPushButton::clicked, this, [this] {
        SetCurpos();
        if (m_pad.nextItemPage())
            showPad();
    });
    m_layer->raise();
}

void TfmMain::buildBottomRow()
{
    auto *bar = new QFrame(this);
    bar->setObjectName(QStringLiteral("pBottom"));
    bar->setGeometry(Margin, BottomRowY, ScreenWidth - 2 * Margin, BottomRowHeight);

    auto *minimise = new QPushButton(QStringLiteral("Thu nhỏ"), bar);
    minimise->setObjectName(QStringLiteral("SpeedButton24"));
    auto *exitButton = new QPushButton(QStringLiteral("Thoát"), bar);
    exitButton->setObjectName(QStringLiteral("SpeedButton28"));
    for (QPushButton *b : {minimise, exitButton}) {
        b->setProperty("role", QStringLiteral("bar"));
        b->setFocusPolicy(Qt::NoFocus);
        b->setFixedSize(104, BottomRowHeight - 12);
    }
    connect(minimise, &QPushButton::clicked, this, [this] {
        SetCurpos();
        showMinimized();
    });
    connect(exitButton, &QPushButton::clicked, this, [this] {
        SetCurpos();
        emit exitRequested();
    });

    // The hidden twin of the exit button, kept for callers that use its name.
    auto *hiddenClose = new QPushButton(QStringLiteral("Thoát"), this);
    hiddenClose->setObjectName(QStringLiteral("sbClose"));
    hiddenClose->hide();
    connect(hiddenClose, &QPushButton::clicked, this, &TfmMain::exitRequested);

    Edit1 = new QLineEdit(bar);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setPlaceholderText(QStringLiteral("Tìm món: tên hoặc mã…"));
    Edit1->setFixedSize(250, BottomRowHeight - 14);
    connect(Edit1, &QLineEdit::returnPressed, this, [this] { runAction(QStringLiteral("Edit1")); });

    m_saleDate = new QLabel(bar);
    m_saleDate->setObjectName(QStringLiteral("lSaleDate"));
    m_billNo = new QLabel(bar);
    m_billNo->setObjectName(QStringLiteral("lBillNo"));
    m_userName = new QLabel(bar);
    m_userName->setObjectName(QStringLiteral("lUserNm"));
    m_clock = new QLabel(bar);
    m_clock->setObjectName(QStringLiteral("Label3"));

    auto *layout = new QHBoxLayout(bar);
    layout->setContentsMargins(6, 6, 14, 6);
    layout->setSpacing(10);
    layout->addWidget(minimise);
    layout->addWidget(exitButton);
    layout->addSpacing(6);
    layout->addWidget(Edit1);
    layout->addSpacing(6);
    layout->addWidget(m_saleDate);
    layout->addWidget(m_billNo);
    layout->addWidget(m_userName);
    layout->addStretch();
    layout->addWidget(m_clock);
}

void TfmMain::buildPanels()
{
    const QRect padArea(RightX, ItemsY, RightWidth, MiddleBottom - ItemsY);

    // pDC: line and order price changes.
    pDC = new QFrame(this);
    pDC->setObjectName(QStringLiteral("pDC"));
    pDC->setGeometry(padArea);
    {
        auto *title = new QLabel(QStringLiteral("Giảm giá và đổi giá"), pDC);
        QPushButton *close = actionButton(QStringLiteral("SpeedButton22"), QStringLiteral("✕"), "panel", pDC);
        close->setFixedSize(56, 48);
        auto *grid = new QGridLayout;
        grid->setSpacing(Gap);
        const struct
        {
            const char *name;
            const char *caption;
            int row, column;
        } buttons[] = {
            {"SpeedButton21", "Giảm %\nmón", 0, 0},      {"SpeedButton20", "Giảm tiền\nmón", 0, 1},
            {"SpeedButton18", "Miễn phí\nmón", 0, 2},    {"SpeedButton25", "Đổi\nđơn giá", 0, 3},
            {"sbC2", "tất cả %DC", 2, 0},                {"sbC3", "Phiếu 3", 2, 1},
            {"sbC4", "Phiếu 4", 2, 2},                   {"sbC5", "Phiếu 5", 2, 3},
            {"sbC6", "Phiếu 6", 3, 0},                   {"SpeedButton27", "In tạm tính", 3, 1},
            {"SpeedButton34", "Mang đi", 3, 2},
        };
        for (const auto &b : buttons) {
            QPushButton *button = actionButton(QLatin1String(b.name), QString::fromUtf8(b.caption), "panel", pDC);
            button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
            grid->addWidget(button, b.row, b.column);
        }
        // The "store as the product's price" switch, also toggled by its label and frame.
        m_shape7 = new QFrame(pDC);
        m_shape7->setObjectName(QStringLiteral("Shape7"));
        CheckBox1 = new QCheckBox(m_shape7);
        CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
        CheckBox1->setFocusPolicy(Qt::NoFocus);
        m_label2 = new QLabel(QStringLiteral("Lưu đơn giá mới vào sản phẩm"), m_shape7);
        m_label2->setObjectName(QStringLiteral("Label2"));
        auto *switchLayout = new QHBoxLayout(m_shape7);
        switchLayout->setContentsMargins(12, 4, 12, 4);
        switchLayout->addWidget(CheckBox1);
        switchLayout->addWidget(m_label2, 1);
        m_label2->installEventFilter(this);
        m_shape7->installEventFilter(this);
        grid->addWidget(m_shape7, 1, 0, 1, 4);
        QPushButton *closeBottom = actionButton(QStringLiteral("SpeedButton29"), QStringLiteral("Đóng"), "bar", pDC);
        closeBottom->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        grid->addWidget(closeBottom, 3, 3);
        for (int r = 0; r < 4; ++r)
            grid->setRowStretch(r, r == 1 ? 1 : 2);
        connect(close, &QPushButton::clicked, pDC, &QWidget::hide);
        connect(closeBottom, &QPushButton::clicked, pDC, &QWidget::hide);

        auto *head = new QHBoxLayout;
        head->addWidget(title, 1);
        head->addWidget(close);
        auto *layout = new QVBoxLayout(pDC);
        layout->setContentsMargins(12, 8, 12, 12);
        layout->addLayout(head);
        layout->addLayout(grid, 1);
    }
    pDC->hide();

    // pDC2: assignable functions and coupons.
    pDC2 = new QFrame(this);
    pDC2->setObjectName(QStringLiteral("pDC2"));
    pDC2->setGeometry(padArea);
    {
        auto *title = new QLabel(QStringLiteral("Chức năng"), pDC2);
        auto *grid = new QGridLayout;
        grid->setSpacing(Gap);
        for (int n = 2; n <= 10; ++n) {
            const QString name = QStringLiteral("sbD%1").arg(n);
            auto *button = new QPushButton(pDC2);
            button->setObjectName(name);
            button->setProperty("role", QStringLiteral("panel"));
            button->setFocusPolicy(Qt::NoFocus);
            button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
            // The panel closes, then the function runs.
            connect(button, &QPushButton::clicked, this, [this, button, name] {
                pDC2->hide();
                const int id = button->property("Tag").toInt();
                if (id > 0)
                    ordFunc1Run(id);
                else
                    runAction(name);
            });
            grid->addWidget(button, (n - 2) / 4, (n - 2) % 4);
            m_functionKeys << button;
        }
        for (int n = 1; n <= 4; ++n) {
            QPushButton *coupon = actionButton(QStringLiteral("sbE%1").arg(n), QStringLiteral("Phiếu E%1").arg(n),
                                               "panel", pDC2);
            coupon->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
            grid->addWidget(coupon, 3, n - 1);
        }
        QPushButton *coupons = actionButton(QStringLiteral("SpeedButton37"), QStringLiteral("Phiếu giảm giá"),
                                            "panel", pDC2);
        coupons->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        grid->addWidget(coupons, 2, 1, 1, 2);
        QPushButton *close = actionButton(QStringLiteral("SpeedButton23"), QStringLiteral("Đóng"), "bar", pDC2);
        close->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        grid->addWidget(close, 2, 3);
        connect(close, &QPushButton::clicked, pDC2, &QWidget::hide);
        auto *layout = new QVBoxLayout(pDC2);
        layout->setContentsMargins(12, 8, 12, 12);
        layout->addWidget(title);
        layout->addLayout(grid, 1);
    }
    pDC2->hide();

    // Panel4: product search results.
    Panel4 = new QFrame(this);
    Panel4->setObjectName(QStringLiteral("Panel4"));
    Panel4->setGeometry(padArea);
    {
        auto *title = new QLabel(QStringLiteral("Kết quả tìm kiếm"), Panel4);
        LV6 = new QTreeWidget(Panel4);
        LV6->setObjectName(QStringLiteral("LV6"));
        LV6->setColumnCount(3);
        LV6->setHeaderLabels({QStringLiteral("Mã"), QStringLiteral("Tên món"), QStringLiteral("Giá")});
        LV6->setRootIsDecorated(false);
        LV6->setFocusPolicy(Qt::NoFocus);
        LV6->header()->setSectionResizeMode(1, QHeaderView::Stretch);
        LV6->setColumnWidth(0, 110);
        LV6->setColumnWidth(2, 100);
        QPushButton *choose = actionButton(QStringLiteral("SpeedButton36"), QStringLiteral("chọn"), "pay", Panel4);
        QPushButton *cancel = actionButton(QStringLiteral("SpeedButton38"), QStringLiteral("hủy bỏ"), "bar", Panel4);
        for (QPushButton *b : {choose, cancel})
            b->setFixedSize(150, 52);
        connect(cancel, &QPushButton::clicked, Panel4, &QWidget::hide);
        auto *buttons = new QHBoxLayout;
        buttons->addStretch();
        buttons->addWidget(cancel);
        buttons->addWidget(choose);
        auto *layout = new QVBoxLayout(Panel4);
        layout->setContentsMargins(12, 8, 12, 12);
        layout->addWidget(title);
        layout->addWidget(LV6, 1);
        layout->addLayout(buttons);
    }
    Panel4->hide();

    // pnlDelay: held orders, over the bottom of the order list.
    pnlDelay = new QFrame(this);
    pnlDelay->setObjectName(QStringLiteral("pnlDelay"));
    pnlDelay->setGeometry(LeftX, LV->geometry().bottom() - 62, LeftWidth, 62);
    {
        auto *wait = new QLabel(QStringLiteral("WAIT"), pnlDelay);
        auto *layout = new QHBoxLayout(pnlDelay);
        layout->setContentsMargins(10, 6, 6, 6);
        layout->setSpacing(Gap);
        layout->addWidget(wait);
        for (int n = 1; n <= 4; ++n) {
            QPushButton *slot = actionButton(QStringLiteral("sbDelay%1").arg(n), QString(), "hold", pnlDelay);
            slot->setProperty("Tag", 0);
            slot->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
            layout->addWidget(slot);
        }
        QPushButton *move = actionButton(QStringLiteral("SpeedButton35"), QStringLiteral("⇅"), "bar", pnlDelay);
        move->setFixedWidth(44);
        move->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
        layout->addWidget(move);
    }
    pnlDelay->hide();

    // The hold recovery button, shown when the current order could not be loaded.
    QPushButton *recovery = actionButton(QStringLiteral("SpeedButton15"), QStringLiteral("Khôi phục"), "hold");
    recovery->setGeometry(cell(Margin, ScreenWidth - 2 * Margin, 9, 1, TopRowY, TopRowHeight, Margin));
    recovery->hide();

    setupFunctionPanel();
}

void TfmMain::setupFunctionPanel()
{
    // With ordFuncAll 1 the function keys show the shop's assigned functions:
    // sbD2..sbD5 LetsGoordID1..4, sbD6..sbD10 LetsGoordID5..9.
    const Settings &s = m_terminal.settings;
    const int ids[] = {s.LetsGoordID1, s.LetsGoordID2, s.LetsGoordID3, s.LetsGoordID4, s.LetsGoordID5,
                       s.LetsGoordID6, s.LetsGoordID7, s.LetsGoordID8, s.LetsGoordID9};
    for (int i = 0; i < m_functionKeys.size(); ++i) {
        const int id = s.ordFuncAll == 1 ? ids[i] : 0;
        QPushButton *key = m_functionKeys[i];
        key->setProperty("Tag", id > 0 ? id : 0);
        key->setText(id > 0 ? OrderFunctionTable::ordProgramNM(id) : QString());
        key->setEnabled(id > 0);
    }
}

// ---- Menu pad -------------------------------------------------------------------

void TfmMain::layoutMenuPad()
{
    m_pad.setCatalog(m_terminal.catalog);
    setupFunctionPanel();
    if (m_discountBinding)
        m_discountBinding->setupButtons();
    showPad();
}

void TfmMain::showPad()
{
    const bool shapes = m_pad.shapesVisible();
    const int size = m_pad.fontSize();
    auto paintShape = [shapes](QFrame *shape, const PadButton &state) {
        shape->setVisible(shapes);
        shape->setStyleSheet(QStringLiteral("QFrame { background: %1; border-radius: 8px; }")
                                 .arg(PadColours::toQColor(state.rectColor).name()));
        shape->setProperty("Color", state.rectColor);
    };
    for (int t = 1; t <= MenuPad::GroupButtons; ++t) {
        const PadButton &state = m_pad.group(t);
        paintShape(m_groupShapes[t - 1], state);
        m_groupButtons[t - 1]->showState(state, shapes, size);
    }
    for (int m = 1; m <= MenuPad::ItemButtons; ++m) {
        const PadButton &state = m_pad.item(m);
        paintShape(m_itemShapes[m - 1], state);
        m_itemButtons[m - 1]->showState(state, shapes, size);
    }
    m_layer->setVisible(m_pad.layerVisible());
}

void TfmMain::sbG7Click(int position)
{
    SetCurpos();
    if (m_pad.touchGroup(position))
        showPad();
}

void TfmMain::sbM01Click(int tag)
{
    SetCurpos();
    const PadButton &state = m_pad.item(tag);
    if (state.isFunction) {
        // Function slots, like items, wait for the business day to be opened.
        if (m_order->checkDayOpen())
            ordFunc1Run(state.tag);
        return;
    }
    // An empty slot has no product to add.
    if (state.hint.isEmpty())
        return;
    emit menuItemTouched(tag);
}

// ---- Header, clock, touch areas --------------------------------------------------

void TfmMain::refreshHeader()
{
    m_saleDate->setText(InMask(m_terminal.day.SaleOrigin, QStringLiteral("@@@@-@@-@@")));
    const int bill = m_terminal.db ? MaxBillNo(m_terminal) : -1;
    m_billNo->setText(bill > 0 ? QStringLiteral("Hóa đơn %1").arg(bill, 4, 10, QLatin1Char('0')) : QString());
    m_userName->setText(m_terminal.user.UserNM);
}

void TfmMain::Timer2Timer()
{
    m_clock->setText(m_terminal.clock->now().toString(QStringLiteral("HH:mm:ss")));
}

bool TfmMain::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonRelease) {
        if (watched == m_label2 || watched == m_shape7) {
            SetCurpos();
            CheckBox1->toggle();
            return true;
        }
        if (watched == lMsg) {
            runAction(QStringLiteral("lMsg"));
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
