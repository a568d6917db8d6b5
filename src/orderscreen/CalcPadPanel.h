#pragma once

#include <QWidget>

class QLabel;
class OrderSession;
struct Terminal;

// The calc pad pCalc under the totals: the message line lMsg, the entry field
// edCalc and the numeric pad (7 8 9 C / 4 5 6 BACK / 1 2 3 x10.000 / 0). Each
// key runs its action by name and types into the session's order; the message
// line and the entry field show what the order reports. A touch on the
// message line is reported by messageTouched() (the hidden totals count those
// touches) and runs the "lMsg" action.
class CalcPadPanel : public QWidget
{
    Q_OBJECT

public:
    static constexpr int EntryHeight = 44;              // the message line and the entry field
    static constexpr int KeypadHeight = 4 * 50 + 3 * 6; // four rows of keys and the gaps between
    static constexpr int Height = EntryHeight + 8 + KeypadHeight;

    // The pad is `width` wide and Height high.
    CalcPadPanel(Terminal &terminal, OrderSession &session, int width, QWidget *parent = nullptr);

signals:
    void messageTouched();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildKeys(OrderSession &session);

    Terminal &m_terminal;
    QLabel *m_message;
};
