/*
 * Converts amounts to and from '.'-separated text, fills and strips '@' masks, and lays out
 * receipt titles and button captions.
 */
#include "core/TextFormat.h"

#include <QStringList>

double NoComma(const QString &text)
{
    QString digits = text.trimmed();
    if (digits.isEmpty())
        return 0;
    // Dots are thousands separators and a comma becomes the decimal point, so "1.250,5" gives
    // 1250.5.
    digits.remove(QLatin1Char('.'));
    digits.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double value = digits.toDouble(&ok);
    return ok ? value : 0;
}

QString UnComma(const QString &text)
{
    QString result = text.left(255);
    result.remove(QLatin1Char('.'));
    return result;
}

QString TypeAmountKey(const QString &text, const QString &key, int maxLength)
{
    if (key == QLatin1String("CLEAR"))
        return {};
    const QString typed = text.trimmed();
    // The length includes the separators already shown: "1.250" plus "00" counts as 7 characters.
    if (typed.size() + key.size() > maxLength)
        return text;
    // The joined text loses its dots and is reformatted: "1.250" plus "0" gives "12500", which
    // becomes "12.500".
    return FormatAmount(UnComma(typed + key).toLongLong());
}

QString FormatAmount(qint64 amount)
{
    const bool negative = amount < 0;
    QString digits = QString::number(negative ? -amount : amount);
    // Inserting from the right keeps groups of three: "1250000" gets dots at 4 and then at 1,
    // giving "1.250.000".
    for (qsizetype i = digits.size() - 3; i > 0; i -= 3)
        digits.insert(i, QLatin1Char('.'));
    return negative ? QLatin1Char('-') + digits : digits;
}

QString InMask(const QString &value, const QString &mask)
{
    QString result;
    qsizetype next = 0;
    for (const QChar m : mask) {
        if (m != QLatin1Char('@')) {
            result += m;
            continue;
        }
        if (next >= value.size())
            break;
        result += value.at(next++);
    }
    // If no value character was placed (empty value, or a mask without '@'), the result is empty
    // even when literals were copied.
    if (next == 0)
        return {};
    return result;
}

QString UnMask(const QString &value, const QString &mask)
{
    QString result;
    // Positions are compared one to one, so value must already follow the mask's layout.
    for (qsizetype i = 0; i < mask.size() && i < value.size(); ++i) {
        if (mask.at(i) == QLatin1Char('@'))
            result += value.at(i);
    }
    return result;
}

QString CutString_st(const QString &list, int n)
{
    if (n < 1)
        return {};
    qsizetype start = 0;
    for (int item = 1;; ++item) {
        const qsizetype comma = list.indexOf(QLatin1Char(','), start);
        // An item after the last comma is never returned: "a,b" with n=2 gives empty text.
        if (comma < 0)
            return {};
        if (item == n)
            return list.mid(start, comma - start);
        start = comma + 1;
    }
}

QString GetCenterTitle(const QString &text, const QString &style, int lineWidth)
{
    const int factor = style == QLatin1String("ftBold") ? 2 : 1;
    const int width = int(text.size()) * factor;
    // Bold example: "AB" on width 20 gives (20-4)/2/2 = 4 spaces, since each bold space counts
    // double.
    const int spaces = ((lineWidth - width) / 2) / factor;
    return spaces > 0 ? QString(spaces, QLatin1Char(' ')) + text : text;
}

QString GetMeneName(const QString &name)
{
    constexpr int lineWidth = 14;
    QStringList lines;
    if (name.size() <= lineWidth) {
        lines << name;
    } else {
        QString line;
        for (const QString &word : name.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            // A word of 13 or more characters goes on a line of its own.
            if (word.size() >= 13) {
                if (!line.isEmpty())
                    lines << line;
                lines << word;
                line.clear();
            } else if (line.isEmpty()) {
                line = word;
            } else if (line.size() + 1 + word.size() <= lineWidth) {
                line += QLatin1Char(' ') + word;
            } else {
                lines << line;
                line = word;
            }
        }
        if (!line.isEmpty())
            lines << line;
    }
    QString caption = lines.join(QLatin1Char('\r'));
    // Adds one return for each line short of four, so one line gives "name\r\r\r".
    for (qsizetype n = lines.size(); n < 4; ++n)
        caption += QLatin1Char('\r');
    return caption;
}

QString GetMenuGubun(const QString &name)
{
    if (name.size() <= 12)
        return name;
    QString caption = name;
    // Every space breaks the line, so "Cold Drinks Menu" becomes three lines.
    caption.replace(QLatin1Char(' '), QLatin1Char('\r'));
    return caption;
}
