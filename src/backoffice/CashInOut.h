#pragma once

#include "backoffice/BackOfficeStore.h"
#include "backoffice/InOutStore.h"
#include "printing/TfmQRtype1_2.h"

#include <QList>
#include <QString>

#include <functional>

struct Terminal;

// The cash in/out screen's rules: the account list and its maintenance, the
// business day's movements of this terminal with their totals, the amount
// keypad, booking and cancelling a movement (each with its journal row in the
// same transaction) and the slip.
class CashInOut
{
public:
    explicit CashInOut(Terminal &terminal);

    // Reads the accounts and the day's movements again and recomputes the
    // totals; sets the message line.
    void load();

    const QList<Account> &accounts() const { return m_accounts; }
    // The staff box: the active staff, and the logged-in user's place in it
    // (-1 when not listed).
    const QList<StaffChoice> &staff() const { return m_staff; }
    int currentStaffIndex() const;
    const QList<Movement> &movements() const { return m_movements; }
    qint64 inAmt() const { return m_in; }
    qint64 outAmt() const { return m_out; }
    qint64 balance() const { return m_in - m_out; }
    int count() const { return int(m_movements.size()); }

    // A key of the amount keypad: a digit, "00" or "CLEAR".
    void keyPress(const QString &key);
    QString amountText() const { return m_amountText; }
    void setAmountText(const QString &text) { m_amountText = text; }
    qint64 amount() const;

    // Books the typed amount on account `accountIndex` (in accounts()) with
    // the remark. False, with the reason on the message line, when refused or
    // not written.
    bool add(int accountIndex, const QString &remark);

    // Cancels the movement at `row` of movements() (-1: none chosen) after
    // the question and a confirming login: `login` shows the login in its
    // confirmation mode and returns whether someone logged in. That user is
    // recorded as the one who cancelled; the logged-in user before the call
    // is the logged-in user after it, whatever happened.
    bool cancelMovement(int row, const std::function<bool()> &login);

    // ---- Account maintenance (the accounts panel) ----------------------------

    // Saves the account: `direction` 0 money in, 1 money out, -1 none chosen.
    // Codes beginning with "9" are the till's own and cannot be saved here.
    bool saveAccount(const QString &code, const QString &name, int direction);
    // Removes the account at `index` of accounts() (-1: none chosen) after
    // the question.
    bool deleteAccount(int index);
    // The till's own account codes, which the panel can neither save nor delete.
    static bool isReservedCode(const QString &code) { return code.trimmed().startsWith(QLatin1Char('9')); }
    // The right that opens the accounts panel.
    static inline const QString AccountsRight = QStringLiteral("40049");

    // The list line of a movement: code in 3, direction word in 4, name in 20.
    static QString description(const Movement &movement);
    // The list line of an account: code in 3, name in 20, direction in 4.
    static QString accountLine(const Account &account);
    // The longest prefix of `text` whose UTF-8 form fits `bytes`.
    static QString fitBytes(const QString &text, int bytes);

    // The slip: the day's movements and the five summary lines, as the
    // two-column list report.
    TfmQRtype1_2 slip() const;

    QString message() const { return m_message; }

    static constexpr int MaxAmountLength = 15;
    static constexpr qint64 MaxAmount = 99999999;

private:
    Terminal &m_terminal;
    QList<Account> m_accounts;
    QList<StaffChoice> m_staff;
    QList<Movement> m_movements;
    qint64 m_in = 0;
    qint64 m_out = 0;
    QString m_amountText;
    QString m_message;
};
