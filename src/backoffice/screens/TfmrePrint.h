#pragma once

#include "backoffice/ReceiptReprint.h"
#include "ui/TouchDialog.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;
struct Terminal;

// The receipt reprint screen: the settled bills of a date range on a
// terminal; touching one (or the print button for the chosen one) shows its
// receipt, marked as a copy, in a print preview to print from. Every printed
// copy is written to the journal.
class TfmrePrint : public TouchDialog
{
    Q_OBJECT

public:
    explicit TfmrePrint(Terminal &terminal, QWidget *parent = nullptr);

    ReceiptReprint &logic() { return m_logic; }

    QLineEdit *Edit1;          // from
    QLineEdit *Edit2;          // to
    QPushButton *SpeedButton7; // range calendar
    QComboBox *cb;             // terminal
    QTreeWidget *LV;
    QLabel *lMsg;
    QPushButton *SpeedButton5; // search
    QPushButton *SpeedButton1; // the chosen bill's copy, to print from its preview
    QPushButton *SpeedButton6; // close

public slots:
    void SpeedButton5Click();
    void SpeedButton7Click();
    void LVClick();
    void SpeedButton1Click();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void keyClick(const QString &key);
    void showBills();
    // Shows the copy of bill `row` in the print preview; printing it there
    // writes the journal row.
    void showCopy(int row);
    void setTarget(QLineEdit *field);
    void applyPicture();

    Terminal &m_terminal;
    ReceiptReprint m_logic;
    QLineEdit *m_target = nullptr;
    bool m_english = false;
};
