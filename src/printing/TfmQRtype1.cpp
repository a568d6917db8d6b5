/*
 * Lays out the three-column list form. Its columns run from x 4 to 253 with 2-pixel gaps, and the
 * detail for each item picks caption or fields.
 */
#include "printing/TfmQRtype1.h"

QList<ListReportForm::Column> TfmQRtype1::columns() const
{
    return {{QStringLiteral("QlT1"), 4, 120, Qt::AlignLeft},
            {QStringLiteral("qlT2"), 126, 60, Qt::AlignRight},
            {QStringLiteral("qlT3"), 188, 65, Qt::AlignRight}};
}

QStringList TfmQRtype1::headings() const
{
    return {T1, T2, T3};
}

QStringList TfmQRtype1::detail(const ListReportItem &item) const
{
    // A caption item yields a single text, so only the first column is filled on that row.
    if (!item.caption.isEmpty())
        return {QLatin1Char('[') + item.caption + QLatin1Char(']')};
    // ShowCols entries 1 to 3 choose which text field each column shows.
    return {field(item, ShowCols[1]), field(item, ShowCols[2]), field(item, ShowCols[3])};
}
