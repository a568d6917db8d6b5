/*
 * Builds the touch screen for changing settled bills and hands all the work to a SaleChange held
 * by value. The widgets only mirror that object: readFields copies the search fields into it, it
 * runs a search, an Enter lookup or a change, and showFields, showBills and showLines copy its
 * state back. Date, amount and bill number are read-only edits, filled from the on-screen keypad
 * into whichever one was pressed last. Keyboard or scanner characters go straight to the logic and
 * are acted on at Enter. Every change action reloads the bill list afterwards.
 */
#include "backoffice/screens/TfmSaleDel.h"

#include "backoffice/BillNumber.h"
#include "core/Terminal.h"
#include "core/TextFormat.h"
#include "ui/Cursor.h"
#include "ui/TfmCalendar.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Turns a stored check-out time into hours and minutes: "1430" and "143055" both give "14:30".
// Strings shorter than four characters are shown as they are.
QString timeOf(const QString &checkOut)
{
    return checkOut.size() >= 4 ? checkOut.left(2) + QLatin1Char(':') + checkOut.mid(2, 2) : checkOut;
}

} // namespace

TfmSaleDel::TfmSaleDel(Terminal &terminal, bool cashFilter, QWidget *parent)
    : TouchDialog(parent), m_terminal(terminal), m_logic(terminal, cashFilter)
{
    setObjectName(cashFilter ? QStringLiteral("fmSaleDel") : QStringLiteral("TfmSaleDel"));
    setPicture(terminal.settings.PG_PATH + QStringLiteral("/image/PS20B-1.jpg"));
    setFixedSize(1024, 768);
    setStyleSheet(styleSheet()
                  + QStringLiteral("QLineEdit { font-size: 18px; } QLineEdit[target=\"true\"] { border: 3px solid #2f6fb0; }"));

    auto *caption = new QLabel(QCoreApplication::translate("TfmSaleDel", "Sửa / hủy bán hàng"), this);
    QFont bold = caption->font();
    bold.setPointSize(16);
    bold.setBold(true);
    caption->setFont(bold);

    // Each search edit is read-only and takes no focus, so text reaches it only through the
    // keypad. The event filter lets a press on an edit pick it as the keypad's target.
    auto field = [this](const char *name, int length) {
        QLineEdit *edit = touchEdit(QLatin1String(name), length);
        edit->setReadOnly(true);
        edit->setFocusPolicy(Qt::NoFocus);
        edit->installEventFilter(this);
        return edit;
    };
    Edit1 = field("Edit1", SaleChange::DateLength);
    Edit3 = field("Edit3", SaleChange::AmountLength);
    edBillNo = field("edBillNo", 13);
    SpeedButton9 = touchButton(QStringLiteral("SpeedButton9"), QCoreApplication::translate("TfmSaleDel", "Lịch"));
    SpeedButton9->setMinimumWidth(90);
    cb = new QComboBox(this);
    cb->setObjectName(QStringLiteral("cb"));
    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    // The item order must match TenderFilter's values, because readFields casts the current index
    // to TenderFilter and showFields casts the enum back to an index.
    ComboBox1->addItems(
        {QCoreApplication::translate("TfmSaleDel", "tất cả"), QCoreApplication::translate("TfmSaleDel", "tiền"),
         QCoreApplication::translate("TfmSaleDel", "thẻ"), QCoreApplication::translate("TfmSaleDel", "Phiếu")});
    for (QComboBox *box : {cb, ComboBox1}) {
        box->setFocusPolicy(Qt::NoFocus);
        box->setMinimumHeight(48);
    }

    LV = new QTreeWidget(this);
    LV->setObjectName(QStringLiteral("LV"));
    LV->setFocusPolicy(Qt::NoFocus);
    LV->setRootIsDecorated(false);
    LV->setHeaderLabels(
        {QCoreApplication::translate("TfmSaleDel", "Biên lai số"), QCoreApplication::translate("TfmSaleDel", "loại"),
         QCoreApplication::translate("TfmSaleDel", "Time"), QCoreApplication::translate("TfmSaleDel", "tổng tiền "),
         QCoreApplication::translate("TfmSaleDel", "tiền mặt "), QCoreApplication::translate("TfmSaleDel", "thẻ   ")});
    // One width per column of the six headers above; the loop bound of 6 must change with them.
    const int widths[] = {140, 70, 60, 100, 100, 100};
    for (int i = 0; i < 6; ++i)
        LV->setColumnWidth(i, widths[i]);
    LV3 = new QTreeWidget(this);
    LV3->setObjectName(QStringLiteral("LV3"));
    LV3->setFocusPolicy(Qt::NoFocus);
    LV3->setRootIsDecorated(false);
    LV3->setHeaderLabels({QCoreApplication::translate("TfmSaleDel", "Sản phẩm"),
                          QCoreApplication::translate("TfmSaleDel", "SL"),
                          QCoreApplication::translate("TfmSaleDel", "Số tiền"), QStringLiteral("ISEQ"),
                          QCoreApplication::translate("TfmSaleDel", "Máy in bếp"), QStringLiteral("NAM"),
                          QCoreApplication::translate("TfmSaleDel", "Mã")});
    LV3->setColumnWidth(0, 200);
    // Columns 3 to 5 hold the line's ISEQ, an always empty cell and NAM without showing them; only
    // name, quantity, amount and code are visible.
    for (int hidden : {3, 4, 5})
        LV3->setColumnHidden(hidden, true);
    // The lines list stays hidden until the lines button is toggled on.
    LV3->hide();
    QFont listFont = LV->font();
    listFont.setPointSize(13);
    LV->setFont(listFont);
    LV3->setFont(listFont);

    lMsg = new QLabel(this);
    lMsg->setObjectName(QStringLiteral("lMsg"));
    lMsg->setMinimumHeight(30);

    SpeedButton5 = touchButton(QStringLiteral("SpeedButton5"), QCoreApplication::translate("TfmSaleDel", "Tìm"));
    SpeedButton7 = touchButton(QStringLiteral("SpeedButton7"), QCoreApplication::translate("TfmSaleDel", "sản phẩm"));
    SpeedButton7->setCheckable(true);
    SpeedButton12 =
        touchButton(QStringLiteral("SpeedButton12"), QCoreApplication::translate("TfmSaleDel", "Hủy hóa đơn"));
    SpeedButton13 = touchButton(QStringLiteral("SpeedButton13"), QCoreApplication::translate("TfmSaleDel", "Lấy lại"));
    SpeedButton14 =
        touchButton(QStringLiteral("SpeedButton14"), QCoreApplication::translate("TfmSaleDel", "thay đổi tiền mất"));
    SpeedButton16 =
        touchButton(QStringLiteral("SpeedButton16"), QCoreApplication::translate("TfmSaleDel", "thay đổi thẻ"));
    SpeedButton6 = touchButton(QStringLiteral("SpeedButton6"), QCoreApplication::translate("TfmSaleDel", "Đóng"));
    connect(SpeedButton5, &QPushButton::clicked, this, &TfmSaleDel::SpeedButton5Click);
    connect(SpeedButton9, &QPushButton::clicked, this, &TfmSaleDel::SpeedButton9Click);
    // Toggling the lines button shows or hides the lines list and refills it; showLines leaves it
    // empty while the button is off.
    connect(SpeedButton7, &QPushButton::toggled, this, [this](bool on) {
        SetCurpos();
        LV3->setVisible(on);
        showLines();
    });
    // The four change buttons share changeClick, each passing its own BillChange, so every change
    // ends in the same list reload.
    connect(SpeedButton12, &QPushButton::clicked, this, [this] { changeClick(BillChange::Cancel); });
    connect(SpeedButton13, &QPushButton::clicked, this, [this] { changeClick(BillChange::TakeBack); });
    connect(SpeedButton14, &QPushButton::clicked, this, [this] { changeClick(BillChange::ToCash); });
    connect(SpeedButton16, &QPushButton::clicked, this, [this] { changeClick(BillChange::ToCard); });
    connect(SpeedButton6, &QPushButton::clicked, this, [this] {
        SetCurpos();
        accept();
    });
    connect(LV, &QTreeWidget::itemClicked, this, &TfmSaleDel::LVClick);

    // Search fields in one row, each with its caption above.
    auto *fields = new QGridLayout;
    fields->setHorizontalSpacing(8);
    const QList<QPair<QString, QWidget *>> row = {{QCoreApplication::translate("TfmSaleDel", "Ngày"), Edit1},
                                                  {QString(), SpeedButton9},
                                                  {QCoreApplication::translate("TfmSaleDel", "Máy POS"), cb},
                                                  {QCoreApplication::translate("TfmSaleDel", "Thanh toán"), ComboBox1},
                                                  {QCoreApplication::translate("TfmSaleDel", "Tổng tiền"), Edit3},
                                                  {QCoreApplication::translate("TfmSaleDel", "Số hóa đơn"), edBillNo}};
    // Captions sit in row 0 and their widgets in row 1 of the same column. The calendar button has
    // an empty caption and no stretch, so it keeps its minimum width.
    for (int i = 0; i < row.size(); ++i) {
        fields->addWidget(new QLabel(row[i].first, this), 0, i);
        fields->addWidget(row[i].second, 1, i);
    }
    fields->setColumnStretch(0, 3);
    fields->setColumnStretch(2, 2);
    fields->setColumnStretch(3, 2);
    fields->setColumnStretch(4, 3);
    fields->setColumnStretch(5, 4);

    auto *lists = new QVBoxLayout;
    lists->addWidget(LV, 3);
    lists->addWidget(LV3, 2);

    QGridLayout *keys = touchKeypad([this](const QString &key) { keyClick(key); });
    auto *buttons = new QGridLayout;
    buttons->setSpacing(6);
    const QList<QPushButton *> actions = {SpeedButton5,  SpeedButton7,  SpeedButton12,
                                          SpeedButton13, SpeedButton14, SpeedButton16};
    // i / 2 and i % 2 lay the six actions out two per row: search and lines on row 0, cancel and
    // take back on row 1, the two re-book buttons on row 2.
    for (int i = 0; i < actions.size(); ++i) {
        actions[i]->setMinimumWidth(130);
        buttons->addWidget(actions[i], i / 2, i % 2);
    }
    auto *side = new QVBoxLayout;
    side->addLayout(keys);
    side->addSpacing(8);
    side->addLayout(buttons);
    side->addStretch();
    side->addWidget(SpeedButton6);

    auto *middle = new QHBoxLayout;
    middle->addLayout(lists, 1);
    middle->addLayout(side);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 12, 16, 12);
    layout->addWidget(caption);
    layout->addLayout(fields);
    layout->addLayout(middle, 1);
    layout->addWidget(lMsg);

    // Edit1 is the keypad target before any field has been pressed.
    setTarget(Edit1);
    // The terminal combo is filled only after open(), from the logic's list. Each entry shows the
    // number padded to two digits (3 becomes "03") and carries the plain number as data, which
    // readFields reads back.
    m_logic.open();
    for (int pos : m_logic.terminals())
        cb->addItem(QStringLiteral("%1").arg(pos, 2, 10, QLatin1Char('0')), pos);
    // findData gives -1 when posNo is not in the list, which leaves the combo with no selection;
    // readFields would then read posNo as 0.
    cb->setCurrentIndex(cb->findData(m_logic.posNo));
    showFields();
    showBills();
}

// Sets the dynamic "target" property on all three edits and re-polishes them, because style sheets
// apply a changed property selector only after a re-polish. This moves the blue border to the
// chosen field.
void TfmSaleDel::setTarget(QLineEdit *field)
{
    for (QLineEdit *edit : {Edit1, Edit3, edBillNo}) {
        edit->setProperty("target", edit == field);
        edit->style()->unpolish(edit);
        edit->style()->polish(edit);
    }
    m_target = field;
}

bool TfmSaleDel::eventFilter(QObject *watched, QEvent *event)
{
    // Only mouse presses on the watched edits are acted on, and every event still goes on to the
    // base class.
    if (event->type() == QEvent::MouseButtonPress)
        if (auto *edit = qobject_cast<QLineEdit *>(watched))
            setTarget(edit);
    return TouchDialog::eventFilter(watched, event);
}

// The new text comes from SaleChange::typed, given the old text, the key and the field's maximum
// length, so the lengths set through field() hold here too.
void TfmSaleDel::keyClick(const QString &key)
{
    SetCurpos();
    if (!m_target)
        return;
    m_target->setText(SaleChange::typed(m_target->text(), key, m_target->maxLength()));
}

// Copies the on-screen search fields into the logic. edBillNo is not copied here;
// SpeedButton5Click reads it separately.
void TfmSaleDel::readFields()
{
    m_logic.Edit1 = Edit1->text();
    m_logic.Edit3 = Edit3->text();
    m_logic.posNo = cb->currentData().toInt();
    // ComboBox1 gives -1 when nothing is selected; qMax turns that into 0, the first filter.
    m_logic.ComboBox1 = TenderFilter(qMax(0, ComboBox1->currentIndex()));
}

// The reverse of readFields for date, amount and tender; the terminal combo is not touched.
void TfmSaleDel::showFields()
{
    Edit1->setText(m_logic.Edit1);
    Edit3->setText(m_logic.Edit3);
    ComboBox1->setCurrentIndex(int(m_logic.ComboBox1));
}

// A typed bill number takes precedence over the other fields and is cleared once used, so the next
// search goes back to date, terminal, tender and amount.
void TfmSaleDel::SpeedButton5Click()
{
    SetCurpos();
    readFields();
    const QString number = edBillNo->text().trimmed();
    if (!number.isEmpty()) {
        m_logic.searchNumber(number);
        edBillNo->clear();
    } else {
        m_logic.search();
    }
    // The fields are refilled from the logic afterwards, so any value the search set there appears
    // on screen.
    showFields();
    showBills();
}

// The calendar starts at the date in Edit1. On accept, the picked date replaces it and the bill
// number is cleared, so the search that follows is by date, not by number.
void TfmSaleDel::SpeedButton9Click()
{
    SetCurpos();
    TfmCalendar calendar(this, m_terminal.settings.PG_PATH);
    calendar.setDate(Edit1->text());
    if (calendar.exec() != QDialog::Accepted)
        return;
    Edit1->setText(calendar.date());
    edBillNo->clear();
    SpeedButton5Click();
}

// Tells the logic which row was touched and refreshes the lines list for it.
void TfmSaleDel::LVClick()
{
    m_logic.select(LV->indexOfTopLevelItem(LV->currentItem()));
    showLines();
}

// Runs the chosen change through the logic, then reloads the bills so their new state and the
// logic's message show.
void TfmSaleDel::changeClick(BillChange change)
{
    SetCurpos();
    switch (change) {
    case BillChange::Cancel: m_logic.cancel(); break;
    case BillChange::TakeBack: m_logic.takeBack(); break;
    case BillChange::ToCash: m_logic.toCash(); break;
    case BillChange::ToCard: m_logic.toCard(); break;
    }
    showBills();
}

// Rebuilds the bill list from the logic. Column 0 is the number BillNumber::shown makes from
// business date, terminal and sequence, column 2 the time from timeOf, and the three amount
// columns are right aligned.
void TfmSaleDel::showBills()
{
    LV->clear();
    for (const PastBill &bill : m_logic.bills()) {
        auto *item = new QTreeWidgetItem(LV,
                                         {BillNumber::shown(BillKey {bill.mjDT, bill.PosNo, bill.pSeq}), bill.PanmeGB,
                                          timeOf(bill.CheckOut), FormatAmount(bill.TotalAmt), FormatAmount(bill.Cash),
                                          FormatAmount(bill.Credit)});
        for (int c = 3; c <= 5; ++c)
            item->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
        // Cancelled bills stand out; closed days' bills say where they are.
        if (bill.isCancelled())
            for (int c = 0; c < 6; ++c)
                item->setForeground(c, QColor(0xb0, 0x20, 0x20));
        if (bill.tables == SaleTables::History)
            item->setToolTip(0, QCoreApplication::translate("TfmSaleDel", "Ngày đã kết thúc"));
    }
    // The logic's SelectItem becomes the current row again only when it lies within the rebuilt
    // list; a negative or out-of-range index leaves no row chosen.
    if (m_logic.SelectItem >= 0 && m_logic.SelectItem < LV->topLevelItemCount())
        LV->setCurrentItem(LV->topLevelItem(m_logic.SelectItem));
    // showLines comes last so the lines list follows the bill list just rebuilt.
    lMsg->setText(m_logic.lMsg());
    showLines();
}

void TfmSaleDel::showLines()
{
    LV3->clear();
    // The lines list is always emptied, and refilled only while the lines button is checked.
    if (!SpeedButton7->isChecked())
        return;
    for (const PastBillLine &line : m_logic.lines()) {
        auto *item =
            new QTreeWidgetItem(LV3,
                                {line.StockName, QString::number(line.Qty), FormatAmount(line.Amount),
                                 QString::number(line.ISEQ), QString(), QString::number(line.NAM), line.StockCode});
        item->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
        item->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
    }
}

// Enter copies the search fields into the logic and asks it to act on the characters collected so
// far. On success the fields and bills are refreshed; otherwise only the message is.
void TfmSaleDel::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        readFields();
        if (m_logic.enter()) {
            showFields();
            showBills();
        } else {
            lMsg->setText(m_logic.lMsg());
        }
        return;
    }
    // Escape is left to the base class and is not collected as a character.
    if (event->key() == Qt::Key_Escape) {
        TouchDialog::keyPressEvent(event);
        return;
    }
    // Any other key's text is fed to the logic one character at a time and kept there until Enter;
    // a scanner's digits arrive this way.
    for (const QChar c : event->text())
        m_logic.keyTyped(c);
}
