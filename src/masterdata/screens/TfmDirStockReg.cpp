/*
 * Builds the dialog that registers an unknown code as a product and keeps its widgets in step with
 * a DirectProductRegistration object. Typing in the name and price edits sends each change
 * straight to the logic. Keypad keys, ENTER, return presses and the tax button call the logic,
 * after which showFields redraws every field, the tax caption and the focus from the logic's
 * state. The focused field is shared both ways: eventFilter tells the logic which edit gained
 * focus, and showFields moves focus to the logic's field. ask runs the dialog modally and returns
 * the product's position.
 */
#include "masterdata/screens/TfmDirStockReg.h"

#include "core/Settings.h"
#include "core/Terminal.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TfmDirStockReg::TfmDirStockReg(Terminal &terminal, const QString &code, QWidget *parent)
    : TouchDialog(parent), m_logic(terminal, code)
{
    setObjectName(QStringLiteral("TfmDirStockReg"));
    setPicture(terminal.settings.PG_PATH + QStringLiteral("/image/PM80B.jpg"));

    auto *caption = new QLabel(QCoreApplication::translate("TfmDirStockReg", "Đăng ký hàng mới"), this);
    QFont bold = caption->font();
    bold.setPointSize(16);
    bold.setBold(true);
    caption->setFont(bold);

    auto makeEdit = [this](const char *name) {
        auto *edit = new QLineEdit(this);
        edit->setObjectName(QLatin1String(name));
        edit->setMinimumHeight(52);
        QFont f = edit->font();
        f.setPointSize(15);
        edit->setFont(f);
        edit->installEventFilter(this);
        return edit;
    };
    edStockCode = makeEdit("edStockCode");
    // The code is only shown; the keypad and the logic decide what it holds.
    edStockCode->setReadOnly(true);
    edStockName = makeEdit("edStockName");
    edAmount = makeEdit("edAmount");
    // textEdited fires only on user edits, not on setText, so showFields writing values back does
    // not loop into setName or setPrice.
    connect(edStockName, &QLineEdit::textEdited, this, [this](const QString &text) { m_logic.setName(text); });
    connect(edAmount, &QLineEdit::textEdited, this, [this](const QString &text) { m_logic.setPrice(text); });
    // A return press in any edit does the same as the keypad's ENTER.
    for (QLineEdit *edit : {edStockCode, edStockName, edAmount})
        connect(edit, &QLineEdit::returnPressed, this, [this] {
            m_logic.keypadEnter();
            showFields();
        });

    // The tax button starts without text; showFields gives it its caption.
    sbVat = touchButton(QStringLiteral("sbVat"), QString());
    sbVat->setMinimumHeight(52);
    connect(sbVat, &QPushButton::clicked, this, [this] {
        m_logic.toggleTax();
        showFields();
    });

    auto *fields = new QGridLayout;
    fields->setSpacing(8);
    const QList<QPair<QString, QWidget *>> rows = {{QCoreApplication::translate("TfmDirStockReg", "Mã hàng"), edStockCode},
                                                    {QCoreApplication::translate("TfmDirStockReg", "Tên hàng"), edStockName},
                                                    {QCoreApplication::translate("TfmDirStockReg", "Giá bán"), edAmount},
                                                    {QCoreApplication::translate("TfmDirStockReg", "Thuế"), sbVat}};
    for (int r = 0; r < rows.size(); ++r) {
        auto *label = new QLabel(rows[r].first, this);
        QFont f = label->font();
        f.setPointSize(13);
        label->setFont(f);
        fields->addWidget(label, r, 0);
        fields->addWidget(rows[r].second, r, 1);
    }

    // Keys 7 8 9 / 4 5 6 / 1 2 3 / 0 BACK ENTER.
    auto *keys = new QGridLayout;
    keys->setSpacing(6);
    // onTouch is a generic lambda parameter, so each key carries its own action, and every key
    // redraws the fields after it runs.
    auto addKey = [&](const QString &name, const QString &text, int row, int column, auto onTouch) {
        QPushButton *key = touchButton(name, text);
        key->setMinimumSize(KeypadKeyWidth, TouchButtonHeight);
        connect(key, &QPushButton::clicked, this, [this, onTouch] {
            onTouch();
            showFields();
        });
        keys->addWidget(key, row, column);
    };
    for (int digit = 0; digit <= 9; ++digit) {
        // Digit 0 goes to (3,0); others follow 2 - (d-1)/3 and (d-1)%3, for example 5 lands at
        // (1,1) and 7 at (0,0).
        const int row = digit == 0 ? 3 : 2 - (digit - 1) / 3;
        const int column = digit == 0 ? 0 : (digit - 1) % 3;
        addKey(QStringLiteral("btn%1").arg(digit), QString::number(digit), row, column,
               [this, digit] { m_logic.keypadDigit(digit); });
    }
    addKey(QStringLiteral("btnBack"), QStringLiteral("BACK"), 3, 1, [this] { m_logic.keypadBack(); });
    addKey(QStringLiteral("btnEnter"), QStringLiteral("ENTER"), 3, 2, [this] { m_logic.keypadEnter(); });

    QPushButton *sbOK = touchButton(QStringLiteral("sbOK"), QCoreApplication::translate("TfmDirStockReg", "Đăng ký"));
    QPushButton *sbCancel = touchButton(QStringLiteral("sbCancel"), QCoreApplication::translate("TfmDirStockReg", "Hủy"));
    connect(sbOK, &QPushButton::clicked, this, &TfmDirStockReg::sbOKClick);
    // Cancel rejects without asking the logic, so ask returns 0.
    connect(sbCancel, &QPushButton::clicked, this, &QDialog::reject);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(sbOK);
    buttons->addWidget(sbCancel);

    auto *body = new QHBoxLayout;
    body->addLayout(fields, 3);
    body->addSpacing(16);
    body->addLayout(keys, 2);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 16, 20, 16);
    layout->addWidget(caption);
    layout->addLayout(body, 1);
    layout->addLayout(buttons);
    resize(820, 420);

    // The first showFields also puts focus on the logic's field; the name text is then selected so
    // typing replaces it.
    showFields();
    edStockName->selectAll();
}

int TfmDirStockReg::ask(Terminal &terminal, const QString &code, QWidget *parent)
{
    TfmDirStockReg dialog(terminal, code, parent);
    // A rejected dialog returns 0. Otherwise the position is read while the dialog object still
    // exists.
    if (dialog.exec() != QDialog::Accepted)
        return 0;
    return dialog.logic().position();
}

bool TfmDirStockReg::eventFilter(QObject *watched, QEvent *event)
{
    // The keypad types into the field that last had the focus.
    if (event->type() == QEvent::FocusIn) {
        // Only these three edits move the logic's focus; events on other widgets leave it
        // unchanged.
        if (watched == edStockCode)
            m_logic.setFocus(DirectProductRegistration::Field::Code);
        else if (watched == edStockName)
            m_logic.setFocus(DirectProductRegistration::Field::Name);
        else if (watched == edAmount)
            m_logic.setFocus(DirectProductRegistration::Field::Price);
    }
    return TouchDialog::eventFilter(watched, event);
}

void TfmDirStockReg::showFields()
{
    // setText moves the cursor to the end and drops the selection, so it is skipped when the text
    // already matches. This keeps the caret where the cashier is typing.
    auto put = [](QLineEdit *edit, const QString &text) {
        if (edit->text() != text)
            edit->setText(text);
    };
    put(edStockCode, m_logic.code());
    put(edStockName, m_logic.name());
    put(edAmount, m_logic.price());
    // The stored word is shown in the till's language.
    sbVat->setText(m_logic.taxWord() == DirectProductRegistration::taxedWord() ? QCoreApplication::translate("TfmDirStockReg", "과세") : QCoreApplication::translate("TfmDirStockReg", "면세"));
    QLineEdit *focused = m_logic.focus() == DirectProductRegistration::Field::Code   ? edStockCode
                         : m_logic.focus() == DirectProductRegistration::Field::Name ? edStockName
                                                                                      : edAmount;
    // Focus is moved only when needed. The FocusIn that follows reports the same field back to the
    // logic.
    if (!focused->hasFocus())
        focused->setFocus();
}

void TfmDirStockReg::sbOKClick()
{
    // A false confirm keeps the dialog open so the entry can be corrected.
    if (m_logic.confirm())
        accept();
}
