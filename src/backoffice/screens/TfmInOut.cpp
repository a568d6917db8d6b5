#include "backoffice/screens/TfmInOut.h"

#include "core/ActionTable.h"
#include "core/Terminal.h"
#include "core/TextFormat.h"
#include "printing/devices/PrinterOutput.h"
#include "printing/devices/TerminalPrinters.h"
#include "ui/Cursor.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDate>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

TfmInOut::TfmInOut(Terminal &terminal, QWidget *parent)
    : TouchDialog(parent), m_terminal(terminal), m_logic(terminal)
{
    setObjectName(QStringLiteral("TfmInOut"));
    setPicture(terminal.settings.PG_PATH + QStringLiteral("/image/PG61B.jpg"));

    auto *caption = new QLabel(QCoreApplication::translate("TfmInOut", "Thu chi tiền mặt"), this);
    QFont bold = caption->font();
    bold.setPointSize(16);
    bold.setBold(true);
    caption->setFont(bold);

    ListBox1 = new QListWidget(this);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    QFont fixed(QStringLiteral("monospace"));
    fixed.setStyleHint(QFont::TypeWriter);
    fixed.setPointSize(12);
    ListBox1->setFont(fixed);
    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->setEnabled(false);
    DT1 = new QDateEdit(this);
    DT1->setObjectName(QStringLiteral("DT1"));
    DT1->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    DT1->setReadOnly(true);
    DT1->setButtonSymbols(QAbstractSpinBox::NoButtons);

    Edit3 = new QLineEdit(this);
    Edit3->setObjectName(QStringLiteral("Edit3"));
    Edit3->setReadOnly(true);
    Edit3->setAlignment(Qt::AlignRight);
    Edit3->setMaxLength(CashInOut::MaxAmountLength);
    QFont amountFont = Edit3->font();
    amountFont.setPointSize(20);
    Edit3->setFont(amountFont);
    Edit4 = new QLineEdit(this);
    Edit4->setObjectName(QStringLiteral("Edit4"));
    Edit4->setMaxLength(20);
    connect(Edit4, &QLineEdit::returnPressed, this, &TfmInOut::sbAddClick);
    for (QWidget *w : {static_cast<QWidget *>(ComboBox1), static_cast<QWidget *>(DT1),
                       static_cast<QWidget *>(Edit3), static_cast<QWidget *>(Edit4)})
        w->setMinimumHeight(44);

    QGridLayout *keys = touchKeypad([this](const QString &key) { keyClick(key); });

    sbAdd = touchButton(QStringLiteral("sbAdd"), QCoreApplication::translate("TfmInOut", "Nhập"));
    SpeedButton3 = touchButton(QStringLiteral("SpeedButton3"), QCoreApplication::translate("TfmInOut", "In"));
    sbJournal = touchButton(QStringLiteral("sbJournal"), QCoreApplication::translate("TfmInOut", "Nhật ký"));
    SpeedButton1 = touchButton(QStringLiteral("SpeedButton1"), QCoreApplication::translate("TfmInOut", "Đóng"));
    connect(sbAdd, &QPushButton::clicked, this, &TfmInOut::sbAddClick);
    connect(SpeedButton3, &QPushButton::clicked, this, &TfmInOut::SpeedButton3Click);
    connect(sbJournal, &QPushButton::clicked, this, &TfmInOut::sbJournalClick);
    connect(SpeedButton1, &QPushButton::clicked, this, &TfmInOut::SpeedButton1Click);

    LV = new QTreeWidget(this);
    LV->setObjectName(QStringLiteral("LV"));
    LV->setRootIsDecorated(false);
    LV->setHeaderHidden(true);
    LV->setColumnCount(4);
    LV->setColumnHidden(3, true);
    LV->setColumnWidth(0, 330);
    LV->setColumnWidth(1, 140);
    LV->setFont(fixed);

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

    auto *left = new QVBoxLayout;
    left->addWidget(new QLabel(QCoreApplication::translate("TfmInOut", "Tài khoản"), this));
    left->addWidget(ListBox1, 1);
    auto *who = new QGridLayout;
    who->addWidget(new QLabel(QCoreApplication::translate("TfmInOut", "Nhân viên"), this), 0, 0);
    who->addWidget(ComboBox1, 0, 1);
    who->addWidget(new QLabel(QCoreApplication::translate("TfmInOut", "Ngày"), this), 1, 0);
    who->addWidget(DT1, 1, 1);
    left->addLayout(who);

    auto *right = new QVBoxLayout;
    auto *fields = new QGridLayout;
    fields->addWidget(new QLabel(QCoreApplication::translate("TfmInOut", "Số tiền"), this), 0, 0);
    fields->addWidget(Edit3, 0, 1);
    fields->addWidget(new QLabel(QCoreApplication::translate("TfmInOut", "Ghi chú"), this), 1, 0);
    fields->addWidget(Edit4, 1, 1);
    right->addLayout(fields);
    auto *keysAndButtons = new QHBoxLayout;
    keysAndButtons->addLayout(keys);
    auto *buttons = new QVBoxLayout;
    for (QPushButton *b : {sbAdd, SpeedButton3, sbJournal, SpeedButton1})
        buttons->addWidget(b);
    keysAndButtons->addLayout(buttons);
    right->addLayout(keysAndButtons);

    auto *top = new QHBoxLayout;
    top->addLayout(left, 2);
    top->addLayout(right, 3);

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
    layout->addWidget(caption);
    layout->addLayout(top, 3);
    layout->addWidget(LV, 2);
    layout->addLayout(totals);
    layout->addWidget(lMsg);
    resize(1000, 740);

    FormShow();
}

void TfmInOut::FormShow()
{
    ComboBox1->clear();
    ComboBox1->addItem(m_terminal.user.UserID + QStringLiteral(" : ") + m_terminal.user.UserNM);
    DT1->setDate(QDate::fromString(m_terminal.day.SaleOrigin, QStringLiteral("yyyyMMdd")));
    m_logic.load();
    showList();
    Edit4->setFocus();
}

void TfmInOut::showList()
{
    const int selected = ListBox1->currentRow();
    ListBox1->clear();
    for (const Account &account : m_logic.accounts())
        ListBox1->addItem(CashInOut::accountLine(account));
    if (selected >= 0 && selected < ListBox1->count())
        ListBox1->setCurrentRow(selected);
    LV->clear();
    for (const Movement &m : m_logic.movements()) {
        auto *item = new QTreeWidgetItem(LV, {CashInOut::description(m), FormatAmount(m.Amount), m.JukYo,
                                              QString::number(m.iSeq)});
        item->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
    }
    const auto shown = [](qint64 v) { return FormatAmount(v).rightJustified(12, QLatin1Char(' ')); };
    lInAmt->setText(shown(m_logic.inAmt()));
    lOutAmt->setText(shown(m_logic.outAmt()));
    lSum->setText(shown(m_logic.balance()));
    lCnt->setText(QString::number(m_logic.count()));
    Edit3->setText(m_logic.amountText());
    lMsg->setText(m_logic.message());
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
    m_logic.setAmountText(Edit3->text());
    if (m_logic.add(ListBox1->currentRow(), Edit4->text()))
        Edit4->clear();
    showList();
    Edit4->setFocus();
}

void TfmInOut::SpeedButton3Click()
{
    SetCurpos();
    if (!m_terminal.printers)
        return;
    QString error;
    if (!m_terminal.printers->receipt().printReport(m_logic.slip().document(), QStringLiteral("inout"), &error))
        lMsg->setText(QCoreApplication::translate("TfmInOut", "Có bất kỳ lỗi : ") + error);
}

void TfmInOut::sbJournalClick()
{
    SetCurpos();
    if (m_terminal.actions)
        m_terminal.actions->run(QStringLiteral("TfmJournal"));
}

void TfmInOut::SpeedButton1Click()
{
    SetCurpos();
    accept();
}
