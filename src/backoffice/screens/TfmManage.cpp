#include "backoffice/screens/TfmManage.h"

#include <QCoreApplication>

#include "core/ActionTable.h"
#include "core/Privileges.h"
#include "core/Terminal.h"
#include "ui/Cursor.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Where each button stands: rows of the grid, 0 for an empty cell. The day's
// work first, then reports and changes, master data, the assigned functions
// and the way out.
constexpr int Grid[4][5] = {
    {1, 2, 6, 20, 3},
    {19, 5, 10, 15, 11},
    {4, 14, 12, 9, 0},
    {16, 17, 18, 7, 8},
};

}

TfmManage::TfmManage(Terminal &terminal, SystemActions &system, QWidget *parent)
    : TouchDialog(parent), m_terminal(terminal), m_logic(terminal, system)
{
    setObjectName(QStringLiteral("TfmManage"));
    setWindowTitle(QCoreApplication::translate("TfmManage", "Quản lý"));
    setFixedSize(ScreenWidth, ScreenHeight);
    setPicture(terminal.settings.PG_PATH + QStringLiteral("/image/") + terminal.settings.EnglishMode
               + QStringLiteral("MN10B-1.JPG"));
    // Greyed buttons keep a caption that can be read.
    setStyleSheet(QStringLiteral(
        "QPushButton[touchKey=\"true\"] { min-height: 110px; font-size: 20px; }"
        "QPushButton:disabled { background: #c9d1d9; color: #4a5561; border-color: #aab4be; }"
        "QPushButton#SpeedButton7 { background: #a33a3a; border-color: #842d2d; }"
        "QPushButton#SpeedButton8 { background: #2e7d4f; border-color: #23623d; }"
        "QLabel#Caption { font-size: 28px; font-weight: 700; }"
        "QLabel#Label1 { font-size: 20px; padding: 6px; border: 1px solid #8896a4; border-radius: 6px; }"));

    auto *title = new QLabel(QCoreApplication::translate("TfmManage", "Quản lý"), this);
    title->setObjectName(QStringLiteral("Caption"));
    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));

    auto *grid = new QGridLayout;
    grid->setSpacing(14);
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 5; ++column) {
            const int number = Grid[row][column];
            if (number == 0)
                continue;
            QPushButton *b = touchButton(QStringLiteral("SpeedButton%1").arg(number), m_logic.caption(number));
            b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
            connect(b, &QPushButton::clicked, this, [this, number] { SpeedButtonClick(number); });
            grid->addWidget(b, row, column);
            m_buttons.insert(number, b);
        }
    }

    // The owner's journal stands in the free place of the grid.
    sbJournal = touchButton(QStringLiteral("sbJournal"), QCoreApplication::translate("TfmManage", "Nhật ký"));
    sbJournal->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    connect(sbJournal, &QPushButton::clicked, this, [this] {
        SetCurpos();
        if (m_terminal.actions)
            m_terminal.actions->run(QStringLiteral("TfmJournal"));
        refresh();
    });
    grid->addWidget(sbJournal, 2, 4);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(30, 24, 30, 30);
    layout->setSpacing(16);
    layout->addWidget(title);
    layout->addWidget(Label1);
    layout->addLayout(grid, 1);
    refresh();
}

void TfmManage::showEvent(QShowEvent *event)
{
    refresh();
    TouchDialog::showEvent(event);
}

void TfmManage::refresh()
{
    for (auto it = m_buttons.cbegin(); it != m_buttons.cend(); ++it) {
        QPushButton *b = it.value();
        QString text = m_logic.caption(it.key());
        // Long captions wrap onto two lines inside the button.
        if (text.size() > 14) {
            const int space = text.lastIndexOf(QLatin1Char(' '), text.size() / 2 + 3);
            if (space > 0)
                text[space] = QLatin1Char('\n');
        }
        b->setText(text);
        b->setEnabled(m_logic.isEnabled(it.key()));
    }
    Label1->setText(m_logic.Label1());
    sbJournal->setEnabled(m_terminal.actions && m_terminal.actions->has(QStringLiteral("TfmJournal")));
}

void TfmManage::SpeedButtonClick(int number)
{
    SetCurpos();
    if (number == 8) {
        accept();
        return;
    }
    m_logic.click(number);
    // After the exit dialog another user may be working the till: one
    // without the management right does not stay in the menu.
    if (number == 7 && !PrivilProc(m_terminal.user, Right::Management)) {
        accept();
        return;
    }
    refresh();
}
