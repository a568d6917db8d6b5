#include "ui/TfmCalendar.h"
#include "ui/TfmCalendar2.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

void touch(QWidget &dialog, const char *name)
{
    auto *key = dialog.findChild<QPushButton *>(QLatin1String(name));
    ASSERT_NE(key, nullptr) << name;
    QTest::mouseClick(key, Qt::LeftButton);
}

// The one-date picker: the month of the date given, today for an unreadable
// one, and the year and month choices moving the grid.
TEST(DatePickerTest, OneDatePickerShowsTheGivenMonthAndFollowsItsChoices)
{
    TfmCalendar picker;
    picker.setDate(QStringLiteral("20240229"));
    EXPECT_EQ(picker.date(), QStringLiteral("20240229"));
    EXPECT_EQ(picker.Calendar->firstDayOfWeek(), Qt::Sunday);
    // March has no 30 February: the day is kept where the month has it.
    picker.cMonth->setCurrentIndex(2);
    EXPECT_EQ(picker.date(), QStringLiteral("20240329"));
    picker.cMonth->setCurrentIndex(1);
    picker.cYear->setCurrentIndex(picker.cYear->findData(2023));
    EXPECT_EQ(picker.date(), QStringLiteral("20230228"));
    picker.setDate(QStringLiteral("2024-02"));
    EXPECT_EQ(picker.date(), QDate::currentDate().toString(QStringLiteral("yyyyMMdd")));
}

// The range picker's quick keys count back from the to-date; the copy keys
// make both dates one.
TEST(DatePickerTest, RangePickerQuickKeysSetTheFromDate)
{
    TfmCalendar2 picker;
    picker.setDates(QStringLiteral("20240301"), QStringLiteral("20240305"));
    EXPECT_EQ(picker.Calendar1->firstDayOfWeek(), Qt::Sunday);
    const struct
    {
        const char *key;
        const char *from;
        const char *to;
    } cases[] = {
        {"sbDay1", "20240304", "20240305"},
        {"sbDay7", "20240227", "20240305"},
        {"sbDay30", "20240204", "20240305"},
        {"sbCopyTo", "20240204", "20240204"},
    };
    for (const auto &c : cases) {
        touch(picker, c.key);
        EXPECT_EQ(picker.fromDate(), QLatin1String(c.from)) << c.key;
        EXPECT_EQ(picker.toDate(), QLatin1String(c.to)) << c.key;
        // The year and month choices follow the date the key set.
        EXPECT_EQ(picker.cMonth1->currentData().toInt(), picker.Calendar1->selectedDate().month()) << c.key;
    }
    picker.setDates(QStringLiteral("20240101"), QStringLiteral("20240110"));
    touch(picker, "sbCopyFrom");
    EXPECT_EQ(picker.fromDate(), QStringLiteral("20240110"));
    picker.setDates(QStringLiteral("x"), QString());
    EXPECT_EQ(picker.toDate(), QDate::currentDate().toString(QStringLiteral("yyyyMMdd")));
}

} // namespace
