#pragma once

#include <QWidget>

class QLabel;
class OrderSession;
struct Terminal;

// The calc pad pCalc at the bottom of the order column: the numeric pad
// (7 8 9 C / 4 5 6 BACK / 1 2 3 x10.000 / 0) on the left and, in the column
// beside it, the totals the screen hands over (setTotals), the entry field
// edCalc and the message line lMsg. Side by side rather than stacked, so the
// order list above keeps its height. Each key runs its action by name and
// types into the session's order; the message line and the entry field show
// what the order reports. A touch on the message line is reported by
// messageTouched() (the hidden totals count those touches) and runs the
// "lMsg" action.
class CalcPadPanel : public QWidget
{
    Q_OBJECT

public:
    static constexpr int KeyHeight = 46;
    static constexpr int Height = 4 * KeyHeight + 3 * 6; // four rows of keys and the gaps between
    static constexpr int KeypadWidth = 262;              // three digit columns and the wider C / BACK column
    static constexpr int EntryHeight = 44;               // the entry field
    static constexpr int TotalsHeight = 78;              // the totals at the top of the side column

    // The pad is `width` wide and Height high.
    CalcPadPanel(Terminal &terminal, OrderSession &session, int width, QWidget *parent = nullptr);

    // Puts the totals at the top of the side column.
    void setTotals(QWidget *totals);

signals:
    void messageTouched();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildKeys(OrderSession &session);

    Terminal &m_terminal;
    QLabel *m_message;
};
