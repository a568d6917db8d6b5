/*
 * Checks the banner that reports a failing kitchen printer. FakeKitchen keeps its failures in a
 * map from printer number to problem text, and retry and redirect remove the entry and emit
 * statusChanged, so the banner refreshes the way it does after a real delivery. The test shows and
 * hides the banner, offers the first working printer as the place to move tickets, and hides the
 * move button when no printer works.
 */
#include "core/KitchenDispatch.h"
#include "orderscreen/KitchenPrinterBanner.h"

#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

// A kitchen delivery whose printers fail as the test says; records what the
// banner asks of it.
class FakeKitchen : public KitchenDispatch
{
public:
    void deliverQueued() override {}
    // QMap returns its keys in ascending order, so the lowest failing printer comes first.
    QList<int> failingPrinters() const override { return failing.keys(); }
    QString problem(int n) const override { return failing.value(n); }
    QList<int> printers() const override { return configured; }
    void retry(int n) override
    {
        calls << QStringLiteral("retry %1").arg(n);
        failing.remove(n);
        emit statusChanged();
    }
    void redirect(int from, int to) override
    {
        calls << QStringLiteral("redirect %1 to %2").arg(from).arg(to);
        failing.remove(from);
        emit statusChanged();
    }

    QMap<int, QString> failing;
    QList<int> configured {1, 2, 3};
    QStringList calls;
};

} // namespace

TEST(KitchenPrinterBannerTest, ShowsAFailingPrinterAndRetriesOrMovesItsTickets)
{
    FakeKitchen kitchen;
    QWidget screen;
    KitchenPrinterBanner banner(&kitchen, &screen);
    screen.show();
    // No printer is failing, so the banner stays hidden even though its parent is shown.
    EXPECT_FALSE(banner.isVisible());

    kitchen.failing.insert(2, QStringLiteral("Máy in /dev/usb/lp1 hết giấy."));
    emit kitchen.statusChanged();
    ASSERT_TRUE(banner.isVisible());
    auto *text = banner.findChild<QLabel *>(QStringLiteral("lKitchen"));
    auto *retry = banner.findChild<QPushButton *>(QStringLiteral("sbKitchenRetry"));
    auto *move = banner.findChild<QPushButton *>(QStringLiteral("sbKitchenMove"));
    ASSERT_TRUE(text && retry && move);
    EXPECT_EQ(text->text(), QStringLiteral("Máy in bếp 2 không in: Máy in /dev/usb/lp1 hết giấy."));
    // The tickets go to the first kitchen printer that works.
    EXPECT_EQ(banner.moveTarget(), 1);
    EXPECT_EQ(move->text(), QStringLiteral("In ở máy bếp 1"));
    EXPECT_GE(retry->height(), KitchenPrinterBanner::ButtonHeight);

    retry->click();
    EXPECT_EQ(kitchen.calls, QStringList {QStringLiteral("retry 2")});
    EXPECT_FALSE(banner.isVisible());

    // With every other printer failing too, there is nowhere to move to.
    kitchen.failing.insert(1, QStringLiteral("offline"));
    kitchen.failing.insert(2, QStringLiteral("offline"));
    kitchen.failing.insert(3, QStringLiteral("offline"));
    emit kitchen.statusChanged();
    // With printers 1, 2 and 3 all failing, the banner reports the lowest one, and the move button
    // hides because no printer is left to take the tickets.
    EXPECT_EQ(banner.shownPrinter(), 1);
    EXPECT_FALSE(move->isVisible());
    kitchen.failing.remove(3);
    emit kitchen.statusChanged();
    // Once printer 3 works again it becomes the target, so the move sends printer 1's tickets
    // there.
    move->click();
    EXPECT_EQ(kitchen.calls.last(), QStringLiteral("redirect 1 to 3"));
}
