/*
 * Runs the order-taker dialog. Staff names from OrderTakerChoice are shown one page at a time on
 * checkable name buttons. A touched name or a typed ID becomes the selection. The cashier types a
 * password only when the choice requires one. OK hands the password to the choice and closes only
 * on a confirmed outcome; any other outcome shows its message. The "touch confirms at once" check
 * box is read from the settings file, under the terminal's DB_Name section, when the dialog is
 * built. It is written back in done, so it is kept whether the dialog ends by OK or by Cancel.
 */
#include "orderscreen/TfmOrdUser.h"

#include <QCoreApplication>

#include "catalog/Catalog.h"
#include "core/IniFile.h"
#include "core/Messages.h"
#include "core/SettingsLoader.h"
#include "core/Terminal.h"
#include "orderscreen/EntryDialogLook.h"
#include "ui/Cursor.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TfmOrdUser::TfmOrdUser(Terminal &terminal, const Catalog &catalog, const OrderTakerRequest &request,
                       QWidget *parent)
    : TouchDialog(parent), m_terminal(terminal),
      m_choice(catalog, request, terminal.settings.RealLogin)
{
    setObjectName(QStringLiteral("TfmOrdUser"));
    setStyleSheet(EntryDialogLook::styleSheet());
    setFixedSize(900, 620);

    auto *title = new QLabel(QCoreApplication::translate("TfmOrdUser", "Chọn nhân viên gọi món"), this);
    title->setObjectName(QStringLiteral("lTitle"));

    auto *grid = new QGridLayout;
    grid->setSpacing(8);
    // The PerPage buttons fill five columns: position 7 lands at row 1, column 2. Names are
    // zero-padded to two digits (sbU01, sbU08) to match the form's control names.
    for (int i = 0; i < OrderTakerChoice::PerPage; ++i) {
        QPushButton *button = touchButton(QStringLiteral("sbU%1").arg(i + 1, 2, 10, QLatin1Char('0')), QString());
        EntryDialogLook::setRole(button, "choice");
        button->setCheckable(true);
        button->setMinimumSize(150, 70);
        connect(button, &QPushButton::clicked, this, [this, i] { nameClick(i); });
        grid->addWidget(button, i / 5, i % 5);
        nameButtons << button;
    }

    sbPrev = touchButton(QStringLiteral("sbPrev"), QStringLiteral("◀"));
    sbNext = touchButton(QStringLiteral("sbNext"), QStringLiteral("▶"));
    for (QPushButton *b : {sbPrev, sbNext}) {
        EntryDialogLook::setRole(b, "nav");
        b->setMinimumWidth(80);
    }
    lPage = new QLabel(this);
    lPage->setObjectName(QStringLiteral("lPage"));
    lPage->setAlignment(Qt::AlignCenter);
    lPage->setMinimumWidth(70);
    connect(sbPrev, &QPushButton::clicked, this, &TfmOrdUser::sbPrevClick);
    connect(sbNext, &QPushButton::clicked, this, &TfmOrdUser::sbNextClick);

    auto *idLabel = new QLabel(QCoreApplication::translate("TfmOrdUser", "Mã NV"), this);
    edUserID = new QLineEdit(this);
    edUserID->setObjectName(QStringLiteral("edUserID"));
    edUserID->setMaxLength(20);
    edUserID->setFixedWidth(170);
    // textEdited fires only on the user's own typing, not on setText in nameClick. A typed ID
    // therefore updates the selection and re-checks the matching name button, without looping back
    // from a touch.
    connect(edUserID, &QLineEdit::textEdited, this, [this](const QString &text) {
        m_choice.setSelectedId(text);
        showPage();
    });
    auto *passLabel = new QLabel(QCoreApplication::translate("TfmOrdUser", "Mật khẩu"), this);
    edPass = new QLineEdit(this);
    edPass->setObjectName(QStringLiteral("edPass"));
    edPass->setEchoMode(QLineEdit::Password);
    edPass->setMaxLength(20);
    edPass->setFixedWidth(170);
    connect(edPass, &QLineEdit::returnPressed, this, &TfmOrdUser::sbOKClick);
    // The password label and field are shown only when the choice needs a password, so the OK path
    // still passes an empty text when they are hidden.
    passLabel->setVisible(m_choice.passwordRequired());
    edPass->setVisible(m_choice.passwordRequired());

    cbUserNoOKbtn = new QCheckBox(QCoreApplication::translate("TfmOrdUser", "Chạm tên là chọn ngay"), this);
    cbUserNoOKbtn->setObjectName(QStringLiteral("cbUserNoOKbtn"));
    cbUserNoOKbtn->setFocusPolicy(Qt::NoFocus);
    // Without a home folder there is no settings file, so the box starts unchecked.
    if (!terminal.settings.PG_PATH.isEmpty())
        cbUserNoOKbtn->setChecked(IniFile(settingsFile())
                                      .readBool(terminal.settings.DB_Name, QStringLiteral("UserNoOKbtn"), false));

    sbCancel = touchButton(QStringLiteral("sbCancel"), QCoreApplication::translate("TfmOrdUser", "Hủy bỏ"));
    EntryDialogLook::setRole(sbCancel, "cancel");
    sbOK = touchButton(QStringLiteral("sbOK"), QCoreApplication::translate("TfmOrdUser", "Đồng ý"));
    EntryDialogLook::setRole(sbOK, "ok");
    connect(sbCancel, &QPushButton::clicked, this, &TfmOrdUser::sbCancelClick);
    connect(sbOK, &QPushButton::clicked, this, &TfmOrdUser::sbOKClick);

    auto *paging = new QHBoxLayout;
    paging->addWidget(title, 1);
    paging->addWidget(sbPrev);
    paging->addWidget(lPage);
    paging->addWidget(sbNext);

    auto *fields = new QHBoxLayout;
    fields->setSpacing(10);
    fields->addWidget(idLabel);
    fields->addWidget(edUserID);
    fields->addSpacing(12);
    fields->addWidget(passLabel);
    fields->addWidget(edPass);
    fields->addStretch();

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(cbUserNoOKbtn);
    buttons->addStretch();
    buttons->addWidget(sbCancel);
    buttons->addWidget(sbOK);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 16, 20, 16);
    layout->setSpacing(12);
    layout->addLayout(paging);
    layout->addLayout(grid, 1);
    layout->addLayout(fields);
    layout->addLayout(buttons);

    // Fills the first page before the dialog is shown.
    showPage();
}

QString TfmOrdUser::settingsFile() const
{
    return settingsFilePath(m_terminal.settings.PG_PATH);
}

// Redraws the whole page from the choice. Slots past the last name are blanked and disabled. A
// button is checked only when its member's ID equals the selected ID, which also undoes the toggle
// Qt applies on a touch. The label reads, for example, "2/3", and the arrows are disabled at the
// first and last pages.
void TfmOrdUser::showPage()
{
    const QList<const TordUser *> names = m_choice.namesOnPage();
    for (int i = 0; i < nameButtons.size(); ++i) {
        QPushButton *button = nameButtons[i];
        const bool used = i < names.size();
        button->setText(used ? names[i]->UserNM : QString());
        button->setEnabled(used);
        button->setChecked(used && names[i]->UserID == m_choice.selectedId());
    }
    lPage->setText(QStringLiteral("%1/%2").arg(m_choice.iPage()).arg(m_choice.pageCount()));
    sbPrev->setEnabled(m_choice.iPage() > 1);
    sbNext->setEnabled(m_choice.iPage() < m_choice.pageCount());
}

void TfmOrdUser::nameClick(int position)
{
    SetCurpos();
    // When the slot cannot be selected, the page is redrawn so the touched button loses the
    // checked state it toggled to.
    if (!m_choice.select(position)) {
        showPage();
        return;
    }
    edUserID->setText(m_choice.selectedId());
    showPage();
    // A new selection clears any password typed for the previous member and puts the cursor in the
    // password box.
    if (m_choice.passwordRequired()) {
        edPass->clear();
        edPass->setFocus();
    }
    // A touch confirms at once when so set, unless a password is still to be typed.
    if (cbUserNoOKbtn->isChecked() && !m_choice.passwordRequired())
        sbOKClick();
}

void TfmOrdUser::sbPrevClick()
{
    SetCurpos();
    // The page is redrawn only when the choice actually moved; at either end nothing changes.
    if (m_choice.previousPage())
        showPage();
}

void TfmOrdUser::sbNextClick()
{
    SetCurpos();
    if (m_choice.nextPage())
        showPage();
}

void TfmOrdUser::sbOKClick()
{
    SetCurpos();
    const OrderTakerChoice::Outcome outcome = m_choice.confirm(edPass->text());
    // The dialog stays open on every outcome but Confirmed. Only a wrong password clears the box,
    // so the other entries stay for the cashier to correct.
    if (outcome != OrderTakerChoice::Outcome::Confirmed) {
        PcmsMsg(m_terminal, OrderTakerChoice::messageFor(outcome), MsgKind::Ok);
        if (outcome == OrderTakerChoice::Outcome::WrongPassword)
            edPass->clear();
        return;
    }
    accept();
}

void TfmOrdUser::sbCancelClick()
{
    SetCurpos();
    reject();
}

// accept and reject both end here, so the check box state is saved however the dialog closes.
void TfmOrdUser::done(int result)
{
    // Without a home folder there is no settings file to keep the choice in.
    if (!m_terminal.settings.PG_PATH.isEmpty())
        IniFile(settingsFile()).writeBool(m_terminal.settings.DB_Name, QStringLiteral("UserNoOKbtn"),
                                          cbUserNoOKbtn->isChecked());
    TouchDialog::done(result);
}
