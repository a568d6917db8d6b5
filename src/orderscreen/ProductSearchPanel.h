#pragma once

#include <QFrame>

class OrderLines;
class OrderSession;
class QLineEdit;
class QTreeWidget;
struct Terminal;

// The product search results, Panel4, over the menu pad. Enter in the search
// field searches the catalog through the session's order: a single match is
// ordered at once, several are listed here in LV6, none closes the panel.
// "chọn" (SpeedButton36, or a double touch on a row) orders the chosen
// product, "hủy bỏ" (SpeedButton38) closes the panel.
class ProductSearchPanel : public QFrame
{
    Q_OBJECT

public:
    ProductSearchPanel(Terminal &terminal, OrderSession &session, QWidget *parent = nullptr);

    // Enter in `field` searches for its text; the field is emptied and gives
    // up the focus, so that scanner input goes to the screen again.
    void searchFrom(QLineEdit *field);

private:
    void showFound(const QList<int> &found);
    void SpeedButton36Click();
    void closeSearch();

    Terminal &m_terminal;
    OrderLines &m_order;
    QTreeWidget *m_results; // LV6
};
