#include "core/CodePage.h"

#include <iconv.h>

namespace {

// Encodes one character with iconv; empty when the code page lacks it.
QByteArray encodeOne(iconv_t converter, const QString &character)
{
    QByteArray in = character.toUtf8();
    char out[16];
    char *inPtr = in.data();
    size_t inLeft = size_t(in.size());
    char *outPtr = out;
    size_t outLeft = sizeof out;
    iconv(converter, nullptr, nullptr, nullptr, nullptr);
    if (iconv(converter, &inPtr, &inLeft, &outPtr, &outLeft) == size_t(-1) || inLeft != 0)
        return {};
    return QByteArray(out, int(sizeof out - outLeft));
}

QByteArray bestFit(iconv_t converter, QChar c)
{
    // Letters without a decomposition that the Windows best-fit tables map.
    if (c == QChar(0x0111))
        return QByteArrayLiteral("d");
    if (c == QChar(0x0110)) {
        const QByteArray eth = encodeOne(converter, QString(QChar(0x00D0)));
        return eth.isEmpty() ? QByteArrayLiteral("D") : eth;
    }
    // Drop as few accents as possible: try every choice of the marks to keep,
    // the largest first, so "ệ" becomes "ê" where the code page has it.
    const QString decomposed = QString(c).normalized(QString::NormalizationForm_D);
    const QChar base = decomposed.at(0);
    const QString marks = decomposed.mid(1);
    const int count = int(marks.size());
    for (int keep = count - 1; keep >= 0; --keep) {
        for (int mask = 0; mask < (1 << count); ++mask) {
            if (__builtin_popcount(unsigned(mask)) != keep)
                continue;
            QString candidate(base);
            for (int i = 0; i < count; ++i) {
                if (mask & (1 << i))
                    candidate += marks.at(i);
            }
            const QByteArray bytes = encodeOne(converter, candidate.normalized(QString::NormalizationForm_C));
            if (!bytes.isEmpty())
                return bytes;
        }
    }
    return QByteArrayLiteral("?");
}

}

QByteArray UnicodeToAnsi(const QString &text, int codePage)
{
    const QByteArray name = "CP" + QByteArray::number(codePage);
    iconv_t converter = iconv_open(name.constData(), "UTF-8");
    if (converter == iconv_t(-1))
        return text.toLatin1();
    QByteArray result;
    const QString composed = text.normalized(QString::NormalizationForm_C);
    for (qsizetype i = 0; i < composed.size(); ++i) {
        QString character(composed.at(i));
        if (composed.at(i).isHighSurrogate() && i + 1 < composed.size())
            character += composed.at(++i);
        QByteArray bytes = encodeOne(converter, character);
        if (bytes.isEmpty())
            bytes = character.size() == 1 ? bestFit(converter, character.at(0)) : QByteArrayLiteral("?");
        result += bytes;
    }
    iconv_close(converter);
    return result;
}
