#pragma once

#include "backoffice/CashInOut.h"
#include "ui/TouchDialog.h"

#include <QList>

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTreeWidget;
struct Terminal;

// The cash in/out screen: the account list, the amount keypad and remark,
// booking a movement, the day's movements with their totals, the slip and
// the owner's journal.
class TfmInOut : public TouchDialog
{
    Q_OBJECT

public:
    explicit TfmInOut(Terminal &terminal, QWidget *parent = nullptr);

    CashInOut &logic() { return m_logic; }

    QListWidget *ListBox1;  // accounts
    QComboBox *ComboBox1;   // the user who books, shown only
    QDateEdit *DT1;         // business date, shown only
    QLineEdit *Edit3;       // amount, from the keypad
    QLineEdit *Edit4;       // remark
    QTreeWidget *LV;        // the day's movements
    QLabel *lInAmt;
    QLabel *lOutAmt;
    QLabel *lSum;
    QLabel *lCnt;
    QLabel *lMsg;
    QPushButton *sbAdd;
    QPushButton *SpeedButton3; // print the slip
    QPushButton *sbJournal;    // the owner's journal
    QPushButton *SpeedButton1; // close

public slots:
    void FormShow();
    void keyClick(const QString &key);
    void sbAddClick();
    void SpeedButton3Click();
    void sbJournalClick();
    void SpeedButton1Click();

private:
    void showList();

    Terminal &m_terminal;
    CashInOut m_logic;
};
