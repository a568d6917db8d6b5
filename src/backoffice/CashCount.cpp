/*
 * Tracks a note count for each value in Notes and which value the keypad types into; total() adds
 * each value times its count.
 */
#include "backoffice/CashCount.h"

#include "core/TextFormat.h"

void CashCount::select(int index)
{
    if (index >= 0 && index < NoteCount)
        m_selected = index;
}

void CashCount::keyPress(const QString &key)
{
    if (key == QLatin1String("CLEAR")) {
        m_counts[m_selected] = 0;
        return;
    }
    // A zero count is read as empty text: "00" on an empty count stays 0, and "7" then "00" gives
    // 700.
    const QString typed = m_counts[m_selected] == 0 ? QString() : QString::number(m_counts[m_selected]);
    if (typed.size() + key.size() > MaxDigits)
        return;
    bool ok = false;
    const int value = (typed + key).toInt(&ok);
    if (ok)
        m_counts[m_selected] = value;
}

void CashCount::setCount(int index, int notes)
{
    if (index >= 0 && index < NoteCount && notes >= 0)
        m_counts[index] = notes;
}

qint64 CashCount::total() const
{
    qint64 sum = 0;
    for (int i = 0; i < NoteCount; ++i)
        sum += amount(i);
    return sum;
}

QString CashCount::noteLabel(int index)
{
    return FormatAmount(Notes.at(index));
}
