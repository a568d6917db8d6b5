#pragma once

#include "printing/PrintJob.h"

class PrintSurface;
struct Settings;

// The switches of the renderer that come from the settings.
struct DriverPrintOptions
{
    bool NoCut = false;   // cut lines cut the paper
    bool FeedCut = false; // the cut feeds the paper first
    // Characters of the normal font in one row of the paper (RecColCnt):
    // 42 on 80 mm paper, 32 on 58 mm paper. The line limits follow it.
    int columns = 42;

    // A line reaching past this is split; the head of a split line ends at
    // splitTarget(); lines shorter than shortLine() end their row.
    int lineLimit() const { return columns * 10 + 20; }
    int splitTarget() const { return columns * 10; }
    int shortLine() const { return columns; }

    static DriverPrintOptions from(const Settings &settings);
};

// Layout constants of the renderer, in device units.
namespace DriverLayout {
constexpr int RowHeight = 32;
constexpr int NormalWidth = 10;  // one character of the normal and double-height fonts
constexpr int DoubleWidth = 20;  // one character of the double-size font
// The line limits of 42 columns (DriverPrintOptions gives them for others).
constexpr int LineLimit = 440;   // a line reaching past this is split
constexpr int SplitTarget = 420; // where the head of a split line ends
constexpr int ShortLine = 42;    // lines shorter than this end their row
constexpr int LogoX = 100;
} // namespace DriverLayout

// Renders one print job on the surface as one document: print-mode lines
// change the font, drawer, logo and cut lines draw a character of the control
// font, every other line is text laid out in rows of 32 units, split where it
// would run past 440. The drawn text carries no control characters.
// Returns false with the surface's message in *error when the document cannot
// be begun or finished; the document is finished in every other case.
bool DriverPrint(const PrintJob &lines, PrintSurface &surface, const DriverPrintOptions &options,
                 QString *error = nullptr);
