#pragma once

#include "backoffice/SimpleReceipt.h"
#include "ui/TouchDialog.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;
struct Terminal;

// The simple receipt screen: items typed by hand, a name and an amount from
// the keypad, printed under the shop's receipt header. The screen closes
// after printing.
class TfmSimpleRec : public TouchDialog
{
    Q_OBJECT

public:
    explicit TfmSimpleRec(Terminal &terminal, QWidget *parent = nullptr);

    SimpleReceipt &logic() { return m_logic; }

    QLineEdit *Edit1;          // item name
    QLineEdit *Edit2;          // amount
    QTreeWidget *LV;           // items
    QLabel *lMsg;
    QPushButton *SpeedButton4; // add
    QPushButton *SpeedButton5; // remove the selected item
    QPushButton *SpeedButton2; // print
    QPushButton *SpeedButton1; // close

public slots:
    void SpeedButton4Click();
    void SpeedButton5Click();
    void SpeedButton2Click();

private:
    void showItems();

    Terminal &m_terminal;
    SimpleReceipt m_logic;
};
