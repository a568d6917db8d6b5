#include "ui/TouchDialog.h"

#include <QFileInfo>
#include <QGridLayout>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

TouchDialog::TouchDialog(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    setModal(true);
    setAutoFillBackground(true);
    // The main screen's style sheet, which a dialog opened over it inherits,
    // sizes buttons for a mouse; touch keys keep a finger's height here. A
    // dialog adds its own rules after this one.
    setStyleSheet(QStringLiteral("QPushButton[touchKey=\"true\"] { min-height: %1px; font-size: 18px; }")
                      .arg(TouchButtonHeight));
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

QLineEdit *TouchDialog::touchEdit(const QString &objectName, int maxLength)
{
    auto *edit = new QLineEdit(this);
    edit->setObjectName(objectName);
    edit->setMaxLength(maxLength);
    edit->setMinimumHeight(48);
    QFont f = edit->font();
    f.setPointSize(14);
    edit->setFont(f);
    return edit;
}

QGridLayout *TouchDialog::touchKeypad(const std::function<void(const QString &)> &onKey, const QString &prefix)
{
    auto *keys = new QGridLayout;
    keys->setSpacing(6);
    auto addKey = [&](const QString &name, const QString &caption, int row, int column) {
        QPushButton *key = touchButton(prefix + name, caption);
        key->setMinimumSize(KeypadKeyWidth, TouchButtonHeight);
        key->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        connect(key, &QPushButton::clicked, this, [onKey, caption] { onKey(caption); });
        keys->addWidget(key, row, column);
    };
    for (int digit = 1; digit <= 9; ++digit)
        addKey(QString::number(digit), QString::number(digit), 2 - (digit - 1) / 3, (digit - 1) % 3);
    addKey(QStringLiteral("0"), QStringLiteral("0"), 3, 0);
    addKey(QStringLiteral("00"), QStringLiteral("00"), 3, 1);
    addKey(QStringLiteral("Clear"), QStringLiteral("CLEAR"), 3, 2);
    return keys;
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
