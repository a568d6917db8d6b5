#pragma once

#include <QList>
#include <QString>

#include <array>

// The drawer counted note by note: how many notes of each value from
// 500.000 down to 1.000, typed on the amount keypad into the selected value's
// count, and what they come to.
class CashCount
{
public:
    static constexpr std::array<qint64, 9> Notes = {500000, 200000, 100000, 50000, 20000, 10000, 5000, 2000, 1000};
    static constexpr int NoteCount = int(Notes.size());
    // More notes of one value than a drawer can hold is a typing slip.
    static constexpr int MaxDigits = 5;

    // The value whose count the keypad types into.
    void select(int index);
    int selected() const { return m_selected; }

    // A key of the keypad: a digit, "00" or "CLEAR" (empties the selected count).
    void keyPress(const QString &key);

    int count(int index) const { return m_counts.at(index); }
    void setCount(int index, int notes);
    qint64 amount(int index) const { return Notes.at(index) * m_counts.at(index); }
    qint64 total() const;
    bool isEmpty() const { return total() == 0; }

    // The value as shown: "500.000".
    static QString noteLabel(int index);

private:
    std::array<int, NoteCount> m_counts {};
    int m_selected = 0;
};
