/*
 * Builds the cash check screen over a CashCheck object that does the work. The list picks one of
 * CashCheck::ReportCount reports; the date field takes YYYYMMDD from the keypad, a keyboard or the
 * calendar. "Xem" asks the logic for the report and copies its lines into the tree. The logic may
 * settle on another date, so the field is rewritten from it after each show. Printing sends the
 * logic's print form to the terminal's receipt printer, and errors appear in the message line.
 * Every button calls SetCurpos first.
 */
#include "backoffice/screens/TfmCashCheck.h"

#include "core/Terminal.h"
#include "printing/ListReportForm.h"
#include "printing/devices/PrinterOutput.h"
#include "printing/devices/TerminalPrinters.h"
#include "ui/Cursor.h"
#include "ui/TfmCalendar.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {
// The report's column widths are those of a receipt-sized list; the screen
// shows them larger to fill the list.
constexpr double ColumnScale = 1.5;
}

TfmCashCheck::TfmCashCheck(Terminal &terminal, QWidget *parent)
    : TouchDialog(parent), m_terminal(terminal), m_logic(terminal)
{
    setObjectName(QStringLiteral("TfmCashCheck"));
    setPicture(terminal.settings.PG_PATH + QStringLiteral("/image/PS31B.jpg"));
    auto *caption = new QLabel(QCoreApplication::translate("TfmCashCheck", "Kiểm tra tiền mặt"), this);
    QFont bold = caption->font();
    bold.setPointSize(16);
    bold.setBold(true);
    caption->setFont(bold);

    ListBox1 = new QListWidget(this);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    QFont listFont = ListBox1->font();
    listFont.setPointSize(14);
    ListBox1->setFont(listFont);
    for (int report = 0; report < CashCheck::ReportCount; ++report) {
        auto *item = new QListWidgetItem(CashCheck::reportName(report), ListBox1);
        item->setSizeHint(QSize(0, 36));
    }
    ListBox1->setCurrentRow(0);
    // One fixed 36-pixel row per report plus 6, so with seven reports the list is 36*7+6 = 258
    // pixels high.
    ListBox1->setFixedHeight(36 * CashCheck::ReportCount + 6);
    // Clicking a report only moves the cursor; the report is shown by Xem or a calendar pick.
    connect(ListBox1, &QListWidget::itemClicked, this, [] { SetCurpos(); });

    Edit2 = new QLineEdit(this);
    Edit2->setObjectName(QStringLiteral("Edit2"));
    Edit2->setMaxLength(CashCheck::DateLength);
    // A keyboard may type the date too, digits only.
    Edit2->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,8}")), Edit2));
    Edit2->setAlignment(Qt::AlignCenter);
    QFont dateFont = Edit2->font();
    dateFont.setPointSize(20);
    Edit2->setFont(dateFont);
    Edit2->setMinimumHeight(TouchButtonHeight);
    SpeedButton7 = touchButton(QStringLiteral("SpeedButton7"), QCoreApplication::translate("TfmCashCheck", "Lịch"));
    SpeedButton7->setMinimumWidth(KeypadKeyWidth);
    connect(SpeedButton7, &QPushButton::clicked, this, &TfmCashCheck::SpeedButton7Click);

    // Keypad keys are folded into the date text by CashCheck::typeKey; see keyClick.
    QGridLayout *keys = touchKeypad([this](const QString &key) { keyClick(key); });

    SpeedButton5 = touchButton(QStringLiteral("SpeedButton5"), QCoreApplication::translate("TfmCashCheck", "Xem"));
    SpeedButton1 = touchButton(QStringLiteral("SpeedButton1"), QCoreApplication::translate("TfmCashCheck", "In"));
    SpeedButton6 = touchButton(QStringLiteral("SpeedButton6"), QCoreApplication::translate("TfmCashCheck", "Đóng"));
    connect(SpeedButton5, &QPushButton::clicked, this, &TfmCashCheck::SpeedButton5Click);
    connect(SpeedButton1, &QPushButton::clicked, this, &TfmCashCheck::SpeedButton1Click);
    connect(SpeedButton6, &QPushButton::clicked, this, &TfmCashCheck::SpeedButton6Click);

    LV = new QTreeWidget(this);
    LV->setObjectName(QStringLiteral("LV"));
    LV->setRootIsDecorated(false);
    LV->setHeaderHidden(true);
    LV->setColumnCount(4);
    LV->setUniformRowHeights(true);
    QFont lvFont = LV->font();
    lvFont.setPointSize(12);
    LV->setFont(lvFont);

    lMsg = new QLabel(this);
    lMsg->setObjectName(QStringLiteral("lMsg"));
    lMsg->setMinimumHeight(30);
    lMsg->setWordWrap(true);

    auto *left = new QVBoxLayout;
    left->addWidget(ListBox1);
    auto *dateRow = new QHBoxLayout;
    dateRow->addWidget(Edit2, 1);
    dateRow->addWidget(SpeedButton7);
    left->addLayout(dateRow);
    left->addLayout(keys);
    left->addStretch();

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(lMsg, 1);
    for (QPushButton *b : {SpeedButton5, SpeedButton1, SpeedButton6})
        buttons->addWidget(b);
    auto *right = new QVBoxLayout;
    right->addWidget(LV, 1);
    right->addLayout(buttons);

    auto *body = new QHBoxLayout;
    body->addLayout(left);
    body->addLayout(right, 1);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(caption);
    layout->addLayout(body, 1);
    resize(1000, 740);

    // Starts with the logic's opening date; the list stays empty until Xem or a calendar pick.
    Edit2->setText(m_logic.openingDate());
}

void TfmCashCheck::keyClick(const QString &key)
{
    SetCurpos();
    // The new text is computed by typeKey from the old text and the key, and it replaces the field
    // whole, so the logic decides what each key does.
    Edit2->setText(CashCheck::typeKey(Edit2->text(), key));
}

void TfmCashCheck::SpeedButton7Click()
{
    SetCurpos();
    TfmCalendar calendar(this, m_terminal.settings.PG_PATH);
    calendar.setDate(Edit2->text());
    if (calendar.exec() != QDialog::Accepted)
        return;
    Edit2->setText(calendar.date());
    // A date chosen in the calendar shows its report at once; a cancelled calendar keeps the old
    // date and list.
    SpeedButton5Click();
}

void TfmCashCheck::SpeedButton5Click()
{
    SetCurpos();
    // currentRow is the report index, because the list was filled in the order of
    // CashCheck::reportName.
    m_logic.show(ListBox1->currentRow(), Edit2->text());
    // Writes back the date the logic settled on, which may differ from what was typed.
    Edit2->setText(m_logic.date());
    showLines();
}

void TfmCashCheck::showLines()
{
    LV->clear();
    // The report's own column widths, scaled by ColumnScale: a width of 100 becomes 150 pixels,
    // with int() dropping any fraction.
    const std::array<int, 4> widths = m_logic.columnWidths();
    for (int c = 0; c < 4; ++c)
        LV->setColumnWidth(c, int(widths[c] * ColumnScale));
    for (const CashCheckLine &line : m_logic.lines()) {
        auto *item = new QTreeWidgetItem(LV, {line.caption, line.values[0], line.values[1], line.values[2]});
        // Figures stand right; a label in the first value column stays left.
        const bool figuresOnly = m_logic.report() == CashCheck::SalesDetail
                                 || m_logic.report() == CashCheck::PerCategory;
        // For SalesDetail and PerCategory, columns 1 to 3 are right-aligned; other reports align
        // only 2 and 3, leaving the label in column 1 on the left.
        for (int c = figuresOnly ? 1 : 2; c < 4; ++c)
            item->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
    }
    lMsg->setText(m_logic.message());
}

void TfmCashCheck::SpeedButton1Click()
{
    SetCurpos();
    // Nothing prints without printers, or while the logic holds no report (report() below 0).
    if (!m_terminal.printers || m_logic.report() < 0)
        return;
    QString error;
    // Prints the logic's form for the current report under the job name "cashcheck"; only a
    // failure changes the message line.
    if (!m_terminal.printers->receipt().printReport(m_logic.printForm()->document(), QStringLiteral("cashcheck"),
                                                    &error))
        lMsg->setText(QCoreApplication::translate("TfmCashCheck", "Có bất kỳ lỗi : ") + error);
}

void TfmCashCheck::SpeedButton6Click()
{
    SetCurpos();
    // Closing accepts; the screen only reads, so there is nothing to save.
    accept();
}
