#pragma once

#include <QFrame>

class QLabel;
class QPushButton;

// The barcode bar under the order list: shows the code being typed or
// scanned. Touching it makes it active (light blue) so the numeric pad types
// into it; "ENTER" orders the code, "C" clears it, and "◆" asks the screen to
// make the order list taller or shorter.
class TfrmBarKey : public QFrame
{
    Q_OBJECT

public:
    // Windows colour value of the active bar (light blue).
    static constexpr int ActiveColour = 14074023;

    explicit TfrmBarKey(QWidget *parent = nullptr);

    void setText(const QString &text);
    QString text() const;
    void setActive(bool active);
    bool isActive() const { return m_active; }

signals:
    void touched();
    void enterPressed();
    void clearPressed();
    void toggleHeight();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QLabel *m_code;
    bool m_active = false;
};
