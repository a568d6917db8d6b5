/*
 * Holds a laid-out page as a flat list of elements that the add methods append, and paints that
 * list in order with one painter. Text is drawn in a fixed family list and narrowed to fit its
 * box. Barcodes are drawn in whole device pixels with the painter transform removed. find and
 * texts read the same list, so they see elements in the order they were added.
 */
#include "printing/ReportDocument.h"

#include "printing/Code39.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>

namespace {

QFont reportFont(const ReportDocument::Font &f)
{
    QFont font;
    // Each family in the list is tried in turn for glyphs the earlier ones lack.
    font.setFamilies({QStringLiteral("Tahoma"), QStringLiteral("DejaVu Sans"), QStringLiteral("Noto Sans"),
                      QStringLiteral("Noto Sans CJK KR"), QStringLiteral("Droid Sans Fallback")});
    font.setPixelSize(f.pixelSize);
    font.setBold(f.bold);
    // Without hinting, glyph widths do not change with the device's pixel grid.
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

// Draws the bars with the module width a whole number of device pixels, so
// that every bar of a kind prints equally wide.
void paintBarcode(QPainter &painter, const QRectF &rect, const QString &data)
{
    const QList<bool> modules = Code39::modules(data);
    if (modules.isEmpty())
        return;
    // The box is mapped to device pixels first, so the module width is a whole number of printer
    // pixels, not of page pixels.
    const QRectF device = painter.transform().mapRect(rect);
    // For example, a 500-pixel box and 130 modules give a module of 3. The barcode is then 390
    // wide and starts 55 pixels in, which centres it. A box narrower than the module count still
    // gets 1-pixel modules and overflows it.
    const int module = std::max(1, int(device.width() / qreal(modules.size())));
    const qreal barcodeWidth = qreal(module) * qreal(modules.size());
    const int left = int(device.left() + (device.width() - barcodeWidth) / 2);
    painter.save();
    // Coordinates below are already in device pixels, so the page transform must not apply twice;
    // save and restore bring it back for the next element.
    painter.resetTransform();
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    for (int i = 0; i < modules.size(); ++i) {
        if (modules.at(i))
            painter.drawRect(QRectF(left + i * module, int(device.top()), module, int(device.height())));
    }
    painter.restore();
}

} // namespace

const ReportDocument::Element *ReportDocument::find(const QString &name) const
{
    for (const Element &e : elements) {
        if (e.name == name)
            return &e;
    }
    return nullptr;
}

QStringList ReportDocument::texts() const
{
    // These are pointers into elements, valid only while the list is unchanged during this call.
    QList<const Element *> sorted;
    for (const Element &e : elements) {
        if (e.kind == Element::Kind::Text)
            sorted << &e;
    }
    // Top first, then left. Because the sort is stable, two texts at the same point keep the order
    // they were added in.
    std::stable_sort(sorted.begin(), sorted.end(), [](const Element *a, const Element *b) {
        return a->rect.top() != b->rect.top() ? a->rect.top() < b->rect.top() : a->rect.left() < b->rect.left();
    });
    QStringList result;
    for (const Element *e : sorted)
        result << e->text;
    return result;
}

qreal ReportDocument::lineHeight(const Font &font)
{
    // A 13-pixel font gives a 16-pixel label, and a 16-pixel font a 19-pixel label.
    return qreal(font.pixelSize) + 3;
}

void ReportDocument::addText(const QString &name, qreal left, qreal top, qreal width, const QString &text, Font font,
                             Qt::Alignment alignment)
{
    Element e;
    e.kind = Element::Kind::Text;
    e.name = name;
    e.rect = QRectF(left, top, width, lineHeight(font));
    e.text = text;
    e.font = font;
    e.alignment = alignment;
    elements.append(e);
}

void ReportDocument::addLine(qreal x1, qreal y1, qreal x2, qreal y2)
{
    Element e;
    e.kind = Element::Kind::Line;
    e.line = QLineF(x1, y1, x2, y2);
    elements.append(e);
}

void ReportDocument::addFrame(const QRectF &rect)
{
    Element e;
    e.kind = Element::Kind::Frame;
    e.rect = rect;
    elements.append(e);
}

void ReportDocument::addBarcode(const QString &name, const QRectF &rect, const QString &data)
{
    Element e;
    e.kind = Element::Kind::Barcode;
    e.name = name;
    e.rect = rect;
    e.text = data;
    elements.append(e);
}

void ReportDocument::paint(QPainter &painter) const
{
    painter.save();
    QPen pen(Qt::black);
    pen.setWidthF(1.0);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    // Elements paint in list order, so a later one lands over an earlier one where they overlap.
    for (const Element &e : elements) {
        switch (e.kind) {
        case Element::Kind::Line:
            painter.drawLine(e.line);
            break;
        case Element::Kind::Frame:
            painter.drawRect(e.rect);
            break;
        case Element::Kind::Barcode:
            paintBarcode(painter, e.rect, e.text);
            break;
        case Element::Kind::Text: {
            // An empty text draws nothing and leaves the painter's font as it was.
            if (e.text.isEmpty())
                break;
            const QFont font = reportFont(e.font);
            painter.setFont(font);
            // A text wider than its box is narrowed to fit rather than cut
            // off or run into its neighbour.
            const qreal natural = QFontMetricsF(font, painter.device()).horizontalAdvance(e.text);
            // For example, a text 150 pixels wide in a 100-pixel box gets a squeeze of 100/150,
            // about 0.67. A text that already fits keeps 1.0 and is never widened.
            const qreal squeeze = natural > e.rect.width() ? e.rect.width() / natural : 1.0;
            painter.save();
            painter.translate(e.rect.topLeft());
            painter.scale(squeeze, 1.0);
            // The box is widened by the inverse of the squeeze, so after scaling it covers exactly
            // the element's rect, and the alignment still works across the full width.
            const QRectF box(0, 0, e.rect.width() / squeeze, e.rect.height());
            painter.drawText(box, int(e.alignment | Qt::AlignVCenter) | Qt::TextSingleLine, e.text);
            painter.restore();
            break;
        }
        }
    }
    painter.restore();
}
