#pragma once

#include <QDialog>
#include <QPixmap>
#include <QString>

#include <functional>

class QGridLayout;
class QLineEdit;
class QPushButton;

// Base of the small touch dialogs: a frameless modal window that paints an
// optional background picture (skipped when the file is missing) and makes
// touch-sized buttons that carry their own captions.
class TouchDialog : public QDialog
{
    Q_OBJECT

public:
    explicit TouchDialog(QWidget *parent = nullptr);

    // Loads the background picture; a missing or unreadable file clears it.
    void setPicture(const QString &path);
    bool hasPicture() const { return !m_picture.isNull(); }

    static constexpr int TouchButtonWidth = 140;
    static constexpr int TouchButtonHeight = 64;

protected:
    // A push button that never takes the keyboard focus and never reacts to
    // Enter as a default button, like a touch area.
    QPushButton *touchButton(const QString &objectName, const QString &caption);
    // A touch-sized entry field (48 pixels high, 14-point text) taking at
    // most `maxLength` characters.
    QLineEdit *touchEdit(const QString &objectName, int maxLength);

    // The amount keypad of the back-office dialogs, keys 7 8 9 / 4 5 6 /
    // 1 2 3 / 0 00 CLEAR, each at least KeypadKeySize. The keys are named
    // <prefix>0 .. <prefix>9, <prefix>00 and <prefix>Clear (a dialog with two
    // keypads gives them different prefixes); each calls `onKey` with its
    // caption ("CLEAR" for the last).
    QGridLayout *touchKeypad(const std::function<void(const QString &)> &onKey,
                             const QString &prefix = QStringLiteral("btn"));
    static constexpr int KeypadKeyWidth = 80;

    void paintEvent(QPaintEvent *event) override;

private:
    QPixmap m_picture;
};
