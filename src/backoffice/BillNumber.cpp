/*
 * Converts between a BillKey and the bill number text the past-sales screens show and accept. Text
 * that does not give a valid date and a positive bill number is rejected.
 */
#include "backoffice/BillNumber.h"

#include <QDate>

QString BillNumber::shown(const BillKey &key)
{
    // mid(2, 6) drops the century of "YYYYMMDD"; terminal 3 and bill 7 appear as "03" and "007".
    return key.mjDT.mid(2, 6) + QLatin1Char('-') + QStringLiteral("%1").arg(key.PosNo, 2, 10, QLatin1Char('0'))
        + QLatin1Char('-') + QStringLiteral("%1").arg(key.pSeq, 3, 10, QLatin1Char('0'));
}

std::optional<BillKey> BillNumber::parse(const QString &text)
{
    QString digits = text.trimmed();
    digits.remove(QLatin1Char('*'));
    // With dashes the parts are as shown: 6, 2, then the bill number.
    const QStringList parts = digits.split(QLatin1Char('-'));
    if (parts.size() == 3) {
        if (parts[0].size() != 6 || parts[1].size() != 2 || parts[2].isEmpty())
            return std::nullopt;
        digits = parts.join(QString());
    } else if (parts.size() != 1) {
        return std::nullopt;
    }
    // The receipt's barcode holds 12 digits; a bill number above 9999 more.
    if (digits.size() < 9 || digits.size() > 13)
        return std::nullopt;
    for (const QChar c : std::as_const(digits))
        if (!c.isDigit())
            return std::nullopt;
    BillKey key;
    // The century is always taken as 20. With 12 digits, the terminal is digits 7–8 and the bill
    // number is the last four.
    key.mjDT = QStringLiteral("20") + digits.left(6);
    key.PosNo = digits.mid(6, 2).toInt();
    key.pSeq = digits.mid(8).toInt();
    if (!QDate::fromString(key.mjDT, QStringLiteral("yyyyMMdd")).isValid() || key.pSeq <= 0)
        return std::nullopt;
    return key;
}
