/*
 * Builds the login dialog: logo, business-date and status labels, ID and password boxes, and a
 * touch keypad. Everything starts disabled. The first showEvent queues FormShow on a zero timer,
 * and FormShow hands the start-up work to m_logic, sending each progress text to Label5 as it
 * comes. Afterwards the labels are filled and the controls are enabled as the logic says. Keypad
 * keys type into whichever box has focus. A login that is not refused runs the close screens for
 * forgotten days and the archive, shows the float dialog if asked, then accepts.
 */
#include "backoffice/screens/TfmLogin.h"

#include "backoffice/screens/TfmCloseSale.h"
#include "backoffice/screens/TfrmSaleReady.h"
#include "core/DayLog.h"
#include "core/Privileges.h"
#include "core/Terminal.h"
#include "ui/Cursor.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

TfmLogin::TfmLogin(Terminal &terminal, SystemActions &system, int tag, QWidget *parent)
    : TouchDialog(parent), m_terminal(terminal), m_system(&system), m_logic(terminal, system, tag)
{
    setObjectName(QStringLiteral("TfmLogin"));
    const QString pgPath = terminal.settings.PG_PATH;
    setPicture(pgPath + QStringLiteral("/image/LOGIN.jpg"));

    auto *logo = new QLabel(this);
    logo->setObjectName(QStringLiteral("imgLogo"));
    const QString logoPath = pgPath + QStringLiteral("/image/s_logo.jpg");
    if (QFileInfo::exists(logoPath))
        logo->setPixmap(QPixmap(logoPath));

    auto *title = new QLabel(QCoreApplication::translate("TfmLogin", "Đăng nhập"), this);
    QFont big = title->font();
    big.setPointSize(24);
    big.setBold(true);
    title->setFont(big);

    const auto makeLabel = [this](const QString &name) {
        auto *label = new QLabel(this);
        label->setObjectName(name);
        label->setMinimumHeight(28);
        return label;
    };
    Label1 = makeLabel(QStringLiteral("Label1"));
    Label3 = makeLabel(QStringLiteral("Label3"));
    Label5 = makeLabel(QStringLiteral("Label5"));
    Label6 = makeLabel(QStringLiteral("Label6"));
    const QString version = programVersion();
    Label6->setText(version);
    // The version is shown on screen and also written to the error log once per dialog.
    terminal.log->SetErrorLog(QStringLiteral("Ver.") + version);

    const auto makeBox = [this](const QString &name) {
        auto *box = new QLineEdit(this);
        box->setObjectName(name);
        // With eight characters at most, further keypad digits inserted into a full box are
        // dropped by QLineEdit.
        box->setMaxLength(8);
        box->setMinimumSize(260, 56);
        QFont font = box->font();
        font.setPointSize(20);
        box->setFont(font);
        return box;
    };
    edID = makeBox(QStringLiteral("edID"));
    edPWD = makeBox(QStringLiteral("edPWD"));
    edPWD->setEchoMode(QLineEdit::Password);
    // Return in the ID box moves to the password box, and Return in the password box logs in.
    // keyPressEvent swallows Enter so the dialog's default handling cannot close it.
    connect(edID, &QLineEdit::returnPressed, edPWD, [this] { edPWD->setFocus(); });
    connect(edPWD, &QLineEdit::returnPressed, this, &TfmLogin::sbLoginClick);

    sbLogin = touchButton(QStringLiteral("sbLogin"), QCoreApplication::translate("TfmLogin", "Đăng nhập"));
    sbClose = touchButton(QStringLiteral("sbClose"), QCoreApplication::translate("TfmLogin", "Đóng"));
    connect(sbLogin, &QPushButton::clicked, this, &TfmLogin::sbLoginClick);
    connect(sbClose, &QPushButton::clicked, this, &TfmLogin::sbCloseClick);

    for (int digit = 0; digit <= 9; ++digit) {
        QPushButton *key = touchButton(QStringLiteral("btn%1").arg(digit), QString::number(digit));
        key->setMinimumSize(96, TouchButtonHeight);
        // The digit is captured by value, so each key inserts its own number.
        connect(key, &QPushButton::clicked, this, [this, digit] { digitClick(digit); });
        digitButtons << key;
    }
    btnBack = touchButton(QStringLiteral("btnBack"), QStringLiteral("BACK"));
    btnBack->setMinimumSize(96, TouchButtonHeight);
    btnEnter = touchButton(QStringLiteral("btnEnter"), QStringLiteral("ENTER"));
    btnEnter->setMinimumSize(96, TouchButtonHeight);
    connect(btnBack, &QPushButton::clicked, this, &TfmLogin::btnBackClick);
    connect(btnEnter, &QPushButton::clicked, this, &TfmLogin::btnEnterClick);

    // Left: logo, date, the two boxes and the buttons; right: the keypad.
    auto *form = new QGridLayout;
    form->setVerticalSpacing(14);
    form->addWidget(new QLabel(QCoreApplication::translate("TfmLogin", "Ngày bán hàng"), this), 0, 0);
    form->addWidget(Label1, 0, 1);
    form->addWidget(new QLabel(QStringLiteral("ID"), this), 1, 0);
    form->addWidget(edID, 1, 1);
    form->addWidget(new QLabel(QCoreApplication::translate("TfmLogin", "Mật khẩu"), this), 2, 0);
    form->addWidget(edPWD, 2, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(sbLogin);
    buttons->addWidget(sbClose);

    auto *left = new QVBoxLayout;
    left->addWidget(logo);
    left->addWidget(title);
    left->addSpacing(20);
    left->addLayout(form);
    left->addSpacing(12);
    left->addLayout(buttons);
    left->addStretch();
    left->addWidget(Label3);
    left->addWidget(Label5);
    left->addWidget(Label6);

    // 7 8 9 / 4 5 6 / 1 2 3 / BACK 0 ENTER
    auto *keys = new QGridLayout;
    keys->setSpacing(8);
    for (int digit = 1; digit <= 9; ++digit)
        keys->addWidget(digitButtons[digit], 2 - (digit - 1) / 3, (digit - 1) % 3);
    keys->addWidget(btnBack, 3, 0);
    keys->addWidget(digitButtons[0], 3, 1);
    keys->addWidget(btnEnter, 3, 2);
    auto *right = new QVBoxLayout;
    right->addStretch();
    right->addLayout(keys);
    right->addStretch();

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(60, 40, 60, 40);
    layout->setSpacing(60);
    // The left and right halves share spare width 3 to 2.
    layout->addLayout(left, 3);
    layout->addLayout(right, 2);
    resize(1024, 768);

    // Nothing can be typed or touched until the dialog has done what it does
    // when it appears (the archive can take a while).
    setButtonsEnabled(false);
}

void TfmLogin::setButtonsEnabled(bool on)
{
    sbLogin->setEnabled(on);
    sbClose->setEnabled(on);
    edID->setEnabled(on);
    edPWD->setEnabled(on);
    for (QPushButton *key : digitButtons)
        key->setEnabled(on);
    btnBack->setEnabled(on);
    btnEnter->setEnabled(on);
}

void TfmLogin::showEvent(QShowEvent *event)
{
    TouchDialog::showEvent(event);
    // showEvent runs on every show, but the timer is only queued the first time.
    if (m_shown)
        return;
    m_shown = true;
    // After the first paint, so the progress texts are seen.
    QTimer::singleShot(0, this, &TfmLogin::FormShow);
}

void TfmLogin::FormShow()
{
    // This second guard covers direct calls, since FormShow is also a public slot.
    if (m_formShown)
        return;
    m_formShown = true;
    m_logic.FormShow([this](const QString &text) {
        Label5->setText(text);
        // Repaints the progress text during long work without delivering touches or key presses.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    });
    Label1->setText(m_logic.Label1());
    Label3->setText(m_logic.Label3());
    Label5->setText(m_logic.Label5());
    // The controls may stay disabled if the logic says so after its start-up work.
    setButtonsEnabled(m_logic.buttonsEnabled());
    edID->clear();
    edPWD->clear();
    edID->setFocus();
}

void TfmLogin::keyPressEvent(QKeyEvent *event)
{
    // Enter belongs to the boxes (next box, log in); it never ends the dialog.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        return;
    TouchDialog::keyPressEvent(event);
}

QLineEdit *TfmLogin::focusedBox() const
{
    // Any focus other than the password box, including none, counts as the ID box.
    return focusWidget() == edPWD ? edPWD : edID;
}

void TfmLogin::sbLoginClick()
{
    SetCurpos();
    // Return in the password box and the ENTER key reach here without the button, so its enabled
    // state is checked again.
    if (!sbLogin->isEnabled())
        return;
    const LoginLogic::Result result = m_logic.sbLoginClick(edID->text(), edPWD->text());
    // On refusal the dialog stays open with the boxes as typed.
    if (result == LoginLogic::Result::Refused)
        return;
    closeForgottenDays();
    if (result == LoginLogic::Result::LoggedInAskFloat) {
        TfrmSaleReady floatDialog(m_terminal, *m_system, this);
        floatDialog.exec();
    }
    // The dialog is accepted whatever the float dialog returned.
    accept();
}

void TfmLogin::closeForgottenDays()
{
    // The user chose to close the earlier business dates before their sales
    // are archived: one close screen per date, for a user with the right.
    const QStringList days = m_logic.forgottenDays();
    // With no forgotten days or without the day-close right, no close screen is shown, but the
    // archive below still runs.
    if (!days.isEmpty() && checkRight(m_terminal, Right::DayClose)) {
        for (const QString &day : days) {
            TfmCloseSale close(m_terminal, *m_system, this, day);
            close.exec();
        }
    }
    m_logic.archiveAfterLogin();
}

void TfmLogin::sbCloseClick()
{
    SetCurpos();
    reject();
}

void TfmLogin::digitClick(int digit)
{
    SetCurpos();
    QLineEdit *box = focusedBox();
    // Focus is set on the box before typing, so the next key finds the same box.
    box->setFocus();
    box->insert(QString::number(digit));
}

void TfmLogin::btnBackClick()
{
    SetCurpos();
    QLineEdit *box = focusedBox();
    box->setFocus();
    box->backspace();
}

void TfmLogin::btnEnterClick()
{
    SetCurpos();
    QLineEdit *box = focusedBox();
    if (box == edPWD) {
        sbLoginClick();
        // On success the dialog is already accepted, so focus is left alone. After a refusal it
        // falls through and focus moves back to the ID box.
        if (result() == QDialog::Accepted || !isVisible())
            return;
    }
    // Then on to the next box: from the ID to the password, and after a
    // refused login from the password back to the ID.
    (box == edID ? edPWD : edID)->setFocus();
}
