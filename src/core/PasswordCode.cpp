/*
 * Turns a password into a 16-digit code. Each of the first eight characters becomes two digits,
 * and a fixed table then reorders the sixteen digits.
 */
#include "core/PasswordCode.h"

std::optional<QString> GetPW(const QString &password)
{
    // Longer passwords are cut to eight characters. Shorter ones are padded with spaces that
    // become 'A', so "12" gives "12AAAAAA".
    QString padded = password.leftJustified(8, QLatin1Char(' '), true);
    padded.replace(QLatin1Char(' '), QLatin1Char('A'));

    QString digits;
    for (const QChar c : padded) {
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) {
            digits += QLatin1Char('2');
            digits += c;
            continue;
        }
        bool ok = false;
        // A hex letter becomes its value as two digits ('A' gives "10", 'f' gives "15"). A decimal
        // digit d has already become "2d".
        const int value = QString(c).toInt(&ok, 16);
        if (!ok)
            return std::nullopt;
        digits += QString::number(value).rightJustified(2, QLatin1Char('0'));
    }

    static constexpr int order[16] = {14, 9, 4, 13, 8, 1, 10, 5, 2, 11, 6, 16, 15, 7, 3, 12};
    QString code;
    for (int position : order)
        code += digits.at(position - 1);
    return code;
}
