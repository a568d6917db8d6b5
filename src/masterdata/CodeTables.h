#pragma once

#include "masterdata/CodeTableRow.h"

#include <QList>
#include <QString>

struct Terminal;

// The rules of the three code-table screens of one design: the list of a
// code table, entry fields for code, name and (open prices and vouchers)
// amount filled from a numeric keypad or by choosing a list line, save
// (insert or update by the table's key), delete of the chosen line after a
// question, and for vouchers the next free code. Results are told on the
// screen's message line; only the delete question uses the message box.
class CodeTables
{
public:
    enum Field { CodeField, NameField, AmountField };

    static constexpr int MaxCodeLength = 2;
    static constexpr int MaxNameLength = 20;
    static constexpr int MaxAmountLength = 20;

    CodeTables(Terminal &terminal, CodeTableKind kind);

    CodeTableKind kind() const { return m_kind; }
    bool hasAmount() const { return m_kind != CodeTableKind::CancelReason; }

    // Reads the list again; the chosen line is dropped.
    void load();
    const QList<CodeTableRow> &rows() const { return m_rows; }
    // The list line of a row, in the fixed widths of the list.
    QString line(const CodeTableRow &row) const;

    // The entry fields.
    QString code;
    QString name;
    QString amount;
    // Empties the entry fields.
    void clearFields();

    // A keypad key into `field`: "0" .. "9" and "00" append while the field
    // stays within its length, "CLEAR" empties it, "BACK" removes the last
    // character.
    void key(Field field, const QString &keyText);
    static int maxLength(Field field);

    // The line at `index` of rows() is chosen: the fields show its row.
    void choose(int index);
    int chosen() const { return m_chosen; }

    // Saves the fields as a row; false (with the reason on the message line)
    // when a field is missing or the database refuses.
    bool save();
    // Deletes the chosen line's row after the user agrees.
    bool deleteChosen();
    // The voucher code after the highest numeric one, two digits ("01" on an
    // empty table); put into the code field.
    void nextGiftCode();

    // The message line.
    QString message() const { return m_message; }

    static const QString SavedText;
    static const QString SaveErrorText;
    static const QString ChooseText;
    static const QString AskDeleteText;
    static const QString InvalidText;
    static const QString DeletedText;
    static const QString DeleteErrorText;
    static const QString AmountText;

    // What is told when the code or the name is missing, per table.
    QString codeMissingText() const;
    QString nameMissingText() const;

private:
    QString tr(const QString &text) const;

    Terminal &m_terminal;
    CodeTableKind m_kind;
    QList<CodeTableRow> m_rows;
    int m_chosen = -1;
    QString m_message;
};
