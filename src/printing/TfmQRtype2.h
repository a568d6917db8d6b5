#pragma once

#include "printing/ListReportForm.h"

#include <QCoreApplication>

#include <array>

// The four-column list report: a name and three values, the last one headed
// "Giảm" unless the caller names it. An item with a caption shows the caption
// in the first column, and its values like any other item.
class TfmQRtype2 : public ListReportForm
{
public:
    QString T4 = QCoreApplication::translate("TfmQRtype2", "Giảm");
    // Text field shown in columns 1..4 (index 0 unused); -1 in column 1 leaves it empty.
    std::array<int, 5> ShowCols = {0, 0, 1, 2, 3};

protected:
    QList<Column> columns() const override;
    QStringList headings() const override;
    QStringList detail(const ListReportItem &item) const override;
};
