#pragma once

#include "order/OpenPriceEntry.h"
#include "ui/TouchDialog.h"

#include <QList>

class QLabel;
class QLineEdit;
class QPushButton;
struct Catalog;
struct Terminal;

// The open-price dialog: preset prices of this terminal's price group, a
// keypad and OK / Cancel. Accepted leaves the price in Amount.
class TfmOpenDanga : public TouchDialog
{
    Q_OBJECT

public:
    TfmOpenDanga(Terminal &terminal, const Catalog &catalog, QWidget *parent = nullptr);

    qint64 Amount = 0;

    const OpenPriceEntry &entry() const { return m_entry; }

    QLineEdit *edDanga;
    QList<QPushButton *> presetButtons; // sbDanga1 .. sbDanga6
    QPushButton *sbOK;
    QPushButton *sbCancel;

public slots:
    void presetClick(int index);
    void keyClick(const QString &key);
    void sbOKClick();
    void sbCancelClick();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void showEntry();

    Terminal &m_terminal;
    OpenPriceEntry m_entry;
};
