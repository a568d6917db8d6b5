#pragma once

#include <QString>

// The printer's fonts as print jobs name them. Font changes stand in for the
// print modes; drawing one character of the control font makes the printer
// perform a device function.
namespace PrinterFont {
inline const QString Normal = QStringLiteral("UVNLaXanh_R");     // body text, Vietnamese
inline const QString DoubleHeight = QStringLiteral("Korean1x2"); // double height
inline const QString DoubleSize = QStringLiteral("Korean2x2");   // double width and height
inline const QString Control = QStringLiteral("FontControl");    // device functions
} // namespace PrinterFont

// The characters of the control font and what they make the printer do.
namespace DeviceFunction {
constexpr char OpenDrawer = 'A';
constexpr char PrintLogo = 'G';
constexpr char Cut = 'P';
constexpr char FeedAndCut = 'g';
} // namespace DeviceFunction

// A drawing surface in device units on which DriverPrint lays out a print
// job: one document, fonts chosen by name, text drawn at positions. A row of
// the layout is 32 units high; a character of the normal font is 10 wide.
class PrintSurface
{
public:
    virtual ~PrintSurface() = default;

    // Starts one document; false with a message in *error when the printer
    // cannot be reached.
    virtual bool beginDocument(QString *error) = 0;
    virtual void selectFont(const QString &name) = 0;
    // Draws text with its top left corner at (x, y) in the selected font.
    virtual void drawText(int x, int y, const QString &text) = 0;
    // Finishes the document and hands it to the printer; false with a message
    // in *error when that fails.
    virtual bool endDocument(QString *error) = 0;
};
