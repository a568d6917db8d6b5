/*
 * Shows the catalog matches of a text search as a three-column list over the menu pad, and orders
 * the chosen one by its code. searchFrom hooks Enter in a field to the order's Edit1Search.
 * showFound turns the returned catalog positions into rows read from the catalog's StockInfo, and
 * an empty result hides the panel. The choose key, or a double touch, reads the code from column 0
 * of the current row, closes the panel and passes the code to the order's orderCode. The panel
 * keeps no state beyond the rows it shows.
 */
#include "orderscreen/ProductSearchPanel.h"

#include <QCoreApplication>

#include "catalog/Catalog.h"
#include "core/Terminal.h"
#include "core/TextFormat.h"
#include "order/OrderLines.h"
#include "orderscreen/ScreenActions.h"
#include "session/OrderSession.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

// Both keys are made by actionButton, so each also runs whatever action is registered under its
// name (SpeedButton36, SpeedButton38), in addition to the slots connected at the end.
ProductSearchPanel::ProductSearchPanel(Terminal &terminal, OrderSession &session, QWidget *parent)
    : QFrame(parent), m_terminal(terminal), m_order(session.order())
{
    setObjectName(QStringLiteral("Panel4"));
    auto *title = new QLabel(QCoreApplication::translate("ProductSearchPanel", "Kết quả tìm kiếm"), this);
    m_results = new QTreeWidget(this);
    m_results->setObjectName(QStringLiteral("LV6"));
    m_results->setColumnCount(3);
    m_results->setHeaderLabels({QCoreApplication::translate("ProductSearchPanel", "Mã"), QCoreApplication::translate("ProductSearchPanel", "Tên món"), QCoreApplication::translate("ProductSearchPanel", "Giá")});
    m_results->setRootIsDecorated(false);
    // The list never takes the focus, so typed keys keep going to the screen; rows are picked by
    // touch.
    m_results->setFocusPolicy(Qt::NoFocus);
    // Only the name column stretches; code and price keep the fixed widths set next.
    m_results->header()->setSectionResizeMode(1, QHeaderView::Stretch);
    m_results->setColumnWidth(0, 110);
    m_results->setColumnWidth(2, 100);
    QPushButton *choose =
        actionButton(terminal, QStringLiteral("SpeedButton36"), QCoreApplication::translate("ProductSearchPanel", "chọn"), "pay", this);
    QPushButton *cancel =
        actionButton(terminal, QStringLiteral("SpeedButton38"), QCoreApplication::translate("ProductSearchPanel", "hủy bỏ"), "bar", this);
    for (QPushButton *b : {choose, cancel})
        b->setFixedSize(150, 52);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    // Cancel is added before choose, so choose stands at the right edge after the stretch.
    buttons->addWidget(cancel);
    buttons->addWidget(choose);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 8, 12, 12);
    layout->addWidget(title);
    layout->addWidget(m_results, 1);
    layout->addLayout(buttons);
    hide();

    connect(choose, &QPushButton::clicked, this, &ProductSearchPanel::SpeedButton36Click);
    connect(cancel, &QPushButton::clicked, this, &ProductSearchPanel::closeSearch);
    connect(m_results, &QTreeWidget::itemDoubleClicked, this, &ProductSearchPanel::SpeedButton36Click);
}

void ProductSearchPanel::searchFrom(QLineEdit *field)
{
    // The lambda keeps the raw field pointer. Qt drops the connection when either the field or
    // this panel is destroyed, so it never runs on a dead field.
    connect(field, &QLineEdit::returnPressed, this, [this, field] {
        // The text is read before the field is cleared. Clearing it and dropping its focus hands
        // typed keys back to the screen.
        const QList<int> found = m_order.Edit1Search(field->text());
        field->clear();
        field->clearFocus();
        showFound(found);
    });
}

void ProductSearchPanel::showFound(const QList<int> &found)
{
    // Old rows go first, so an empty result also leaves an empty list behind the hidden panel.
    m_results->clear();
    if (found.isEmpty()) {
        hide();
        return;
    }
    const Catalog &catalog = *m_terminal.catalog;
    QList<QTreeWidgetItem *> items;
    for (int position : found) {
        // Each found value must be a valid index into the catalog's StockInfo.
        const TStock &stock = catalog.StockInfo[position];
        auto *item = new QTreeWidgetItem({stock.StockCode, stock.StockName, FormatAmount(stock.Amount)});
        item->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
        items << item;
    }
    m_results->addTopLevelItems(items);
    // The first row is made current, so choose works without touching a row first.
    m_results->setCurrentItem(items.first());
    show();
    // Raised above the other panels that share the same pad area.
    raise();
}

void ProductSearchPanel::SpeedButton36Click()
{
    QTreeWidgetItem *item = m_results->currentItem();
    // With no current row there is nothing to order.
    if (!item)
        return;
    // The code is copied before closeSearch clears the list, which deletes the item.
    const QString code = item->text(0);
    closeSearch();
    m_order.orderCode(code);
}

void ProductSearchPanel::closeSearch()
{
    hide();
    m_results->clear();
}
