/*
 * Runs the open-price dialog, where the cashier keys a price for the item being added. Every
 * preset button, keypad key and hardware key goes through OpenPriceEntry, and showEntry then
 * copies that entry's text into the read-only display. The display is never typed into directly.
 * OK asks the entry to confirm: an empty result shows the zero-amount message and leaves the
 * dialog open, and any other result is stored in Amount before the dialog is accepted.
 */
#include "orderscreen/TfmOpenDanga.h"

#include <QCoreApplication>

#include "core/Messages.h"
#include "core/Terminal.h"
#include "orderscreen/EntryDialogLook.h"
#include "ui/Cursor.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TfmOpenDanga::TfmOpenDanga(Terminal &terminal, const Catalog &catalog, QWidget *parent)
    : TouchDialog(parent), m_terminal(terminal), m_entry(catalog, terminal.settings.PosGrNo)
{
    setObjectName(QStringLiteral("TfmOpenDanga"));
    setStyleSheet(EntryDialogLook::styleSheet());
    setFixedSize(720, 600);

    auto *title = new QLabel(QCoreApplication::translate("TfmOpenDanga", "Nhập giá bán"), this);
    title->setObjectName(QStringLiteral("lTitle"));

    // The display is read-only and never takes focus, so key presses reach this dialog's
    // keyPressEvent and its text comes only from showEntry.
    edDanga = new QLineEdit(this);
    edDanga->setObjectName(QStringLiteral("edDanga"));
    edDanga->setReadOnly(true);
    edDanga->setFocusPolicy(Qt::NoFocus);
    edDanga->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    edDanga->setPlaceholderText(QStringLiteral("0"));

    auto *presets = new QGridLayout;
    presets->setSpacing(8);
    // One button is made for every preset slot, whether or not the price group fills it. Slots
    // past the end of the group's list are hidden. The buttons sit in two columns: index 3, for
    // example, lands at row 1, column 1.
    for (int i = 0; i < OpenPriceEntry::MaxPresets; ++i) {
        QPushButton *button = touchButton(QStringLiteral("sbDanga%1").arg(i + 1), QString());
        EntryDialogLook::setRole(button, "choice");
        button->setMinimumSize(150, 72);
        if (i < m_entry.presets().size())
            button->setText(OpenPriceEntry::presetCaption(m_entry.presets()[i]));
        else
            button->setVisible(false);
        connect(button, &QPushButton::clicked, this, [this, i] { presetClick(i); });
        presets->addWidget(button, i / 2, i % 2);
        presetButtons << button;
    }
    // Row 3 takes the spare height, so the preset rows above keep their size and stay at the top.
    presets->setRowStretch(3, 1);

    // 7 8 9 / 4 5 6 / 1 2 3 / 0 00 - ; BACK across the bottom.
    const QStringList keys = {QStringLiteral("7"), QStringLiteral("8"), QStringLiteral("9"),
                              QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("6"),
                              QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                              QStringLiteral("0"), QStringLiteral("00"), QStringLiteral("-")};
    auto *pad = new QGridLayout;
    pad->setSpacing(8);
    // The twelve keys fill three columns by i / 3 and i % 3. The "-" key is index 11, so it lands
    // at row 3, column 2. It is named sbMinus and shows "+/−", but it sends "-" to the entry.
    for (int i = 0; i < keys.size(); ++i) {
        const QString key = keys[i];
        const QString name = key == QLatin1String("-") ? QStringLiteral("sbMinus")
                                                       : QStringLiteral("sbKey") + key;
        QPushButton *button = touchButton(name, key == QLatin1String("-") ? QStringLiteral("+/−") : key);
        EntryDialogLook::setRole(button, "key");
        button->setMinimumSize(88, 60);
        connect(button, &QPushButton::clicked, this, [this, key] { keyClick(key); });
        pad->addWidget(button, i / 3, i % 3);
    }
    QPushButton *back = touchButton(QStringLiteral("sbBack"), QCoreApplication::translate("TfmOpenDanga", "⌫ Xóa"));
    EntryDialogLook::setRole(back, "nav");
    back->setMinimumSize(88, 60);
    connect(back, &QPushButton::clicked, this, [this] { keyClick(QStringLiteral("BACK")); });
    // Back spans all three columns of row 4, under the digit keys, and sends "BACK" like the
    // hardware Backspace key.
    pad->addWidget(back, 4, 0, 1, 3);

    sbCancel = touchButton(QStringLiteral("sbCancel"), QCoreApplication::translate("TfmOpenDanga", "Hủy bỏ"));
    EntryDialogLook::setRole(sbCancel, "cancel");
    sbOK = touchButton(QStringLiteral("sbOK"), QCoreApplication::translate("TfmOpenDanga", "Đồng ý"));
    EntryDialogLook::setRole(sbOK, "ok");
    connect(sbCancel, &QPushButton::clicked, this, &TfmOpenDanga::sbCancelClick);
    connect(sbOK, &QPushButton::clicked, this, &TfmOpenDanga::sbOKClick);

    auto *middle = new QHBoxLayout;
    middle->setSpacing(16);
    middle->addLayout(presets, 1);
    middle->addLayout(pad, 1);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(sbCancel);
    buttons->addWidget(sbOK);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 16, 20, 16);
    layout->setSpacing(12);
    layout->addWidget(title);
    layout->addWidget(edDanga);
    layout->addLayout(middle, 1);
    layout->addLayout(buttons);
}

void TfmOpenDanga::showEntry()
{
    edDanga->setText(m_entry.text());
}

// Each handler parks the pointer first, then updates the entry, then redraws the display.
void TfmOpenDanga::presetClick(int index)
{
    SetCurpos();
    m_entry.pickPreset(index);
    showEntry();
}

void TfmOpenDanga::keyClick(const QString &key)
{
    SetCurpos();
    m_entry.pressKey(key);
    showEntry();
}

void TfmOpenDanga::sbOKClick()
{
    SetCurpos();
    const std::optional<qint64> amount = m_entry.confirm();
    // An empty result from confirm means no usable price. The message is shown, Amount keeps its
    // old value and the dialog stays open.
    if (!amount) {
        PcmsMsg(m_terminal, OpenPriceEntry::zeroAmountText(), MsgKind::Ok);
        return;
    }
    Amount = *amount;
    accept();
}

void TfmOpenDanga::sbCancelClick()
{
    SetCurpos();
    reject();
}

// Backspace and Enter map to the BACK key and to OK. A single digit or "-" goes to the pad as if
// touched. "00" can only come from its button, so typing 0 twice sends two "0" keys. Anything else
// goes to the base dialog, which handles keys such as Escape.
void TfmOpenDanga::keyPressEvent(QKeyEvent *event)
{
    const QString text = event->text();
    if (event->key() == Qt::Key_Backspace) {
        keyClick(QStringLiteral("BACK"));
    } else if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        sbOKClick();
    } else if (text.size() == 1 && (text[0].isDigit() || text[0] == QLatin1Char('-'))) {
        keyClick(text);
    } else {
        TouchDialog::keyPressEvent(event);
    }
}
