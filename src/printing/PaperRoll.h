#pragma once

#include <QList>
#include <QString>

class QFont;
class QPainter;

// A print job as it lies on the paper roll: the text drawn by the renderer in
// the printer fonts, and the device functions at their places. Rows holding
// double-height text are given twice the height on paper, so large lines
// never cover the rows below them. Painted in layout units (a row is 32
// units, the paper 448 wide); text is drawn character by character in the
// cells of the layout, so columns stay aligned whatever the font.
class PaperRoll
{
public:
    static constexpr int Width = 448;

    struct Mark
    {
        char function = 0; // a DeviceFunction character
        int top = 0;       // paper position in units
    };

    // Records one drawText call of the renderer.
    void add(const QString &font, int x, int y, const QString &text);

    bool hasText() const { return !m_runs.isEmpty(); }
    // The device functions in the order they were drawn.
    QList<Mark> marks() const;
    // The length of paper the text takes, in units.
    int height() const;

    // Paints the text whose rows start in [top, bottom) with the painter in
    // layout units, the row at `top` at y = 0.
    void paint(QPainter &painter, int top, int bottom, const QFont &normalFont) const;

private:
    struct Run
    {
        int scaleX = 1;
        int scaleY = 1;
        int x = 0;
        int row = 0;
        int offset = 0; // y within the row
        QString text;
    };
    struct Function
    {
        char function = 0;
        int row = 0;
    };

    int rowTop(int row) const;
    int rowHeight(int row) const;

    QList<Run> m_runs;
    QList<Function> m_functions;
    QList<int> m_tallRows; // sorted
};

// The font that stands in for the printer's normal font: a monospaced face
// with Vietnamese letters at the layout's 10-unit character cell. `family`
// chooses another face; empty takes the built-in choice.
QFont printerTextFont(const QString &family, bool antialias);
