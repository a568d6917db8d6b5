#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class BackOfficeStore;
class SystemActions;
struct StaffRow;
struct LoggedInUser;
struct Terminal;

// The rules of the login dialog: fixing the business date and archiving
// earlier sales when the dialog appears, checking the typed ID and password
// (or the master login), loading the user's privileges and the opening float
// at login. The dialog's Tag chooses the mode: 0 logs in for work (start-up,
// log-out, float cancel), 1 only confirms a supervisor (no archive, no float).
class LoginLogic
{
public:
    // `system` starts the companion transfer program; it may be null.
    LoginLogic(Terminal &terminal, SystemActions &system, int tag);

    int tag() const { return m_tag; }

    // The built-in master login, used while the settings field MasterPW is
    // empty. With MasterPW set, the master ID logs in with the password whose
    // GetPW code equals MasterPW.
    static const QString MasterID;
    static const QString MasterPassword;

    // What the dialog does when it appears. Tag 0: the business date is fixed,
    // earlier sales are archived (unless UseSaleSel), the confirmed date is
    // set. `progress` receives each progress text as it changes.
    void FormShow(const std::function<void(const QString &)> &progress = {});

    // The earlier business dates with sales that were never closed, when the
    // user chose at FormShow to close them: the archive then waits until
    // they are closed (or not) after the login, see archiveAfterLogin().
    QStringList forgottenDays() const { return m_forgottenDays; }
    // The archive step held back for the forgotten days: what is still
    // there of earlier dates is archived now, and the day's log says so.
    void archiveAfterLogin();

    // Label texts: business date "YYYY-MM-DD", last close date, progress.
    QString Label1() const { return m_label1; }
    QString Label3() const { return m_label3; }
    QString Label5() const { return m_label5; }
    // sbLogin and sbClose may be used (after FormShow).
    bool buttonsEnabled() const { return m_buttonsEnabled; }

    enum class Result {
        Refused,            // unknown ID, wrong password, deleted user, or an error: stay open
        LoggedIn,           // the user is logged in: end with OK
        LoggedInAskFloat,   // logged in; show the float dialog, then end with OK
    };
    // Checks the typed ID and password. Refusals and errors are told to the
    // user; the terminal's user changes only when the login succeeds. A
    // password still stored plain is replaced by its hash at that login.
    Result sbLoginClick(const QString &id, const QString &password);

    static const QString UnknownUserText;
    static const QString WrongPasswordText;
    static const QString DeletedUserText;
    static const QString MasterText;

private:
    bool isMasterLogin(const QString &id, const QString &password) const;
    // Replaces a plain stored password by its hash after a good login.
    void hashPlainPassword(BackOfficeStore &store, const StaffRow &row, const QString &password);
    bool offerForgottenClose();
    void logUnclosedArchive(const QStringList &dates);
    void setProgress(const QString &text);

    Terminal &m_terminal;
    SystemActions *m_system;
    int m_tag;
    QString m_label1;
    QString m_label3;
    QString m_label5;
    bool m_buttonsEnabled = false;
    std::function<void(const QString &)> m_progress;
    QStringList m_forgottenDays;
};

// The program's version as four numbers joined by '.', as the login shows it.
QString programVersion();
