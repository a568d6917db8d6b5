#pragma once

#include "order/MenuPad.h"

#include <QList>
#include <QWidget>

#include <memory>

class EntryDialogs;
class MenuPadButton;
class OrderLines;
class OrderScreenBinding;
class DiscountScreenBinding;
class OpenOrderTable;
class OrderSession;
class TableScreenBinding;
class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;
class QTreeWidget;
struct Terminal;

// The main order screen: the hub from which the cashier works, filling the
// 1024 x 768 screen. The top row holds the large order and payment buttons,
// the left column the order list, the totals, the message line and the
// numeric pad, the right area the menu pad, the bottom row minimise, exit,
// product search, the header texts and the clock (Timer2 ticks every second).
//
// The screen draws the menu pad from its MenuPad state and forwards touches
// there. Every other control runs the terminal's action table under its own
// name ("sbCalc", "SpeedButton30", ...), and numbered functions run under
// "func:<id>", so later parts of the till register what those buttons do
// without touching this screen.
class TfmMain : public QWidget
{
    Q_OBJECT

public:
    TfmMain(Terminal &terminal, OrderSession &session, QWidget *parent = nullptr);
    ~TfmMain() override;

    // Shows the business date, the next bill number and the user's name.
    void refreshHeader();

    // Lays the menu pad out afresh from the terminal's catalog: at creation
    // and after every catalog reload.
    void layoutMenuPad();

    MenuPad &pad() { return m_pad; }
    const MenuPad &pad() const { return m_pad; }

    // The order this screen shows and works on.
    OrderSession &session() { return m_session; }
    // The binding that shows the order on this screen's controls.
    OrderScreenBinding &orderBinding() { return *m_orderBinding; }
    // The price operations, coupons, numbered functions and staff cards.
    DiscountScreenBinding &discountBinding() { return *m_discountBinding; }

    // Runs the action registered under `key` (after parking the pointer);
    // false when none is registered.
    bool runAction(const QString &key);
    // Runs numbered function `id` ("func:<id>"); ids of 0 or less do nothing.
    bool ordFunc1Run(int id);

    // The controls the order logic works with.
    QTreeWidget *LV;        // order list
    QLabel *lAccept;        // amount to receive
    QLabel *lCount;         // item count
    QLabel *lMsg;           // message line
    QLineEdit *edCalc;      // number typed on the numeric pad
    QLineEdit *Edit1;       // product search
    QFrame *pnlDelay;       // held orders
    QFrame *pDC;            // line and order price changes
    QFrame *pDC2;           // assignable functions
    QFrame *Panel4;         // product search results
    QTreeWidget *LV6;       // search result list
    QCheckBox *CheckBox1;   // store a changed unit price as the product's price

signals:
    // The exit button was touched: the caller opens the exit dialog.
    void exitRequested();
    // An item button holding a product was touched (tag 1..25 of the grid);
    // the order logic adds pad().entryAt(tag).
    void menuItemTouched(int tag);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildTopRow();
    void buildOrderColumn();
    void buildMenuPad();
    void buildBottomRow();
    void buildPanels();
    void setupFunctionPanel();

    QPushButton *actionButton(const QString &name, const QString &caption, const char *role,
                              QWidget *parent = nullptr);

    void showPad();
    void sbG7Click(int position);
    void sbM01Click(int tag);
    void Timer2Timer();

    Terminal &m_terminal;
    OrderSession &m_session;
    MenuPad m_pad;
    std::unique_ptr<EntryDialogs> m_entryDialogs;
    OrderScreenBinding *m_orderBinding = nullptr;
    DiscountScreenBinding *m_discountBinding = nullptr;
    TableScreenBinding *m_tableBinding = nullptr;

    QList<QFrame *> m_groupShapes;         // shG01 .. shG09
    QList<MenuPadButton *> m_groupButtons; // sbG1 .. sbG9
    QList<QFrame *> m_itemShapes;          // shM01 .. shM25
    QList<MenuPadButton *> m_itemButtons;  // sbM01 .. sbM25
    QFrame *m_layer = nullptr;             // pGRLayer
    QList<QPushButton *> m_functionKeys;   // sbD2 .. sbD10

    QLabel *m_saleDate = nullptr;
    QLabel *m_billNo = nullptr;
    QLabel *m_userName = nullptr;
    QLabel *m_clock = nullptr;
    QTimer *m_clockTimer = nullptr;
    QLabel *m_label2 = nullptr;
    QFrame *m_shape7 = nullptr;
};
