/*
 * Gives the colours of the order screen and its menu pad as fixed RGB values.
 */
#include "order/PadColours.h"

QColor PadColours::toQColor(int rgb)
{
    // Splits 0xRRGGBB into bytes: 0x123456 gives red 0x12, green 0x34 and blue 0x56. Bits above
    // the low 24 are ignored.
    return QColor((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}

QColor PadColours::accent() { return QColor(0x25, 0x63, 0xeb); }
QColor PadColours::selectedGroupFill() { return QColor(0xdb, 0xea, 0xfe); }
QColor PadColours::cardBorder() { return QColor(0xcb, 0xd5, 0xe1); }
QColor PadColours::emptyFill() { return QColor(0xe9, 0xed, 0xf2); }
QColor PadColours::functionFill() { return QColor(0x0f, 0x76, 0x6e); }
QColor PadColours::priceText() { return QColor(0x1d, 0x4e, 0xd8); }
QColor PadColours::stoppedFill() { return QColor(0xdc, 0x26, 0x26); }
