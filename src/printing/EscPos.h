#pragma once

#include <QByteArray>

class QImage;

// The ESC/POS byte sequences the raw printer output sends.
namespace EscPos {

// ESC @: resets the print modes at the start of a document.
QByteArray initialize();
// ESC p 0 11 11: drawer kick on pin 2, 22 ms on and 22 ms off.
QByteArray drawerKick();
// FS p 1 48: stored logo 1 at normal size.
QByteArray printStoredLogo();
// GS V 1: partial cut where the paper stands.
QByteArray cut();
// GS V 66 0: feed the paper to the cutter, then a partial cut.
QByteArray feedAndCut();
// GS v 0: the image as a raster of dots, dark pixels printed. The image is
// sent in slices that every printer's buffer takes; its width is rounded up
// to whole bytes.
QByteArray rasterImage(const QImage &image);

} // namespace EscPos
