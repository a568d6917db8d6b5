#include "display/DisplayPlacement.h"

#include <gtest/gtest.h>

TEST(DisplayPlacementTest, NamedScreenElseSecondElseWindow)
{
    struct Case
    {
        QStringList screens;
        int primary;
        QString wanted;
        int index;
    };
    const QStringList two{QStringLiteral("HDMI-1"), QStringLiteral("DP-1")};
    const QStringList three{QStringLiteral("HDMI-1"), QStringLiteral("DP-1"), QStringLiteral("DP-2")};
    const Case cases[] = {
        {{QStringLiteral("HDMI-1")}, 0, {}, -1},                     // one screen: a window
        {{QStringLiteral("HDMI-1")}, 0, QStringLiteral("DP-1"), -1}, // the named screen is unplugged
        {two, 0, {}, 1},                                             // the screen beside the till's
        {two, 1, {}, 0},                                             // listed before the primary one
        {three, 0, QStringLiteral("DP-2"), 2},                       // the named one
        {three, 0, QStringLiteral(" DP-2 "), 2},                     // typed with spaces
        {three, 1, QStringLiteral("VGA-9"), 0},                      // unknown name: not the primary
        {two, 0, QStringLiteral("HDMI-1"), 0},                       // even the till's own screen when asked
        {{}, -1, {}, -1},
    };
    for (const Case &c : cases)
        EXPECT_EQ(DisplayPlacement::screenIndex(c.screens, c.primary, c.wanted), c.index)
            << c.screens.join(',').toStdString() << " / " << c.wanted.toStdString();
}
