#pragma once

#include "order/SetMenuSteps.h"
#include "ui/TouchDialog.h"

#include <QList>

class QLabel;
class QListWidget;
class QPushButton;
struct Catalog;
struct Terminal;

// The set-menu dialog: the choices of the current step on up to 20 buttons
// (each carrying its component's fixed-width record as its Hint), the list of
// picks with back and undo, row arrows for kind "2", and "Xong" to finish.
// It closes by itself when the steps are done; the picks are in steps().
class TfmSetMenu : public TouchDialog
{
    Q_OBJECT

public:
    TfmSetMenu(Terminal &terminal, const Catalog &catalog, const SetMenuRequest &request,
               QWidget *parent = nullptr);

    const SetMenuSteps &steps() const { return m_steps; }

    QLabel *lTitle;
    QLabel *lStep;
    QList<QPushButton *> choiceButtons; // sbS01 .. sbS20, property "Hint" = record
    QListWidget *lbPicks;
    QPushButton *sbBack;
    QPushButton *sbUndo;
    QPushButton *sbPrev;
    QPushButton *sbNext;
    QPushButton *sbOK;

public slots:
    void choiceClick(int index);
    void sbBackClick();
    void sbUndoClick();
    void sbPrevClick();
    void sbNextClick();
    void sbOKClick();

private:
    void showStep();

    SetMenuSteps m_steps;
};
