#pragma once

#include "payment/PayKindChoice.h"
#include "ui/TouchDialog.h"

#include <QList>

class QLineEdit;
class QPushButton;
struct Terminal;

// The payment-kind dialog: ten choice buttons sbM1..sbM10 with the payment
// kinds of the catalog, the chosen kind in Edit1, OK (SpeedButton18) and
// Cancel (SpeedButton19). Accepted leaves the kind in CanCode / CanName.
class TfmPayGubun : public TouchDialog
{
    Q_OBJECT

public:
    TfmPayGubun(Terminal &terminal, const Catalog &catalog, QWidget *parent = nullptr);

    const PayKindChoice &choice() const { return m_choice; }

    QList<QPushButton *> sbM; // sbM1 .. sbM10
    QLineEdit *Edit1;
    QPushButton *SpeedButton18;
    QPushButton *SpeedButton19;

    QString CanCode;
    QString CanName;

public slots:
    void sbMClick(int tag);
    void SpeedButton18Click();
    void SpeedButton19Click();

private:
    Terminal &m_terminal;
    PayKindChoice m_choice;
};
