/*
 * Builds the reprint screen over a ReceiptReprint held by value. The from and to dates are
 * read-only edits filled from the keypad or the range calendar, and the terminal comes from a
 * combo filled from the logic. A search copies these into the logic, and showBills writes its
 * dates and bills back. Touching a bill or pressing the copy button builds that bill's receipt
 * through the logic and opens it in a modal print preview. Only a print from that preview makes
 * the logic record the copy.
 */
#include "backoffice/screens/TfmrePrint.h"

#include "backoffice/BillNumber.h"
#include "core/Terminal.h"
#include "core/TextFormat.h"
#include "printing/devices/PrinterOutput.h"
#include "printing/devices/ReportPreviewDialog.h"
#include "printing/devices/TerminalPrinters.h"
#include "ui/Cursor.h"
#include "ui/TfmCalendar2.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Formats the first four characters as hours and minutes, so "0915" gives "09:15"; strings under
// four characters are returned unchanged.
QString timeOf(const QString &checkOut)
{
    return checkOut.size() >= 4 ? checkOut.left(2) + QLatin1Char(':') + checkOut.mid(2, 2) : checkOut;
}

} // namespace

TfmrePrint::TfmrePrint(Terminal &terminal, QWidget *parent)
    : TouchDialog(parent), m_terminal(terminal), m_logic(terminal)
{
    setObjectName(QStringLiteral("TfmrePrint"));
    setFixedSize(1024, 768);
    // applyPicture reads m_terminal and m_english, both initialised before the constructor body
    // runs.
    applyPicture();
    setStyleSheet(styleSheet()
                  + QStringLiteral("QLineEdit { font-size: 18px; } QLineEdit[target=\"true\"] { border: 3px solid #2f6fb0; }"));

    auto *caption = new QLabel(QCoreApplication::translate("TfmrePrint", "In lại hóa đơn"), this);
    QFont bold = caption->font();
    bold.setPointSize(16);
    bold.setBold(true);
    caption->setFont(bold);

    // Both date edits hold at most 8 characters, are read-only and take no focus, so only the
    // keypad fills them. The event filter makes a pressed edit the keypad's target.
    auto field = [this](const char *name) {
        QLineEdit *edit = touchEdit(QLatin1String(name), 8);
        edit->setReadOnly(true);
        edit->setFocusPolicy(Qt::NoFocus);
        edit->installEventFilter(this);
        return edit;
    };
    Edit1 = field("Edit1");
    Edit2 = field("Edit2");
    SpeedButton7 = touchButton(QStringLiteral("SpeedButton7"), QCoreApplication::translate("TfmrePrint", "Chọn ngày"));
    cb = new QComboBox(this);
    cb->setObjectName(QStringLiteral("cb"));
    cb->setFocusPolicy(Qt::NoFocus);
    cb->setMinimumHeight(48);
    cb->setMinimumWidth(90);

    LV = new QTreeWidget(this);
    LV->setObjectName(QStringLiteral("LV"));
    LV->setFocusPolicy(Qt::NoFocus);
    LV->setRootIsDecorated(false);
    LV->setHeaderLabels(
        {QCoreApplication::translate("TfmrePrint", "Biên lai số"), QCoreApplication::translate("TfmrePrint", "loại"),
         QCoreApplication::translate("TfmrePrint", "Time"), QCoreApplication::translate("TfmrePrint", "tổng tiền "),
         QCoreApplication::translate("TfmrePrint", "tiền mặt "), QCoreApplication::translate("TfmrePrint", "thẻ   ")});
    // One width for each of the six header columns.
    const int widths[] = {150, 70, 70, 110, 110, 110};
    for (int i = 0; i < 6; ++i)
        LV->setColumnWidth(i, widths[i]);
    QFont listFont = LV->font();
    listFont.setPointSize(13);
    LV->setFont(listFont);
    lMsg = new QLabel(this);
    lMsg->setObjectName(QStringLiteral("lMsg"));
    lMsg->setMinimumHeight(30);

    SpeedButton5 = touchButton(QStringLiteral("SpeedButton5"), QCoreApplication::translate("TfmrePrint", "Tìm"));
    SpeedButton1 = touchButton(QStringLiteral("SpeedButton1"), QCoreApplication::translate("TfmrePrint", "In bản sao"));
    SpeedButton6 = touchButton(QStringLiteral("SpeedButton6"), QCoreApplication::translate("TfmrePrint", "Đóng"));
    connect(SpeedButton5, &QPushButton::clicked, this, &TfmrePrint::SpeedButton5Click);
    connect(SpeedButton7, &QPushButton::clicked, this, &TfmrePrint::SpeedButton7Click);
    connect(SpeedButton1, &QPushButton::clicked, this, &TfmrePrint::SpeedButton1Click);
    connect(SpeedButton6, &QPushButton::clicked, this, [this] {
        SetCurpos();
        accept();
    });
    connect(LV, &QTreeWidget::itemClicked, this, &TfmrePrint::LVClick);

    auto *fields = new QGridLayout;
    fields->addWidget(new QLabel(QCoreApplication::translate("TfmrePrint", "Từ ngày"), this), 0, 0);
    fields->addWidget(Edit1, 1, 0);
    fields->addWidget(new QLabel(QCoreApplication::translate("TfmrePrint", "Đến ngày"), this), 0, 1);
    fields->addWidget(Edit2, 1, 1);
    fields->addWidget(SpeedButton7, 1, 2);
    fields->addWidget(new QLabel(QCoreApplication::translate("TfmrePrint", "Máy POS"), this), 0, 3);
    fields->addWidget(cb, 1, 3);

    QGridLayout *keys = touchKeypad([this](const QString &key) { keyClick(key); });
    auto *side = new QVBoxLayout;
    side->addLayout(keys);
    side->addSpacing(8);
    side->addWidget(SpeedButton5);
    side->addWidget(SpeedButton1);
    side->addStretch();
    side->addWidget(SpeedButton6);

    auto *left = new QVBoxLayout;
    left->addLayout(fields);
    left->addWidget(LV, 1);

    auto *middle = new QHBoxLayout;
    middle->addLayout(left, 1);
    middle->addLayout(side);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 12, 16, 12);
    layout->addWidget(caption);
    layout->addLayout(middle, 1);
    layout->addWidget(lMsg);

    // Edit1 is the first keypad target. The combo is filled after open() with two-digit labels,
    // such as "07" for terminal 7, each carrying the number as data. The logic's posNo is selected
    // before the first list is shown.
    setTarget(Edit1);
    m_logic.open();
    for (int pos : m_logic.terminals())
        cb->addItem(QStringLiteral("%1").arg(pos, 2, 10, QLatin1Char('0')), pos);
    cb->setCurrentIndex(cb->findData(m_logic.posNo));
    showBills();
}

void TfmrePrint::applyPicture()
{
    // With m_english set, "e_" is put before the file name to pick the English picture.
    setPicture(m_terminal.settings.PG_PATH + QStringLiteral("/image/") + (m_english ? QStringLiteral("e_") : QString())
               + QStringLiteral("PM10B.JPG"));
}

void TfmrePrint::setTarget(QLineEdit *field)
{
    // Moves the "target" property to the chosen edit and re-polishes both, since style sheets
    // apply a changed property selector only after a re-polish; this gives the target its border.
    for (QLineEdit *edit : {Edit1, Edit2}) {
        edit->setProperty("target", edit == field);
        edit->style()->unpolish(edit);
        edit->style()->polish(edit);
    }
    m_target = field;
}

bool TfmrePrint::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress)
        if (auto *edit = qobject_cast<QLineEdit *>(watched))
            setTarget(edit);
    return TouchDialog::eventFilter(watched, event);
}

void TfmrePrint::keyPressEvent(QKeyEvent *event)
{
    // F1 shows the English picture.
    if (event->key() == Qt::Key_F1) {
        // There is no key that turns the flag back, so the English picture stays until the dialog
        // closes. Every other key goes to the base class.
        m_english = true;
        applyPicture();
        return;
    }
    TouchDialog::keyPressEvent(event);
}

void TfmrePrint::keyClick(const QString &key)
{
    SetCurpos();
    if (!m_target)
        return;
    // CLEAR empties the target. Any other key appends its characters while the text is under the
    // field's maximum: with a limit of 8, "1234567" plus "89" gives "12345678".
    if (key == QLatin1String("CLEAR")) {
        m_target->clear();
        return;
    }
    QString text = m_target->text();
    for (const QChar c : key)
        if (text.size() < m_target->maxLength())
            text += c;
    m_target->setText(text);
}

// Fields and terminal are copied into the logic before search(). showBills then writes the logic's
// dates back, so any range the search adjusts appears on screen.
void TfmrePrint::SpeedButton5Click()
{
    SetCurpos();
    m_logic.Edit1 = Edit1->text();
    m_logic.Edit2 = Edit2->text();
    m_logic.posNo = cb->currentData().toInt();
    m_logic.search();
    showBills();
}

// The range calendar opens with the current from and to dates. Accepting it writes both and
// searches at once; cancelling changes nothing.
void TfmrePrint::SpeedButton7Click()
{
    SetCurpos();
    TfmCalendar2 range(this, m_terminal.settings.PG_PATH);
    range.setDates(Edit1->text(), Edit2->text());
    if (range.exec() != QDialog::Accepted)
        return;
    Edit1->setText(range.fromDate());
    Edit2->setText(range.toDate());
    SpeedButton5Click();
}

void TfmrePrint::showBills()
{
    Edit1->setText(m_logic.Edit1);
    Edit2->setText(m_logic.Edit2);
    LV->clear();
    for (const PastBill &bill : m_logic.bills()) {
        auto *item = new QTreeWidgetItem(LV,
                                         {BillNumber::shown(BillKey {bill.mjDT, bill.PosNo, bill.pSeq}), bill.PanmeGB,
                                          timeOf(bill.CheckOut), FormatAmount(bill.TotalAmt), FormatAmount(bill.Cash),
                                          FormatAmount(bill.Credit)});
        // Amount columns are right aligned; unlike the change screen, no rows are coloured here.
        for (int c = 3; c <= 5; ++c)
            item->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
    }
    // The newest bill is chosen, ready for its copy.
    if (LV->topLevelItemCount() > 0)
        LV->setCurrentItem(LV->topLevelItem(0));
    lMsg->setText(m_logic.lMsg());
}

// Touching a row opens its copy straight away.
void TfmrePrint::LVClick()
{
    SetCurpos();
    showCopy(LV->indexOfTopLevelItem(LV->currentItem()));
}

void TfmrePrint::SpeedButton1Click()
{
    SetCurpos();
    const int row = LV->indexOfTopLevelItem(LV->currentItem());
    // The button works on the current row and asks for a choice when there is none, for example
    // after a search that found nothing.
    if (row < 0) {
        lMsg->setText(QCoreApplication::translate("TfmrePrint", "lựa chọn."));
        return;
    }
    showCopy(row);
}

void TfmrePrint::showCopy(int row)
{
    // The logic builds the receipt for the row. Its message is shown whether or not that worked,
    // and an empty result ends the method here.
    std::optional<TfmReceipt> receipt = m_logic.receipt(row);
    lMsg->setText(m_logic.lMsg());
    if (!receipt)
        return;
    // Without printers a warning replaces the message, yet the preview still opens, with a null
    // printer.
    if (!m_terminal.printers)
        lMsg->setText(QCoreApplication::translate("TfmrePrint", "xin Kiểm tra máy in kết nối."));
    PrinterOutput *printer = m_terminal.printers ? &m_terminal.printers->receipt() : nullptr;
    ReportPreviewDialog preview(receipt->document(), printer, this, QStringLiteral("copy"));
    // The row is captured by value, so the copy is recorded for the bill the preview was opened
    // for. The connection ends with the preview object when this method returns.
    connect(&preview, &ReportPreviewDialog::printed, this, [this, row] {
        lMsg->setText(m_logic.recordCopy(row) ? QCoreApplication::translate("TfmrePrint", "Đã in bản sao.")
                                              : m_logic.lMsg());
    });
    // exec is modal, so this method returns only after the preview closes.
    preview.exec();
}
