/*
 * Lays out a list report as a ReportDocument: a title band with the title, subtitle, date, a rule
 * and the column headings, then one detail row per item of LV. Subclasses supply the columns,
 * headings and row texts, and this code places them.
 */
#include "printing/ListReportForm.h"

namespace {

constexpr qreal PageWidth = 265;
constexpr qreal BandWidth = 257;
constexpr qreal BandLeft = 4;
constexpr qreal PageTop = 4;
constexpr qreal TitleHeight = 97;
constexpr qreal DetailHeight = 18;
constexpr qreal BottomMargin = 20;

const ReportFont Body {13, false};
const ReportFont TitleFont {16, true};

} // namespace

// An index outside the item's texts gives an empty field.
QString ListReportForm::field(const ListReportItem &item, int index)
{
    return index >= 0 && index < item.texts.size() ? item.texts.at(index) : QString();
}

ReportDocument ListReportForm::document() const
{
    ReportDocument doc;
    doc.width = PageWidth;
    // A positive reportHeight wins; otherwise the page fits the list: 4 + 97 + 18 × 10 + 20 = 301
    // for ten items.
    doc.height = reportHeight > 0 ? reportHeight : PageTop + TitleHeight + DetailHeight * qreal(LV.size()) + BottomMargin;
    const qreal l = BandLeft;
    qreal top = PageTop;

    doc.addText(QStringLiteral("qlTitle"), l, top + 4, BandWidth, Title, TitleFont, Qt::AlignHCenter);
    doc.addText(QStringLiteral("qlSubTitle"), l + 4, top + 29, BandWidth - 8, sTitle, Body);
    doc.addText(QStringLiteral("qlDate"), l + 4, top + 47, BandWidth - 8, sDT, Body);
    doc.addLine(l, top + 68, l + BandWidth, top + 68);
    const QList<Column> cols = columns();
    const QStringList heads = headings();
    for (int c = 0; c < cols.size(); ++c)
        doc.addText(cols.at(c).name, l + cols.at(c).left, top + 74, cols.at(c).width, heads.value(c), Body,
                    cols.at(c).alignment);
    top += TitleHeight;

    for (int i = 0; i < LV.size(); ++i) {
        const QStringList texts = detail(LV.at(i));
        for (int c = 0; c < cols.size(); ++c) {
            // The row labels are named qlCol<column>_<row>, both counted from 1.
            const QString name = QStringLiteral("qlCol%1_%2").arg(c + 1).arg(i + 1);
            // A row with fewer texts than columns leaves the remaining cells empty.
            doc.addText(name, l + cols.at(c).left, top + 1, cols.at(c).width, texts.value(c), Body,
                        cols.at(c).alignment);
        }
        top += DetailHeight;
    }
    return doc;
}
