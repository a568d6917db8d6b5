/*
 * Builds the shared word table from Unicode code points, so the exact spelling, combining marks
 * included, does not depend on the source file's encoding or on normalisation.
 */
#include "core/VietnameseWords.h"

#include <initializer_list>

namespace {
QString fromCodePoints(std::initializer_list<char32_t> codePoints)
{
    return QString::fromUcs4(std::data(codePoints), qsizetype(codePoints.size()));
}
}

const VietnameseWords &GetVietnam()
{
    // Built once, on the first call; the entries fill the struct's fields in declaration order.
    static const VietnameseWords words {
        fromCodePoints({0x62, 0xE1, 0x6E}),
        fromCodePoints({0x68, 0x75, 0x309, 0x79}),
        fromCodePoints({0x74, 0x69, 0x1EC1, 0x6E}),
        fromCodePoints({0x74, 0x68, 0x65, 0x309}),
        fromCodePoints({0x72, 0xFA, 0x74}),
        fromCodePoints({0x67, 0x1EED, 0x69}),
        fromCodePoints({0x76, 0x75, 0x323}),
        fromCodePoints({0x6D, 0x1EA5, 0x74}),
        fromCodePoints({0x74, 0x68, 0x75, 0x1EBF}),
        fromCodePoints({0x6D, 0x69, 0x1EC5, 0x6E}),
        fromCodePoints({0x6E, 0x67, 0x1B0, 0x6E, 0x67}),
    };
    return words;
}
