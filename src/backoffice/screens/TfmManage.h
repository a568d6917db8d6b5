#pragma once

#include "backoffice/ManagementMenu.h"
#include "ui/TouchDialog.h"

#include <QMap>

class QLabel;
class QPushButton;
class SystemActions;
struct Terminal;

// The management menu: a full screen of touch buttons opening the back-office
// screens, opening the business day, and the shop's assigned functions, with
// the business day's state in the status line. Buttons that cannot be used in
// the day's state, or whose screen is not installed, are shown greyed with
// their caption. The states are worked out again whenever the menu is shown
// and after every touch (the dialogs it opens are modal).
class TfmManage : public TouchDialog
{
    Q_OBJECT

public:
    TfmManage(Terminal &terminal, SystemActions &system, QWidget *parent = nullptr);

    ManagementMenu &logic() { return m_logic; }

    // SpeedButton1 .. SpeedButton20 (there is no 13); null for 13.
    QPushButton *button(int number) const { return m_buttons.value(number); }
    QLabel *Label1;
    // The owner's journal (action "TfmJournal"), in the menu's free place.
    QPushButton *sbJournal;

    static constexpr int ScreenWidth = 1024;
    static constexpr int ScreenHeight = 768;

public slots:
    // Shows the buttons' captions and states and the status line again.
    void refresh();
    void SpeedButtonClick(int number);

protected:
    void showEvent(QShowEvent *event) override;

private:
    Terminal &m_terminal;
    ManagementMenu m_logic;
    QMap<int, QPushButton *> m_buttons;
};
