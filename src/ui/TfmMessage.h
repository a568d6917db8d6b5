#pragma once

#include "core/Prompter.h"
#include "ui/TouchDialog.h"

class QLabel;
class QPushButton;
class QTimer;

// The touch message box: a text and the buttons of its kind (1 OK/Cancel,
// 2 OK, 3 OK closing by itself after half a second, 4 Yes/Cancel/No; any
// other kind shows as 2). The button pressed is the box's modalResult().
class TfmMessage : public TouchDialog
{
    Q_OBJECT
    Q_PROPERTY(int Tag READ tag WRITE setTag)

public:
    // `pgPath` is the terminal's home folder, where the optional background
    // pictures live in "image/".
    explicit TfmMessage(QWidget *parent = nullptr, const QString &pgPath = {});

    // The message; "\r\n", "\r" and "\n" all break the line.
    void setText(const QString &text);
    QString text() const;

    // The kind: chooses the buttons and the picture.
    void setTag(int kind);
    int tag() const { return m_tag; }

    ModalResult modalResult() const { return m_result; }

    // How long kind 3 stays before it closes itself with OK, in milliseconds
    // (AutoCloseMs unless set; tests shorten it).
    int autoCloseMs() const;
    void setAutoCloseMs(int ms);

    // Shows the box modally and returns the button pressed.
    ModalResult run();

    QLabel *lMsg;
    QPushButton *SpeedButton1; // OK, or Yes for kind 4
    QPushButton *SpeedButton2; // Cancel
    QPushButton *SpeedButton3; // OK
    QPushButton *SpeedButton4; // No
    QTimer *Timer1;            // closes kind 3 with OK

    static constexpr int AutoCloseMs = 500;

public slots:
    void SpeedButton1Click();
    void SpeedButton2Click();
    void SpeedButton3Click();
    void SpeedButton4Click();
    void Timer1Timer();

    // Escape or closing the window: Cancel where the kind offers Cancel,
    // otherwise OK (the only answer the box has).
    void reject() override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void finish(ModalResult result);

    QString m_pgPath;
    int m_tag = MsgKind::Ok;
    ModalResult m_result = ModalResult::mrOK;
};
