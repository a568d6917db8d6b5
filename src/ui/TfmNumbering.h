#pragma once

#include "ui/TouchDialog.h"

#include <QList>

class QLineEdit;
class QPushButton;

// The number pad that asks for a count: digit keys, BACK and ENTER. ENTER (or
// the Enter key) stores the typed text in sNumber and ends with Accepted.
// There is no cancel key on the pad; Escape from a keyboard ends with Rejected
// and an empty sNumber so that the till can never be stuck in it.
class TfmNumbering : public TouchDialog
{
    Q_OBJECT

public:
    explicit TfmNumbering(QWidget *parent = nullptr, const QString &pgPath = {});

    QString sNumber;

    QLineEdit *Edit1;
    QList<QPushButton *> digitButtons; // btn0 .. btn9, index = digit
    QPushButton *btnBack;
    QPushButton *btnEnter;

public slots:
    void digitClick(int digit);
    void btnBackClick();
    void btnEnterClick();
    void reject() override;

protected:
    void showEvent(QShowEvent *event) override;
};
