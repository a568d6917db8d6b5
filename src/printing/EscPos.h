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
// GS V 66 0: the paper is fed until the last printed line has passed the
// cutter, then cut (partial cut). A bare GS V 1 would cut the last lines of
// the job off onto the next one.
QByteArray cut();
// ESC d 3 then GS V 66 0: a blank margin of three lines under the job, fed
// past the cutter and cut.
QByteArray feedAndCut();
// The cut a job ends with: feedAndCut() when the settings ask the cut to feed
// (FeedCut), cut() otherwise.
QByteArray cutFor(bool feedCut);
// ESC J 120: 15 mm of paper, enough to bring the last line of a job that is
// not cut past the tear bar, so the next job does not start on it.
QByteArray feedPastCutter();
// GS v 0: the image as a raster of dots, dark pixels printed. The image is
// sent in slices that every printer's buffer takes; its width is rounded up
// to whole bytes.
QByteArray rasterImage(const QImage &image);

} // namespace EscPos
