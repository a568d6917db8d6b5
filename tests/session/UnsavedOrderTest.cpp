#include "tables/TableStoreFixture.h"

#include "order/Discounts.h"
#include "session/OrderSession.h"
#include "session/UnsavedOrderFile.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

// Sessions of one till on one home folder, as the till makes them at each
// start; the cafe catalog and the open-order store of the fixture.
class UnsavedOrderTest : public TableStoreTest
{
protected:
    void SetUp() override
    {
        TableStoreTest::SetUp();
        terminal.settings.PG_PATH = home.path();
    }

    // A start of the till: the session shows table 1 and looks for a copy.
    std::unique_ptr<OrderSession> start(bool *restored)
    {
        auto session = std::make_unique<OrderSession>(terminal);
        EXPECT_TRUE(session->table().FormShow());
        *restored = session->restoreUnsavedOrder();
        return session;
    }

    QString copyPath() const { return home.path() + QStringLiteral("/UnsavedOrder.json"); }
    QByteArray copy() const
    {
        QFile file(copyPath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    void putBack(const QByteArray &bytes) const
    {
        QFile file(copyPath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    QTemporaryDir home;
};

}

TEST_F(UnsavedOrderTest, TheOrderOnScreenComesBackUnlessTheStoreMovedOn)
{
    bool restored = true;
    auto session = start(&restored);
    EXPECT_FALSE(restored);
    EXPECT_FALSE(QFile::exists(copyPath())); // nothing unsaved, no copy

    session->order().sbM01Click(1, 1);
    session->order().sbM01Click(1, 2);
    // The till dies (the copy is on disk a moment after each change).
    session.reset();
    const QByteArray twoLines = copy();
    ASSERT_FALSE(twoLines.isEmpty());

    // The next start has both lines back, unsaved.
    session = start(&restored);
    ASSERT_TRUE(restored);
    ASSERT_EQ(session->order().count(), 2);
    EXPECT_EQ(session->order().line(1).StockCode, QStringLiteral("TR01"));
    EXPECT_EQ(session->order().totals().Accept, 55000);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM HTABLE")), 0);

    // Saved: the copy goes. A copy left from before the save (the till died
    // between the save and the copy's update) is stale and not used, so the
    // lines are not entered twice.
    ASSERT_TRUE(session->table().TableSave());
    session.reset();
    EXPECT_FALSE(QFile::exists(copyPath()));
    putBack(twoLines);
    session = start(&restored);
    EXPECT_FALSE(restored);
    EXPECT_EQ(session->order().count(), 2);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM HTABLE")), 2);

    // A change to a stored line comes back too.
    session->order().select(0);
    session->order().SpeedButton13Click(OrderLines::QuantityKey::Plus);
    session.reset();
    session = start(&restored);
    ASSERT_TRUE(restored);
    EXPECT_EQ(session->order().count(), 3);

    // What the owner's journal is still to record comes back with the line.
    session->order().select(1);
    for (const QChar digit : QStringLiteral("28000"))
        session->order().SpeedButton1Click(QString(digit));
    ASSERT_TRUE(Discounts(terminal, session->order()).SpeedButton25Click(false));
    session.reset();
    session = start(&restored);
    ASSERT_TRUE(restored);
    const QString priceChanges = QStringLiteral("SELECT COUNT(*) FROM JOURNAL WHERE KIND = 'PRICE_CHANGE'");
    const int before = count(priceChanges);
    ASSERT_TRUE(session->table().TableSave());
    EXPECT_EQ(count(priceChanges), before + 1);
}
