#pragma once

#include "order/MenuPad.h"

#include <QList>
#include <QWidget>

#include <memory>

class CalcPadPanel;
class EntryDialogs;
class FunctionPanel;
class HeldOrdersPanel;
class HiddenTotalsPanel;
class BackupBanner;
class KitchenPrinterBanner;
class OfflineBanner;
class MenuPadButton;
class OrderListView;
class OrderSession;
class PriceChangePanel;
class ProductSearchPanel;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;
class TfrmBarKey;
class TotalsPanel;
struct Terminal;

// The main order screen: the hub from which the cashier works, filling the
// 1024 x 768 screen. The top row holds the large order and payment buttons,
// the left column the order list, the totals, the message line and the
// numeric pad, the right area the menu pad, the bottom row minimise, exit,
// product search, the header texts and the clock (Timer2 ticks every second).
//
// The order list, the totals, the numeric pad, the held orders and the
// price-change, function and search panels are widgets of their own, each
// handed the order session; this screen lays them out and keeps the top row,
// the menu pad, the bottom row, the header and the clock. It draws the menu
// pad from its MenuPad state and forwards touches to the session. Every
// control runs the terminal's action table under its own name ("sbCalc",
// "SpeedButton30", ...), and numbered functions run under "func:<id>", so
// later parts of the till register what those buttons do without touching
// this screen.
class TfmMain : public QWidget
{
    Q_OBJECT

public:
    TfmMain(Terminal &terminal, OrderSession &session, QWidget *parent = nullptr);
    ~TfmMain() override;

    // Shows the business date, the next bill number and the user's name.
    void refreshHeader();

    // Lays the menu pad out afresh from the terminal's catalog, at creation.
    void layoutMenuPad();
    // The catalog was loaded again while the screen is in use: the pad keeps
    // its group and page where it can; the order is not touched.
    void catalogReloaded();

    MenuPad &pad() { return m_pad; }
    const MenuPad &pad() const { return m_pad; }

    // The order this screen shows and works on.
    OrderSession &session() { return m_session; }

    // Runs the action registered under `key` (after parking the pointer);
    // false when none is registered.
    bool runAction(const QString &key);
    // Runs numbered function `id` ("func:<id>"); ids of 0 or less do nothing.
    bool ordFunc1Run(int id);

signals:
    // The exit button was touched: the caller opens the exit dialog.
    void exitRequested();
    // An item button holding a product was touched (tag 1..25 of the grid);
    // the order adds pad().entryAt(tag).
    void menuItemTouched(int tag);

protected:
    // The keyboard and the scanner type into the order.
    void keyPressEvent(QKeyEvent *event) override;
    // Showing the screen loads the current order from the open-order store.
    void showEvent(QShowEvent *event) override;
    // The order column's strips report when they are shown or hidden.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildTopRow();
    void buildOrderColumn();
    void buildMenuPad();
    void buildBottomRow();
    void buildPanels();
    void buildBarKey();

    void showPad();
    void sbG7Click(int position);
    void sbM01Click(int tag);
    void Timer2Timer();
    void showTable();
    void toggleListHeight();
    void layoutOrderColumn();

    Terminal &m_terminal;
    OrderSession &m_session;
    MenuPad m_pad;
    std::unique_ptr<EntryDialogs> m_entryDialogs;

    // The panels.
    OrderListView *m_list = nullptr;             // LV
    TotalsPanel *m_totals = nullptr;             // pTotal
    HiddenTotalsPanel *m_hiddenTotals = nullptr; // pHiddenTotals
    CalcPadPanel *m_calcPad = nullptr;           // lMsg, edCalc and the numeric pad
    HeldOrdersPanel *m_heldOrders = nullptr;     // pnlDelay
    PriceChangePanel *m_priceChanges = nullptr;  // pDC
    FunctionPanel *m_functions = nullptr;        // pDC2
    ProductSearchPanel *m_search = nullptr;      // Panel4
    TfrmBarKey *m_barKey = nullptr;              // with useOrdBarCode
    KitchenPrinterBanner *m_kitchenBanner = nullptr; // pnlKitchen
    OfflineBanner *m_offlineBanner = nullptr;        // pnlOffline
    BackupBanner *m_backupBanner = nullptr;          // pnlBackup
    bool m_listTall = false;                     // the list reaches over the numeric pad

    QList<QFrame *> m_groupShapes;         // shG01 .. shG09
    QList<MenuPadButton *> m_groupButtons; // sbG1 .. sbG9
    QList<QFrame *> m_itemShapes;          // shM01 .. shM25
    QList<MenuPadButton *> m_itemButtons;  // sbM01 .. sbM25
    QFrame *m_layer = nullptr;             // pGRLayer

    QLineEdit *m_searchField = nullptr; // Edit1
    QPushButton *m_recovery = nullptr;  // SpeedButton15
    QLabel *m_saleDate = nullptr;
    QLabel *m_billNo = nullptr;
    QLabel *m_ordNo = nullptr;
    QLabel *m_userName = nullptr;
    QLabel *m_clock = nullptr;
    QTimer *m_clockTimer = nullptr;
};
