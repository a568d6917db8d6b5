#pragma once

#include <QString>
#include <QStringList>

struct Settings;

// A print job: Unicode lines with printer command sequences on lines of their own.
using PrintJob = QStringList;

// The printer command sequences (ESC/POS bytes) that job builders put into
// print jobs, each on a line of its own.
namespace PrinterCommand {
// Print modes.
inline const QString ModeNormal = QString::fromLatin1("\x1b!\x08", 3);       // ESC ! 8, emphasized
inline const QString ModeDoubleHeight = QString::fromLatin1("\x1b!\x10", 3); // ESC ! 16
inline const QString ModeDoubleWidth = QString::fromLatin1("\x1b! ", 3);     // ESC ! 32
inline const QString ModeDoubleSize = QString::fromLatin1("\x1b!0", 3);      // ESC ! 48
// Drawer kick on pin 2, 22 ms on and off; the short form leaves the pulse
// times to the next two bytes of the stream.
inline const QString DrawerKick = QString::fromLatin1("\x1bp\x00\x0b\x0b", 5);
inline const QString DrawerKickShort = QString::fromLatin1("\x1bp\x00", 3);
// Stored logo 1 at quadruple and at normal size, and the logo of printer type 5.
inline const QString LogoQuadruple = QString::fromLatin1("\x1cp\x01\x33", 4);
inline const QString LogoNormal = QString::fromLatin1("\x1cp\x01\x30", 4);
inline const QString LogoType5 = QString::fromLatin1("\x1dG0", 3);
// Partial cut followed by LF, and the cut of printer type 7.
inline const QString Cut = QString::fromLatin1("\x1bi\n", 3);
inline const QString CutAP = QString::fromLatin1("\x1biAP", 4);
} // namespace PrinterCommand

// The print-mode line ESC ! n for any mode byte n.
QString printModeLine(char mode);

// A command kept as raw bytes in the settings record, as a job line.
QString commandLine(const QByteArray &bytes);

// The drawer kick for this terminal: the short form when the printer sits on
// the parallel port (RecLPT), the full one otherwise.
QString drawerKickLine(const Settings &settings);

// The logo line at the head of a receipt; empty when no logo is printed.
QString logoLine(const Settings &settings);

// The bottom feed and the cut that end a paper: `bottomCount` empty lines and
// RecCutString, only when NoCut is on; nothing otherwise.
QStringList bottomFeedAndCut(const Settings &settings, int bottomCount);

// Splits ticket text written as one stream (lines ending in LF, print-mode
// commands in front of their text) into job lines: every command on a line
// of its own, every text line keeping its LF, so that it ends its printed
// row whatever its length. A lone LF stays as a paper feed.
PrintJob jobFromStream(const QString &stream);

// The text of a line as it is drawn: command sequences and other control
// characters removed.
QString printableText(const QString &line);
