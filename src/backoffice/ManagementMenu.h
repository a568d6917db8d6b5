#pragma once

#include <QString>
#include <QStringList>

class PrintJobSink;
class SystemActions;
struct Terminal;

// The rules of the management menu, the back office's hub: which of its
// buttons may be used in the business day's state, the status line, opening
// the business day, the four buttons a shop assigns from the function
// catalogue (LetsGoID1..4) and the screens behind the other buttons. Screens
// that live in higher subsystems are opened through the terminal's action
// table; a button whose screen is not registered there cannot be used.
class ManagementMenu
{
public:
    ManagementMenu(Terminal &terminal, SystemActions &system);

    // The receipt printer that the drawer function (code 43) kicks; without
    // one that function cannot be used.
    void setDrawerPrinter(PrintJobSink *printer) { m_drawer = printer; }

    // ---- Business-day state ----------------------------------------------------

    enum class DayState {
        Selling24, // the business date follows the clock (UseSale24)
        Closed,    // the day is closed (OpenStatus not "1")
        Open,      // the day is open
    };
    DayState state() const;
    // The status line: the business date, or the last closed date.
    QString Label1() const;

    // ---- Buttons (SpeedButton1 .. SpeedButton20; 13 does not exist) -------------

    static constexpr int ButtonCount = 20;
    static bool exists(int button) { return button >= 1 && button <= ButtonCount && button != 13; }

    QString caption(int button) const;
    // Whether the button may be touched now: allowed in the day's state and
    // its screen or function is there.
    bool isEnabled(int button) const;
    // Touches a button: the privilege check of the button, then its function.
    // Buttons that are not enabled do nothing. SpeedButton8 (close the menu)
    // is the screen's own.
    void click(int button);

    // The action key a button opens ("TfrmSaleReady", ...); empty for the
    // buttons that do their work here (open the day, assigned functions,
    // the privilege check of SpeedButton11, close).
    static QString actionKey(int button);
    // The privilege code a button asks for; empty for none.
    QString rightOf(int button) const;

    // ---- Open the business day (SpeedButton1) ------------------------------------

    // Opens today as the business day: the business date becomes today's
    // calendar date, TIMEORIGIN records it (this terminal's row only with
    // optCloseSale), the day is open, the user is told, and the opening float
    // is recorded or asked for as InputReadyAmt says. False when the user has
    // no right or the day could not be recorded (the user is told why).
    bool SpeedButton1Click();
    static const QString OpenedText; // after the date "YYYY-MM-DD"

    // ---- Function catalogue --------------------------------------------------------

    // The code a button of the assigned ones (15..18) carries: LetsGoID1..4;
    // 0 when the button has none or is not assignable.
    int assignedCode(int button) const;
    // The action key of the screen of function `code` (userForm); empty for
    // codes without a screen. Code 65 opens the sales change with the cash
    // filter: "TfmSaleDel:cash".
    static QString userFormKey(int code);
    // Whether function `code` can be run: its screen is registered, or it is
    // one of the functions run here (web pages, programs, the drawer, the
    // waiting ticket).
    bool canRunFunction(int code) const;
    // Runs function `code` after the privilege check of its ProgramVil.
    void runFunction(int code);

    // The address the web function `code` opens, or empty when the shop has
    // not set the page's address (settings file key webAddressKey(code)).
    QString webAddress(int code) const;
    static QString webAddressKey(int code);
    static bool isWebFunction(int code);

    static QString NoWebPosText();      // a function that needs the store code
    static const QString EnterInfoText; // a web page without an address

private:
    bool runsHere(int code) const;
    void openWebPage(int code);
    void startProgram(const QString &program, const QStringList &arguments = {});

    Terminal &m_terminal;
    SystemActions &m_system;
    PrintJobSink *m_drawer = nullptr;
};
