#include "core/BackupState.h"
#include "orderscreen/BackupBanner.h"

#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

// Hidden while the backups are sound; a thin strip while one runs; a failed
// one stays until a later backup passes, or until "Đã xem" puts it away
// until the next backup.
TEST(BackupBannerTest, ShowsARunningBackupAndKeepsAFailureUntilSeenOrMended)
{
    BackupState state;
    QWidget screen;
    BackupBanner banner(&state, &screen);
    screen.show();
    auto *text = banner.findChild<QLabel *>(QStringLiteral("lBackup"));
    auto *seen = banner.findChild<QPushButton *>(QStringLiteral("sbBackupSeen"));
    ASSERT_TRUE(text && seen);
    EXPECT_FALSE(banner.isVisible());

    state.setRunning(true);
    ASSERT_TRUE(banner.isVisible());
    EXPECT_EQ(text->text(), QStringLiteral("Đang sao lưu dữ liệu..."));
    EXPECT_FALSE(seen->isVisible());
    EXPECT_EQ(banner.bannerHeight(), BackupBanner::RunningHeight);

    const QString failed = QStringLiteral("Bản sao lưu POS_STOCK_V3_20261213_220000.FAILED.fbk không đạt kiểm tra: ...");
    state.setRunning(false);
    state.setProblem(failed);
    ASSERT_TRUE(banner.isVisible());
    EXPECT_EQ(text->text(), failed);
    ASSERT_TRUE(seen->isVisible());
    EXPECT_EQ(banner.bannerHeight(), BackupBanner::ProblemHeight);
    EXPECT_GE(seen->height(), BackupBanner::ButtonHeight);

    // Put away, it stays away until the next backup; that one failing the
    // same way shows it again.
    seen->click();
    EXPECT_FALSE(banner.isVisible());
    state.setProblem(failed);
    EXPECT_FALSE(banner.isVisible());
    state.setRunning(true);
    EXPECT_EQ(text->text(), QStringLiteral("Đang sao lưu dữ liệu..."));
    state.setRunning(false);
    ASSERT_TRUE(banner.isVisible());
    EXPECT_EQ(text->text(), failed);

    // A passing backup takes the problem away.
    state.setProblem(QString());
    EXPECT_FALSE(banner.isVisible());
}
