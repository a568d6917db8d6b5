#pragma once

#include "masterdata/CodeTables.h"
#include "ui/TouchDialog.h"

#include <QStringList>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
struct Terminal;

// The screen shared by the three code tables: the list ListBox3 on the left,
// on the right the entry fields Edit1 (code), Edit2 (name) and Edit3 (amount,
// not for cancel reasons), a numeric keypad into the field last touched,
// save SpeedButton17, delete SpeedButton18, close SpeedButton19, for vouchers
// the next code SpeedButton1, and the message line lMsg2.
class CodeTableScreen : public TouchDialog
{
    Q_OBJECT

public:
    CodeTables &logic() { return m_logic; }

    QListWidget *ListBox3;
    QLineEdit *Edit1;
    QLineEdit *Edit2;
    QLineEdit *Edit3;
    QPushButton *SpeedButton17; // save
    QPushButton *SpeedButton18; // delete the chosen line
    QPushButton *SpeedButton19; // close
    QPushButton *SpeedButton1;  // next voucher code (voucher screen only)
    QLabel *lMsg2;

public slots:
    void FormShow();
    void keypadClick(const QString &key);
    void ListBox3Click();
    void SpeedButton17Click();
    void SpeedButton18Click();
    void SpeedButton19Click();
    void SpeedButton1Click();

protected:
    // `caption` is the screen's title, `picture` its background's file name.
    CodeTableScreen(Terminal &terminal, CodeTableKind kind, const QString &objectName, const QString &picture,
                    const QString &caption, const QStringList &fieldCaptions, QWidget *parent);

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void readFields();
    void showFields();
    void showList();
    QLineEdit *editOf(CodeTables::Field field) const;

    Terminal &m_terminal;
    CodeTables m_logic;
    CodeTables::Field m_field = CodeTables::CodeField; // the field the keypad types into
};
