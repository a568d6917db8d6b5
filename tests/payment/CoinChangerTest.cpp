/*
 * Checks how CoinChanger reacts to its library: missing, unloadable, or present and answering.
 * Each test gets a temporary folder as PG_PATH and a log file named by TAV_COIN_LOG, from which
 * amountsAsked reads one line per call. TAV_COIN_ANSWERS sets the replies in order, and the
 * prompter captures every message shown.
 */
#include "core/Terminal.h"
#include "support/FakeClock.h"
#include "payment/CoinChanger.h"
#include "support/FakePrompter.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class CoinChangerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        terminal.settings.PG_PATH = home.path();
        terminal.settings.intCoinSend = 1;
        terminal.prompter = &prompter;
        qputenv("TAV_COIN_LOG", QFile::encodeName(home.path() + QStringLiteral("/coin.log")));
    }
    void TearDown() override
    {
        // Both variables are cleared so a later test in the same process does not see this test's
        // log or answers.
        qunsetenv("TAV_COIN_LOG");
        qunsetenv("TAV_COIN_ANSWERS");
    }

    void installStandIn()
    {
        // Copies the library at TAV_COIN_STANDIN to the path CoinChanger loads from. The test
        // fails if the copy fails, for example when a file is already there.
        ASSERT_TRUE(QFile::copy(QStringLiteral(TAV_COIN_STANDIN), CoinChanger(terminal).libraryPath()));
    }

    QStringList amountsAsked()
    {
        QFile log(home.path() + QStringLiteral("/coin.log"));
        if (!log.open(QIODevice::ReadOnly))
            return {};
        return QString::fromLatin1(log.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    QTemporaryDir home;
    FakePrompter prompter;
    FakeClock clock;
    Terminal terminal{clock};
};

}

TEST_F(CoinChangerTest, AMissingLibrarySwitchesTheChangerOff)
{
    // A return of -2 means no library: one message of kind 2, and intCoinSend drops from 1 to 0.
    EXPECT_EQ(CoinChanger(terminal).CoinExec(500), -2);
    EXPECT_EQ(prompter.texts, QStringList {CoinChanger::msgMissing()});
    EXPECT_EQ(prompter.kinds, QList<int> {2});
    EXPECT_EQ(terminal.settings.intCoinSend, 0);
}

TEST_F(CoinChangerTest, ALibraryThatCannotBeLoadedIsReported)
{
    QFile broken(CoinChanger(terminal).libraryPath());
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("not a library");
    broken.close();
    // A file that is not a library gives -1 and its own message, but intCoinSend stays at 1.
    EXPECT_EQ(CoinChanger(terminal).CoinExec(500), -1);
    EXPECT_EQ(prompter.texts, QStringList {CoinChanger::msgCannotOpen()});
    EXPECT_EQ(terminal.settings.intCoinSend, 1);
}

TEST_F(CoinChangerTest, TheChangerIsAskedAgainWhileBusyAndAShortfallIsShown)
{
    installStandIn();
    struct Case
    {
        const char *answers;
        int calls;
        QStringList messages;
    };
    const QList<Case> cases {
        {"0", 1, {}},
        {"-3,0", 2, {}},
        {"-3,-3,-3,0", 3, {}}, // asked three times at most
        {"-3,250", 2, {QStringLiteral("250 원 부족")}},
    };
    CoinChanger changer(terminal);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.answers);
        // One changer serves all cases, so the log and messages are cleared each round and only
        // this case's calls count. With "-3,250", the first answer makes it ask again and the
        // second is shown as a 250 shortfall.
        QFile::remove(home.path() + QStringLiteral("/coin.log"));
        prompter.texts.clear();
        qputenv("TAV_COIN_ANSWERS", c.answers);
        EXPECT_EQ(changer.CoinExec(377), 0);
        EXPECT_EQ(amountsAsked(), QStringList(c.calls, QStringLiteral("377")));
        EXPECT_EQ(prompter.texts, c.messages);
    }
}
