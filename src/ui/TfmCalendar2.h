#pragma once

#include "ui/TouchDialog.h"

#include <QDate>
#include <QString>

class QCalendarWidget;
class QComboBox;

// The date-range picker: two month grids (from, to), each with its own year
// and month choice; quick keys set the from-date a day, a week or 30 days
// before the to-date, two keys copy one date onto the other, and OK closes
// the dialog with Accepted. The caller reads fromDate() and toDate().
class TfmCalendar2 : public TouchDialog
{
    Q_OBJECT

public:
    // `pgPath` is the program folder whose image/PS90M-2.jpg is the background.
    explicit TfmCalendar2(QWidget *parent = nullptr, const QString &pgPath = {});

    // Shows the two dates ("YYYYMMDD"); an unreadable one shows today.
    void setDates(const QString &from, const QString &to);
    QString fromDate() const;
    QString toDate() const;

    QComboBox *cYear1;
    QComboBox *cMonth1;
    QCalendarWidget *Calendar1; // from
    QComboBox *cYear2;
    QComboBox *cMonth2;
    QCalendarWidget *Calendar2; // to

private:
    void setDay(QCalendarWidget *grid, QComboBox *year, QComboBox *month, const QDate &day);
    void showMonth(QCalendarWidget *grid, QComboBox *year, QComboBox *month);
};
