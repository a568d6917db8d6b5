#pragma once

#include <QWidget>

class QLabel;
class QPushButton;
class QTimer;
struct Terminal;

// The main order screen: the hub from which the cashier works. It fills the
// 1024 x 768 screen; the clock in its bottom row ticks every second.
class TfmMain : public QWidget
{
    Q_OBJECT

public:
    explicit TfmMain(Terminal &terminal, QWidget *parent = nullptr);

    // Shows the business date, the next bill number and the user's name.
    void refreshHeader();

signals:
    // The exit button was touched: the caller opens the exit dialog.
    void exitRequested();

private:
    void Timer2Timer();

    Terminal &m_terminal;
    QLabel *m_saleDate;
    QLabel *m_billNo;
    QLabel *m_userName;
    QLabel *m_clock;
    QTimer *m_clockTimer;
};
