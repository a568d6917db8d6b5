/*
 * Numeric entry dialog: ten digit keys and a back key edit the text in Edit1, and ENTER or the
 * Return key copies that text into sNumber and accepts. Cancelling clears sNumber, so after a
 * rejected dialog the caller reads an empty string.
 */
#include "ui/TfmNumbering.h"

#include <QCoreApplication>

#include "ui/Cursor.h"

#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TfmNumbering::TfmNumbering(QWidget *parent, const QString &pgPath)
    : TouchDialog(parent)
{
    setObjectName(QStringLiteral("TfmNumbering"));
    if (!pgPath.isEmpty())
        setPicture(pgPath + QStringLiteral("/image/NUMBER.jpg"));

    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setAlignment(Qt::AlignRight);
    Edit1->setMinimumHeight(TouchButtonHeight);
    QFont big = Edit1->font();
    big.setPointSize(22);
    Edit1->setFont(big);
    // Return typed on a physical keyboard acts like the ENTER key.
    connect(Edit1, &QLineEdit::returnPressed, this, &TfmNumbering::btnEnterClick);

    for (int digit = 0; digit <= 9; ++digit) {
        QPushButton *key = touchButton(QStringLiteral("btn%1").arg(digit), QString::number(digit));
        key->setMinimumSize(96, TouchButtonHeight);
        connect(key, &QPushButton::clicked, this, [this, digit] { digitClick(digit); });
        // Keys are appended in digit order, so digitButtons[d] is the key for digit d, which the
        // grid placement below relies on.
        digitButtons << key;
    }
    btnBack = touchButton(QStringLiteral("btnBack"), QCoreApplication::translate("TfmNumbering", "Xóa"));
    btnBack->setMinimumSize(96, TouchButtonHeight);
    btnEnter = touchButton(QStringLiteral("btnEnter"), QStringLiteral("ENTER"));
    connect(btnBack, &QPushButton::clicked, this, &TfmNumbering::btnBackClick);
    connect(btnEnter, &QPushButton::clicked, this, &TfmNumbering::btnEnterClick);

    // 7 8 9 / 4 5 6 / 1 2 3 / BACK 0 ; ENTER across the bottom.
    auto *keys = new QGridLayout;
    keys->setSpacing(8);
    for (int digit = 1; digit <= 9; ++digit)
        keys->addWidget(digitButtons[digit], 2 - (digit - 1) / 3, (digit - 1) % 3);
    keys->addWidget(btnBack, 3, 0);
    keys->addWidget(digitButtons[0], 3, 1, 1, 2);
    keys->addWidget(btnEnter, 4, 0, 1, 3);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 20, 20, 20);
    layout->setSpacing(12);
    layout->addWidget(Edit1);
    layout->addLayout(keys);
}

void TfmNumbering::showEvent(QShowEvent *event)
{
    TouchDialog::showEvent(event);
    // Focus goes to the field on every show, so typed digits and Return reach it.
    Edit1->setFocus();
}

void TfmNumbering::digitClick(int digit)
{
    SetCurpos();
    Edit1->setText(Edit1->text() + QString::number(digit));
}

void TfmNumbering::btnBackClick()
{
    SetCurpos();
    QString text = Edit1->text();
    // Back on an empty field does nothing.
    if (!text.isEmpty()) {
        text.chop(1);
        Edit1->setText(text);
    }
}

void TfmNumbering::btnEnterClick()
{
    SetCurpos();
    // The text is taken as it stands and may be empty.
    sNumber = Edit1->text();
    accept();
}

void TfmNumbering::reject()
{
    sNumber.clear();
    QDialog::reject();
}
