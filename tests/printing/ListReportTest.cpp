/*
 * Checks the three list report forms. Each lays out ListReportItem rows into a ReportDocument,
 * whose named elements the tests read back. A form takes its items in LV, its headings, and a
 * ShowCols list that picks the item field each column shows; cell elements are named
 * qlCol<column>_<row>. The last checks cover the default document height and the reportHeight
 * override.
 */
#include "QtPrinters.h"
#include "printing/TfmQRtype1.h"
#include "printing/TfmQRtype1_2.h"
#include "printing/TfmQRtype2.h"

#include <gtest/gtest.h>

namespace {

// Two items: a captioned item, shown as a group heading, then an uncaptioned row with four fields.
QList<ListReportItem> cashList()
{
    return {{QStringLiteral("Tiền mặt"), {}},
            {QString(), {QStringLiteral("Thu ngân"), QStringLiteral("2"), QStringLiteral("150.000"), QStringLiteral("5.000")}}};
}

template <typename Form>
QString text(const Form &form, const char *name)
{
    const ReportDocument doc = form.document();
    const ReportDocument::Element *e = doc.find(QString::fromLatin1(name));
    return e ? e->text : QStringLiteral("<none>");
}

} // namespace

TEST(ListReportTest, CaptionsAndColumnsOfTheThreeForms)
{
    TfmQRtype1 one;
    one.LV = cashList();
    one.Title = QStringLiteral("Thu chi");
    one.sTitle = QStringLiteral("Máy 01");
    one.sDT = QStringLiteral("2024-12-08");
    one.T1 = QStringLiteral("Tên");
    one.T2 = QStringLiteral("Số");
    one.T3 = QStringLiteral("Tiền");
    // Indexed by column number: column 3 reads ShowCols[3] = 2, the third field, "150.000".
    one.ShowCols = {0, 0, 1, 2};
    EXPECT_EQ(text(one, "qlTitle"), QStringLiteral("Thu chi"));
    EXPECT_EQ(text(one, "qlSubTitle"), QStringLiteral("Máy 01"));
    EXPECT_EQ(text(one, "qlT3"), QStringLiteral("Tiền"));
    // A captioned item is a group heading in brackets, alone on its row.
    EXPECT_EQ(text(one, "qlCol1_1"), QStringLiteral("[Tiền mặt]"));
    EXPECT_EQ(text(one, "qlCol2_1"), QString());
    EXPECT_EQ(text(one, "qlCol3_2"), QStringLiteral("150.000"));

    TfmQRtype2 two;
    two.LV = cashList();
    two.ShowCols = {0, 0, 1, 2, 3};
    EXPECT_EQ(text(two, "qlT4"), QStringLiteral("Giảm"));
    EXPECT_EQ(text(two, "qlCol1_1"), QStringLiteral("Tiền mặt"));
    EXPECT_EQ(text(two, "qlCol4_2"), QStringLiteral("5.000"));
    // A -1 entry hides column 1, so row 2 shows nothing there.
    two.ShowCols = {0, -1, 1, 2, 3};
    EXPECT_EQ(text(two, "qlCol1_2"), QString());

    TfmQRtype1_2 pair;
    pair.LV = cashList();
    pair.T1 = QStringLiteral("Loại");
    pair.T2 = QStringLiteral("Tiền");
    // Column 2 is hidden; column 2's cell reads ShowCols[2] = 2, the amount.
    pair.ShowCols = {0, -1, 2};
    // The second heading stands in the third column's place.
    EXPECT_EQ(text(pair, "qlT3"), QStringLiteral("Tiền"));
    EXPECT_EQ(text(pair, "qlT2"), QStringLiteral("<none>"));
    EXPECT_EQ(text(pair, "qlCol1_1"), QStringLiteral("Tiền mặt"));
    EXPECT_EQ(text(pair, "qlCol2_2"), QStringLiteral("150.000"));
    // A field the item lacks prints empty.
    pair.ShowCols = {0, 7, 9};
    EXPECT_EQ(text(pair, "qlCol1_2"), QString());

    // Two item rows of 18 each, added to fixed parts of 4, 97 and 20.
    EXPECT_EQ(one.document().height, 4 + 97 + 2 * 18 + 20);
    one.reportHeight = 500;
    EXPECT_EQ(one.document().height, 500);
}
