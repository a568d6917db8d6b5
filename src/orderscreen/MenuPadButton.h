#pragma once

#include <QPushButton>

struct PadButton;

// A touch button of the menu pad that draws what the pad's state says: the
// name lines with the price underneath, the font colour, the selection of a
// group, a "stopped" tag. When the coloured rectangles are shown it lets the
// rectangle behind it show through; otherwise it draws the till's own light
// card look.
class MenuPadButton : public QPushButton
{
    Q_OBJECT

public:
    enum class Kind { Group, Item };

    static constexpr int MinimumPointSize = 12;

    MenuPadButton(Kind kind, const QString &objectName, QWidget *parent = nullptr);

    // Takes the state to draw; the button's text becomes the caption and its
    // "Hint" property the hint, as the order logic reads them.
    void showState(const PadButton &state, bool overShape, int pointSize);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Kind m_kind;
    bool m_overShape = false;
    bool m_down = false;
    bool m_function = false;
    bool m_stopped = false;
    QColor m_fontColor;
    QStringList m_lines;
    QString m_price;
    int m_pointSize = 10;
};
