#pragma once

#include <QFrame>

class KitchenDispatch;
class QLabel;
class QPushButton;

// The banner of the main screen that says a kitchen printer is not printing
// (pnlKitchen): the reason in lKitchen, "In lại" (sbKitchenRetry) tries the
// printer again, and sbKitchenMove sends its waiting tickets to another
// kitchen printer that works. Hidden while every kitchen printer prints.
class KitchenPrinterBanner : public QFrame
{
    Q_OBJECT

public:
    static constexpr int Height = 58;
    static constexpr int ButtonHeight = 48;

    // `kitchen` may be null: the banner then stays hidden.
    KitchenPrinterBanner(KitchenDispatch *kitchen, QWidget *parent = nullptr);

    // The failing printer shown, 0 when none.
    int shownPrinter() const { return m_printer; }
    // Where sbKitchenMove sends the tickets, 0 when there is no other printer.
    int moveTarget() const { return m_target; }

    // Reads the delivery's state again.
    void refresh();

private:
    KitchenDispatch *m_kitchen;
    QLabel *m_text;
    QPushButton *m_retry;
    QPushButton *m_move;
    int m_printer = 0;
    int m_target = 0;
};
