/*
 * Helpers that fit downloaded product texts to the byte sizes of local columns, counting each code
 * point by its UTF-8 length.
 */
#include "sync/CentralProduct.h"

#include <QStringView>

QString leftUtf8Bytes(const QString &text, int maxBytes)
{
    int bytes = 0;
    qsizetype end = 0;
    while (end < text.size()) {
        const char32_t cp = QChar::isHighSurrogate(text.at(end).unicode()) && end + 1 < text.size()
                                    && QChar::isLowSurrogate(text.at(end + 1).unicode())
                                ? QChar::surrogateToUcs4(text.at(end), text.at(end + 1))
                                : text.at(end).unicode();
        const int units = cp > 0xFFFF ? 2 : 1;
        // For example, "aé€" with maxBytes 4: 'a' costs 1 and 'é' 2, for a total of 3. '€' costs 3
        // and would make 6, so "aé" is returned.
        const int size = cp < 0x80 ? 1 : cp < 0x800 ? 2 : cp < 0x10000 ? 3 : 4;
        if (bytes + size > maxBytes)
            break;
        bytes += size;
        end += units;
    }
    return text.left(end);
}

QString downloadedStockName(const CentralProduct &product)
{
    const QString vn = product.VN_NAME.trimmed();
    return leftUtf8Bytes(vn.isEmpty() ? product.STOCKNAME.trimmed() : vn, 29);
}
