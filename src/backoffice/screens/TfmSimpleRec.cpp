/*
 * Lets the user build a receipt by hand and print it through the terminal's receipt printer,
 * keeping the items and the amount being typed in a SimpleReceipt. The item name is typed on the
 * keyboard into Edit1. Keypad presses go to the logic, and Edit2 only mirrors the logic's amount.
 * Add copies the name into the logic and appends an item, Remove drops the selected row, and Print
 * accepts the dialog once the logic has printed. Close rejects it, so the caller can tell a
 * printed receipt from a closed screen.
 */
#include "backoffice/screens/TfmSimpleRec.h"

#include "core/Terminal.h"
#include "core/TextFormat.h"
#include "printing/devices/TerminalPrinters.h"
#include "ui/Cursor.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

TfmSimpleRec::TfmSimpleRec(Terminal &terminal, QWidget *parent)
    : TouchDialog(parent), m_terminal(terminal), m_logic(terminal)
{
    setObjectName(QStringLiteral("TfmSimpleRec"));
    setPicture(terminal.settings.PG_PATH + QStringLiteral("/image/PM81B2.jpg"));

    auto *caption = new QLabel(QCoreApplication::translate("TfmSimpleRec", "Hóa đơn đơn giản"), this);
    QFont bold = caption->font();
    bold.setPointSize(16);
    bold.setBold(true);
    caption->setFont(bold);

    // Edit1 is the only editable field. It starts from the logic's value and gets focus at the end
    // of the constructor, so the keyboard types the item name into it.
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setMaxLength(40);
    Edit1->setText(m_logic.Edit1);
    Edit2 = new QLineEdit(this);
    Edit2->setObjectName(QStringLiteral("Edit2"));
    Edit2->setReadOnly(true);
    Edit2->setFocusPolicy(Qt::NoFocus);
    Edit2->setAlignment(Qt::AlignRight);
    for (QLineEdit *edit : {Edit1, Edit2}) {
        edit->setMinimumHeight(48);
        QFont f = edit->font();
        f.setPointSize(16);
        edit->setFont(f);
    }

    LV = new QTreeWidget(this);
    LV->setObjectName(QStringLiteral("LV"));
    LV->setRootIsDecorated(false);
    LV->setFocusPolicy(Qt::NoFocus);
    LV->setHeaderLabels({QCoreApplication::translate("TfmSimpleRec", "품  명"),
                         QCoreApplication::translate("TfmSimpleRec", "금 액  ")});
    LV->setColumnWidth(0, 260);
    QFont listFont = LV->font();
    listFont.setPointSize(14);
    LV->setFont(listFont);
    lMsg = new QLabel(this);
    lMsg->setObjectName(QStringLiteral("lMsg"));
    lMsg->setMinimumHeight(30);

    // The logic builds the amount from each key; Edit2 is rewritten from m_logic.Edit2 after every
    // press and is never edited directly.
    QGridLayout *keys = touchKeypad([this](const QString &key) {
        SetCurpos();
        m_logic.keyPress(key);
        Edit2->setText(m_logic.Edit2);
    });
    SpeedButton4 = touchButton(QStringLiteral("SpeedButton4"), QCoreApplication::translate("TfmSimpleRec", "Thêm"));
    SpeedButton5 = touchButton(QStringLiteral("SpeedButton5"), QCoreApplication::translate("TfmSimpleRec", "Xóa"));
    SpeedButton2 = touchButton(QStringLiteral("SpeedButton2"), QCoreApplication::translate("TfmSimpleRec", "In"));
    SpeedButton1 = touchButton(QStringLiteral("SpeedButton1"), QCoreApplication::translate("TfmSimpleRec", "Đóng"));
    connect(SpeedButton4, &QPushButton::clicked, this, &TfmSimpleRec::SpeedButton4Click);
    connect(SpeedButton5, &QPushButton::clicked, this, &TfmSimpleRec::SpeedButton5Click);
    connect(SpeedButton2, &QPushButton::clicked, this, &TfmSimpleRec::SpeedButton2Click);
    connect(SpeedButton1, &QPushButton::clicked, this, [this] {
        SetCurpos();
        reject();
    });

    auto *fields = new QGridLayout;
    fields->addWidget(new QLabel(QCoreApplication::translate("TfmSimpleRec", "Tên hàng"), this), 0, 0);
    fields->addWidget(Edit1, 0, 1);
    fields->addWidget(new QLabel(QCoreApplication::translate("TfmSimpleRec", "Số tiền"), this), 1, 0);
    fields->addWidget(Edit2, 1, 1);

    auto *buttons = new QGridLayout;
    buttons->addWidget(SpeedButton4, 0, 0);
    buttons->addWidget(SpeedButton5, 0, 1);
    buttons->addWidget(SpeedButton2, 1, 0);
    buttons->addWidget(SpeedButton1, 1, 1);

    auto *right = new QVBoxLayout;
    right->addLayout(fields);
    right->addLayout(keys);
    right->addLayout(buttons);

    auto *middle = new QHBoxLayout;
    middle->addWidget(LV, 1);
    middle->addLayout(right);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 12, 16, 12);
    layout->addWidget(caption);
    layout->addLayout(middle, 1);
    layout->addWidget(lMsg);
    resize(900, 640);
    Edit1->setFocus();
}

// Rebuilds the list from the logic's items, with amounts formatted and right aligned.
void TfmSimpleRec::showItems()
{
    LV->clear();
    for (const SimpleItem &item : m_logic.items()) {
        auto *row = new QTreeWidgetItem(LV, {item.name, FormatAmount(item.amount)});
        row->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
    }
}

// The name must be copied into the logic before add(). On success the amount is cleared both in
// the logic and on screen, while the name stays for the next item; the list is rebuilt either way.
void TfmSimpleRec::SpeedButton4Click()
{
    SetCurpos();
    m_logic.Edit1 = Edit1->text();
    if (m_logic.add()) {
        m_logic.Edit2.clear();
        Edit2->clear();
        lMsg->clear();
    } else {
        lMsg->setText(QCoreApplication::translate("TfmSimpleRec", "Nhập tên hàng và số tiền."));
    }
    showItems();
}

void TfmSimpleRec::SpeedButton5Click()
{
    SetCurpos();
    // With no row chosen, the index passed to remove is -1.
    m_logic.remove(LV->indexOfTopLevelItem(LV->currentItem()));
    showItems();
}

// The name is copied first so the logic prints the current text. Without printers the method stops
// with a message before the logic is called.
void TfmSimpleRec::SpeedButton2Click()
{
    SetCurpos();
    m_logic.Edit1 = Edit1->text();
    if (!m_terminal.printers) {
        lMsg->setText(QCoreApplication::translate("TfmSimpleRec", "xin Kiểm tra máy in kết nối."));
        return;
    }
    QString error;
    if (m_logic.print(m_terminal.printers->receiptJobs(), &error)) {
        accept();
        return;
    }
    // An empty error gets the same prompt as a failed add; any other error text is appended to the
    // print-failure message.
    showItems();
    lMsg->setText(error.isEmpty() ? QCoreApplication::translate("TfmSimpleRec", "Nhập tên hàng và số tiền.")
                                  : QCoreApplication::translate("TfmSimpleRec", "Lỗi nhận In.") + error);
}
