#pragma once

#include "backoffice/SalesCalendar.h"
#include "ui/TouchDialog.h"

#include <QList>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
struct Terminal;

// The sales calendar: one month as a wall calendar, Sunday first, each
// closed day's net sales, cash and card, the week totals in the last column
// and the month's totals under the grid.
class TfmSaleCalendar : public TouchDialog
{
    Q_OBJECT

public:
    explicit TfmSaleCalendar(Terminal &terminal, QWidget *parent = nullptr);

    SalesCalendar &logic() { return m_logic; }

    QComboBox *cYear;
    QComboBox *cMonth;
    QPushButton *BitBtn1;      // search
    QCheckBox *CheckBox1;      // "1 tháng": only the month's own days
    QPushButton *SpeedButton6; // close
    QList<QLabel *> cells;     // Cell0 .. Cell41
    QList<QLabel *> weeks;     // Week0 .. Week5
    QLabel *lMonth;            // the month's totals
    QLabel *lMsg;

public slots:
    void BitBtn1Click();
    void SpeedButton6Click();

private:
    void showCells(int month);

    Terminal &m_terminal;
    SalesCalendar m_logic;
};
