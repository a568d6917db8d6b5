/*
 * Lays out the upgrade dialog and links it both ways with ProgramUpgrade. Its three buttons call
 * SpeedButton2Click(), cancel() and reject(). The upgrade's status, progress and finished signals
 * update the message, the bar with its percentage, and the button states. showRunning keeps
 * exactly one of start and cancel enabled, and closing the dialog always cancels first.
 */
#include "sync/screens/TfmUpgrade.h"

#include "sync/ProgramUpgrade.h"
#include "ui/Cursor.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

TfmUpgrade::TfmUpgrade(ProgramUpgrade &upgrade, const QString &pgPath, QWidget *parent)
    : TouchDialog(parent), m_upgrade(upgrade)
{
    setObjectName(QStringLiteral("TfmUpgrade"));
    // The background picture is set only when a program path is given.
    if (!pgPath.isEmpty())
        setPicture(pgPath + QStringLiteral("/image/PS62B.jpg"));

    auto *title = new QLabel(QCoreApplication::translate("TfmUpgrade", "Nâng cấp chương trình"), this);
    title->setObjectName(QStringLiteral("lTitle"));
    QFont big = title->font();
    big.setBold(true);
    big.setPointSizeF(big.pointSizeF() * 1.3);
    title->setFont(big);
    lMsg = new QLabel(this);
    lMsg->setObjectName(QStringLiteral("lMsg"));
    lMsg->setWordWrap(true);
    lMsg->setMinimumHeight(60);
    lPercent = new QLabel(QStringLiteral("0%"), this);
    lPercent->setObjectName(QStringLiteral("lPercent"));
    lPercent->setMinimumWidth(70);
    lPercent->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    PB = new QProgressBar(this);
    PB->setObjectName(QStringLiteral("PB"));
    PB->setRange(0, 100);
    PB->setTextVisible(false);
    PB->setMinimumHeight(36);

    // Texts are translated in the "TfmUpgrade" context, so a translation file can replace the
    // built-in captions.
    SpeedButton2 = touchButton(QStringLiteral("SpeedButton2"), QCoreApplication::translate("TfmUpgrade", "Bắt đầu"));
    sbCancel = touchButton(QStringLiteral("sbCancel"), QCoreApplication::translate("TfmUpgrade", "Hủy tải về"));
    SpeedButton1 = touchButton(QStringLiteral("SpeedButton1"), QCoreApplication::translate("TfmUpgrade", "Đóng"));
    for (QPushButton *b : {SpeedButton2, sbCancel, SpeedButton1})
        b->setMinimumSize(160, TouchButtonHeight);

    auto *bar = new QHBoxLayout;
    bar->addWidget(PB, 1);
    bar->addWidget(lPercent);
    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(12);
    buttons->addWidget(SpeedButton2);
    buttons->addWidget(sbCancel);
    buttons->addStretch(1);
    buttons->addWidget(SpeedButton1);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 20, 24, 20);
    layout->setSpacing(14);
    layout->addWidget(title);
    layout->addWidget(lMsg);
    layout->addLayout(bar);
    layout->addStretch(1);
    layout->addLayout(buttons);
    setFixedSize(620, 320);

    // The buttons switch to the running state before the upgrade is started. If it ends at once,
    // for example with no address, its finished signal sets them back.
    connect(SpeedButton2, &QPushButton::clicked, this, [this] {
        SetCurpos();
        showRunning(true);
        m_upgrade.SpeedButton2Click();
    });
    connect(sbCancel, &QPushButton::clicked, this, [this] {
        SetCurpos();
        m_upgrade.cancel();
    });
    connect(SpeedButton1, &QPushButton::clicked, this, [this] {
        SetCurpos();
        reject();
    });
    connect(&m_upgrade, &ProgramUpgrade::statusChanged, lMsg, &QLabel::setText);
    // One percentage drives both the 0–100 bar and the label; for example, 37 shows as "37%".
    connect(&m_upgrade, &ProgramUpgrade::progressChanged, this, [this](int percent) {
        PB->setValue(percent);
        lPercent->setText(QStringLiteral("%1%").arg(percent));
    });
    // The button state comes from isRunning() rather than the signal's argument, which only says
    // whether the new version was installed.
    connect(&m_upgrade, &ProgramUpgrade::finished, this, [this](bool) { showRunning(m_upgrade.isRunning()); });
    // The dialog opens with start enabled and cancel disabled.
    showRunning(false);
}

void TfmUpgrade::showRunning(bool running)
{
    SpeedButton2->setEnabled(!running);
    sbCancel->setEnabled(running);
}

// The close button and the dialog's own close paths both come through reject(), so each of them
// cancels a running download.
void TfmUpgrade::reject()
{
    // Closing stops a running download first; it leaves nothing behind.
    m_upgrade.cancel();
    TouchDialog::reject();
}
