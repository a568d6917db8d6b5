#pragma once

#include "masterdata/StaffMaintenance.h"
#include "ui/TouchDialog.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;
struct Terminal;

// The staff screen: the list of active staff, the entry fields (ID, name,
// password, level, staff number) and the buttons to register, delete, save
// an edited user and clear the fields. A touch on the ID or password opens
// the number pad, on the name the on-screen keyboard.
class TfmUser : public TouchDialog
{
    Q_OBJECT

public:
    explicit TfmUser(Terminal &terminal, QWidget *parent = nullptr);

    StaffMaintenance &logic() { return m_logic; }

    QTreeWidget *LV;     // active staff: ID, name, level, hourly wage
    QLineEdit *edID;
    QLineEdit *edName;
    QLineEdit *edPWD;
    QComboBox *cbLevel;  // "1" .. "5"
    QLineEdit *edUserNO; // staff number, shown only
    QPushButton *sbAdd;   // register
    QPushButton *sbDel;   // delete the chosen user
    QPushButton *sbSave;  // save the edited user (edit mode only)
    QPushButton *sbClear; // clear the fields (edit mode only)
    QPushButton *sbClose;
    QLabel *lMsg;

public slots:
    void FormShow();
    void sbAddClick();
    void sbDelClick();
    void sbSaveClick();
    void sbClearClick();
    void sbCloseClick();
    void LVDblClick();
    void edIDExit();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void readFields();
    void showState();
    void showList();

    Terminal &m_terminal;
    StaffMaintenance m_logic;
    QString m_lookedUpId; // the ID last looked up on leaving the field
    bool m_lookingUp = false;
};
