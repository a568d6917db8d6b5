/*
 * Shows a copy of a CashCount as a grid of note rows beside a keypad. Touching a row selects it in
 * the count, and keypad keys go to the count's keyPress. After each change, showCount repaints
 * every row's number, its amount and the total from the count. The caller gets the edited copy
 * through count(); on cancel it should ignore that copy, since the dialog keeps its changes.
 */
#include "backoffice/screens/TfmCashCount.h"

#include "core/TextFormat.h"
#include "ui/Cursor.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TfmCashCount::TfmCashCount(const CashCount &start, QWidget *parent) : TouchDialog(parent), m_count(start)
{
    setObjectName(QStringLiteral("TfmCashCount"));
    // Row buttons carry the noteRow property so these rules hit only them; the checked row is the
    // one the keypad types into.
    setStyleSheet(styleSheet() + QStringLiteral("QPushButton[noteRow=\"true\"] { font-size: 20px; min-height: 52px; }"
                                 "QPushButton[noteRow=\"true\"]:checked { background: #f0c040; color: #202020; }"
                                 "QLabel { font-size: 18px; }"
                                 "QLabel#lCountTotal { font-size: 26px; font-weight: 700; }"));

    auto *caption = new QLabel(QCoreApplication::translate("TfmCashCount", "Đếm tiền"), this);
    QFont bold = caption->font();
    bold.setPointSize(16);
    bold.setBold(true);
    caption->setFont(bold);

    auto *rows = new QGridLayout;
    rows->setVerticalSpacing(4);
    rows->addWidget(new QLabel(QCoreApplication::translate("TfmCashCount", "Mệnh giá"), this), 0, 0);
    rows->addWidget(new QLabel(QCoreApplication::translate("TfmCashCount", "Số tờ"), this), 0, 1);
    rows->addWidget(new QLabel(QCoreApplication::translate("TfmCashCount", "Thành tiền"), this), 0, 2, Qt::AlignRight);
    // Grid row 0 holds the headings, so note i sits in grid row i+1 and the total in row
    // NoteCount+1.
    for (int i = 0; i < CashCount::NoteCount; ++i) {
        auto *value = new QLabel(CashCount::noteLabel(i), this);
        value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        QPushButton *row = touchButton(QStringLiteral("edNote%1").arg(i), QString());
        row->setProperty("noteRow", true);
        // A click toggles the check by itself, but showCount then resets every row's check from
        // the count's selection, so exactly the selected row stays checked.
        row->setCheckable(true);
        row->setMinimumWidth(150);
        connect(row, &QPushButton::clicked, this, [this, i] { rowClick(i); });
        auto *amount = new QLabel(this);
        amount->setObjectName(QStringLiteral("lNote%1").arg(i));
        amount->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        amount->setMinimumWidth(160);
        rows->addWidget(value, i + 1, 0);
        rows->addWidget(row, i + 1, 1);
        rows->addWidget(amount, i + 1, 2);
        // Both lists are indexed like CashCount's note index i, which showCount relies on.
        noteRows << row;
        noteAmounts << amount;
    }
    lCountTotal = new QLabel(this);
    lCountTotal->setObjectName(QStringLiteral("lCountTotal"));
    lCountTotal->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    rows->addWidget(new QLabel(QCoreApplication::translate("TfmCashCount", "Tổng cộng"), this),
                    CashCount::NoteCount + 1, 0);
    rows->addWidget(lCountTotal, CashCount::NoteCount + 1, 1, 1, 2);

    QGridLayout *keys = touchKeypad([this](const QString &key) { keyClick(key); });
    sbOK = touchButton(QStringLiteral("sbOK"), QCoreApplication::translate("TfmCashCount", "Nhập"));
    sbCancel = touchButton(QStringLiteral("sbCancel"), QCoreApplication::translate("TfmCashCount", "Đóng"));
    connect(sbOK, &QPushButton::clicked, this, [this] {
        SetCurpos();
        accept();
    });
    connect(sbCancel, &QPushButton::clicked, this, [this] {
        SetCurpos();
        reject();
    });

    auto *right = new QVBoxLayout;
    right->addLayout(keys);
    right->addStretch(1);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(sbOK);
    buttons->addWidget(sbCancel);
    right->addLayout(buttons);

    auto *body = new QHBoxLayout;
    body->addLayout(rows, 3);
    body->addSpacing(20);
    body->addLayout(right, 2);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 16, 24, 16);
    layout->addWidget(caption);
    layout->addLayout(body);
    resize(860, 700);
    // Paints the starting count, so the dialog opens with the caller's numbers rather than blank
    // rows.
    showCount();
}

void TfmCashCount::rowClick(int index)
{
    SetCurpos();
    m_count.select(index);
    showCount();
}

void TfmCashCount::keyClick(const QString &key)
{
    SetCurpos();
    // The row a key changes is decided by the count's current selection, not by the dialog.
    m_count.keyPress(key);
    showCount();
}

void TfmCashCount::showCount()
{
    for (int i = 0; i < CashCount::NoteCount; ++i) {
        noteRows[i]->setText(QString::number(m_count.count(i)));
        noteRows[i]->setChecked(i == m_count.selected());
        // Each row's amount and the total are taken from the count and formatted by FormatAmount;
        // the dialog computes none of them.
        noteAmounts[i]->setText(FormatAmount(m_count.amount(i)));
    }
    lCountTotal->setText(FormatAmount(m_count.total()));
}
