/*
 * Dialog for picking a payment kind: a grid of numbered buttons whose captions, hints and enabled
 * state come from a PayKindChoice built over the catalog. Pressing a button passes its tag to the
 * choice and shows the choice's Edit1 text in a read-only field. The confirm button asks the
 * choice to confirm and, on success, copies the kind's CanCode and CanName into the dialog before
 * accepting; cancel rejects without setting them.
 */
#include "payment/screens/TfmPayGubun.h"

#include <QCoreApplication>

#include "core/Messages.h"
#include "core/Terminal.h"
#include "orderscreen/EntryDialogLook.h"
#include "ui/Cursor.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TfmPayGubun::TfmPayGubun(Terminal &terminal, const Catalog &catalog, QWidget *parent)
    : TouchDialog(parent), m_terminal(terminal), m_choice(catalog)
{
    setObjectName(QStringLiteral("TfmPayGubun"));
    setStyleSheet(EntryDialogLook::styleSheet());
    setFixedSize(760, 520);
    // The background picture is set only when PG_PATH is filled; otherwise setPicture is not
    // called.
    if (!terminal.settings.PG_PATH.isEmpty())
        setPicture(terminal.settings.PG_PATH + QStringLiteral("/image/PS67M.jpg"));

    auto *title = new QLabel(QCoreApplication::translate("TfmPayGubun", "Chọn hình thức thanh toán"), this);
    title->setObjectName(QStringLiteral("lTitle"));

    auto *grid = new QGridLayout;
    grid->setSpacing(8);
    // Tags run from 1 to PayKindChoice::Buttons, five per row; tag 7 lands at row 1, column 1.
    // Buttons past filledButtons() are shown but disabled.
    for (int tag = 1; tag <= PayKindChoice::Buttons; ++tag) {
        QPushButton *button = touchButton(QStringLiteral("sbM%1").arg(tag), m_choice.caption(tag));
        EntryDialogLook::setRole(button, "choice");
        button->setToolTip(m_choice.hint(tag));
        button->setEnabled(tag <= m_choice.filledButtons());
        button->setMinimumSize(130, 70);
        connect(button, &QPushButton::clicked, this, [this, tag] { sbMClick(tag); });
        grid->addWidget(button, (tag - 1) / 5, (tag - 1) % 5);
        // sbM keeps the buttons in tag order, so sbM[tag - 1] is the button of that tag.
        sbM << button;
    }

    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    // Read-only: the field only mirrors the choice's Edit1 text after each button press.
    Edit1->setReadOnly(true);
    Edit1->setMinimumHeight(TouchButtonHeight - 10);

    SpeedButton19 = touchButton(QStringLiteral("SpeedButton19"), QCoreApplication::translate("TfmPayGubun", "Hủy bỏ"));
    EntryDialogLook::setRole(SpeedButton19, "cancel");
    SpeedButton18 = touchButton(QStringLiteral("SpeedButton18"), QCoreApplication::translate("TfmPayGubun", "Đồng ý"));
    EntryDialogLook::setRole(SpeedButton18, "ok");
    connect(SpeedButton18, &QPushButton::clicked, this, &TfmPayGubun::SpeedButton18Click);
    connect(SpeedButton19, &QPushButton::clicked, this, &TfmPayGubun::SpeedButton19Click);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(Edit1, 1);
    buttons->addSpacing(12);
    buttons->addWidget(SpeedButton19);
    buttons->addWidget(SpeedButton18);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 16, 20, 16);
    layout->setSpacing(12);
    layout->addWidget(title);
    layout->addLayout(grid, 1);
    layout->addLayout(buttons);
}

void TfmPayGubun::sbMClick(int tag)
{
    SetCurpos();
    m_choice.sbMClick(tag);
    Edit1->setText(m_choice.Edit1());
}

void TfmPayGubun::SpeedButton18Click()
{
    SetCurpos();
    const std::optional<PayKind> kind = m_choice.confirm();
    // With nothing confirmed, a message is shown and the dialog stays open so a kind can still be
    // chosen.
    if (!kind) {
        PcmsMsg(m_terminal, PayKindChoice::msgNothingChosen(), MsgKind::Ok);
        return;
    }
    CanCode = kind->CanCode;
    CanName = kind->CanName;
    accept();
}

void TfmPayGubun::SpeedButton19Click()
{
    SetCurpos();
    // Rejecting leaves CanCode and CanName unset by this dialog.
    reject();
}
