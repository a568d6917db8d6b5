/*
 * Renders a PriceLabel into a timestamped PDF in the configured folder, one page per copy. Each
 * page has the price text at the top, Code 39 bars in the middle and the barcode text underneath.
 * print returns an empty string on success and an error text otherwise, and records the file only
 * after the painter has finished.
 */
#include "masterdata/LabelPdf.h"

#include "core/Clock.h"
#include "printing/Code39.h"

#include <QDateTime>
#include <QDir>
#include <QFont>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

namespace {

constexpr int Dpi = 203;
constexpr int LabelWidthDots = 220;
constexpr int LabelLengthDots = 110;
constexpr qreal MmPerInch = 25.4;

// Draws the bars of `data` (Code 39, start and stop added) filling `rect`.
void drawBarcode(QPainter &painter, const QRectF &rect, const QString &data)
{
    const QList<bool> modules = Code39::modules(QLatin1Char('*') + data.toUpper() + QLatin1Char('*'));
    if (modules.isEmpty())
        return;
    // The page is vector: a module may be a fraction of a dot.
    const qreal module = rect.width() / qreal(modules.size());
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    for (int i = 0; i < modules.size(); ++i) {
        if (modules.at(i))
            painter.drawRect(QRectF(rect.left() + i * module, rect.top(), module, rect.height()));
    }
}

}

QString LabelPdf::print(const PriceLabel &label)
{
    if (!QDir().mkpath(m_folder))
        return QStringLiteral("%1: cannot create the folder").arg(m_folder);
    const QString file = m_folder + QLatin1Char('/')
                         + m_clock.now().toString(QStringLiteral("yyyyMMdd-HHmmss")) + QStringLiteral("-label.pdf");
    QPdfWriter writer(file);
    // With the resolution at the printer's 203 dpi, painter coordinates are printer dots, and the
    // 220 x 110 dot page becomes about 27.52 x 13.76 mm.
    writer.setResolution(Dpi);
    writer.setPageSize(QPageSize(QSizeF(LabelWidthDots * MmPerInch / Dpi, LabelLengthDots * MmPerInch / Dpi),
                                 QPageSize::Millimeter));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    QPainter painter;
    if (!painter.begin(&writer))
        return QStringLiteral("%1: cannot write the file").arg(file);
    QFont font;
    font.setFamilies({QStringLiteral("DejaVu Sans"), QStringLiteral("Noto Sans")});
    font.setPixelSize(22);
    font.setBold(true);
    // A count of 0 or less still prints one page. Every page after the first is started with
    // newPage, and the large font is set again because the small one replaced it on the previous
    // copy.
    for (int copy = 0; copy < qMax(1, label.count); ++copy) {
        if (copy > 0)
            writer.newPage();
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(QRectF(10, 16, LabelWidthDots - 20, 26), Qt::AlignLeft | Qt::AlignVCenter, label.priceText);
        drawBarcode(painter, QRectF(10, 45, LabelWidthDots - 20, 50), label.barcode);
        QFont small = font;
        small.setPixelSize(11);
        small.setBold(false);
        painter.setFont(small);
        painter.setPen(Qt::black);
        painter.drawText(QRectF(10, 96, LabelWidthDots - 20, 13), Qt::AlignHCenter | Qt::AlignVCenter, label.barcode);
    }
    if (!painter.end())
        return QStringLiteral("%1: cannot write the file").arg(file);
    m_lastFile = file;
    return QString();
}
