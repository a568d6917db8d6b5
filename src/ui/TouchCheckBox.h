#pragma once

#include <QCheckBox>

// A check box that a finger can hit anywhere on its width, not only on the
// small square and the caption's letters.
class TouchCheckBox : public QCheckBox
{
    Q_OBJECT

public:
    using QCheckBox::QCheckBox;

protected:
    bool hitButton(const QPoint &pos) const override { return rect().contains(pos); }
};
