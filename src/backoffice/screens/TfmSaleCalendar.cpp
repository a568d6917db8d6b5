/*
 * Shows one month of sales as a calendar grid. The grid has 42 day cells in six rows of seven,
 * Sunday first, and a week-total column. Each cell shows the day number and net, cash and card
 * figures in fixed colours. The year and month boxes plus the one-month check box feed
 * m_logic.search in BitBtn1Click, which the constructor calls once for the current month. On
 * success showCells redraws the cells, week totals and month total from m_logic. The one-month
 * setting is read from m_logic at start and written back only when SpeedButton6 closes the dialog.
 */
#include "backoffice/screens/TfmSaleCalendar.h"

#include "core/Clock.h"
#include "core/Terminal.h"
#include "core/TextFormat.h"
#include "ui/Cursor.h"
#include "ui/TouchCheckBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace {

// The colours of the three figures, the same in cells, week totals and legend.
const QString NetColour = QStringLiteral("#1d2733");
const QString CashColour = QStringLiteral("#1f7a3e");
const QString CardColour = QStringLiteral("#1f4f9a");

// Makes three right-aligned lines, net in bold, then cash, then card. This is the same order and
// colours as the legend.
QString figuresHtml(const SalesFigures &f)
{
    const auto line = [](const QString &colour, qint64 value, bool bold) {
        const QString text = FormatAmount(value);
        return QStringLiteral("<div align=right style=\"color:%1;%2\">%3</div>")
            .arg(colour, bold ? QStringLiteral("font-weight:bold") : QString(), text);
    };
    return line(NetColour, f.net, true) + line(CashColour, f.cash, false) + line(CardColour, f.card, false);
}

} // namespace

TfmSaleCalendar::TfmSaleCalendar(Terminal &terminal, QWidget *parent)
    : TouchDialog(parent), m_terminal(terminal), m_logic(terminal)
{
    setObjectName(QStringLiteral("TfmSaleCalendar"));
    setFixedSize(1024, 768);
    const QString picture = terminal.settings.PG_PATH + QStringLiteral("/image/PM84B.jpg");
    // Without the picture file the dialog keeps its default background.
    if (QFileInfo::exists(picture))
        setPicture(picture);
    // Appends to the sheet already set, so earlier rules stay. Cells, greyed cells and week totals
    // are styled through the dynamic properties cell, outside and week.
    setStyleSheet(styleSheet() + QStringLiteral(
        "QLabel[cell=\"true\"] { background: white; border: 1px solid #aab4be; padding: 2px 4px; font-size: 12px; }"
        "QLabel[cell=\"true\"][outside=\"true\"] { background: #eef1f4; color: #8a96a3; }"
        "QLabel[week=\"true\"] { background: #fff7e0; border: 1px solid #c9b27a; padding: 2px 4px; font-size: 12px; }"
        "QLabel#Heading { font-size: 14px; font-weight: bold; }"));

    auto *caption = new QLabel(QCoreApplication::translate("TfmSaleCalendar", "Lịch bán hàng"), this);
    QFont bold = caption->font();
    bold.setPointSize(16);
    bold.setBold(true);
    caption->setFont(bold);

    const QDate today = terminal.clock->now().date();
    cYear = new QComboBox(this);
    cYear->setObjectName(QStringLiteral("cYear"));
    // Years run from the current year down to 2000. The first item added becomes current, so the
    // current year is selected.
    for (int year = today.year(); year >= 2000; --year)
        cYear->addItem(QString::number(year), year);
    cMonth = new QComboBox(this);
    cMonth->setObjectName(QStringLiteral("cMonth"));
    for (int month = 1; month <= 12; ++month)
        cMonth->addItem(QString::number(month), month);
    // Items were added for months 1 to 12 in order, so month m sits at index m-1.
    cMonth->setCurrentIndex(today.month() - 1);
    for (QComboBox *box : {cYear, cMonth}) {
        box->setMinimumSize(110, TouchButtonHeight);
        // The boxes never take keyboard focus.
        box->setFocusPolicy(Qt::NoFocus);
    }
    BitBtn1 = touchButton(QStringLiteral("BitBtn1"), QCoreApplication::translate("TfmSaleCalendar", "Tìm"));
    CheckBox1 = new TouchCheckBox(QCoreApplication::translate("TfmSaleCalendar", "1 tháng"), this);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    // Restores the saved one-month setting before the first search uses it.
    CheckBox1->setChecked(m_logic.readOneMonth());
    SpeedButton6 = touchButton(QStringLiteral("SpeedButton6"), QCoreApplication::translate("TfmSaleCalendar", "Đóng"));
    connect(BitBtn1, &QPushButton::clicked, this, &TfmSaleCalendar::BitBtn1Click);
    connect(SpeedButton6, &QPushButton::clicked, this, &TfmSaleCalendar::SpeedButton6Click);

    auto *top = new QHBoxLayout;
    top->addWidget(caption);
    top->addStretch();
    top->addWidget(new QLabel(QCoreApplication::translate("TfmSaleCalendar", "Năm"), this));
    top->addWidget(cYear);
    top->addWidget(new QLabel(QCoreApplication::translate("TfmSaleCalendar", "Tháng"), this));
    top->addWidget(cMonth);
    top->addWidget(BitBtn1);
    top->addWidget(CheckBox1);
    top->addWidget(SpeedButton6);

    auto *grid = new QGridLayout;
    grid->setSpacing(3);
    const QStringList headings = {QCoreApplication::translate("TfmSaleCalendar", "Chủ Nhật"),
                                  QCoreApplication::translate("TfmSaleCalendar", "Thứ Hai"),
                                  QCoreApplication::translate("TfmSaleCalendar", "Thứ ba"),
                                  QCoreApplication::translate("TfmSaleCalendar", "Thứ tư"),
                                  QCoreApplication::translate("TfmSaleCalendar", "Thứ năm"),
                                  QCoreApplication::translate("TfmSaleCalendar", "Thứ sáu"),
                                  QCoreApplication::translate("TfmSaleCalendar", "Thứ bảy"),
                                  QCoreApplication::translate("TfmSaleCalendar", "Tuần Tổng")};
    // Makes eight columns: seven days starting with Sunday, whose heading is red, plus the week
    // total. All columns stretch equally.
    for (int c = 0; c < headings.size(); ++c) {
        auto *heading = new QLabel(headings[c], this);
        heading->setObjectName(QStringLiteral("Heading"));
        heading->setAlignment(Qt::AlignCenter);
        if (c == 0)
            heading->setStyleSheet(QStringLiteral("color: #b02020;"));
        grid->addWidget(heading, 0, c);
        grid->setColumnStretch(c, 1);
    }
    for (int row = 1; row <= 6; ++row)
        grid->setRowStretch(row, 1);
    for (int i = 0; i < 42; ++i) {
        auto *cell = new QLabel(this);
        cell->setObjectName(QStringLiteral("Cell%1").arg(i));
        cell->setProperty("cell", true);
        cell->setTextFormat(Qt::RichText);
        cell->setAlignment(Qt::AlignTop | Qt::AlignLeft);
        cell->setMinimumHeight(88);
        // Cell i goes to row 1 + i/7, column i%7. For example, cell 15 lands in row 3, column 1,
        // below the headings.
        grid->addWidget(cell, 1 + i / 7, i % 7);
        cells << cell;
    }
    for (int w = 0; w < 6; ++w) {
        auto *week = new QLabel(this);
        week->setObjectName(QStringLiteral("Week%1").arg(w));
        week->setProperty("week", true);
        week->setTextFormat(Qt::RichText);
        week->setAlignment(Qt::AlignTop | Qt::AlignLeft);
        // Week w sits in column 7, beside the row of days it totals.
        grid->addWidget(week, 1 + w, 7);
        weeks << week;
    }

    lMonth = new QLabel(this);
    lMonth->setObjectName(QStringLiteral("lMonth"));
    lMonth->setTextFormat(Qt::RichText);
    lMsg = new QLabel(this);
    lMsg->setObjectName(QStringLiteral("lMsg"));
    auto *legend = new QLabel(QStringLiteral("<b style=\"color:%1\">%2</b> &nbsp; <span style=\"color:%3\">%4</span>"
                                             " &nbsp; <span style=\"color:%5\">%6</span>")
                                  .arg(NetColour, QCoreApplication::translate("TfmSaleCalendar", "tổng bán"),
                                       CashColour, QCoreApplication::translate("TfmSaleCalendar", "tiền mặt"),
                                       CardColour, QCoreApplication::translate("TfmSaleCalendar", "thẻ")),
                              this);
    legend->setObjectName(QStringLiteral("lLegend"));
    auto *bottom = new QHBoxLayout;
    bottom->addWidget(legend);
    bottom->addSpacing(20);
    bottom->addWidget(lMonth, 1);
    bottom->addWidget(lMsg);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(14, 10, 14, 10);
    layout->addLayout(top);
    layout->addLayout(grid, 1);
    layout->addLayout(bottom);

    // Runs the first search with the default selection: the current year and month.
    BitBtn1Click();
}

void TfmSaleCalendar::BitBtn1Click()
{
    SetCurpos();
    // currentData is invalid only when a box has no current item. Fixed values are then passed
    // instead.
    const int year = cYear->currentData().isValid() ? cYear->currentData().toInt() : 1998;
    const int month = cMonth->currentData().isValid() ? cMonth->currentData().toInt() : 1;
    // Cells are redrawn only when the search succeeds. The message is updated either way and
    // hidden when empty.
    if (m_logic.search(year, month, CheckBox1->isChecked()))
        showCells(month);
    lMsg->setText(m_logic.lMsg());
    lMsg->setVisible(!m_logic.lMsg().isEmpty());
}

void TfmSaleCalendar::showCells(int month)
{
    const QList<CalendarCell> &days = m_logic.cells();
    for (int i = 0; i < cells.size(); ++i) {
        QLabel *cell = cells[i];
        // Cells past the logic's day count are hidden. If it returns 35 days, cells 35 to 41 are
        // hidden.
        cell->setVisible(i < days.size());
        if (i >= days.size())
            continue;
        const CalendarCell &day = days[i];
        // Days from neighbouring months, which fill the first and last weeks, are greyed by the
        // outside property.
        const bool outside = day.ddata.month() != month;
        cell->setProperty("outside", outside);
        // Re-polishing makes the style sheet apply the changed outside property. Without it, the
        // cell keeps its old colour.
        cell->style()->unpolish(cell);
        cell->style()->polish(cell);
        const QString number = QStringLiteral("<b style=\"font-size:14px;%1\">%2</b>")
                                   .arg(day.ddata.dayOfWeek() == 7 ? QStringLiteral("color:#b02020") : QString())
                                   .arg(day.ddata.day());
        cell->setText(number + figuresHtml(day.vdata));
    }
    for (int w = 0; w < weeks.size(); ++w) {
        // Week labels beyond the logic's week count are hidden and keep their old text.
        weeks[w]->setVisible(w < m_logic.weekCount());
        if (w < m_logic.weekCount())
            weeks[w]->setText(QStringLiteral("<b>%1</b>").arg(w + 1) + figuresHtml(m_logic.weekTotal(w)));
    }
    const SalesFigures total = m_logic.monthTotal();
    // The month total line uses the same colours as the cells, with net in bold.
    lMonth->setText(QCoreApplication::translate("TfmSaleCalendar", "Tổng tháng")
                    + QStringLiteral(": <b>%1</b> &nbsp; <span style=\"color:%2\">%3</span>"
                                     " &nbsp; <span style=\"color:%4\">%5</span>")
                          .arg(FormatAmount(total.net), CashColour, FormatAmount(total.cash), CardColour,
                               FormatAmount(total.card)));
}

void TfmSaleCalendar::SpeedButton6Click()
{
    SetCurpos();
    // The one-month setting is saved only here, before the dialog is accepted.
    m_logic.writeOneMonth(CheckBox1->isChecked());
    accept();
}
