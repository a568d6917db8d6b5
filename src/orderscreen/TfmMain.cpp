/*
 * Builds and runs the fixed 1024×768 order screen: command keys on top, the order column on the
 * left, the menu pad of group and item keys on the right, and a bottom bar with the search field,
 * header labels and clock. Widgets are placed by hand from the constants and cell, except the
 * bottom bar and the item page panel, which use box layouts. Touches mostly go to runScreenAction
 * by object name or straight to the session's OrderLines. The pad's page and slot state lives in
 * m_pad, and showPad repaints every group and item key from it. layoutOrderColumn reflows the left
 * column whenever a watched strip shows or hides.
 */
#include "orderscreen/TfmMain.h"

#include <QCoreApplication>

#include "core/Clock.h"
#include "core/Terminal.h"
#include "core/TextFormat.h"
#include "order/OrderLines.h"
#include "order/PadColours.h"
#include "orderscreen/CalcPadPanel.h"
#include "orderscreen/DiscountScreenBinding.h"
#include "orderscreen/FunctionPanel.h"
#include "orderscreen/BackupBanner.h"
#include "core/BackupState.h"
#include "orderscreen/KitchenPrinterBanner.h"
#include "orderscreen/OfflineBanner.h"
#include "orderscreen/HeldOrdersPanel.h"
#include "orderscreen/HiddenTotalsPanel.h"
#include "orderscreen/MenuPadButton.h"
#include "orderscreen/OrderListView.h"
#include "orderscreen/PriceChangePanel.h"
#include "orderscreen/ProductSearchPanel.h"
#include "orderscreen/ScreenActions.h"
#include "orderscreen/TfrmBarKey.h"
#include "orderscreen/TotalsPanel.h"
#include "orderscreen/WidgetEntryDialogs.h"
#include "session/OrderSession.h"
#include "tables/OpenOrderTable.h"
#include "ui/Cursor.h"

#include <QApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QTimer>

namespace {

constexpr int ScreenWidth = 1024;
constexpr int ScreenHeight = 768;
constexpr int Margin = 8;
constexpr int Gap = 6;

constexpr int TopRowY = Margin;
constexpr int TopRowHeight = 76;
constexpr int BottomRowHeight = 48;
// BottomRowY = 768 - 8 - 48 = 712. With MiddleY = 8 + 76 + 8 = 92, MiddleBottom = 704, so the
// middle area is 612 pixels tall.
constexpr int BottomRowY = ScreenHeight - Margin - BottomRowHeight;
constexpr int MiddleY = TopRowY + TopRowHeight + Margin;
constexpr int MiddleBottom = BottomRowY - Margin;

// The order column is wide enough for the order list's names and the numeric
// pad with the totals beside it; the menu pad keeps the rest.
constexpr int LeftX = Margin;
constexpr int LeftWidth = 456;
constexpr int RightX = LeftX + LeftWidth + Margin;
// RightX = 8 + 456 + 8 = 472, so the menu pad is 1024 - 8 - 472 = 544 wide and ends one margin
// before the right edge.
constexpr int RightWidth = ScreenWidth - Margin - RightX;

constexpr int BarHeight = 40; // the barcode bar under the order list

constexpr int GroupRowHeight = 60;
constexpr int PadColumns = 5;
constexpr int ItemRows = 5;
// Items start under two group rows: 92 + 2 × (60 + 6) = 224.
constexpr int ItemsY = MiddleY + 2 * (GroupRowHeight + Gap);

// Left edge and width of column `column` of `count` columns spread over
// [left, left + width) with `gap` between them.
QRect cell(int left, int width, int count, int column, int top, int height, int gap = Gap)
{
    // Edges come from integer division of (width + gap), so rounding is spread over the columns
    // and the last cell ends exactly at left + width. For the pad (544 wide, 5 columns, gap 6),
    // column 0 runs from x 472 to 582 - 6, width 104. Column 4 starts at 472 + 2200/5 = 912 and
    // ends at 1016.
    const int x = left + (column * (width + gap)) / count;
    const int next = left + ((column + 1) * (width + gap)) / count;
    return QRect(x, top, next - x - gap, height);
}

QRect itemCell(int index) // index 0..24, row by row
{
    const int row = index / PadColumns;
    // Rows are spread the same way over 704 - 224 + 6 = 486 pixels. Row 0 is 224 + 486/5 - 224 - 6
    // = 91 tall. Row 4 starts at 224 + 1944/5 = 612, is 92 tall, and ends at 704.
    const int rowTop = ItemsY + (row * (MiddleBottom - ItemsY + Gap)) / ItemRows;
    const int rowNext = ItemsY + ((row + 1) * (MiddleBottom - ItemsY + Gap)) / ItemRows;
    return cell(RightX, RightWidth, PadColumns, index % PadColumns, rowTop, rowNext - rowTop - Gap);
}

QString twoDigits(int n)
{
    // Pads with zeros to two digits, 7 → "07", as in the object names sbM07 and shM07.
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

QString screenStyle()
{
    // The [role=...] rules match the role property that actionButton and the builders set. A role
    // changed later shows only after the button is repolished.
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
        "QFrame#pTotal QLabel#lCount { color: white; font-size: 18px; font-weight: 700; }"
        "QFrame#pTotal QLabel#lAccept { color: #4ade80; font-size: 28px; font-weight: 800; }"
        "QLabel#lMsg { background: #fff7ed; color: #9a3412; border: 1px solid #fed7aa; border-radius: 8px;"
        " font-size: 14px; font-weight: 600; padding: 0 8px; }"
        "QLineEdit#edCalc { background: white; color: #0f172a; border: 2px solid #94a3b8; border-radius: 8px;"
        " font-size: 24px; font-weight: 700; padding: 0 8px; }"
        "QLineEdit#Edit1 { background: white; color: #0f172a; border: none; border-radius: 6px;"
        " font-size: 15px; padding: 0 8px; }"
        "QTreeWidget { background: white; border: 1px solid #cbd5e1; border-radius: 8px; font-size: 14px;"
        " color: #0f172a; alternate-background-color: #f8fafc; }"
        "QTreeWidget::item { height: 30px; }"
        "QTreeWidget#LV { font-size: 15px; }"
        "QTreeWidget#LV::item { padding: 0 2px; }"
        "QTreeWidget::item:selected { background: #dbeafe; color: #0f172a; }"
        "QHeaderView::section { background: #e2e8f0; color: #334155; font-weight: 700; font-size: 12px;"
        " border: none; border-right: 1px solid #cbd5e1; padding: 2px 3px; }"
        "QFrame#pDC, QFrame#pDC2, QFrame#Panel4, QFrame#pnlDelay { background: #f8fafc;"
        " border: 2px solid #334155; border-radius: 10px; }"
        "QFrame#pDC QLabel, QFrame#pDC2 QLabel, QFrame#Panel4 QLabel, QFrame#pnlDelay QLabel"
        " { color: #0f172a; font-size: 17px; font-weight: 700; border: none; background: transparent; }"
        "QFrame#Shape7 { background: #ede9fe; border: 1px solid #c4b5fd; border-radius: 8px; }"
        "QCheckBox { font-size: 16px; color: #0f172a; background: transparent; }"
        "QCheckBox::indicator { width: 24px; height: 24px; border: 2px solid #7c3aed; border-radius: 5px;"
        " background: white; }"
        "QCheckBox::indicator:checked { background: #7c3aed; }"
        "QFrame#pnlDelay QPushButton { font-size: 14px; padding: 0 2px; }");
}

}

TfmMain::TfmMain(Terminal &terminal, OrderSession &session, QWidget *parent)
    : QWidget(parent), m_terminal(terminal), m_session(session),
      m_pad(terminal.catalog, terminal.settings, terminal.log)
{
    setObjectName(QStringLiteral("TfmMain"));
    setWindowTitle(QStringLiteral("TAV_V"));
    setFixedSize(ScreenWidth, ScreenHeight);
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(screenStyle());

    // The order matters. The bottom row must exist before buildPanels, because the search panel
    // hooks its field. The panels must exist before layoutMenuPad sets up their keys.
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
    // Called once at once, so the clock is not blank during the first second.
    Timer2Timer();

    layoutMenuPad();
    refreshHeader();

    // The session's requests that need the screen: the entry dialogs open
    // over it, a beep, and the shown table.
    m_entryDialogs = std::make_unique<WidgetEntryDialogs>(m_terminal, this);
    m_session.setEntryDialogs(*m_entryDialogs);
    connect(&m_session, &OrderSession::beepRequested, this, [] { QApplication::beep(); });
    // A product change refreshes the pad's item state before repainting.
    connect(&m_session, &OrderSession::productsChanged, this, [this] {
        m_pad.refreshItems();
        showPad();
    });
    connect(&m_session.table(), &OpenOrderTable::tableShown, this, &TfmMain::showTable);
    // Above the order list while a kitchen printer is not printing.
    m_kitchenBanner = new KitchenPrinterBanner(m_terminal.kitchen, this);
    // The filter sends each banner's show and hide to layoutOrderColumn.
    m_kitchenBanner->installEventFilter(this);
    // Under it while the database cannot be reached; the order stays as it is.
    m_offlineBanner = new OfflineBanner(m_terminal.connection, this);
    m_offlineBanner->installEventFilter(this);
    m_offlineBanner->refresh();
    // Under them a backup under way, or one that failed.
    m_backupBanner = new BackupBanner(m_terminal.backup, this);
    m_backupBanner->installEventFilter(this);
    if (m_terminal.backup)
        connect(m_terminal.backup, &BackupState::changed, this, &TfmMain::layoutOrderColumn);
    // This is the first call that lays anything out; earlier calls from the filter returned before
    // all five checked widgets existed.
    layoutOrderColumn();

    // The discount key and the session's numbered functions, registered for
    // as long as the screen lives.
    new DiscountScreenBinding(m_terminal, m_session, *m_priceChanges, *m_functions, *this, this);
}

TfmMain::~TfmMain() = default;

bool TfmMain::runAction(const QString &key)
{
    return runScreenAction(m_terminal, key);
}

bool TfmMain::ordFunc1Run(int id)
{
    // Ids of 0 or less and missing rights are refused inside runScreenFunction.
    return runScreenFunction(m_terminal, id);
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
        {"sbCalc", QT_TR_NOOP("Tính tiền"), "pay"},
        {"SpeedButton26", QT_TR_NOOP("Giữ đơn"), "hold"},
        {nullptr, nullptr, nullptr},
        {"SpeedButton19", QT_TR_NOOP("Xóa món"), "danger"},
        {"SpeedButton13", QT_TR_NOOP("Sửa số\nlượng"), "qty"},
        {"SpeedButton30", QT_TR_NOOP("Tiền mặt"), "cash"},
        {"SpeedButton31", QT_TR_NOOP("Thẻ"), "card"},
        {"SpeedButton14", QT_TR_NOOP("Giảm giá"), "discount"},
        {"sbKitPrnEx", QT_TR_NOOP("Quản lý"), "manage"},
    };
    // Nine cells over 1008 pixels with an 8-pixel gap. Cell 0 runs from x 8 to 8 + 1016/9 = 120,
    // minus the gap, so 104 wide.
    const int count = int(std::size(topSlots));
    for (int i = 0; i < count; ++i) {
        const QRect r = cell(Margin, ScreenWidth - 2 * Margin, count, i, TopRowY, TopRowHeight, Margin);
        if (!topSlots[i].name) {
            // half = (76 - 6) / 2 = 35. The +1 key is 35 tall; the −1 key starts 41 below the top
            // and is 76 - 35 - 6 = 35 tall.
            const int half = (TopRowHeight - Gap) / 2;
            actionButton(m_terminal, QStringLiteral("SpeedButton16"), QStringLiteral("+1"), "qty", this)
                ->setGeometry(r.x(), r.y(), r.width(), half);
            actionButton(m_terminal, QStringLiteral("sbMinus"), QStringLiteral("−1"), "qty", this)
                ->setGeometry(r.x(), r.y() + half + Gap, r.width(), TopRowHeight - half - Gap);
            continue;
        }
        // QT_TR_NOOP only marks the caption for extraction; tr translates it here, at run time.
        actionButton(m_terminal, QLatin1String(topSlots[i].name), tr(topSlots[i].caption),
                     topSlots[i].role, this)
            ->setGeometry(r);
    }

    // The quantity and delete keys also work on the selected line of the order.
    OrderLines &order = m_session.order();
    const struct
    {
        const char *name;
        OrderLines::QuantityKey key;
    } quantityKeys[] = {{"SpeedButton16", OrderLines::QuantityKey::Plus},
                        {"sbMinus", OrderLines::QuantityKey::Minus},
                        {"SpeedButton13", OrderLines::QuantityKey::Set}};
    for (const auto &q : quantityKeys) {
        // These handlers come in addition to the action each button runs through actionButton.
        // That action was connected first, so Qt calls it before the order's handler.
        connect(findChild<QPushButton *>(QLatin1String(q.name)), &QPushButton::clicked, this,
                [&order, k = q.key] { order.SpeedButton13Click(k); });
    }
    connect(findChild<QPushButton *>(QStringLiteral("SpeedButton19")), &QPushButton::clicked, this,
            [&order] { order.SpeedButton19Click(); });
}

void TfmMain::buildOrderColumn()
{
    m_list = new OrderListView(m_session, this);
    m_totals = new TotalsPanel(m_session, this);
    m_calcPad = new CalcPadPanel(m_terminal, m_session, LeftWidth, this);
    // The numeric pad sits on the column's foot; its top bounds the list from below while the list
    // is not tall.
    m_calcPad->move(LeftX, MiddleBottom - CalcPadPanel::Height);
    m_calcPad->setTotals(m_totals);

    // Without the setting, m_barKey stays null and layoutOrderColumn skips it.
    if (m_terminal.settings.useOrdBarCode)
        buildBarKey();

    m_hiddenTotals = new HiddenTotalsPanel(m_session, this);
    m_hiddenTotals->installEventFilter(this);
    // Touches on the numeric pad's message are passed on to the hidden totals panel.
    connect(m_calcPad, &CalcPadPanel::messageTouched, m_hiddenTotals, &HiddenTotalsPanel::messageTouched);
}

void TfmMain::buildBarKey()
{
    m_barKey = new TfrmBarKey(this);
    OrderLines &order = m_session.order();
    connect(m_barKey, &TfrmBarKey::touched, &order, &OrderLines::barTouched);
    connect(m_barKey, &TfrmBarKey::enterPressed, &order, &OrderLines::barEnter);
    connect(m_barKey, &TfrmBarKey::clearPressed, &order, &OrderLines::barClear);
    connect(m_barKey, &TfrmBarKey::toggleHeight, this, &TfmMain::toggleListHeight);
    connect(&order, &OrderLines::keyCodeChanged, m_barKey, &TfrmBarKey::setText);
    connect(&order, &OrderLines::barActiveChanged, m_barKey, &TfrmBarKey::setActive);
}

void TfmMain::toggleListHeight()
{
    m_listTall = !m_listTall;
    layoutOrderColumn();
}

void TfmMain::layoutOrderColumn()
{
    // Returns early while the screen is being built, before all five checked widgets exist.
    if (!m_list || !m_heldOrders || !m_kitchenBanner || !m_offlineBanner || !m_backupBanner)
        return; // still being built
    // Each strip of the order column has a place of its own: the kitchen
    // banner on top, then the list, then (from the bottom up) the barcode bar,
    // the held orders and the hidden totals, each only while shown, above the
    // numeric pad. The tall list takes the numeric pad's place and the
    // strips down with it.
    int top = MiddleY;
    // Example with the tall list and only the bar key shown: bottom = 704 - 40 = 664, the bar
    // fills 664..704, and bottom becomes 658. With no banners, the list runs from 92 to 658, 566
    // pixels tall.
    int bottom = m_listTall ? MiddleBottom : m_calcPad->y() - Margin; // exclusive
    auto stackUp = [&](QWidget *strip, int height) {
        // The null check matters for m_barKey, which exists only with useOrdBarCode. The three
        // banners in stackDown are guaranteed by the guard above.
        if (!strip || strip->isHidden())
            return;
        bottom -= height;
        strip->setGeometry(LeftX, bottom, LeftWidth, height);
        // Raised so a strip is never hidden behind the list or the numeric pad.
        strip->raise();
        bottom -= Gap;
    };
    stackUp(m_barKey, BarHeight);
    stackUp(m_heldOrders, HeldOrdersPanel::Height);
    stackUp(m_hiddenTotals, HiddenTotalsPanel::Height);
    auto stackDown = [&](QWidget *strip, int height) {
        if (strip->isHidden())
            return;
        strip->setGeometry(LeftX, top, LeftWidth, height);
        strip->raise();
        top += height + Gap;
    };
    stackDown(m_kitchenBanner, KitchenPrinterBanner::Height);
    stackDown(m_offlineBanner, OfflineBanner::Height);
    stackDown(m_backupBanner, m_backupBanner->bannerHeight());
    // The list takes whatever lies between the top strips and the bottom strips.
    m_list->setGeometry(LeftX, top, LeftWidth, bottom - top);
    // Under the tall list the numeric pad cannot be reached: it is put away
    // rather than showing through the gaps between the strips.
    m_calcPad->setVisible(!m_listTall);
}

bool TfmMain::eventFilter(QObject *watched, QEvent *event)
{
    // A strip of the order column appeared or went: the list makes room or
    // takes it back.
    if (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent)
        layoutOrderColumn();
    return QWidget::eventFilter(watched, event);
}

void TfmMain::buildMenuPad()
{
    const int width = RightWidth;
    // Row one: the two page buttons share the first cell, then sbG1..sbG4;
    // row two: sbG5..sbG9. Each group button has its rectangle behind it.
    const QRect pageCell = cell(RightX, width, PadColumns, 0, MiddleY, GroupRowHeight);
    // The page cell is 104 wide, so each arrow is (104 - 6) / 2 = 49 wide.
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
        // The pad reports whether the page changed; it is repainted only then.
        if (m_pad.previousGroupPage())
            showPad();
    });
    connect(right, &QPushButton::clicked, this, [this] {
        SetCurpos();
        if (m_pad.nextGroupPage())
            showPad();
    });

    for (int t = 1; t <= MenuPad::GroupButtons; ++t) {
        // Group t lands in cell t of the ten-cell grid, column t % 5 and row t / 5. Groups 1..4
        // fill row one after the arrows; t = 5 starts row two at column 0.
        const int index = t + 1; // cells 2..10 after the page cell
        const QRect r = cell(RightX, width, PadColumns, (index - 1) % PadColumns,
                             MiddleY + ((index - 1) / PadColumns) * (GroupRowHeight + Gap), GroupRowHeight);
        // The shape is created before its button, so the button, a later sibling, stacks above it.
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
    // Covers the last item slot. raise keeps it above the item button created earlier in the same
    // place; showPad shows or hides it.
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

    // These bar keys are plain buttons and run nothing from the action table.
    auto *minimise = new QPushButton(QCoreApplication::translate("TfmMain", "Thu nhỏ"), bar);
    minimise->setObjectName(QStringLiteral("SpeedButton24"));
    auto *exitButton = new QPushButton(QCoreApplication::translate("TfmMain", "Thoát"), bar);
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
        // What exiting does is left to whoever listens to exitRequested.
        emit exitRequested();
    });

    // The hidden twin of the exit button, kept for callers that use its name.
    auto *hiddenClose = new QPushButton(QCoreApplication::translate("TfmMain", "Thoát"), this);
    hiddenClose->setObjectName(QStringLiteral("sbClose"));
    hiddenClose->hide();
    connect(hiddenClose, &QPushButton::clicked, this, &TfmMain::exitRequested);

    // The product search field; the search panel answers Enter in it.
    m_searchField = new QLineEdit(bar);
    m_searchField->setObjectName(QStringLiteral("Edit1"));
    m_searchField->setPlaceholderText(QCoreApplication::translate("TfmMain", "Tìm món: tên hoặc mã…"));
    m_searchField->setFixedSize(250, BottomRowHeight - 14);
    // The search panel connects to returnPressed too, in buildPanels. This connection was made
    // first, so the Edit1 action runs before the search.
    connect(m_searchField, &QLineEdit::returnPressed, this, [this] { runAction(QStringLiteral("Edit1")); });

    m_saleDate = new QLabel(bar);
    m_saleDate->setObjectName(QStringLiteral("lSaleDate"));
    m_billNo = new QLabel(bar);
    m_billNo->setObjectName(QStringLiteral("lBillNo"));
    // The order number of the shown table stands beside the bill number.
    m_ordNo = new QLabel(bar);
    m_ordNo->setObjectName(QStringLiteral("lOrdNo"));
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
    layout->addWidget(m_searchField);
    layout->addSpacing(6);
    layout->addWidget(m_saleDate);
    layout->addWidget(m_billNo);
    layout->addWidget(m_ordNo);
    layout->addWidget(m_userName);
    // The stretch pushes the clock to the right end of the bar.
    layout->addStretch();
    layout->addWidget(m_clock);
}

void TfmMain::buildPanels()
{
    // The price-change, function and search panels lie over the item buttons.
    const QRect padArea(RightX, ItemsY, RightWidth, MiddleBottom - ItemsY);
    m_priceChanges = new PriceChangePanel(m_terminal, m_session, this);
    m_priceChanges->setGeometry(padArea);
    m_functions = new FunctionPanel(m_terminal, m_session, this);
    m_functions->setGeometry(padArea);
    m_search = new ProductSearchPanel(m_terminal, m_session, this);
    m_search->setGeometry(padArea);
    m_search->searchFrom(m_searchField);

    // The held orders take a strip under the order list while orders are
    // held; SpeedButton35 moves them, with the list's bottom, between the
    // middle of the column and its foot.
    m_heldOrders = new HeldOrdersPanel(m_terminal, m_session, this);
    m_heldOrders->installEventFilter(this);
    // The held orders' move key toggles the list's height.
    connect(m_heldOrders, &HeldOrdersPanel::movePressed, this, &TfmMain::toggleListHeight);

    // The hold recovery button, shown when the current order could not be loaded.
    m_recovery =
        actionButton(m_terminal, QStringLiteral("SpeedButton15"), QCoreApplication::translate("TfmMain", "Khôi phục"), "hold", this);
    // Column 1 of the same nine-cell top row, so while shown it lies over SpeedButton26.
    m_recovery->setGeometry(cell(Margin, ScreenWidth - 2 * Margin, 9, 1, TopRowY, TopRowHeight, Margin));
    m_recovery->hide();
}

// ---- Menu pad -------------------------------------------------------------------

void TfmMain::layoutMenuPad()
{
    // At creation the pad takes the catalog afresh; catalogReloaded instead keeps the current
    // place.
    m_pad.setCatalog(m_terminal.catalog);
    m_functions->setupButtons();
    m_priceChanges->setupButtons();
    showPad();
}

void TfmMain::catalogReloaded()
{
    m_pad.layoutKeepingPlace();
    m_functions->setupButtons();
    m_priceChanges->setupButtons();
    showPad();
}

void TfmMain::showPad()
{
    const bool shapes = m_pad.shapesVisible();
    const int size = m_pad.fontSize();
    // Shapes are shown or hidden as a whole, following the pad's flag. Each shape keeps its colour
    // in the Color property as well as in its style sheet.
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
    // The item page arrows appear only when the pad says so.
    m_layer->setVisible(m_pad.layerVisible());
}

void TfmMain::sbG7Click(int position)
{
    SetCurpos();
    // The pad reports whether the touch changed what is shown; it is repainted only then.
    if (m_pad.touchGroup(position))
        showPad();
}

void TfmMain::sbM01Click(int tag)
{
    SetCurpos();
    const PadButton &state = m_pad.item(tag);
    // For a function slot, the tag is a function id. Ids of 0 or less are refused by
    // runScreenFunction.
    if (state.isFunction) {
        // Function slots, like items, wait for the business day to be opened.
        if (m_session.order().checkDayOpen())
            ordFunc1Run(state.tag);
        return;
    }
    // An empty slot has no product to add.
    if (state.hint.isEmpty())
        return;
    // Emitted before the order adds the product, so listeners see the touch first.
    emit menuItemTouched(tag);
    // The pad maps the touched position to its catalog slot, together with its current Flag.
    m_session.order().sbM01Click(m_pad.Flag(), m_pad.slotOf(tag));
}

// ---- Header, clock, table, keyboard ------------------------------------------------

void TfmMain::refreshHeader()
{
    m_saleDate->setText(InMask(m_terminal.day.SaleOrigin, QStringLiteral("@@@@-@@-@@")));
    const int bill = m_session.nextBillNumber();
    // A bill number of 0 or less leaves the label empty. Otherwise it is zero-padded to four
    // digits, so 37 gives "Hóa đơn 0037".
    m_billNo->setText(bill > 0 ? QCoreApplication::translate("TfmMain", "Hóa đơn %1").arg(bill, 4, 10, QLatin1Char('0')) : QString());
    m_userName->setText(m_terminal.user.UserNM);
}

void TfmMain::Timer2Timer()
{
    // Time comes from the terminal's clock object, updated once a second by Timer2.
    m_clock->setText(m_terminal.clock->now().toString(QStringLiteral("HH:mm:ss")));
}


void TfmMain::showTable()
{
    const TableSession &s = m_session.tableState();
    m_ordNo->setText(QCoreApplication::translate("TfmMain", "Số đơn %1").arg(s.TableInfo.OrdNO));
    // m_recovery always exists here, since buildPanels created it.
    m_recovery->setVisible(s.recoveryVisible);
    if (s.recoveryVisible)
        m_recovery->raise();
    refreshHeader();
    // Scrolled to the bottom, so the latest lines of the loaded order are in view.
    m_list->scrollToBottom();
    // The screen takes the focus back, so typed keys reach keyPressEvent.
    setFocus();
}

void TfmMain::showEvent(QShowEvent *event)
{
    // A window restored by the window system (a spontaneous show) keeps what
    // is on the screen.
    if (!event->spontaneous())
        m_session.table().FormShow();
    QWidget::showEvent(event);
}

void TfmMain::keyPressEvent(QKeyEvent *event)
{
    OrderLines &order = m_session.order();
    // Enter, Up and Down are handled here and never reach QWidget's handler. Up and Down move the
    // order's selection by one line.
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        order.FormKeyEnter();
        return;
    case Qt::Key_Up:
        order.moveSelection(-1);
        return;
    case Qt::Key_Down:
        order.moveSelection(1);
        return;
    default:
        break;
    }
    // Control characters (Tab, Escape, Backspace ...) are not collected.
    const QString text = event->text();
    // Only the first character is checked. Text starting at 0x20 or above, other than 0x7F, goes
    // to FormKeyPress; anything else falls through to QWidget.
    if (!text.isEmpty() && text.at(0).unicode() >= 0x20 && text.at(0).unicode() != 0x7F) {
        order.FormKeyPress(text);
        return;
    }
    QWidget::keyPressEvent(event);
}
