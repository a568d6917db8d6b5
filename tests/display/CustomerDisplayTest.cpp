/*
 * Drives the customer-facing TfmDUAL window over an OrderSession and checks its labels, line list
 * and amount panel as items are rung, paid for and cleared. A refresh after a touch is deferred to
 * the event loop, so tests either wait with QTest::qWaitFor or force one with refreshNow.
 * MediaRotation is tested on its own for which files it keeps in turn and which it logs and drops.
 * It is then tested through the window with real pictures, a broken movie and the payment picture
 * in slot five.
 */
#include "tables/TableStoreFixture.h"

#include "core/DayLog.h"
#include "core/TextFormat.h"
#include "display/MediaRotation.h"
#include "display/screens/TfmDUAL.h"
#include "session/OrderSession.h"
#include "support/FakeClock.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

namespace {

// Returns an empty string when the file cannot be opened, so the log checks below fail instead of
// throwing.
QString readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The customer display over a session of the cafe catalog on a counter till.
class CustomerDisplayTest : public TableStoreTest
{
protected:
    void SetUp() override
    {
        TableStoreTest::SetUp();
        terminal.settings.useDualMonitor = true;
        // The shop name and message set here are what the idle screen is expected to show.
        terminal.settings.GmzName = QStringLiteral("Quán Cà Phê Demo");
        terminal.settings.DualDisplayText = QStringLiteral("Xin cảm ơn quý khách");
        session = std::make_unique<OrderSession>(terminal);
        // The session's table screen has to open before the display is built over it.
        ASSERT_TRUE(session->table().FormShow());
        display = std::make_unique<TfmDUAL>(terminal, *session);
    }
    void TearDown() override
    {
        // The display was built over the session, so it is released first while the session still
        // exists.
        display.reset();
        session.reset();
    }

    QString text(const char *name) const
    {
        auto *label = display->findChild<QLabel *>(QLatin1String(name));
        // A missing label yields "<missing>", which no expected value equals, so the check fails
        // without a null dereference.
        return label ? label->text() : QStringLiteral("<missing>");
    }
    // Panel1 holds the amounts and is hidden while no order is in progress.
    bool amountsShown() const { return !display->findChild<QWidget *>(QStringLiteral("Panel1"))->isHidden(); }
    QTreeWidget *lines() const { return display->findChild<QTreeWidget *>(QStringLiteral("LV")); }

    std::unique_ptr<OrderSession> session;
    std::unique_ptr<TfmDUAL> display;
};

}

TEST_F(CustomerDisplayTest, FollowsTheOrderTouchByTouchInOneRefreshPerBurst)
{
    EXPECT_FALSE(amountsShown()); // idle between orders
    EXPECT_EQ(text("GmzName"), QStringLiteral("Quán Cà Phê Demo"));
    EXPECT_EQ(text("Label1"), QStringLiteral("Xin cảm ơn quý khách"));

    OrderLines &rung = session->order();
    rung.sbM01Click(1, 1);
    // Nothing is redrawn while the touch is being handled.
    EXPECT_EQ(lines()->topLevelItemCount(), 0);
    // The refresh arrives through the event loop, so the list fills only after waiting.
    ASSERT_TRUE(QTest::qWaitFor([&] { return lines()->topLevelItemCount() == 1; }));
    EXPECT_TRUE(amountsShown());
    EXPECT_EQ(lines()->topLevelItem(0)->text(0), rung.line(0).caption);
    EXPECT_EQ(lines()->topLevelItem(0)->text(1), QStringLiteral("1"));
    EXPECT_EQ(text("lAccept"), FormatAmount(rung.totals().Accept));

    // The list is compared with rung.count() rather than a fixed number, so the test does not
    // depend on how repeated touches of one item are shown.
    rung.sbM01Click(1, 2);
    rung.sbM01Click(1, 2);
    ASSERT_TRUE(QTest::qWaitFor([&] { return lines()->topLevelItemCount() == rung.count(); }));
    EXPECT_EQ(text("lAccept"), FormatAmount(rung.totals().Accept));
    EXPECT_NE(text("lAccept"), QStringLiteral("0"));
}

TEST_F(CustomerDisplayTest, PaymentShowsPaidAndChangeThenIdle)
{
    OrderLines &rung = session->order();
    rung.sbM01Click(1, 1);
    // Forces the pending refresh now so lAccept can be read without waiting.
    display->refreshNow();
    const QString accept = text("lAccept");

    // A cash payment puts the whole amount due under lCash and zero under lCredit.
    display->DualDisplay(QStringLiteral("tiền mặt"));
    EXPECT_EQ(text("lCash"), accept);
    EXPECT_EQ(text("lCredit"), QStringLiteral("0"));
    display->DualDisplay2(QStringLiteral("100.000"), QStringLiteral("55.000"));
    // The sale empties the order while the change is still on show.
    rung.clear();
    // Even after the order is emptied and redrawn, the payment view keeps the amounts, the paid
    // and change figures and the last line on screen.
    display->refreshNow();
    EXPECT_TRUE(amountsShown());
    EXPECT_EQ(text("lCash"), QStringLiteral("100.000"));
    EXPECT_EQ(text("lRecv"), QStringLiteral("55.000"));
    EXPECT_EQ(lines()->topLevelItemCount(), 1);

    // Ending the payment returns to idle through the event loop, clearing the lines and the
    // change.
    display->DualHide();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !amountsShown(); }));
    EXPECT_EQ(lines()->topLevelItemCount(), 0);
    EXPECT_EQ(text("lRecv"), QStringLiteral("0"));

    // A card payment with no change shows "0" given back.
    rung.sbM01Click(1, 1);
    display->refreshNow();
    // A card payment puts the amount due under lCredit and zero under lCash.
    display->DualDisplay(QStringLiteral("thẻ"));
    EXPECT_EQ(text("lCash"), QStringLiteral("0"));
    EXPECT_EQ(text("lCredit"), text("lAccept"));
    display->DualDisplay2(text("lAccept"), QStringLiteral("0"));
    EXPECT_EQ(text("lRecv"), QStringLiteral("0"));
}

namespace {
QString writeFile(const QTemporaryDir &home, const char *name, const QByteArray &bytes)
{
    const QString path = home.filePath(QLatin1String(name));
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
    return path;
}

// Writes a 4 by 4 red image that QImage can read back, unlike the byte files from writeFile.
QString writePicture(const QTemporaryDir &home, const char *name)
{
    const QString path = home.filePath(QLatin1String(name));
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(Qt::red);
    image.save(path);
    return path;
}
}

TEST(MediaRotationTest, UnshowableFilesAreLoggedAndSkipped)
{
    QTemporaryDir home;
    FakeClock clock;
    const DayLog log(home.path(), clock);
    const QString picture = writePicture(home, "a.png");
    const QString notPicture = writeFile(home, "b.jpg", "not a picture");
    const QString movie = writeFile(home, "c.mp4", "frames");
    const QString missing = home.filePath(QStringLiteral("gone.jpg"));
    const QString flash = home.filePath(QStringLiteral("orbana.swf"));

    // The list mixes one showable picture and a movie with an empty entry and three unusable
    // paths: a file that does not exist, a flash path never written, and a .jpg holding text.
    MediaRotation media({missing, picture, QString(), flash, notPicture, movie}, log);
    // Unusable entries are skipped, so turns go picture, movie, then back to picture.
    EXPECT_EQ(media.next().file, picture);
    const MediaRotation::Item second = media.next();
    EXPECT_EQ(second.file, movie);
    EXPECT_EQ(second.kind, MediaRotation::Kind::Movie);
    EXPECT_EQ(media.next().file, picture);
    QString logged = readAll(log.filePath());
    for (const QString &file : {missing, flash, notPicture})
        EXPECT_TRUE(logged.contains(file)) << file.toStdString();
    EXPECT_FALSE(logged.contains(picture));
    EXPECT_FALSE(logged.contains(movie));

    // A movie the player fails on leaves the rotation, logged once.
    media.drop(movie, QStringLiteral("cannot decode"));
    EXPECT_EQ(media.next().file, picture);
    EXPECT_EQ(media.next().file, picture);
    logged = readAll(log.filePath());
    EXPECT_EQ(logged.count(movie), 1);
    EXPECT_TRUE(logged.contains(QStringLiteral("cannot decode")));

    // With nothing usable the rotation is empty and next gives an item with an empty file.
    MediaRotation none({QString(), missing}, log);
    EXPECT_TRUE(none.isEmpty());
    EXPECT_TRUE(none.next().file.isEmpty());
}

// A missing file and a movie that cannot be played are logged and the display
// moves on to the picture, whether the player reports the failure or only
// never starts (no decoder on the platform). Without media the window is the
// idle screen with the shop's name.
TEST_F(CustomerDisplayTest, UnplayableMediaMovesOnAndNoMediaShowsTheShopName)
{
    EXPECT_TRUE(display->currentMedia().isEmpty());
    EXPECT_FALSE(display->findChild<QLabel *>(QStringLiteral("GmzName"))->isHidden());

    QTemporaryDir home;
    DayLog log(home.path(), clock);
    // The display logs through the terminal, so the test log is put in place here. The discarding
    // log is restored at the end, before the local log goes out of scope.
    terminal.log = &log;
    const QString missing = home.filePath(QStringLiteral("gone.mp4"));
    const QString movie = writeFile(home, "broken.mp4", QByteArray(4096, 'x'));
    const QString picture = writePicture(home, "menu.png");
    terminal.settings.DualDisplayFiles[1] = missing;
    terminal.settings.DualDisplayFiles[2] = movie;
    terminal.settings.DualDisplayFiles[3] = picture;
    // A movie that has not started by this timeout counts as failed, so the test also passes where
    // no decoder exists.
    display->setMovieStartTimeout(300);
    display->applySettings();
    // The missing file in slot 1 is skipped, leaving the broken movie as the first shown.
    EXPECT_EQ(display->currentMedia(), movie);
    // Waits up to 20000 ms for the display to give up on the movie and move on to the picture.
    EXPECT_TRUE(QTest::qWaitFor([&] { return display->currentMedia() == picture; }, 20000));
    EXPECT_TRUE(display->findChild<QLabel *>(QStringLiteral("GmzName"))->isHidden());
    const QString logged = readAll(log.filePath());
    EXPECT_TRUE(logged.contains(missing));
    EXPECT_TRUE(logged.contains(movie));
    EXPECT_FALSE(logged.contains(picture));
    terminal.log = &DayLog::discarding();
}

// Files 1 to 4 take turns; the fifth shows while the customer pays, and the
// turns come back when the payment ends.
TEST_F(CustomerDisplayTest, TheFifthFileShowsWhileTheCustomerPays)
{
    QTemporaryDir home;
    const QString shop = writePicture(home, "shop.png");
    const QString paying = writePicture(home, "thanks.png");
    // PG_PATH is where applySettings makes the DownLoad folder for the slide show.
    terminal.settings.PG_PATH = home.path();
    terminal.settings.DualDisplayFiles[1] = shop;
    terminal.settings.DualDisplayFiles[5] = paying;
    display->applySettings();
    EXPECT_EQ(display->currentMedia(), shop);
    // The slide show's folder is made for the shop to fill; its pictures
    // take their turn after the media files.
    ASSERT_TRUE(QDir(home.filePath(QStringLiteral("DownLoad"))).exists());
    const QString slide = writePicture(home, "DownLoad/slide.jpg");
    // Reapplying picks up the new slide, which takes the next turn after shop.png.
    display->applySettings();
    display->showNextMedia();
    EXPECT_EQ(display->currentMedia(), slide);
    session->order().sbM01Click(1, 1);
    QCoreApplication::processEvents();
    // Starting payment swaps the rotation for slot 5, which stays through DualDisplay2 until
    // DualHide brings back slot 1.
    display->DualDisplay(QStringLiteral("tiền"));
    EXPECT_EQ(display->currentMedia(), paying);
    display->DualDisplay2(QStringLiteral("50.000"), QStringLiteral("25.000"));
    EXPECT_EQ(display->currentMedia(), paying);
    display->DualHide();
    EXPECT_EQ(display->currentMedia(), shop);
}
