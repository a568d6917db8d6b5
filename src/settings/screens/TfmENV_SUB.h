#pragma once

#include "settings/SettingsForm.h"
#include "ui/TouchDialog.h"

#include <QHash>
#include <QList>

class QLabel;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class SystemActions;
struct Terminal;

// The full settings screen: nine pages (`PG`, `TabSheet1` .. `TabSheet9`)
// switched by big page buttons, one control per key of the catalogue named by
// its key, and the save, close, reset and extra buttons. Everything it shows
// and does goes through its SettingsForm.
class TfmENV_SUB : public TouchDialog
{
    Q_OBJECT

public:
    TfmENV_SUB(Terminal &terminal, SystemActions &system, QWidget *parent = nullptr);

    SettingsForm &form() { return m_form; }
    // The control of a key (check box, combo box, edit box or colour button).
    QWidget *control(const QString &key) const { return m_controls.value(key); }

    QStackedWidget *PG;
    QList<QPushButton *> pageButtons; // sbPage1 .. sbPage9
    QLabel *lMsg;
    QLabel *lMasterPW;
    QPushButton *SpeedButton1;  // save
    QPushButton *sbClose;       // close without saving
    QPushButton *SpeedButton9;  // reset to defaults
    QPushButton *sbMasterPW;
    QPushButton *SpeedButton25; // local database
    QPushButton *Button1;       // customer display settings
    QPushButton *SpeedButton16; // open-price codes
    QPushButton *SpeedButton17; // cancel reasons
    QPushButton *SpeedButton26;
    QPushButton *SpeedButton23; // gift voucher kinds
    QPushButton *SpeedButton27;
    QPushButton *SpeedButton6;  // receipt logo
    QPushButton *BitBtn;        // store code
    QPushButton *BitBtn1;
    QPushButton *SpeedButton36; // table pictures
    QList<QRadioButton *> tablePictureButtons; // RadioButton1 .. RadioButton8

    // Action-table keys of the screens the extra buttons open.
    static const QString DualMonitorAction;
    static const QString OpenPriceCodesAction;
    static const QString CancelReasonsAction;
    static const QString GiftCodesAction;

public slots:
    void showPage(int number);
    void SpeedButton1Click();
    void SpeedButton9Click();
    void sbMasterPWClick();
    void SpeedButton36Click();

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *buildPage(int number);
    QWidget *buildControl(const SettingInfo &info, QWidget *parent);
    QPushButton *actionButton(const QString &name, const QString &caption, const QString &action, bool giftRight);
    void refresh(const QString &key);
    void refreshAll();
    void changed(const QStringList &keys);
    void editByTouch(const SettingInfo &info);
    void refreshActionButtons();

    Terminal &m_terminal;
    SettingsForm m_form;
    QHash<QString, QWidget *> m_controls;
    QHash<QPushButton *, QString> m_actionButtons;
};
