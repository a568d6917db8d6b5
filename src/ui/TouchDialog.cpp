#include "ui/TouchDialog.h"

#include <QFileInfo>
#include <QPainter>
#include <QPushButton>

TouchDialog::TouchDialog(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    setModal(true);
    setAutoFillBackground(true);
}

void TouchDialog::setPicture(const QString &path)
{
    m_picture = QFileInfo::exists(path) ? QPixmap(path) : QPixmap();
    update();
}

QPushButton *TouchDialog::touchButton(const QString &objectName, const QString &caption)
{
    auto *button = new QPushButton(caption, this);
    button->setObjectName(objectName);
    button->setProperty("touchKey", true);
    button->setFocusPolicy(Qt::NoFocus);
    button->setAutoDefault(false);
    button->setDefault(false);
    button->setMinimumSize(TouchButtonWidth, TouchButtonHeight);
    return button;
}

void TouchDialog::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    if (!m_picture.isNull()) {
        painter.drawPixmap(rect(), m_picture);
    } else {
        // Without a frame the window needs an edge of its own to stand out
        // from the screen behind it.
        painter.setPen(QPen(palette().color(QPalette::Dark), 3));
        painter.drawRect(rect().adjusted(1, 1, -2, -2));
    }
    QDialog::paintEvent(event);
}
