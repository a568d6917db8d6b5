/*
 * Converts a catalog colour, stored as decimal text with red in the low byte, to 0xRRGGBB and back
 * by swapping the red and blue bytes.
 */
#include "catalog/ColourValue.h"

std::optional<unsigned> ColourValue(const QString &text)
{
    bool ok = false;
    const qlonglong value = text.trimmed().toLongLong(&ok);
    // Text that is not a number, or lies outside 0..0xFFFFFF, gives no colour.
    if (!ok || value < 0 || value > 0xFFFFFF)
        return std::nullopt;
    const unsigned v = unsigned(value);
    const unsigned red = v & 0xFF;
    const unsigned green = (v >> 8) & 0xFF;
    const unsigned blue = (v >> 16) & 0xFF;
    return (red << 16) | (green << 8) | blue;
}

QString ColourText(unsigned rgb)
{
    const unsigned red = (rgb >> 16) & 0xFF;
    const unsigned green = (rgb >> 8) & 0xFF;
    const unsigned blue = rgb & 0xFF;
    return QString::number(red | (green << 8) | (blue << 16));
}
