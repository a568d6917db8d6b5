#pragma once

#include "backoffice/SaleChange.h"
#include "ui/TouchDialog.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;
struct Terminal;

// The sales change screen: finds settled bills (by date, terminal, tender
// and amount, or by the number typed or scanned from the receipt), shows
// their lines, and cancels, takes back or re-books them. Keys typed on a
// keyboard or by a barcode scanner are collected; Enter searches for them
// as a bill number.
class TfmSaleDel : public TouchDialog
{
    Q_OBJECT

public:
    // `cashFilter`: opened through function 65, with the cash filter chosen.
    TfmSaleDel(Terminal &terminal, bool cashFilter = false, QWidget *parent = nullptr);

    SaleChange &logic() { return m_logic; }

    QLineEdit *Edit1;          // business date
    QPushButton *SpeedButton9; // calendar
    QComboBox *cb;             // terminal
    QComboBox *ComboBox1;      // tender filter
    QLineEdit *Edit3;          // total amount
    QLineEdit *edBillNo;       // bill number typed on the keypad
    QTreeWidget *LV;           // bills
    QTreeWidget *LV3;          // lines of the selected bill
    QLabel *lMsg;
    QPushButton *SpeedButton5;  // search
    QPushButton *SpeedButton7;  // show the lines
    QPushButton *SpeedButton12; // cancel
    QPushButton *SpeedButton13; // take back
    QPushButton *SpeedButton14; // to cash
    QPushButton *SpeedButton16; // to card
    QPushButton *SpeedButton6;  // close

public slots:
    void SpeedButton5Click();
    void SpeedButton9Click();
    void LVClick();
    void changeClick(BillChange change);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void keyClick(const QString &key);
    void readFields();
    void showFields();
    void showBills();
    void showLines();
    void setTarget(QLineEdit *field);

    Terminal &m_terminal;
    SaleChange m_logic;
    QLineEdit *m_target = nullptr; // the field the keypad types into
};
