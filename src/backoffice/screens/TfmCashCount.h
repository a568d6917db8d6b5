#pragma once

#include "backoffice/CashCount.h"
#include "ui/TouchDialog.h"

#include <QList>

class QLabel;
class QPushButton;

// Counting the drawer note by note: one row per note value with the number
// of notes (touch a row, then type on the keypad) and what they come to,
// and the total. Accepted with "Nhập"; the caller reads count().
class TfmCashCount : public TouchDialog
{
    Q_OBJECT

public:
    explicit TfmCashCount(const CashCount &start, QWidget *parent = nullptr);

    const CashCount &count() const { return m_count; }

    QList<QPushButton *> noteRows;   // edNote0 .. edNote8, the counts by value
    QList<QLabel *> noteAmounts;     // lNote0 .. lNote8
    QLabel *lCountTotal;
    QPushButton *sbOK;
    QPushButton *sbCancel;

public slots:
    void rowClick(int index);
    void keyClick(const QString &key);

private:
    void showCount();

    CashCount m_count;
};
