#include "display/DisplayPlacement.h"

#include <gtest/gtest.h>

TEST(DisplayPlacementTest, NamedScreenElseSecondElseWindow)
{
    struct Case
    {
        QStringList screens;
        QString wanted;
        int index;
    };
    const QStringList two{QStringLiteral("HDMI-1"), QStringLiteral("DP-1")};
    const QStringList three{QStringLiteral("HDMI-1"), QStringLiteral("DP-1"), QStringLiteral("DP-2")};
    const Case cases[] = {
        {{QStringLiteral("HDMI-1")}, {}, -1},                  // one screen: a window
        {{QStringLiteral("HDMI-1")}, QStringLiteral("DP-1"), -1}, // the named screen is unplugged
        {two, {}, 1},                                          // the second screen
        {three, QStringLiteral("DP-2"), 2},                    // the named one
        {three, QStringLiteral(" DP-2 "), 2},                  // typed with spaces
        {three, QStringLiteral("VGA-9"), 1},                   // unknown name: the second
        {two, QStringLiteral("HDMI-1"), 0},                    // even the till's own screen when asked
        {{}, {}, -1},
    };
    for (const Case &c : cases)
        EXPECT_EQ(DisplayPlacement::screenIndex(c.screens, c.wanted), c.index)
            << c.screens.join(',').toStdString() << " / " << c.wanted.toStdString();
}
