#pragma once

#include "backoffice/JournalReport.h"
#include "ui/TouchDialog.h"

class QLabel;
class QPushButton;
class QTreeWidget;
struct Terminal;

// The owner's journal: every recorded act of the business dates between two
// dates, oldest first, with the summary per kind and per staff member, and
// its printed list. Shown only; nothing here changes a row. The two dates are
// picked by touch on the one-date calendar.
class TfmJournal : public TouchDialog
{
    Q_OBJECT

public:
    explicit TfmJournal(Terminal &terminal, QWidget *parent = nullptr);

    JournalReport &logic() { return m_logic; }

    QPushButton *DT1;  // from: shows the date, a touch picks another
    QPushButton *DT2;  // to
    QTreeWidget *LV;   // the rows
    QTreeWidget *LV2;  // the summary
    QLabel *lMsg;
    QPushButton *sbSearch;
    QPushButton *SpeedButton3; // print
    QPushButton *SpeedButton1; // close

public slots:
    void DT1Click();
    void DT2Click();
    void sbSearchClick();
    void SpeedButton3Click();

private:
    // Shows the calendar on `date` ("YYYYMMDD"); true when a day was touched.
    bool pickDate(QString &date);
    void showDates();

    Terminal &m_terminal;
    JournalReport m_logic;
    QString m_from;
    QString m_to;
};
