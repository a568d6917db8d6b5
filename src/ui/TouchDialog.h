#pragma once

#include <QDialog>
#include <QPixmap>
#include <QString>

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

    void paintEvent(QPaintEvent *event) override;

private:
    QPixmap m_picture;
};
