#pragma once

#include "printing/ListReportForm.h"

#include <array>

// The two-column list report: a name and one value. The first column shows
// the caption when ShowCols[1] is -1. Its second heading stands where the
// other forms have their third, at the right edge.
class TfmQRtype1_2 : public ListReportForm
{
public:
    // Text field shown in columns 1..2 (index 0 unused); -1 in column 1 is the caption.
    std::array<int, 3> ShowCols = {0, -1, 0};

protected:
    QList<Column> columns() const override;
    QStringList headings() const override;
    QStringList detail(const ListReportItem &item) const override;
};
