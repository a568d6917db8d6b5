#pragma once

#include "backoffice/CashCheck.h"
#include "ui/TouchDialog.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTreeWidget;
struct Terminal;

// The cash check and sales inquiry screen: the choice of report, the date
// with its keypad and calendar, the report list, printing, and the message
// line. It only reads.
class TfmCashCheck : public TouchDialog
{
    Q_OBJECT

public:
    explicit TfmCashCheck(Terminal &terminal, QWidget *parent = nullptr);

    CashCheck &logic() { return m_logic; }

    QListWidget *ListBox1;     // the seven reports
    QLineEdit *Edit2;          // date YYYYMMDD, typed on the keypad
    QPushButton *SpeedButton7; // calendar
    QPushButton *SpeedButton5; // show the report
    QPushButton *SpeedButton1; // print it
    QPushButton *SpeedButton6; // close
    QTreeWidget *LV;           // the report
    QLabel *lMsg;

public slots:
    void keyClick(const QString &key);
    void SpeedButton7Click();
    void SpeedButton5Click();
    void SpeedButton1Click();
    void SpeedButton6Click();

private:
    void showLines();

    Terminal &m_terminal;
    CashCheck m_logic;
};
