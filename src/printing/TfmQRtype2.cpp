/*
 * Lays out the four-column list form. Its columns end at 79, 121, 193 and 253, and the detail of
 * an item always gives four texts.
 */
#include "printing/TfmQRtype2.h"

QList<ListReportForm::Column> TfmQRtype2::columns() const
{
    return {{QStringLiteral("QlT1"), 4, 75, Qt::AlignLeft},
            {QStringLiteral("qlT2"), 81, 40, Qt::AlignRight},
            {QStringLiteral("qlT3"), 125, 68, Qt::AlignRight},
            {QStringLiteral("qlT4"), 197, 56, Qt::AlignRight}};
}

QStringList TfmQRtype2::headings() const
{
    return {T1, T2, T3, T4};
}

QStringList TfmQRtype2::detail(const ListReportItem &item) const
{
    QString first;
    // A caption beats the field choice. Otherwise -1 leaves the first column empty while the other
    // three columns still print their fields.
    if (!item.caption.isEmpty())
        first = item.caption;
    else if (ShowCols[1] != -1)
        first = field(item, ShowCols[1]);
    return {first, field(item, ShowCols[2]), field(item, ShowCols[3]), field(item, ShowCols[4])};
}
