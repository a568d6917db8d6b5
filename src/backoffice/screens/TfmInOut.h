#pragma once

#include "backoffice/CashInOut.h"
#include "ui/TouchDialog.h"

#include <QList>

#include <functional>

class QComboBox;
class QDateEdit;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTreeWidget;
class SystemActions;
struct Terminal;

// The cash in/out screen: the account list, the amount keypad and remark,
// booking and cancelling a movement, the day's movements with their totals,
// the slip, the owner's journal, and the accounts panel that maintains the
// account list.
class TfmInOut : public TouchDialog
{
    Q_OBJECT

public:
    TfmInOut(Terminal &terminal, SystemActions &system, QWidget *parent = nullptr);

    CashInOut &logic() { return m_logic; }
    // Replaces the confirming login of a cancel (tests answer it without a window).
    void setLogin(std::function<bool()> login) { m_login = std::move(login); }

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
    QPushButton *SpeedButton4; // cancel the chosen movement
    QPushButton *SpeedButton3; // print the slip
    QPushButton *SpeedButton2; // the accounts panel
    QPushButton *sbJournal;    // the owner's journal
    QPushButton *SpeedButton1; // close

    // The accounts panel.
    QFrame *pnlAccount;
    QListWidget *ListBox3;
    QLineEdit *Edit1;          // code, from the panel's keypad
    QLineEdit *Edit2;          // name
    QComboBox *ComboBox2;      // direction: money in, money out
    QPushButton *SpeedButton17; // save
    QPushButton *SpeedButton18; // delete
    QPushButton *SpeedButton19; // close the panel
    QLabel *lAccMsg;            // the panel's message line

public slots:
    void FormShow();
    void keyClick(const QString &key);
    void sbAddClick();
    void SpeedButton4Click();
    void SpeedButton3Click();
    void SpeedButton2Click();
    void sbJournalClick();
    void SpeedButton1Click();
    void accountKeyClick(const QString &key);
    void ListBox3Click();
    void Edit1Enter();
    void SpeedButton17Click();
    void SpeedButton18Click();
    void SpeedButton19Click();

protected:
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QFrame *buildAccountPanel();
    void showList();
    void clearAccountFields();

    Terminal &m_terminal;
    CashInOut m_logic;
    std::function<bool()> m_login;
};
