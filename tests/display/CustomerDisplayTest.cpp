#include "tables/TableStoreFixture.h"

#include "core/DayLog.h"
#include "core/TextFormat.h"
#include "display/MediaRotation.h"
#include "display/screens/TfmDUAL.h"
#include "session/OrderSession.h"
#include "support/FakeClock.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QTemporaryDir>
#include <QTreeWidget>

namespace {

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
        terminal.settings.GmzName = QStringLiteral("Quán Cà Phê Demo");
        terminal.settings.DualDisplayText = QStringLiteral("Xin cảm ơn quý khách");
        session = std::make_unique<OrderSession>(terminal);
        ASSERT_TRUE(session->table().FormShow());
        display = std::make_unique<TfmDUAL>(terminal, *session);
    }
    void TearDown() override
    {
        display.reset();
        session.reset();
    }

    QString text(const char *name) const
    {
        auto *label = display->findChild<QLabel *>(QLatin1String(name));
        return label ? label->text() : QStringLiteral("<missing>");
    }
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
    QCoreApplication::processEvents();
    ASSERT_EQ(lines()->topLevelItemCount(), 1);
    EXPECT_TRUE(amountsShown());
    EXPECT_EQ(lines()->topLevelItem(0)->text(0), rung.line(0).caption);
    EXPECT_EQ(lines()->topLevelItem(0)->text(1), QStringLiteral("1"));
    EXPECT_EQ(text("lAccept"), FormatAmount(rung.totals().Accept));

    rung.sbM01Click(1, 2);
    rung.sbM01Click(1, 2);
    QCoreApplication::processEvents();
    EXPECT_EQ(lines()->topLevelItemCount(), rung.count());
    EXPECT_EQ(text("lAccept"), FormatAmount(rung.totals().Accept));
    EXPECT_NE(text("lAccept"), QStringLiteral("0"));
}

TEST_F(CustomerDisplayTest, PaymentShowsPaidAndChangeThenIdle)
{
    OrderLines &rung = session->order();
    rung.sbM01Click(1, 1);
    QCoreApplication::processEvents();
    const QString accept = text("lAccept");

    display->DualDisplay(QStringLiteral("tiền mặt"));
    EXPECT_EQ(text("lCash"), accept);
    EXPECT_EQ(text("lCredit"), QStringLiteral("0"));
    display->DualDisplay2(QStringLiteral("100.000"), QStringLiteral("55.000"));
    // The sale empties the order while the change is still on show.
    rung.clear();
    QCoreApplication::processEvents();
    EXPECT_TRUE(amountsShown());
    EXPECT_EQ(text("lCash"), QStringLiteral("100.000"));
    EXPECT_EQ(text("lRecv"), QStringLiteral("55.000"));
    EXPECT_EQ(lines()->topLevelItemCount(), 1);

    display->DualHide();
    EXPECT_FALSE(amountsShown());
    EXPECT_EQ(lines()->topLevelItemCount(), 0);
    EXPECT_EQ(text("lRecv"), QStringLiteral("0"));

    // A card payment with no change shows "0" given back.
    rung.sbM01Click(1, 1);
    QCoreApplication::processEvents();
    display->DualDisplay(QStringLiteral("thẻ"));
    EXPECT_EQ(text("lCash"), QStringLiteral("0"));
    EXPECT_EQ(text("lCredit"), text("lAccept"));
    display->DualDisplay2(text("lAccept"), QStringLiteral("0"));
    EXPECT_EQ(text("lRecv"), QStringLiteral("0"));
}

TEST(MediaRotationTest, UnshowableFilesAreLoggedAndSkipped)
{
    QTemporaryDir home;
    FakeClock clock;
    const DayLog log(home.path(), clock);
    const QString picture = home.filePath(QStringLiteral("a.png"));
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(Qt::red);
    ASSERT_TRUE(image.save(picture));
    const QString notPicture = home.filePath(QStringLiteral("b.jpg"));
    {
        QFile file(notPicture);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("not a picture");
    }
    const QString missing = home.filePath(QStringLiteral("gone.jpg"));
    const QString flash = home.filePath(QStringLiteral("orbana.swf"));

    MediaRotation media({missing, picture, QString(), flash, notPicture}, log);
    EXPECT_EQ(media.next(), picture);
    EXPECT_EQ(media.next(), picture); // the only showable file, again and again
    const QString logged = readAll(log.filePath());
    for (const QString &file : {missing, flash, notPicture})
        EXPECT_TRUE(logged.contains(file)) << file.toStdString();
    EXPECT_FALSE(logged.contains(picture));

    MediaRotation none({QString(), missing}, log);
    EXPECT_TRUE(none.isEmpty());
    EXPECT_EQ(none.next(), QString());
}
