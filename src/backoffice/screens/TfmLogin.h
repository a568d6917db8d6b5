#pragma once

#include "backoffice/LoginLogic.h"
#include "ui/TouchDialog.h"

#include <QList>

class QLabel;
class QLineEdit;
class QPushButton;
class SystemActions;
struct Terminal;

// The login dialog: ID and password boxes with a touch keypad. With Tag 0 it
// fixes the business date, archives earlier sales and records the opening
// float (start-up, log-out); with Tag 1 it only confirms a supervisor.
// Ends with Accepted when someone logged in, Rejected on sbClose.
class TfmLogin : public TouchDialog
{
    Q_OBJECT
    Q_PROPERTY(int Tag READ tag)

public:
    TfmLogin(Terminal &terminal, SystemActions &system, int tag, QWidget *parent = nullptr);

    int tag() const { return m_logic.tag(); }
    LoginLogic &logic() { return m_logic; }

    QLineEdit *edID;
    QLineEdit *edPWD;
    QPushButton *sbLogin;
    QPushButton *sbClose;
    QLabel *Label1; // business date
    QLabel *Label3; // last close date
    QLabel *Label5; // progress
    QLabel *Label6; // program version
    QList<QPushButton *> digitButtons; // btn0 .. btn9, index = digit
    QPushButton *btnBack;
    QPushButton *btnEnter;

public slots:
    // What the dialog does when it appears (once; showing it runs it from the
    // event loop).
    void FormShow();
    void sbLoginClick();
    void sbCloseClick();
    void digitClick(int digit);
    void btnBackClick();
    void btnEnterClick();

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    QLineEdit *focusedBox() const;
    void closeForgottenDays();
    void setButtonsEnabled(bool on);

    Terminal &m_terminal;
    SystemActions *m_system;
    LoginLogic m_logic;
    bool m_shown = false;
    bool m_formShown = false;
};
