/*
 * Single-date picker: a year box and a month box take the place of the calendar's navigation bar
 * and decide which month the grid shows. setDate moves the boxes and the grid together, with the
 * boxes' signals blocked. When the user changes the year or month, showMonth keeps the selected
 * day of the month, clamped to the new month's length. A click on a day accepts the dialog, and
 * date() reads the grid's selection as "yyyyMMdd".
 */
#include "ui/TfmCalendar.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLocale>
#include <QPushButton>
#include <QTextCharFormat>
#include <QVBoxLayout>

TfmCalendar::TfmCalendar(QWidget *parent, const QString &pgPath) : TouchDialog(parent)
{
    setObjectName(QStringLiteral("TfmCalendar"));
    if (!pgPath.isEmpty())
        setPicture(pgPath + QStringLiteral("/image/PS90M.jpg"));

    cYear = new QComboBox(this);
    cYear->setObjectName(QStringLiteral("cYear"));
    // Each item holds its year as int data; showMonth and setDate find years by that data, not by
    // item position.
    for (int year = 2002; year <= QDate::currentDate().year(); ++year)
        cYear->addItem(QString::number(year), year);
    cMonth = new QComboBox(this);
    cMonth->setObjectName(QStringLiteral("cMonth"));
    // Item i holds month i + 1, which setDate relies on when it sets the index to month - 1.
    for (int month = 1; month <= 12; ++month)
        cMonth->addItem(QString::number(month), month);
    for (QComboBox *box : {cYear, cMonth})
        box->setMinimumSize(120, TouchButtonHeight);

    Calendar = new QCalendarWidget(this);
    Calendar->setObjectName(QStringLiteral("Calendar"));
    // Weekday and month names in the till's language; the week still starts on Sunday.
    Calendar->setLocale(QLocale(QCoreApplication::translate("TfmCalendar", "vi_VN")));
    Calendar->setFirstDayOfWeek(Qt::Sunday);
    Calendar->setNavigationBarVisible(false);
    Calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    Calendar->setMinimumSize(460, 360);
    QFont big = Calendar->font();
    big.setPointSize(16);
    Calendar->setFont(big);
    QTextCharFormat sunday;
    sunday.setForeground(Qt::red);
    Calendar->setWeekdayTextFormat(Qt::Sunday, sunday);

    QPushButton *close = touchButton(QStringLiteral("SpeedButton1"), QCoreApplication::translate("TfmCalendar", "Đóng"));
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    connect(cYear, &QComboBox::currentIndexChanged, this, &TfmCalendar::showMonth);
    connect(cMonth, &QComboBox::currentIndexChanged, this, &TfmCalendar::showMonth);
    connect(Calendar, &QCalendarWidget::clicked, this, &QDialog::accept);

    auto *choices = new QHBoxLayout;
    choices->addWidget(cYear);
    choices->addWidget(cMonth);
    choices->addStretch();
    choices->addWidget(close);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->addLayout(choices);
    layout->addWidget(Calendar, 1);
    // An empty string never parses, so the dialog opens on today's date.
    setDate(QString());
}

void TfmCalendar::setDate(const QString &yyyymmdd)
{
    QDate day = QDate::fromString(yyyymmdd, QStringLiteral("yyyyMMdd"));
    if (!day.isValid())
        day = QDate::currentDate();
    // A year before the choices still shows its month; the grid keeps it.
    if (cYear->findData(day.year()) < 0)
        cYear->insertItem(day.year() < 2002 ? 0 : cYear->count(), QString::number(day.year()), day.year());
    // Blocking both boxes keeps showMonth from running half way through, for example with the new
    // year but the old month, which would move the page and the selection through a month that was
    // never asked for.
    const QSignalBlocker yearBlock(cYear), monthBlock(cMonth);
    cYear->setCurrentIndex(cYear->findData(day.year()));
    cMonth->setCurrentIndex(day.month() - 1);
    Calendar->setCurrentPage(day.year(), day.month());
    Calendar->setSelectedDate(day);
}

QString TfmCalendar::date() const
{
    return Calendar->selectedDate().toString(QStringLiteral("yyyyMMdd"));
}

void TfmCalendar::showMonth()
{
    const int year = cYear->currentData().toInt();
    const int month = cMonth->currentData().toInt();
    Calendar->setCurrentPage(year, month);
    const QDate picked = Calendar->selectedDate();
    const QDate first(year, month, 1);
    // The day of the month is kept but clamped: 31 January switched to February 2024 gives min(31,
    // 29) = 29 February. With no selection, day 1 is used.
    Calendar->setSelectedDate(QDate(year, month, std::min(picked.isValid() ? picked.day() : 1, first.daysInMonth())));
}
