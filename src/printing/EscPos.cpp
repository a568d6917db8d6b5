/*
 * Builds raw printer byte sequences: fixed commands for initializing, the drawer kick, the stored
 * logo, cutting and feeding, and a raster encoding of an image in slices.
 */
#include "printing/EscPos.h"

#include <QImage>

namespace {

// Rows of dots per raster command.
constexpr int SliceHeight = 128;

} // namespace

namespace EscPos {

QByteArray initialize()
{
    return QByteArray("\x1b\x40", 2);
}

QByteArray drawerKick()
{
    return QByteArray("\x1b\x70\x00\x0b\x0b", 5);
}

QByteArray printStoredLogo()
{
    return QByteArray("\x1c\x70\x01\x30", 4);
}

QByteArray cut()
{
    return QByteArray("\x1d\x56\x42\x00", 4);
}

QByteArray feedAndCut()
{
    return QByteArray("\x1b\x64\x03", 3) + cut();
}

QByteArray cutFor(bool feedCut)
{
    return feedCut ? feedAndCut() : cut();
}

QByteArray feedPastCutter()
{
    return QByteArray("\x1b\x4a\x78", 3);
}

QByteArray rasterImage(const QImage &image)
{
    QByteArray out;
    if (image.isNull())
        return out;
    const QImage gray = image.convertToFormat(QImage::Format_Grayscale8);
    // Each row packs eight pixels per byte, leftmost pixel in the highest bit, with pixels darker
    // than 128 set. Slices of at most 128 rows each carry their width in bytes and row count as
    // low/high byte pairs. For example, a 10 x 300 image gives 2 bytes per row and slices of 128,
    // 128 and 44 rows.
    const int widthBytes = (gray.width() + 7) / 8;
    for (int sliceTop = 0; sliceTop < gray.height(); sliceTop += SliceHeight) {
        const int rows = qMin(SliceHeight, gray.height() - sliceTop);
        out += QByteArray("\x1d\x76\x30\x00", 4);
        out += char(widthBytes & 0xff);
        out += char((widthBytes >> 8) & 0xff);
        out += char(rows & 0xff);
        out += char((rows >> 8) & 0xff);
        for (int y = sliceTop; y < sliceTop + rows; ++y) {
            const uchar *line = gray.constScanLine(y);
            for (int byte = 0; byte < widthBytes; ++byte) {
                uchar bits = 0;
                for (int bit = 0; bit < 8; ++bit) {
                    const int x = byte * 8 + bit;
                    if (x < gray.width() && line[x] < 128)
                        bits |= uchar(0x80 >> bit);
                }
                out += char(bits);
            }
        }
    }
    return out;
}

} // namespace EscPos
