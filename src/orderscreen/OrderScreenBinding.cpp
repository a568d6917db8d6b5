/*
 * Connects the order lines to the controls of the main screen. The constructor registers this
 * object for the order's hook calls, builds the optional barcode bar and the hidden totals panel,
 * records the list's height, creates the list binding for LV, and connects the order's signals to
 * labels and its methods to buttons. Afterwards key presses on the screen and releases on lMsg
 * come in through eventFilter, and the hooks at the end answer the order's requests: a stop mark
 * read from the database, a product registration asked through a signal, and a beep.
 */
#include "orderscreen/OrderScreenBinding.h"

#include "catalog/Catalog.h"
#include "core/Terminal.h"
#include "core/TextFormat.h"
#include "order/OrderLines.h"
#include "orderscreen/OrderListBinding.h"
#include "order/ProductStopMark.h"
#include "orderscreen/TfmMain.h"
#include "orderscreen/TfrmBarKey.h"

#include "core/Database.h"
#include "core/DayLog.h"

#include <QApplication>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

namespace {

// Space in pixels between the order list and the barcode bar below it.
constexpr int Gap = 6;

// Adds a caption and value pair to the grid row and returns only the value label, which reads "0"
// until showTotals writes it.
QLabel *totalLabel(QWidget *parent, const char *name, QGridLayout *layout, int row, const QString &caption)
{
    auto *title = new QLabel(caption, parent);
    auto *value = new QLabel(QStringLiteral("0"), parent);
    value->setObjectName(QLatin1String(name));
    value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    layout->addWidget(title, row, 0);
    layout->addWidget(value, row, 1);
    return value;
}

} // namespace

OrderScreenBinding::OrderScreenBinding(Terminal &terminal, OrderLines &order, TfmMain &screen, QObject *parent)
    : QObject(parent), m_terminal(terminal), m_order(order), m_screen(screen)
{
    // Makes this object answer the order's hook calls such as StockClose, registerProduct and beep
    // below.
    order.setHooks(this);
    buildBarKey();
    buildHiddenTotals();
    // This is read after buildBarKey has shortened the list, so the "normal" height leaves room
    // for the bar.
    m_listNormalHeight = screen.LV->height();
    m_list = new OrderListBinding(order, screen.LV, this);

    connect(&order, &OrderLines::totalsChanged, this, &OrderScreenBinding::showTotals);
    connect(&order, &OrderLines::messageChanged, screen.lMsg, &QLabel::setText);
    connect(&order, &OrderLines::calcChanged, screen.edCalc, &QLineEdit::setText);
    // The menu tag is turned into a slot through the pad, together with the pad's current Flag.
    connect(&screen, &TfmMain::menuItemTouched, this, [this](int tag) {
        m_order.sbM01Click(m_screen.pad().Flag(), m_screen.pad().slotOf(tag));
    });
    bindKeys();

    // The signals only report changes, so the message and entry field get the values the order
    // holds now.
    screen.lMsg->setText(order.lMsg());
    screen.edCalc->setText(order.edCalc().text());
    screen.lMsg->installEventFilter(this);
    screen.installEventFilter(this);
    showTotals();
}

void OrderScreenBinding::bindKeys()
{
    auto button = [this](const QString &name) { return m_screen.findChild<QPushButton *>(name); };
    // Each numeric key sends its "key" property string to the order; keys the screen lacks are
    // skipped.
    for (int n : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 17}) {
        if (QPushButton *key = button(QStringLiteral("SpeedButton%1").arg(n))) {
            connect(key, &QPushButton::clicked, this,
                    [this, key] { m_order.SpeedButton1Click(key->property("key").toString()); });
        }
    }
    // The three quantity keys share one order method and differ only in the QuantityKey they pass.
    const struct
    {
        const char *name;
        OrderLines::QuantityKey key;
    } quantityKeys[] = {{"SpeedButton16", OrderLines::QuantityKey::Plus},
                        {"sbMinus", OrderLines::QuantityKey::Minus},
                        {"SpeedButton13", OrderLines::QuantityKey::Set}};
    for (const auto &q : quantityKeys) {
        if (QPushButton *key = button(QLatin1String(q.name)))
            connect(key, &QPushButton::clicked, this, [this, k = q.key] { m_order.SpeedButton13Click(k); });
    }
    if (QPushButton *key = button(QStringLiteral("SpeedButton19")))
        connect(key, &QPushButton::clicked, this, [this] { m_order.SpeedButton19Click(); });
    if (QPushButton *key = button(QStringLiteral("SpeedButton36")))
        connect(key, &QPushButton::clicked, this, &OrderScreenBinding::SpeedButton36Click);
    if (QPushButton *key = button(QStringLiteral("SpeedButton38")))
        connect(key, &QPushButton::clicked, this, &OrderScreenBinding::closeSearch);
    connect(m_screen.Edit1, &QLineEdit::returnPressed, this, &OrderScreenBinding::Edit1Search);
    // A double-click on a result orders it just like the order key does.
    connect(m_screen.LV6, &QTreeWidget::itemDoubleClicked, this, &OrderScreenBinding::SpeedButton36Click);
}

void OrderScreenBinding::buildBarKey()
{
    // Without useOrdBarCode no bar is made and m_barKey stays null, which toggleListHeight checks.
    if (!m_terminal.settings.useOrdBarCode)
        return;
    QTreeWidget *list = m_screen.LV;
    m_barKey = new TfrmBarKey(&m_screen);
    const QRect listRect = list->geometry();
    // The list shrinks by BarHeight + Gap and the bar fills the space freed. For a list at y 100
    // that is 400 high, the list becomes 354 high with its bottom at 453, and the bar starts at
    // 460 and ends at 499, the list's old bottom.
    list->setGeometry(listRect.x(), listRect.y(), listRect.width(), listRect.height() - BarHeight - Gap);
    m_barKey->setGeometry(listRect.x(), list->geometry().bottom() + 1 + Gap, listRect.width(), BarHeight);
    m_barKey->show();
    // pnlDelay keeps its bottom edge level with the list's new bottom.
    if (m_screen.pnlDelay)
        m_screen.pnlDelay->move(m_screen.pnlDelay->x(), list->geometry().bottom() + 1 - m_screen.pnlDelay->height());

    connect(m_barKey, &TfrmBarKey::touched, &m_order, &OrderLines::barTouched);
    connect(m_barKey, &TfrmBarKey::enterPressed, &m_order, &OrderLines::barEnter);
    connect(m_barKey, &TfrmBarKey::clearPressed, &m_order, &OrderLines::barClear);
    connect(m_barKey, &TfrmBarKey::toggleHeight, this, &OrderScreenBinding::toggleListHeight);
    // The bar shows the key code the order collects and its active state; the order owns both.
    connect(&m_order, &OrderLines::keyCodeChanged, m_barKey, &TfrmBarKey::setText);
    connect(&m_order, &OrderLines::barActiveChanged, m_barKey, &TfrmBarKey::setActive);
}

void OrderScreenBinding::buildHiddenTotals()
{
    // The working totals the cashier does not normally see: gross, cash and
    // card amounts, over the top of the order list.
    QTreeWidget *list = m_screen.LV;
    m_hiddenTotals = new QFrame(&m_screen);
    m_hiddenTotals->setObjectName(QStringLiteral("pHiddenTotals"));
    m_hiddenTotals->setStyleSheet(QStringLiteral(
        "QFrame#pHiddenTotals { background: #fefce8; border: 1px solid #eab308; border-radius: 6px; }"
        "QFrame#pHiddenTotals QLabel { color: #713f12; font-size: 15px; }"));
    auto *layout = new QGridLayout(m_hiddenTotals);
    layout->setContentsMargins(10, 4, 10, 4);
    layout->setVerticalSpacing(0);
    m_saleTotal = totalLabel(m_hiddenTotals, "lSaleTotal", layout, 0, QStringLiteral("Tổng"));
    m_cash = totalLabel(m_hiddenTotals, "lCash", layout, 1, QStringLiteral("Tiền mặt"));
    m_credit = totalLabel(m_hiddenTotals, "lCredit", layout, 2, QStringLiteral("Thẻ"));
    constexpr int Height = 78;
    // The panel is 78 pixels high and covers the right half of the list, its bottom level with the
    // list's bottom.
    m_hiddenTotals->setGeometry(list->x() + list->width() / 2, list->geometry().bottom() + 1 - Height,
                                list->width() / 2, Height);
    m_hiddenTotals->hide();
}

bool OrderScreenBinding::hiddenTotalsShown() const
{
    // Returns false when the panel was never built.
    return m_hiddenTotals && !m_hiddenTotals->isHidden();
}

void OrderScreenBinding::showTotals()
{
    const OrderTotals &t = m_order.totals();
    m_screen.lAccept->setText(FormatAmount(t.Accept));
    m_screen.lCount->setText(QString::number(t.Count));
    m_saleTotal->setText(FormatAmount(t.SaleTotal));
    m_cash->setText(FormatAmount(t.Cash));
}

void OrderScreenBinding::lMsgClick()
{
    // Each touch counts, and only the fifth resets the counter and toggles the panel: touches 1 to
    // 4 do nothing, and touch 5 shows it or hides it again.
    if (++m_msgTouches < MsgTouchesToReveal)
        return;
    m_msgTouches = 0;
    m_hiddenTotals->setVisible(m_hiddenTotals->isHidden());
    // The panel lies over the list, so it is brought to the front when shown.
    if (!m_hiddenTotals->isHidden())
        m_hiddenTotals->raise();
}

void OrderScreenBinding::Edit1Search()
{
    // The order returns positions in the catalog's StockInfo, and these index straight into it
    // below.
    const QList<int> found = m_order.Edit1Search(m_screen.Edit1->text());
    m_screen.Edit1->clear();
    // Scanner input goes to the screen again, not into the search field.
    m_screen.Edit1->clearFocus();
    m_screen.LV6->clear();
    // With no match the result panel is hidden and left empty.
    if (found.isEmpty()) {
        m_screen.Panel4->hide();
        return;
    }
    const Catalog &catalog = *m_terminal.catalog;
    QList<QTreeWidgetItem *> items;
    for (int position : found) {
        const TStock &stock = catalog.StockInfo[position];
        // Result columns hold code, name and formatted amount, and the code in column 0 is what
        // SpeedButton36Click orders.
        auto *item = new QTreeWidgetItem({stock.StockCode, stock.StockName, FormatAmount(stock.Amount)});
        item->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
        items << item;
    }
    m_screen.LV6->addTopLevelItems(items);
    // The first result is current, so the order key works without a touch on a row.
    m_screen.LV6->setCurrentItem(items.first());
    m_screen.Panel4->show();
    m_screen.Panel4->raise();
}

void OrderScreenBinding::SpeedButton36Click()
{
    QTreeWidgetItem *item = m_screen.LV6->currentItem();
    if (!item)
        return;
    // The code is copied first because closeSearch clears LV6, which deletes the item.
    const QString code = item->text(0);
    closeSearch();
    m_order.orderCode(code);
}

void OrderScreenBinding::closeSearch()
{
    m_screen.Panel4->hide();
    m_screen.LV6->clear();
}

void OrderScreenBinding::toggleListHeight()
{
    QTreeWidget *list = m_screen.LV;
    // The tall list reaches down to the bottom of the numeric pad, leaving
    // room for the bar.
    int bottom = list->geometry().bottom();
    if (QPushButton *zero = m_screen.findChild<QPushButton *>(QStringLiteral("SpeedButton10")))
        bottom = zero->geometry().bottom();
    // For a list at y 100 and SpeedButton10 ending at 699, tall = 699 - 100 + 1 - 40 - 6 = 554. A
    // list shorter than that grows to 554, and any other list goes back to the recorded normal
    // height.
    const int tall = bottom - list->y() + 1 - BarHeight - Gap;
    const int height = list->height() < tall ? tall : m_listNormalHeight;
    list->resize(list->width(), height);
    // The tall list overlaps the pad, so it and the widgets placed under it are brought to the
    // front.
    list->raise();
    if (m_barKey) {
        m_barKey->move(list->x(), list->geometry().bottom() + 1 + Gap);
        m_barKey->raise();
    }
    if (m_screen.pnlDelay) {
        m_screen.pnlDelay->move(m_screen.pnlDelay->x(), list->geometry().bottom() + 1 - m_screen.pnlDelay->height());
        m_screen.pnlDelay->raise();
    }
}

bool OrderScreenBinding::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_screen.lMsg && event->type() == QEvent::MouseButtonRelease) {
        lMsgClick();
        // The release only counts a touch and is still passed on to the label.
        return false;
    }
    // Enter, Up and Down are consumed and go to the order; other keys fall through to the
    // printable-text test.
    if (watched == &m_screen && event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        switch (key->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            m_order.FormKeyEnter();
            return true;
        case Qt::Key_Up:
            m_order.moveSelection(-1);
            return true;
        case Qt::Key_Down:
            m_order.moveSelection(1);
            return true;
        default:
            break;
        }
        // Control characters (Tab, Escape, Backspace ...) are not collected.
        const QString text = key->text();
        // The first character must be printable: below 0x20 (Tab 0x09, Escape 0x1B) and 0x7F are
        // left to the screen.
        if (!text.isEmpty() && text.at(0).unicode() >= 0x20 && text.at(0).unicode() != 0x7F) {
            m_order.FormKeyPress(text);
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

// ---- Hooks ------------------------------------------------------------------------------------

std::optional<bool> OrderScreenBinding::StockClose(const QString &code, const QString &)
{
    // No answer (nullopt) is given without an open database or when the lookup fails; the failure
    // is logged only if a log exists. The second argument is unused.
    if (!m_terminal.db || !m_terminal.db->isOpen())
        return std::nullopt;
    const StoreResult<bool> stopped = ProductStopMark(m_terminal.db->handle()).StockClose(code);
    if (!stopped) {
        if (m_terminal.log)
            m_terminal.log->SetErrorLog(QStringLiteral("StockClose ") + code + QStringLiteral(": ") + stopped.error());
        return std::nullopt;
    }
    return *stopped;
}

int OrderScreenBinding::registerProduct(const QString &code)
{
    // The result stays 0 unless a slot connected to productRegistrationAsked writes a position
    // through the pointer during the emit.
    int position = 0;
    emit productRegistrationAsked(code, &position);
    return position;
}

void OrderScreenBinding::beep()
{
    QApplication::beep();
}
