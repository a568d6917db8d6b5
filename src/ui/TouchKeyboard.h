#pragma once

#include "ui/TouchDialog.h"

#include <QList>

class QLabel;
class QLineEdit;
class QPushButton;

// The on-screen keyboard for text: letters, digits, a few signs, space,
// backspace, shift, the Vietnamese letters ă â đ ê ô ơ ư and the five tone
// marks, which go onto the letter before the cursor (replacing a tone it
// has). "Xong" (or Enter) ends with Accepted, "Hủy" (or Escape) with Rejected.
class TouchKeyboard : public TouchDialog
{
    Q_OBJECT

public:
    TouchKeyboard(const QString &caption, const QString &text, QWidget *parent = nullptr);

    QString text() const;

    QLabel *lCaption;
    QLineEdit *Edit1;
    QPushButton *btnShift;
    QPushButton *btnOK;
    QPushButton *btnCancel;

public slots:
    void typeKey(const QString &key);
    void toneKey(QChar mark);
    void btnBackClick();
    void btnShiftClick();

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void refreshCaptions();

    QList<QPushButton *> m_letterKeys;
    bool m_shift = false;
};
