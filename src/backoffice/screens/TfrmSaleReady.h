#pragma once

#include "backoffice/OpeningFloat.h"
#include "ui/TouchDialog.h"

#include <QList>
#include <QPoint>

#include <functional>

class QComboBox;
class QDateEdit;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimeEdit;
class QTreeWidget;
class SystemActions;
struct Terminal;

// The opening-float dialog: the day's float entries of this terminal, an
// amount keypad, save, cancel of an entry (confirmed by a login) and close.
class TfrmSaleReady : public TouchDialog
{
    Q_OBJECT

public:
    TfrmSaleReady(Terminal &terminal, SystemActions &system, QWidget *parent = nullptr);

    OpeningFloat &logic() { return m_logic; }

    // Replaces the login that confirms a cancel (tests); by default the login
    // dialog in its working mode.
    void setLogin(std::function<bool()> login) { m_login = std::move(login); }

    QFrame *shFrame;        // dragging it moves the window
    QDateEdit *DT1;         // date, not editable
    QTimeEdit *DT2;         // time, editable
    QComboBox *ComboBox1;   // staff, shown only
    QLineEdit *edCash;      // amount, from the keypad only
    QTreeWidget *LV;        // the day's entries
    QLabel *lMsg;
    QPushButton *SpeedButton1; // cancel the selected entry
    QPushButton *SpeedButton2; // save
    QPushButton *SpeedButton3; // close

    // The window's place: centred in the screen left of the 255-pixel strip
    // on the right, halves rounded upward.
    static QPoint placeFor(const QSize &screen, const QSize &window);

public slots:
    void FormShow();
    void keyClick(const QString &key);
    void SpeedButton1Click();
    void SpeedButton2Click();
    void SpeedButton3Click();

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void showEntries();
    void showState();

    Terminal &m_terminal;
    SystemActions *m_system;
    OpeningFloat m_logic;
    std::function<bool()> m_login;
    QPoint m_dragFrom;
    bool m_dragging = false;
    bool m_shown = false;
};
