#pragma once

#include "ui/TouchDialog.h"

#include <QDate>
#include <QString>

class QCalendarWidget;
class QComboBox;

// The one-date picker: a year and a month choice over a month grid. A touch on
// a day closes the dialog with Accepted; the caller reads date().
class TfmCalendar : public TouchDialog
{
    Q_OBJECT

public:
    // `pgPath` is the program folder whose image/PS90M.jpg is the background.
    explicit TfmCalendar(QWidget *parent = nullptr, const QString &pgPath = {});

    // Shows the month of `yyyymmdd`; an unreadable date shows today.
    void setDate(const QString &yyyymmdd);
    // The picked date as "YYYYMMDD".
    QString date() const;

    QComboBox *cYear;
    QComboBox *cMonth;
    QCalendarWidget *Calendar;

private:
    void showMonth();
};
