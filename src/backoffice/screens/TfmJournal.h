#pragma once

#include "ui/TouchDialog.h"

class QDateEdit;
class QLabel;
class QPushButton;
class QTreeWidget;
struct Terminal;

// The owner's journal: every recorded act of the business dates between two
// dates, oldest first. Shown only; nothing here changes a row.
class TfmJournal : public TouchDialog
{
    Q_OBJECT

public:
    explicit TfmJournal(Terminal &terminal, QWidget *parent = nullptr);

    // The shown name of a journal kind.

    QDateEdit *DT1;  // from
    QDateEdit *DT2;  // to
    QTreeWidget *LV;
    QLabel *lMsg;
    QPushButton *sbSearch;
    QPushButton *SpeedButton1; // close

public slots:
    void sbSearchClick();

private:
    Terminal &m_terminal;
};
