/*
 * Builds the raw frames for both display families and the plain-ASCII text they show.
 */
#include "display/PoleDisplayBytes.h"

namespace PoleDisplayBytes {

namespace {
constexpr char ESC = 0x1b;
constexpr char FF = 0x0c;
constexpr char US = 0x1f;
constexpr char CR = 0x0d;

QByteArray fitted(const QString &text)
{
    // leftJustified with truncation both pads and cuts, so each row is exactly 20 bytes.
    return plainAscii(text).leftJustified(TextColumns, QLatin1Char(' '), true).toLatin1();
}
}

Family familyOf(int dspType)
{
    switch (dspType) {
    case 0:
    case 1:
    case 4:
    case 6:
    case 7:
        return Family::TwoLineText;
    case 2:
    case 3:
    case 5:
        return Family::PriceDigits;
    default:
        return Family::None;
    }
}

QByteArray initialise()
{
    return QByteArray(1, ESC) + '@';
}

QByteArray lampOn(Lamp lamp)
{
    return QByteArray(1, ESC) + 's' + char(lamp);
}

QByteArray clear()
{
    return QByteArray(1, FF);
}

QByteArray twoLines(const QString &upper, const QString &lower)
{
    QByteArray bytes = clear();
    bytes += fitted(upper);
    bytes += QByteArray(1, US) + '$' + char(1) + char(2);
    bytes += fitted(lower);
    return bytes;
}

QByteArray price(Lamp lamp, qint64 amount)
{
    QByteArray bytes = lampOn(lamp);
    bytes += QByteArray(1, ESC) + "QA";
    bytes += QByteArray::number(amount);
    bytes += CR;
    return bytes;
}

QString plainAscii(const QString &text)
{
    QString plain;
    // Form D splits an accented letter into its base and combining marks, which the loop drops; đ
    // and Đ do not decompose, hence their own mapping.
    const QString decomposed = text.normalized(QString::NormalizationForm_D);
    for (const QChar c : decomposed) {
        if (c.category() == QChar::Mark_NonSpacing)
            continue;
        if (c == QChar(0x0111))
            plain += QLatin1Char('d');
        else if (c == QChar(0x0110))
            plain += QLatin1Char('D');
        else if (c.unicode() < 0x20 || c.unicode() > 0x7e)
            plain += QLatin1Char(c.isSpace() ? ' ' : '?');
        else
            plain += c;
    }
    return plain;
}

QString row(const QString &left, const QString &right)
{
    const QString plainRight = plainAscii(right).left(TextColumns);
    // Example: a right part of 6 characters takes 6 columns plus a one-space gap, leaving 13 for
    // the left; an empty right leaves all 20 and no gap.
    const int room = TextColumns - int(plainRight.size()) - (plainRight.isEmpty() ? 0 : 1);
    const QString plainLeft = plainAscii(left).left(qMax(0, room));
    return plainLeft + QString(TextColumns - plainLeft.size() - plainRight.size(), QLatin1Char(' ')) + plainRight;
}

} // namespace PoleDisplayBytes
