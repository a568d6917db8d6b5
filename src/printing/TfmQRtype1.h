#pragma once

#include "printing/ListReportForm.h"

#include <array>

// The three-column list report: an item with a caption is a group heading
// printed in brackets; other items show three of their text fields.
class TfmQRtype1 : public ListReportForm
{
public:
    // Text field shown in columns 1..3 (index 0 unused).
    std::array<int, 4> ShowCols = {0, 0, 1, 2};

protected:
    QList<Column> columns() const override;
    QStringList headings() const override;
    QStringList detail(const ListReportItem &item) const override;
};
