#pragma once

#include "masterdata/DirectProductRegistration.h"
#include "ui/TouchDialog.h"

class QLineEdit;
class QPushButton;
struct Terminal;

// The small dialog that registers an unknown scanned or typed code as a
// product: code (read-only), name, price, the tax button, a digit keypad with
// BACK and ENTER, confirm and cancel. The rules are in
// DirectProductRegistration; the dialog shows its fields and forwards touches.
class TfmDirStockReg : public TouchDialog
{
    Q_OBJECT

public:
    TfmDirStockReg(Terminal &terminal, const QString &code, QWidget *parent = nullptr);

    DirectProductRegistration &logic() { return m_logic; }

    // Opens the dialog for `code` and returns the new product's position in
    // the catalog's StockInfo, 0 when the cashier cancelled (or no place was
    // left in memory).
    static int ask(Terminal &terminal, const QString &code, QWidget *parent);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showFields();
    void sbOKClick();

    DirectProductRegistration m_logic;
    QLineEdit *edStockCode = nullptr;
    QLineEdit *edStockName = nullptr;
    QLineEdit *edAmount = nullptr;
    QPushButton *sbVat = nullptr;
};
