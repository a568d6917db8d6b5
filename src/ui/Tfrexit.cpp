/*
 * Offers the exit choices as five touch keys, each wired to its own slot. Log out, power off and
 * restart first ask through the prompter and stop silently unless it answers mrOK. Power off and
 * restart then call the system actions and leave the window open whatever the result. Log out and
 * exit run their callbacks, when set, and then accept; back rejects.
 */
#include "ui/Tfrexit.h"

#include "core/ShownText.h"

#include "core/Prompter.h"
#include "core/SystemActions.h"
#include "ui/Cursor.h"

#include <QCoreApplication>
#include <QPushButton>
#include <QVBoxLayout>
#include <QtDebug>

const QString Tfrexit::SureText = QString::fromUtf8(QT_TRANSLATE_NOOP("Tfrexit", "Bạn có chắc chắn?"));
const QString Tfrexit::RebootText = QString::fromUtf8(QT_TRANSLATE_NOOP("Tfrexit", "Do You Want ReBoot??"));

Tfrexit::Tfrexit(Prompter &prompter, SystemActions &system, QWidget *parent, const QString &pgPath)
    : TouchDialog(parent), m_prompter(prompter), m_system(system),
      m_quit([] { QCoreApplication::quit(); })
{
    setObjectName(QStringLiteral("Tfrexit"));
    if (!pgPath.isEmpty())
        setPicture(pgPath + QStringLiteral("/image/PG00B.jpg"));

    SpeedButton1 = touchButton(QStringLiteral("SpeedButton1"), QCoreApplication::translate("Tfrexit", "Đăng xuất"));
    SpeedButton2 = touchButton(QStringLiteral("SpeedButton2"), QCoreApplication::translate("Tfrexit", "Tắt máy"));
    SpeedButton3 = touchButton(QStringLiteral("SpeedButton3"), QCoreApplication::translate("Tfrexit", "Khởi động lại"));
    SpeedButton4 = touchButton(QStringLiteral("SpeedButton4"), QCoreApplication::translate("Tfrexit", "Thoát chương trình"));
    SpeedButton5 = touchButton(QStringLiteral("SpeedButton5"), QCoreApplication::translate("Tfrexit", "Quay lại"));
    connect(SpeedButton1, &QPushButton::clicked, this, &Tfrexit::SpeedButton1Click);
    connect(SpeedButton2, &QPushButton::clicked, this, &Tfrexit::SpeedButton2Click);
    connect(SpeedButton3, &QPushButton::clicked, this, &Tfrexit::SpeedButton3Click);
    connect(SpeedButton4, &QPushButton::clicked, this, &Tfrexit::SpeedButton4Click);
    connect(SpeedButton5, &QPushButton::clicked, this, &Tfrexit::SpeedButton5Click);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 24, 24, 24);
    layout->setSpacing(12);
    for (QPushButton *b : {SpeedButton1, SpeedButton2, SpeedButton3, SpeedButton4, SpeedButton5}) {
        b->setMinimumSize(320, TouchButtonHeight);
        layout->addWidget(b);
    }
}

bool Tfrexit::confirmed(const QString &question)
{
    // Any answer other than mrOK, including a closed prompt, counts as no.
    return m_prompter.ask(question, MsgKind::OkCancel) == ModalResult::mrOK;
}

void Tfrexit::SpeedButton1Click()
{
    SetCurpos();
    if (!confirmed(shownText("Tfrexit", SureText)))
        return;
    if (m_logout)
        m_logout();
    // Whoever is logged in now goes back to the main screen.
    accept();
}

void Tfrexit::SpeedButton2Click()
{
    SetCurpos();
    if (!confirmed(shownText("Tfrexit", SureText)))
        return;
    // A false return means the machine call failed: a warning goes to the Qt message log, and the
    // window stays open either way.
    if (!m_system.powerOff())
        qWarning("Error adjusting process privileges.");
}

void Tfrexit::SpeedButton3Click()
{
    SetCurpos();
    if (!confirmed(shownText("Tfrexit", RebootText)))
        return;
    // Same handling as power off; only the question asked before it differs.
    if (!m_system.restart())
        qWarning("Error adjusting process privileges.");
}

void Tfrexit::SpeedButton4Click()
{
    SetCurpos();
    if (m_quit)
        m_quit();
    // Accepted after the quit call, so this dialog's own exec still returns.
    accept();
}

void Tfrexit::SpeedButton5Click()
{
    SetCurpos();
    // Back asks nothing and ends with Rejected.
    reject();
}
