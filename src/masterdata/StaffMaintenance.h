#pragma once

#include "masterdata/StaffMember.h"

#include <QList>
#include <QString>

struct Terminal;

// What the staff screen's entry fields hold.
struct StaffEntry
{
    QString id;
    QString name;
    QString password;   // empty while editing: the stored password stays
    int levelIndex = -1; // position in the level choice "1" .. "5"; -1 none
    QString userNo;     // shown only
};

// The rules of the staff screen: the list of active staff, registering a
// user, taking a user into edit mode (from the list or by typing a known ID,
// a deleted one included), saving name, password and level (which also takes
// a deleted user back into use), deleting (the row stays, marked cancelled)
// and clearing the fields. Passwords are stored as salted hashes. Changes
// count from the next login.
class StaffMaintenance
{
public:
    explicit StaffMaintenance(Terminal &terminal);

    // Reads the active staff again.
    void load();
    const QList<StaffMember> &staff() const { return m_staff; }

    StaffEntry &entry() { return m_entry; }
    const StaffEntry &entry() const { return m_entry; }
    // Edit mode: the ID is locked, save and clear are offered, the list is not.
    bool isEditing() const { return m_editing; }
    // The message line.
    QString message() const { return m_message; }

    // Registers the entry as a new user. Missing fields and an ID that exists
    // (deleted or not) are told in the message box; nothing is written then,
    // and an existing ID is emptied.
    bool registerUser();

    // Takes the user at `row` of staff() into edit mode (-1: none chosen).
    bool editRow(int row);

    // The entry's ID has been typed: when a user has it, asks whether to
    // take it up and, on OK, enters edit mode with it; on any other answer
    // the ID is emptied. False when nothing was taken up.
    bool lookUpId();

    // Saves the user in edit mode: name, level and, when one is typed, the
    // new password; a deleted user becomes active again under its old staff
    // number. Leaves edit mode on success.
    bool save();

    // Empties the fields and leaves edit mode.
    void clear();

    // Marks the user at `row` of staff() deleted (-1: none chosen).
    bool deleteRow(int row);

    // The level position of a stored LVL: 1 .. 5 give 0 .. 4; a value that is
    // not a number gives 4 (level 5), a number outside the levels -1 (none).
    static int levelIndexOf(const QVariant &lvl);
    static constexpr int LevelCount = 5;

    // Field limits.
    static constexpr int MaxIdLength = 8;
    static constexpr int MaxNameLength = 20;
    static constexpr int MaxPasswordLength = 4;
    // The longest stored name, in UTF-8 bytes.
    static constexpr int MaxNameBytes = 29;

    static const QString EnterText;        // a field is missing
    static const QString TakenText;        // the ID exists
    static const QString DoneText;         // written
    static const QString ChooseText;       // no row chosen
    static const QString ReuseText;        // a deleted ID typed
    static const QString EditActiveText;   // an active ID typed
    static const QString ErrorText;        // before the database's text

private:
    bool fieldsComplete(bool passwordNeeded);
    void takeUp(const StaffMember &member);
    QString now() const;

    Terminal &m_terminal;
    QList<StaffMember> m_staff;
    StaffEntry m_entry;
    bool m_editing = false;
    QString m_message;
};
