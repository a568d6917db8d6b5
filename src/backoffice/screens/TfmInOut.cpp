/*
 * Builds the cash in/out touch screen around a CashInOut object and keeps the widgets as a view of
 * it. Each button slot passes the relevant field values to m_logic, then calls showList, which
 * rebuilds the account lists, the movement list, the totals and both message lines from the
 * logic's state. The accounts panel is a frame laid over the whole dialog rather than placed in
 * its layout; SpeedButton2 opens it, and SpeedButton19 hides it and reloads the logic. Cancelling
 * a movement asks for confirmation through m_login, which by default opens a modal TfmLogin.
 */
#include "backoffice/screens/TfmInOut.h"

#include "backoffice/screens/TfmLogin.h"
#include "core/ActionTable.h"
#include "core/Privileges.h"
#include "core/Terminal.h"
#include "core/TextFormat.h"
#include "core/VietnameseWords.h"
#include "printing/devices/PrinterOutput.h"
#include "printing/devices/TerminalPrinters.h"
#include "ui/Cursor.h"
#include "ui/TouchKeyboard.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDate>
#include <QDateEdit>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Used for the list widgets whose lines are built as text columns. The TypeWriter hint makes Qt
// fall back to a fixed-pitch face when no family matches the name, so the columns keep lining up.
QFont fixedFont()
{
    QFont fixed(QStringLiteral("monospace"));
    fixed.setStyleHint(QFont::TypeWriter);
    fixed.setPointSize(12);
    return fixed;
}

} // namespace

TfmInOut::TfmInOut(Terminal &terminal, SystemActions &system, QWidget *parent)
    : TouchDialog(parent), m_terminal(terminal), m_logic(terminal)
{
    setObjectName(QStringLiteral("TfmInOut"));
    setPicture(terminal.settings.PG_PATH + QStringLiteral("/image/PG61B.jpg"));
    SystemActions *systemActions = &system;
    // Default cancel confirmation: it returns true only when the login dialog is accepted. The
    // lambda keeps a pointer to the system actions because it is called long after the
    // constructor's reference parameter goes out of scope. setLogin can replace it.
    m_login = [this, systemActions] {
        TfmLogin login(m_terminal, *systemActions, 1, this);
        return login.exec() == QDialog::Accepted;
    };

    auto *caption = new QLabel(QCoreApplication::translate("TfmInOut", "Thu chi tiền mặt"), this);
    QFont bold = caption->font();
    bold.setPointSize(16);
    bold.setBold(true);
    caption->setFont(bold);

    const QFont fixed = fixedFont();
    ListBox1 = new QListWidget(this);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    ListBox1->setFont(fixed);
    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->setEnabled(false);
    DT1 = new QDateEdit(this);
    DT1->setObjectName(QStringLiteral("DT1"));
    DT1->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    DT1->setReadOnly(true);
    DT1->setButtonSymbols(QAbstractSpinBox::NoButtons);

    // Read-only, so the amount comes only from the keypad through keyClick and CashInOut's amount
    // text. The length limit is the logic's own limit.
    Edit3 = new QLineEdit(this);
    Edit3->setObjectName(QStringLiteral("Edit3"));
    Edit3->setReadOnly(true);
    Edit3->setAlignment(Qt::AlignRight);
    Edit3->setMaxLength(CashInOut::MaxAmountLength);
    QFont amountFont = Edit3->font();
    amountFont.setPointSize(20);
    Edit3->setFont(amountFont);
    // Enter in the amount moves on to the remark.
    connect(Edit3, &QLineEdit::returnPressed, this, [this] { Edit4->setFocus(); });
    Edit4 = new QLineEdit(this);
    Edit4->setObjectName(QStringLiteral("Edit4"));
    // The twenty-character limit also applies to on-screen keyboard input, because eventFilter
    // cuts accepted text to maxLength.
    Edit4->setMaxLength(20);
    // A touch on the remark brings up the on-screen keyboard.
    Edit4->installEventFilter(this);
    // Enter in the remark books the movement, the same as touching sbAdd.
    connect(Edit4, &QLineEdit::returnPressed, this, &TfmInOut::sbAddClick);
    for (QWidget *w : {static_cast<QWidget *>(ComboBox1), static_cast<QWidget *>(DT1),
                       static_cast<QWidget *>(Edit3), static_cast<QWidget *>(Edit4)})
        w->setMinimumHeight(44);

    // The keypad forwards each key to keyClick. Its key widgets belong to this dialog, unlike the
    // panel's keypad, which is reparented later.
    QGridLayout *keys = touchKeypad([this](const QString &key) { keyClick(key); });

    sbAdd = touchButton(QStringLiteral("sbAdd"), QCoreApplication::translate("TfmInOut", "Nhập"));
    SpeedButton4 = touchButton(QStringLiteral("SpeedButton4"), QCoreApplication::translate("TfmInOut", "Hủy mục"));
    SpeedButton3 = touchButton(QStringLiteral("SpeedButton3"), QCoreApplication::translate("TfmInOut", "In"));
    SpeedButton2 = touchButton(QStringLiteral("SpeedButton2"), QCoreApplication::translate("TfmInOut", "Tài khoản"));
    sbJournal = touchButton(QStringLiteral("sbJournal"), QCoreApplication::translate("TfmInOut", "Nhật ký"));
    SpeedButton1 = touchButton(QStringLiteral("SpeedButton1"), QCoreApplication::translate("TfmInOut", "Đóng"));
    connect(sbAdd, &QPushButton::clicked, this, &TfmInOut::sbAddClick);
    connect(SpeedButton4, &QPushButton::clicked, this, &TfmInOut::SpeedButton4Click);
    connect(SpeedButton3, &QPushButton::clicked, this, &TfmInOut::SpeedButton3Click);
    connect(SpeedButton2, &QPushButton::clicked, this, &TfmInOut::SpeedButton2Click);
    connect(sbJournal, &QPushButton::clicked, this, &TfmInOut::sbJournalClick);
    connect(SpeedButton1, &QPushButton::clicked, this, &TfmInOut::SpeedButton1Click);

    LV = new QTreeWidget(this);
    LV->setObjectName(QStringLiteral("LV"));
    LV->setRootIsDecorated(false);
    LV->setHeaderHidden(true);
    LV->setColumnCount(4);
    // Column 3 holds the movement's sequence number and is hidden. Cancelling goes by row index,
    // so the rows must stay in the logic's movement order.
    LV->setColumnHidden(3, true);
    LV->setColumnWidth(0, 330);
    LV->setColumnWidth(1, 140);
    LV->setFont(fixed);
    LV->setMinimumHeight(130);

    auto makeTotal = [this](const char *name) {
        auto *label = new QLabel(this);
        label->setObjectName(QLatin1String(name));
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        label->setMinimumWidth(120);
        return label;
    };
    lInAmt = makeTotal("lInAmt");
    lOutAmt = makeTotal("lOutAmt");
    lSum = makeTotal("lSum");
    lCnt = makeTotal("lCnt");
    lMsg = new QLabel(this);
    lMsg->setObjectName(QStringLiteral("lMsg"));
    lMsg->setMinimumHeight(30);

    // Left: the accounts and who books on which day.
    auto *left = new QVBoxLayout;
    left->addWidget(new QLabel(QCoreApplication::translate("TfmInOut", "Tài khoản"), this));
    left->addWidget(ListBox1, 1);
    auto *who = new QGridLayout;
    who->addWidget(new QLabel(QCoreApplication::translate("TfmInOut", "Nhân viên"), this), 0, 0);
    who->addWidget(ComboBox1, 0, 1);
    who->addWidget(new QLabel(QCoreApplication::translate("TfmInOut", "Ngày"), this), 1, 0);
    who->addWidget(DT1, 1, 1);
    left->addLayout(who);

    // Middle: amount, remark and the keypad at its full touch size.
    auto *middle = new QVBoxLayout;
    auto *fields = new QGridLayout;
    fields->addWidget(new QLabel(QCoreApplication::translate("TfmInOut", "Số tiền"), this), 0, 0);
    fields->addWidget(Edit3, 0, 1);
    fields->addWidget(new QLabel(QCoreApplication::translate("TfmInOut", "Ghi chú"), this), 1, 0);
    fields->addWidget(Edit4, 1, 1);
    middle->addLayout(fields);
    middle->addLayout(keys);
    middle->addStretch();

    // Right: the screen's buttons in one column.
    auto *buttons = new QVBoxLayout;
    buttons->setSpacing(6);
    for (QPushButton *b : {sbAdd, SpeedButton4, SpeedButton3, SpeedButton2, sbJournal, SpeedButton1})
        buttons->addWidget(b);
    buttons->addStretch();

    auto *top = new QHBoxLayout;
    top->addLayout(left, 3);
    top->addLayout(middle, 3);
    top->addLayout(buttons);

    auto *totals = new QHBoxLayout;
    totals->addWidget(new QLabel(QCoreApplication::translate("TfmInOut", "Tiền gửi"), this));
    totals->addWidget(lInAmt);
    totals->addWidget(new QLabel(QCoreApplication::translate("TfmInOut", "Tiền rút"), this));
    totals->addWidget(lOutAmt);
    totals->addWidget(new QLabel(QCoreApplication::translate("TfmInOut", "Số dư"), this));
    totals->addWidget(lSum);
    totals->addWidget(new QLabel(QCoreApplication::translate("TfmInOut", "Số lượng"), this));
    totals->addWidget(lCnt);

    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(6);
    layout->addWidget(caption);
    layout->addLayout(top);
    layout->addWidget(LV, 1);
    layout->addLayout(totals);
    layout->addWidget(lMsg);

    // Built after the main layout and never added to it, so the panel floats above everything. Its
    // geometry is set in resizeEvent and again each time it opens.
    pnlAccount = buildAccountPanel();
    pnlAccount->hide();
    resize(1000, 740);

    // Fills the screen from freshly loaded data before the dialog is first shown.
    FormShow();
}

QFrame *TfmInOut::buildAccountPanel()
{
    auto *panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("pnlAccount"));
    panel->setFrameShape(QFrame::StyledPanel);
    panel->setAutoFillBackground(true);

    ListBox3 = new QListWidget(panel);
    ListBox3->setObjectName(QStringLiteral("ListBox3"));
    ListBox3->setFont(fixedFont());
    // Both a click and a change of current row load the account into the fields. Keyboard moves
    // and Edit1Enter's setCurrentRow therefore fill them as well.
    connect(ListBox3, &QListWidget::itemClicked, this, &TfmInOut::ListBox3Click);
    connect(ListBox3, &QListWidget::currentRowChanged, this, &TfmInOut::ListBox3Click);

    Edit1 = new QLineEdit(panel);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    // Codes are at most two characters. accountKeyClick enforces the same limit for keypad input.
    Edit1->setMaxLength(2);
    connect(Edit1, &QLineEdit::returnPressed, this, &TfmInOut::Edit1Enter);
    Edit2 = new QLineEdit(panel);
    Edit2->setObjectName(QStringLiteral("Edit2"));
    Edit2->setMaxLength(20);
    Edit2->installEventFilter(this);
    ComboBox2 = new QComboBox(panel);
    ComboBox2->setObjectName(QStringLiteral("ComboBox2"));
    const VietnameseWords &words = GetVietnam();
    ComboBox2->addItems({words.V_IN_AMT, words.V_OUT_AMT});
    // Starts with no direction chosen, so saveAccount receives -1 until one is picked. It receives
    // 0 for money in and 1 for money out.
    ComboBox2->setCurrentIndex(-1);
    for (QWidget *w : {static_cast<QWidget *>(Edit1), static_cast<QWidget *>(Edit2), static_cast<QWidget *>(ComboBox2)})
        w->setMinimumHeight(44);

    QGridLayout *keys = touchKeypad([this](const QString &key) { accountKeyClick(key); }, QStringLiteral("acc"));
    SpeedButton17 = touchButton(QStringLiteral("SpeedButton17"), QCoreApplication::translate("TfmInOut", "Lưu"));
    SpeedButton18 = touchButton(QStringLiteral("SpeedButton18"), QCoreApplication::translate("TfmInOut", "Xóa"));
    SpeedButton19 = touchButton(QStringLiteral("SpeedButton19"), QCoreApplication::translate("TfmInOut", "Đóng"));
    // touchButton parents the buttons elsewhere. They are moved onto the panel so they are shown
    // and hidden with it.
    for (QPushButton *b : {SpeedButton17, SpeedButton18, SpeedButton19})
        b->setParent(panel);
    connect(SpeedButton17, &QPushButton::clicked, this, &TfmInOut::SpeedButton17Click);
    connect(SpeedButton18, &QPushButton::clicked, this, &TfmInOut::SpeedButton18Click);
    connect(SpeedButton19, &QPushButton::clicked, this, &TfmInOut::SpeedButton19Click);
    // The keypad's keys were made for the dialog: they move onto the panel.
    for (int i = 0; i < keys->count(); ++i)
        if (QWidget *key = keys->itemAt(i)->widget())
            key->setParent(panel);

    auto *title = new QLabel(QCoreApplication::translate("TfmInOut", "Tài khoản"), panel);
    QFont bold = title->font();
    bold.setPointSize(16);
    bold.setBold(true);
    title->setFont(bold);

    auto *fields = new QGridLayout;
    fields->addWidget(new QLabel(QCoreApplication::translate("TfmInOut", "Mã"), panel), 0, 0);
    fields->addWidget(Edit1, 0, 1);
    fields->addWidget(new QLabel(QCoreApplication::translate("TfmInOut", "Tên"), panel), 1, 0);
    fields->addWidget(Edit2, 1, 1);
    fields->addWidget(new QLabel(QCoreApplication::translate("TfmInOut", "Loại"), panel), 2, 0);
    fields->addWidget(ComboBox2, 2, 1);
    auto *right = new QVBoxLayout;
    right->addLayout(fields);
    right->addLayout(keys);
    right->addStretch();

    auto *buttons = new QVBoxLayout;
    buttons->setSpacing(6);
    buttons->addWidget(SpeedButton17);
    buttons->addWidget(SpeedButton18);
    buttons->addStretch();
    buttons->addWidget(SpeedButton19);

    auto *body = new QHBoxLayout;
    body->addWidget(ListBox3, 3);
    body->addLayout(right, 3);
    body->addLayout(buttons);
    lAccMsg = new QLabel(panel);
    lAccMsg->setObjectName(QStringLiteral("lAccMsg"));
    lAccMsg->setMinimumHeight(30);
    auto *layout = new QVBoxLayout(panel);
    layout->addWidget(title);
    layout->addLayout(body, 1);
    layout->addWidget(lAccMsg);
    return panel;
}

void TfmInOut::resizeEvent(QResizeEvent *event)
{
    TouchDialog::resizeEvent(event);
    // The panel lies over the whole screen while it is open.
    pnlAccount->setGeometry(rect().adjusted(4, 4, -4, -4));
}

bool TfmInOut::eventFilter(QObject *watched, QEvent *event)
{
    // Only a release on the remark or the account name is intercepted. All other events go to the
    // base class.
    if ((watched == Edit4 || watched == Edit2) && event->type() == QEvent::MouseButtonRelease) {
        auto *edit = static_cast<QLineEdit *>(watched);
        const QString caption = watched == Edit4 ? QCoreApplication::translate("TfmInOut", "Ghi chú")
                                                 : QCoreApplication::translate("TfmInOut", "Tên");
        TouchKeyboard keyboard(caption, edit->text(), this);
        if (keyboard.exec() == QDialog::Accepted)
            edit->setText(keyboard.text().left(edit->maxLength()));
        edit->setFocus();
        // The release is consumed, so the line edit never handles it itself.
        return true;
    }
    return TouchDialog::eventFilter(watched, event);
}

void TfmInOut::FormShow()
{
    m_logic.load();
    // Who books: the active staff, the logged-in user chosen (shown only).
    ComboBox1->clear();
    for (const StaffChoice &staff : m_logic.staff())
        ComboBox1->addItem(staff.UserID + QStringLiteral(" : ") + staff.UserName);
    // When the logged-in user is not among the loaded staff, that user is appended and selected as
    // the last entry. This way the combo never shows another person as the one booking.
    if (m_logic.currentStaffIndex() < 0)
        ComboBox1->addItem(m_terminal.user.UserID + QStringLiteral(" : ") + m_terminal.user.UserNM);
    ComboBox1->setCurrentIndex(m_logic.currentStaffIndex() < 0 ? ComboBox1->count() - 1
                                                               : m_logic.currentStaffIndex());
    // SaleOrigin is read as yyyyMMdd.
    DT1->setDate(QDate::fromString(m_terminal.day.SaleOrigin, QStringLiteral("yyyyMMdd")));
    showList();
    Edit4->setFocus();
}

void TfmInOut::showList()
{
    // The row is saved before clearing and restored only if it still exists. For example, row 5
    // after a delete leaves 4 accounts, so nothing is selected.
    const int selected = ListBox1->currentRow();
    ListBox1->clear();
    ListBox3->clear();
    // Both lists are rebuilt in the logic's account order. ListBox3Click and the add and delete
    // calls rely on list rows matching indexes into accounts().
    for (const Account &account : m_logic.accounts()) {
        ListBox1->addItem(CashInOut::accountLine(account));
        ListBox3->addItem(CashInOut::accountLine(account));
    }
    if (selected >= 0 && selected < ListBox1->count())
        ListBox1->setCurrentRow(selected);
    LV->clear();
    for (const Movement &m : m_logic.movements()) {
        auto *item = new QTreeWidgetItem(LV, {CashInOut::description(m), FormatAmount(m.Amount), m.JukYo,
                                              QString::number(m.iSeq)});
        item->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
    }
    // Right-justifies the formatted amount to 12 characters, so the totals line up in their
    // labels.
    const auto shown = [](qint64 v) { return FormatAmount(v).rightJustified(12, QLatin1Char(' ')); };
    lInAmt->setText(shown(m_logic.inAmt()));
    lOutAmt->setText(shown(m_logic.outAmt()));
    lSum->setText(shown(m_logic.balance()));
    lCnt->setText(QString::number(m_logic.count()));
    // Rewriting the amount field from the logic also clears or keeps the amount as the logic
    // decided after an add or a cancel.
    Edit3->setText(m_logic.amountText());
    lMsg->setText(m_logic.message());
    // One message serves both the main screen and the accounts panel, so errors from saving or
    // deleting accounts are shown on the panel.
    lAccMsg->setText(m_logic.message());
}

void TfmInOut::keyClick(const QString &key)
{
    SetCurpos();
    m_logic.keyPress(key);
    Edit3->setText(m_logic.amountText());
}

void TfmInOut::sbAddClick()
{
    SetCurpos();
    // Passes the field to the logic before adding, so the logic books exactly the text shown.
    m_logic.setAmountText(Edit3->text());
    // The account is the selected row, which is -1 when none is selected. The remark is cleared
    // only when add reports success; on failure it stays for correction, and showList shows the
    // message.
    if (m_logic.add(ListBox1->currentRow(), Edit4->text()))
        Edit4->clear();
    showList();
    Edit4->setFocus();
}

void TfmInOut::SpeedButton4Click()
{
    SetCurpos();
    const QTreeWidgetItem *item = LV->currentItem();
    // Without a current item the row is -1, and cancelMovement decides what that means. The login
    // confirmation is passed in and is not called here.
    const int row = item ? LV->indexOfTopLevelItem(const_cast<QTreeWidgetItem *>(item)) : -1;
    m_logic.cancelMovement(row, m_login);
    showList();
}

void TfmInOut::SpeedButton3Click()
{
    SetCurpos();
    // With no printers configured, the button does nothing and shows no message.
    if (!m_terminal.printers)
        return;
    QString error;
    // The slip is sent to the receipt printer under the name "inout". Any error text from the
    // printer is appended to the message line.
    if (!m_terminal.printers->receipt().printReport(m_logic.slip().document(), QStringLiteral("inout"), &error))
        lMsg->setText(QCoreApplication::translate("TfmInOut", "Có bất kỳ lỗi : ") + error);
}

void TfmInOut::SpeedButton2Click()
{
    SetCurpos();
    // checkRight decides whether the user may maintain accounts. When it returns false, the panel
    // stays closed.
    if (!checkRight(m_terminal, CashInOut::AccountsRight))
        return;
    clearAccountFields();
    lAccMsg->clear();
    // The geometry is set here too, so the panel fits the current size even if no resize event has
    // reached it yet.
    pnlAccount->setGeometry(rect().adjusted(4, 4, -4, -4));
    pnlAccount->show();
    pnlAccount->raise();
    Edit1->setFocus();
}

void TfmInOut::sbJournalClick()
{
    SetCurpos();
    // Without an action table, the journal button does nothing.
    if (m_terminal.actions)
        m_terminal.actions->run(QStringLiteral("TfmJournal"));
}

void TfmInOut::SpeedButton1Click()
{
    SetCurpos();
    accept();
}

void TfmInOut::accountKeyClick(const QString &key)
{
    SetCurpos();
    if (key == QLatin1String("CLEAR"))
        Edit1->clear();
    else if (Edit1->text().size() + key.size() <= Edit1->maxLength())
        Edit1->setText(Edit1->text() + key);
}

void TfmInOut::ListBox3Click()
{
    const int row = ListBox3->currentRow();
    // Rejects -1 as well as stale rows, such as the -1 current row reported while the list is
    // being cleared.
    if (row < 0 || row >= m_logic.accounts().size())
        return;
    const Account &account = m_logic.accounts().at(row);
    Edit1->setText(account.AccCode);
    Edit2->setText(account.AccName);
    // findText needs the account's InOutGB to equal one of the two direction texts exactly. Any
    // other value leaves the combo blank.
    ComboBox2->setCurrentIndex(ComboBox2->findText(account.InOutGB));
}

void TfmInOut::Edit1Enter()
{
    const QString code = Edit1->text().trimmed();
    for (int row = 0; row < m_logic.accounts().size(); ++row) {
        // Only an exact match of the trimmed code selects a row. ListBox3Click is called directly
        // so the fields fill even when that row is already current. Focus moves to the name
        // whether or not a match was found.
        if (m_logic.accounts().at(row).AccCode == code) {
            ListBox3->setCurrentRow(row);
            ListBox3Click();
            break;
        }
    }
    Edit2->setFocus();
}

void TfmInOut::SpeedButton17Click()
{
    SetCurpos();
    // The fields are cleared only when the save succeeds, so a refused entry stays for correction.
    if (m_logic.saveAccount(Edit1->text(), Edit2->text(), ComboBox2->currentIndex()))
        clearAccountFields();
    showList();
}

void TfmInOut::SpeedButton18Click()
{
    SetCurpos();
    // Deletes by the panel's current row, which is -1 when none is selected.
    if (m_logic.deleteAccount(ListBox3->currentRow()))
        clearAccountFields();
    showList();
}

void TfmInOut::SpeedButton19Click()
{
    SetCurpos();
    pnlAccount->hide();
    // Reloads after the panel closes, so account edits made there appear in the main screen's
    // list.
    m_logic.load();
    showList();
    Edit4->setFocus();
}

void TfmInOut::clearAccountFields()
{
    // Signals are blocked so that resetting the row is not taken as choosing an account.
    const QSignalBlocker blocker(ListBox3);
    ListBox3->setCurrentRow(-1);
    Edit1->clear();
    Edit2->clear();
    ComboBox2->setCurrentIndex(-1);
}
