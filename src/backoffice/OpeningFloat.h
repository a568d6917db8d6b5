#pragma once

#include "backoffice/BackOfficeStore.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QTime>

#include <functional>

struct Terminal;

// The opening float: the cash put into the drawer before business starts.
// Records it at login as the settings say, and holds the rules of the float
// dialog (its list of the day's entries, amount keypad, save and cancel).
class OpeningFloat
{
public:
    explicit OpeningFloat(Terminal &terminal);

    // ---- At login ----------------------------------------------------------

    enum class AtLogin {
        Nothing,    // a float exists for the day, or the setting asks for none
        Recorded,   // the fixed float was recorded
        AskDialog,  // the float dialog should be shown
    };
    // Looks for the day's float of this terminal and, when there is none,
    // records the fixed amount (InputReadyAmt 1) or asks for the dialog
    // (InputReadyAmt 2). InputReadyAmt 3 does nothing.
    AtLogin atLogin();

    // ---- The float dialog ------------------------------------------------------

    // Loads the staff list and the day's entries. Tells the user when the
    // entries cannot be read.
    void FormShow();

    const QList<StaffChoice> &staff() const { return m_staff; }
    // Index in staff() of the logged-in user, -1 when not listed.
    int currentStaffIndex() const;
    const QList<FloatEntry> &entries() const { return m_entries; }

    // A key of the amount keypad: a digit, "00", or "CLEAR".
    void keyPress(const QString &key);
    // The amount box: the amount with thousands separators, right-aligned in
    // 15 characters; empty at first and after CLEAR.
    QString amountText() const { return m_amountText; }
    qint64 amount() const;

    // Saves the typed amount with the date and time boxes as the entry's
    // input date and time. An amount of 0 saves nothing.
    bool save(const QDate &date, const QTime &time);

    // Cancels the entry `iSeq` after a login: `login` shows the login dialog
    // and returns whether someone logged in. That user is recorded as the one
    // who cancelled; the logged-in user before the call is restored after it.
    bool cancelEntry(int iSeq, const std::function<bool()> &login);

    // The message line.
    QString message() const { return m_message; }

    static const QString PromptText;    // "enter the opening float"
    static const QString SavedText;     // "entered"
    static const QString CancelledText; // "cancelled"
    static constexpr int MaxAmountLength = 15;

private:
    Terminal &m_terminal;
    QList<StaffChoice> m_staff;
    QList<FloatEntry> m_entries;
    QString m_amountText;
    QString m_message;
};
