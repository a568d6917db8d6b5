/*
 * Lays out the two-column list form, with a name column from x 4 to 174 and a value column from
 * 176 to 253.
 */
#include "printing/TfmQRtype1_2.h"

QList<ListReportForm::Column> TfmQRtype1_2::columns() const
{
    return {{QStringLiteral("QlT1"), 4, 170, Qt::AlignLeft}, {QStringLiteral("qlT3"), 176, 77, Qt::AlignRight}};
}

QStringList TfmQRtype1_2::headings() const
{
    return {T1, T2};
}

QStringList TfmQRtype1_2::detail(const ListReportItem &item) const
{
    // Only column 1 takes the -1 caption marker. Column 2 always reads a field.
    const QString first = ShowCols[1] == -1 ? item.caption : field(item, ShowCols[1]);
    return {first, field(item, ShowCols[2])};
}
