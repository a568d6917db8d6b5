#pragma once

#include "ui/TouchDialog.h"

class IniFile;
class QLabel;
class QPushButton;
class QSpinBox;
class QTimer;

// Shows the change to hand back after a payment and closes by itself after
// the delay of the settings file (`ConfirmDelay`, seconds; 0 or less keeps
// it open until closed). Touching the picture stops the countdown and shows
// the delay box so the cashier can change the delay; every close writes the
// delay back to the settings file.
class TfmRecvConfirm : public TouchDialog
{
    Q_OBJECT

public:
    explicit TfmRecvConfirm(IniFile &ini, QWidget *parent = nullptr, const QString &pgPath = {});

    // The delay read from the settings file, in seconds (5 when not a number).
    int confirmDelay() const { return m_delay; }

    // How long the window stays before it closes by itself, in milliseconds:
    // the settings file's delay unless set here (tests shorten it). Whether
    // it closes by itself stays with the settings file's delay.
    int closeDelayMs() const;
    void setCloseDelayMs(int ms);

    QLabel *lAmt;          // the change, filled by the caller
    QPushButton *Image1;   // the picture area
    QSpinBox *Edit1;       // the delay box, shown after a touch on the picture
    QPushButton *SpeedButton1;
    QTimer *Timer1;

    static constexpr int MinDelay = 3;
    static constexpr int MaxDelay = 30;
    static constexpr int DefaultDelay = 5;

public slots:
    void SpeedButton1Click();
    void Image1Click();
    void Timer1Timer();
    void done(int result) override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    IniFile &m_ini;
    int m_delay = DefaultDelay;
    bool m_delayShown = false;
    bool m_written = false;
};
