#pragma once

#include "order/OrderTakerChoice.h"
#include "ui/TouchDialog.h"

#include <QList>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
struct Catalog;
struct Terminal;

// The order-taker dialog: the staff in pages of 20 name buttons, the chosen
// ID, the password box when RealLogin asks for one, and OK / Cancel. With
// UserNoOKbtn (the check box, kept in the settings file) a touch on a name
// confirms at once. Accepted leaves the chosen member in choice().result().
class TfmOrdUser : public TouchDialog
{
    Q_OBJECT

public:
    TfmOrdUser(Terminal &terminal, const Catalog &catalog, const OrderTakerRequest &request,
               QWidget *parent = nullptr);

    const OrderTakerChoice &choice() const { return m_choice; }

    QList<QPushButton *> nameButtons; // sbU01 .. sbU20
    QPushButton *sbPrev;
    QPushButton *sbNext;
    QLabel *lPage;
    QLineEdit *edUserID;
    QLineEdit *edPass;
    QCheckBox *cbUserNoOKbtn;
    QPushButton *sbOK;
    QPushButton *sbCancel;

public slots:
    void nameClick(int position);
    void sbPrevClick();
    void sbNextClick();
    void sbOKClick();
    void sbCancelClick();

protected:
    void done(int result) override;

private:
    void showPage();
    QString settingsFile() const;

    Terminal &m_terminal;
    OrderTakerChoice m_choice;
};
