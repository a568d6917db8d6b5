#pragma once

#include "ui/TouchDialog.h"

#include <functional>

class Prompter;
class QPushButton;
class SystemActions;

// The exit dialog: log out, power off, restart, end the program, or go back.
// Log out, power off and restart ask first; what they do comes from outside
// (the login screen, the machine), so tests replace them.
class Tfrexit : public TouchDialog
{
    Q_OBJECT

public:
    Tfrexit(Prompter &prompter, SystemActions &system, QWidget *parent = nullptr,
            const QString &pgPath = {});

    // Runs the login after a confirmed log out. Without it, log out does nothing.
    void setLogout(std::function<void()> logout) { m_logout = std::move(logout); }
    // Ends the program; by default the application's event loop is told to quit.
    void setQuit(std::function<void()> quit) { m_quit = std::move(quit); }

    static const QString SureText;   // asked before log out and power off
    static const QString RebootText; // asked before restart

    QPushButton *SpeedButton1; // log out
    QPushButton *SpeedButton2; // power off
    QPushButton *SpeedButton3; // restart
    QPushButton *SpeedButton4; // exit program
    QPushButton *SpeedButton5; // back

public slots:
    void SpeedButton1Click();
    void SpeedButton2Click();
    void SpeedButton3Click();
    void SpeedButton4Click();
    void SpeedButton5Click();

private:
    bool confirmed(const QString &question);

    Prompter &m_prompter;
    SystemActions &m_system;
    std::function<void()> m_logout;
    std::function<void()> m_quit;
};
