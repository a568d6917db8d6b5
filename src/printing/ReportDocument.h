#pragma once

#include <QLineF>
#include <QList>
#include <QRectF>
#include <QString>

class QPainter;

// The font of a report label: the report face at a pixel size.
struct ReportFont
{
    int pixelSize = 13;
    bool bold = false;
};

// One page of a banded report, laid out: labels, rules, frames and barcodes at
// fixed positions in screen pixels (96 per inch), the bands already stacked.
// The same page goes to the printer, a PDF, the print preview or a raster.
class ReportDocument
{
public:
    using Font = ReportFont;

    struct Element
    {
        enum class Kind { Text, Line, Frame, Barcode };
        Kind kind = Kind::Text;
        QString name;          // the component name, for those that have one
        QRectF rect;           // Text, Frame, Barcode
        QLineF line;           // Line
        QString text;          // Text; Barcode: the characters encoded
        Font font;
        Qt::Alignment alignment = Qt::AlignLeft;
    };

    qreal width = 0;
    qreal height = 0;
    QList<Element> elements;

    // The element of that component name; null when there is none.
    const Element *find(const QString &name) const;
    // The texts of all text elements, top to bottom, left to right.
    QStringList texts() const;

    // Adds a label of the font's height at (left, top) in a box of `width`.
    void addText(const QString &name, qreal left, qreal top, qreal width, const QString &text,
                 Font font = {}, Qt::Alignment alignment = Qt::AlignLeft);
    void addLine(qreal x1, qreal y1, qreal x2, qreal y2);
    void addFrame(const QRectF &rect);
    void addBarcode(const QString &name, const QRectF &rect, const QString &data);

    // Paints the page with the painter in page pixels.
    void paint(QPainter &painter) const;

    // The height of a label in a font.
    static qreal lineHeight(const Font &font);
};
