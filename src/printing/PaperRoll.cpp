#include "printing/PaperRoll.h"

#include "printing/DriverPrint.h"
#include "printing/PrintSurface.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QTextBoundaryFinder>

#include <algorithm>

namespace {

using namespace DriverLayout;

// Text sits in its row with this much room above the glyphs' ascent.
constexpr qreal TopGap = 5;
// Pixel size of the normal font in units: a monospaced advance of about 0.6
// em fills most of a 10-unit cell.
constexpr int FontPixelSize = 16;

} // namespace

QFont printerTextFont(const QString &family, bool antialias)
{
    QFont font;
    QStringList families;
    if (!family.isEmpty())
        families << family;
    families << QStringLiteral("DejaVu Sans Mono") << QStringLiteral("Noto Sans Mono")
             << QStringLiteral("Liberation Mono") << QStringLiteral("DejaVu Sans") << QStringLiteral("Noto Sans")
             // Korean print texts: fontconfig does not offer these for Hangul by itself.
             << QStringLiteral("Noto Sans CJK KR") << QStringLiteral("NanumGothicCoding")
             << QStringLiteral("Droid Sans Fallback");
    font.setFamilies(families);
    font.setStyleHint(QFont::Monospace);
    font.setPixelSize(FontPixelSize);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(antialias ? QFont::PreferAntialias : QFont::NoAntialias);
    return font;
}

void PaperRoll::add(const QString &font, int x, int y, const QString &text)
{
    const int row = y / RowHeight;
    if (font == PrinterFont::Control) {
        if (!text.isEmpty())
            m_functions.append({char(text.at(0).toLatin1()), row});
        return;
    }
    Run run;
    run.x = x;
    run.row = row;
    run.offset = y - row * RowHeight;
    run.text = text;
    if (font == PrinterFont::DoubleSize) {
        run.scaleX = 2;
        run.scaleY = 2;
    } else if (font == PrinterFont::DoubleHeight) {
        run.scaleY = 2;
    }
    // A blank drawn for a paper feed does not make its row tall.
    if (run.scaleY == 2 && !text.trimmed().isEmpty()) {
        const auto at = std::lower_bound(m_tallRows.begin(), m_tallRows.end(), row);
        if (at == m_tallRows.end() || *at != row)
            m_tallRows.insert(at, row);
    }
    m_runs.append(run);
}

int PaperRoll::rowTop(int row) const
{
    const auto tallBefore = std::lower_bound(m_tallRows.begin(), m_tallRows.end(), row) - m_tallRows.begin();
    return int(row + tallBefore) * RowHeight;
}

int PaperRoll::rowHeight(int row) const
{
    return std::binary_search(m_tallRows.begin(), m_tallRows.end(), row) ? 2 * RowHeight : RowHeight;
}

QList<PaperRoll::Mark> PaperRoll::marks() const
{
    QList<Mark> marks;
    for (const Function &f : m_functions)
        marks.append({f.function, rowTop(f.row)});
    return marks;
}

int PaperRoll::height() const
{
    int bottom = 0;
    for (const Run &run : m_runs)
        bottom = std::max(bottom, rowTop(run.row) + rowHeight(run.row));
    for (const Function &f : m_functions) {
        if (f.function != DeviceFunction::OpenDrawer)
            bottom = std::max(bottom, rowTop(f.row) + RowHeight);
    }
    return bottom;
}

void PaperRoll::paint(QPainter &painter, int top, int bottom, const QFont &normalFont) const
{
    painter.save();
    painter.setFont(normalFont);
    painter.setPen(Qt::black);
    const QFontMetricsF metrics(normalFont, painter.device());
    const qreal baseline = TopGap + metrics.ascent();
    for (const Run &run : m_runs) {
        const int runTop = rowTop(run.row);
        if (runTop < top || runTop >= bottom)
            continue;
        const qreal cell = NormalWidth;
        // Each grapheme takes as many cells as the layout counted characters
        // for it, and is centred in them; a glyph wider than its cells is
        // narrowed to fit.
        QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, run.text);
        qsizetype start = 0;
        for (qsizetype end = graphemes.toNextBoundary(); end > 0; end = graphemes.toNextBoundary()) {
            const QString grapheme = run.text.mid(start, end - start);
            const qreal cellsWidth = cell * qreal(end - start);
            const qreal cellX = run.x + cell * run.scaleX * qreal(start);
            start = end;
            if (grapheme.trimmed().isEmpty())
                continue;
            const qreal advance = metrics.horizontalAdvance(grapheme);
            const qreal squeeze = advance > cellsWidth * 0.96 ? cellsWidth * 0.96 / advance : 1.0;
            painter.save();
            painter.translate(cellX, runTop - top + run.offset - 1);
            painter.scale(run.scaleX, run.scaleY);
            painter.translate((cellsWidth - advance * squeeze) / 2, baseline);
            painter.scale(squeeze, 1.0);
            painter.drawText(QPointF(0, 0), grapheme);
            painter.restore();
        }
    }
    painter.restore();
}
