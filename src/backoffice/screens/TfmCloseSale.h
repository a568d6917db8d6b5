#pragma once

#include "backoffice/DayClose.h"
#include "ui/TouchDialog.h"

class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class SystemActions;
struct Terminal;

// The day close screen: the settlement figures of the business date, the
// counted cash with its keypad (or note by note), the cash the drawer should
// hold beside the cash counted and the difference, and the cashier change,
// day close, settlement print and close cancel.
class TfmCloseSale : public TouchDialog
{
    Q_OBJECT

public:
    // With `forgottenDay` the screen settles that earlier business date.
    TfmCloseSale(Terminal &terminal, SystemActions &system, QWidget *parent = nullptr,
                 const QString &forgottenDay = {});

    DayClose &logic() { return m_logic; }

    QPushButton *DT1;       // the date settled; touch to pick another
    QComboBox *ComboBox1;   // the user list, shown only
    QLineEdit *Edit1;       // counted cash
    QPushButton *sbCount;   // count note by note (CountCashByNote)
    QLabel *lReady;
    QLabel *lCashCnt, *lCash;
    QLabel *lCreditCnt, *lCredit;
    QLabel *lGiftCnt, *lGiftAmt;
    QLabel *lPointCnt, *lPointAMt;
    QLabel *lDivCnt, *lDivAmt;
    QLabel *lSaleCnt, *lSaleAmt;
    QLabel *lSVCcnt, *lSVCamt;
    QLabel *lLossCnt, *lLossAmt;
    QLabel *lInCnt, *lInAmt;
    QLabel *lOutCnt, *lBuyAmount;
    QLabel *lGiftRcv, *lGiftDiv, *lCut;
    QLabel *lTotal;         // the cash the drawer should hold
    QLabel *lCounted;       // the cash counted
    QLabel *lAmount;        // over/short
    QLabel *lMsg;
    QPushButton *SpeedButton1; // look up
    QPushButton *sbC;          // cashier change
    QPushButton *cbZ;          // day close
    QPushButton *SpeedButton7; // print the settlement
    QPushButton *sbPreview;    // the settlement on screen
    QPushButton *BitBtn1;      // close cancel
    QPushButton *SpeedButton6; // leave

public slots:
    void FormShow();
    void DT1Click();
    void keyClick(const QString &key);
    void sbCountClick();
    void SpeedButton1Click();
    void sbCClick();
    void cbZClick();
    void SpeedButton7Click();
    void sbPreviewClick();
    void BitBtn1Click();
    void SpeedButton6Click();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void refresh();
    void showFigures();
    QLabel *figure(const char *name);

    Terminal &m_terminal;
    SystemActions &m_system;
    DayClose m_logic;
    QLabel *m_giftRcvCaption = nullptr;
    QLabel *m_cutCaption = nullptr;
};
