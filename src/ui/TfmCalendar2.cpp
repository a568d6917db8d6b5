/*
 * Date-range picker built from two identical columns, each a year box, a month box and a month
 * grid made by the helpers in the anonymous namespace. Each box pair drives only its own grid
 * through showMonth. setDay is the one path that moves a box pair and its grid together, with the
 * boxes' signals blocked, and the quick keys, the copy keys and setDates all go through it. OK
 * accepts and Close rejects; fromDate and toDate read the two grids' selections as "yyyyMMdd".
 */
#include "ui/TfmCalendar2.h"

#include "ui/Cursor.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTextCharFormat>
#include <QVBoxLayout>


namespace {

// The earliest year the year boxes offer; setDay inserts any other year when it is needed, earlier
// ones at the front.
constexpr int FirstYear = 2002;

// Items carry the year as int data, from FirstYear up to the current year when the box is built.
QComboBox *yearChoice(QWidget *parent, const char *name)
{
    auto *box = new QComboBox(parent);
    box->setObjectName(QLatin1String(name));
    for (int year = FirstYear; year <= QDate::currentDate().year(); ++year)
        box->addItem(QString::number(year), year);
    box->setMinimumSize(110, TouchDialog::TouchButtonHeight);
    return box;
}

// Item i carries month i + 1 as data, so setDay can select a month by the index month - 1.
QComboBox *monthChoice(QWidget *parent, const char *name)
{
    auto *box = new QComboBox(parent);
    box->setObjectName(QLatin1String(name));
    for (int month = 1; month <= 12; ++month)
        box->addItem(QString::number(month), month);
    box->setMinimumSize(80, TouchDialog::TouchButtonHeight);
    return box;
}

QCalendarWidget *monthGrid(QWidget *parent, const char *name)
{
    auto *grid = new QCalendarWidget(parent);
    grid->setObjectName(QLatin1String(name));
    // Weekday and month names in the till's language; the week still starts on Sunday.
    grid->setLocale(QLocale(QCoreApplication::translate("TfmCalendar2", "vi_VN")));
    grid->setFirstDayOfWeek(Qt::Sunday);
    // The year and month boxes replace the hidden navigation bar; week numbers are hidden too.
    grid->setNavigationBarVisible(false);
    grid->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    grid->setMinimumSize(440, 330);
    QFont big = grid->font();
    big.setPointSize(15);
    grid->setFont(big);
    QTextCharFormat sunday;
    sunday.setForeground(Qt::red);
    grid->setWeekdayTextFormat(Qt::Sunday, sunday);
    return grid;
}

// Parses an exact "yyyyMMdd" date; anything that does not parse, including an empty string,
// becomes today.
QDate readDate(const QString &yyyymmdd)
{
    const QDate day = QDate::fromString(yyyymmdd, QStringLiteral("yyyyMMdd"));
    return day.isValid() ? day : QDate::currentDate();
}

} // namespace

TfmCalendar2::TfmCalendar2(QWidget *parent, const QString &pgPath) : TouchDialog(parent)
{
    setObjectName(QStringLiteral("TfmCalendar2"));
    if (!pgPath.isEmpty())
        setPicture(pgPath + QStringLiteral("/image/PS90M-2.jpg"));

    cYear1 = yearChoice(this, "cYear1");
    cMonth1 = monthChoice(this, "cMonth1");
    Calendar1 = monthGrid(this, "Calendar1");
    cYear2 = yearChoice(this, "cYear2");
    cMonth2 = monthChoice(this, "cMonth2");
    Calendar2 = monthGrid(this, "Calendar2");

    // Binds one box pair to its grid. The inner lambdas copy the three pointers, so each column's
    // signals update only that column's grid.
    const auto follow = [this](QCalendarWidget *grid, QComboBox *year, QComboBox *month) {
        connect(year, &QComboBox::currentIndexChanged, this, [=, this] { showMonth(grid, year, month); });
        connect(month, &QComboBox::currentIndexChanged, this, [=, this] { showMonth(grid, year, month); });
    };
    follow(Calendar1, cYear1, cMonth1);
    follow(Calendar2, cYear2, cMonth2);

    // Quick keys: the from-date a day, a week or 30 days before the to-date.
    const auto before = [this](int days) {
        SetCurpos();
        // The to-date stays where it is. With a to-date of 1 March 2024, 1 day gives 29 February
        // and 30 days gives 31 January. setDay adds the from-year to its box if it is missing.
        setDay(Calendar1, cYear1, cMonth1, Calendar2->selectedDate().addDays(-days));
    };
    QPushButton *day1 = touchButton(QStringLiteral("sbDay1"), QCoreApplication::translate("TfmCalendar2", "1 ngày"));
    QPushButton *day7 = touchButton(QStringLiteral("sbDay7"), QCoreApplication::translate("TfmCalendar2", "7 ngày"));
    QPushButton *day30 = touchButton(QStringLiteral("sbDay30"), QCoreApplication::translate("TfmCalendar2", "30 ngày"));
    connect(day1, &QPushButton::clicked, this, [before] { before(1); });
    connect(day7, &QPushButton::clicked, this, [before] { before(7); });
    connect(day30, &QPushButton::clicked, this, [before] { before(30); });
    QPushButton *toFrom =
        touchButton(QStringLiteral("sbCopyTo"), QCoreApplication::translate("TfmCalendar2", "Đến = Từ"));
    QPushButton *fromTo =
        touchButton(QStringLiteral("sbCopyFrom"), QCoreApplication::translate("TfmCalendar2", "Từ = Đến"));
    // "Đến = Từ" copies the from-date onto the to-grid; the next key does the reverse.
    connect(toFrom, &QPushButton::clicked, this, [this] {
        SetCurpos();
        setDay(Calendar2, cYear2, cMonth2, Calendar1->selectedDate());
    });
    connect(fromTo, &QPushButton::clicked, this, [this] {
        SetCurpos();
        setDay(Calendar1, cYear1, cMonth1, Calendar2->selectedDate());
    });
    QPushButton *ok = touchButton(QStringLiteral("sbOK"), QCoreApplication::translate("TfmCalendar2", "OK"));
    QPushButton *close =
        touchButton(QStringLiteral("SpeedButton1"), QCoreApplication::translate("TfmCalendar2", "Đóng"));
    connect(ok, &QPushButton::clicked, this, [this] {
        SetCurpos();
        accept();
    });
    connect(close, &QPushButton::clicked, this, &QDialog::reject);

    auto *grids = new QGridLayout;
    grids->setHorizontalSpacing(16);
    // Lays one column into the shared grid layout: row 0 holds a bold caption with the two boxes,
    // row 1 the month grid. The lambda captures by reference and is used only inside the
    // constructor.
    const auto column = [&](int c, const QString &title, QComboBox *year, QComboBox *month, QCalendarWidget *grid) {
        auto *head = new QHBoxLayout;
        auto *label = new QLabel(title, this);
        QFont f = label->font();
        f.setPointSize(14);
        f.setBold(true);
        label->setFont(f);
        head->addWidget(label);
        head->addWidget(year);
        head->addWidget(month);
        head->addStretch();
        grids->addLayout(head, 0, c);
        grids->addWidget(grid, 1, c);
    };
    column(0, QCoreApplication::translate("TfmCalendar2", "Từ ngày"), cYear1, cMonth1, Calendar1);
    column(1, QCoreApplication::translate("TfmCalendar2", "Đến ngày"), cYear2, cMonth2, Calendar2);

    auto *keys = new QHBoxLayout;
    for (QPushButton *b : {day1, day7, day30, toFrom, fromTo})
        keys->addWidget(b);
    keys->addStretch();
    keys->addWidget(ok);
    keys->addWidget(close);
    // Seven keys in one row within the screen's width.
    for (QPushButton *b : {day1, day7, day30, toFrom, fromTo, ok, close})
        b->setMinimumWidth(110);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->addLayout(grids, 1);
    layout->addLayout(keys);
    // Empty strings never parse, so both grids open on today.
    setDates(QString(), QString());
}

void TfmCalendar2::setDay(QCalendarWidget *grid, QComboBox *year, QComboBox *month, const QDate &day)
{
    // A year outside the choices still shows its month.
    if (year->findData(day.year()) < 0)
        year->insertItem(day.year() < FirstYear ? 0 : year->count(), QString::number(day.year()), day.year());
    // Blocking both boxes stops showMonth from firing while only one of them has changed, which
    // could select a day in the wrong month.
    const QSignalBlocker yearBlock(year), monthBlock(month);
    year->setCurrentIndex(year->findData(day.year()));
    month->setCurrentIndex(day.month() - 1);
    grid->setCurrentPage(day.year(), day.month());
    grid->setSelectedDate(day);
}

void TfmCalendar2::showMonth(QCalendarWidget *grid, QComboBox *year, QComboBox *month)
{
    const int y = year->currentData().toInt();
    const int m = month->currentData().toInt();
    grid->setCurrentPage(y, m);
    const QDate picked = grid->selectedDate();
    const QDate first(y, m, 1);
    // Keeps the day of the month, clamped to the new month's length: 30 March switched to February
    // 2023 gives min(30, 28) = 28 February.
    grid->setSelectedDate(QDate(y, m, std::min(picked.isValid() ? picked.day() : 1, first.daysInMonth())));
}

void TfmCalendar2::setDates(const QString &from, const QString &to)
{
    setDay(Calendar1, cYear1, cMonth1, readDate(from));
    setDay(Calendar2, cYear2, cMonth2, readDate(to));
}

QString TfmCalendar2::fromDate() const
{
    return Calendar1->selectedDate().toString(QStringLiteral("yyyyMMdd"));
}

QString TfmCalendar2::toDate() const
{
    return Calendar2->selectedDate().toString(QStringLiteral("yyyyMMdd"));
}
