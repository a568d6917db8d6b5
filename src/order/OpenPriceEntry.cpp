/*
 * Keeps the state of the open-price dialog: the preset prices of one price group, and a sign flag
 * and digit string built key by key into a signed amount that confirm refuses when it is 0.
 */
#include "order/OpenPriceEntry.h"

#include "catalog/Catalog.h"
#include "core/TextFormat.h"

OpenPriceEntry::OpenPriceEntry(const Catalog &catalog, const QString &posGrNo)
{
    for (const TOpenDangaCode &price : catalog.hOpenDanga) {
        if (price.PosGrNo.isEmpty()) // the list ends at the first empty entry
            break;
        if (price.PosGrNo.trimmed() != posGrNo.trimmed())
            continue;
        m_presets.append({price.DangaName, price.Amount});
        if (m_presets.size() == MaxPresets)
            break;
    }
}

QString OpenPriceEntry::presetCaption(const OpenPricePreset &preset)
{
    return preset.name + QLatin1Char('\n') + FormatAmount(preset.amount);
}

void OpenPriceEntry::pickPreset(int index)
{
    if (index < 0 || index >= m_presets.size())
        return;
    const qint64 amount = m_presets[index].amount;
    m_negative = amount < 0;
    // Sign and digits are kept apart: -1500 gives the minus and "1500"; a preset of 0 leaves the
    // digits empty.
    m_digits = amount == 0 ? QString() : QString::number(amount < 0 ? -amount : amount);
}

void OpenPriceEntry::pressKey(const QString &key)
{
    if (key == QLatin1String("-")) {
        m_negative = !m_negative;
        return;
    }
    if (key == QLatin1String("BACK")) {
        // BACK on an empty entry clears a lone minus.
        if (m_digits.isEmpty())
            m_negative = false;
        else
            m_digits.chop(1);
        return;
    }
    if (key.isEmpty() || key.size() > 2)
        return;
    for (QChar c : key) {
        // isDigit also accepts non-ASCII digits; the '9' bound keeps only 0..9, and a key with any
        // other character is ignored as a whole.
        if (!c.isDigit() || c.unicode() > '9')
            return;
    }
    for (QChar c : key) {
        // With eight digits typed, "00" adds only one zero.
        if (m_digits.size() >= MaxDigits)
            break;
        // No leading zeros: "0" then "5" reads 5.
        if (m_digits == QLatin1String("0"))
            m_digits.clear();
        m_digits += c;
    }
}

qint64 OpenPriceEntry::amount() const
{
    const qint64 value = m_digits.toLongLong();
    return m_negative ? -value : value;
}

QString OpenPriceEntry::text() const
{
    if (m_digits.isEmpty())
        return m_negative ? QStringLiteral("-") : QString();
    return (m_negative ? QStringLiteral("-") : QString()) + FormatAmount(m_digits.toLongLong());
}

std::optional<qint64> OpenPriceEntry::confirm() const
{
    const qint64 value = amount();
    // A lone "-" also reads 0, so it is refused too.
    if (value == 0)
        return std::nullopt;
    return value;
}
