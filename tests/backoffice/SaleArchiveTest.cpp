/*
 * Exercises the login-time sale archive, which moves sale lines and bills of business dates before
 * the clock's date from HSALE and HSALETOTAL into WHSALE and WHSALETOTAL. The fixture seeds eight
 * lines and eight bills: two terminals on four dates, with the clock on the third date, so each
 * test can check exactly which four rows move. Tests drive the move either straight through
 * SaleArchive::SaleMove or through LoginLogic::FormShow, and read the result back with dates() and
 * the fixture's count(). The fake prompter and system record what the cashier is shown and which
 * programs are started.
 */
#include "BackOfficeFixture.h"

#include "backoffice/LoginLogic.h"
#include "backoffice/SaleArchive.h"

#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>

namespace {

using Outcome = SaleArchive::Outcome;

class SaleArchiveTest : public BackOfficeTest
{
protected:
    void SetUp() override
    {
        BackOfficeTest::SetUp();
        // 08:30:15 on this day becomes the archive stamp, '20260302' and '083015'; 20260302 is
        // also the first business date that stays in the live tables.
        clock.set(QDateTime(QDate(2026, 3, 2), QTime(8, 30, 15)));
        // Lines and bills of two terminals on four business dates.
        int seq = 0;
        // seq runs from 1 to 8 and is the line's ISEQ and PSEQ and the bill's PSEQ, so every row
        // is unique. ASEQ is seeded as 999 so the test can see the archive overwrite it.
        for (const char *date : {"20260228", "20260301", "20260302", "20260303"}) {
            for (int pos : {1, 2}) {
                ++seq;
                t.exec(QStringLiteral("INSERT INTO HSALE (ISEQ, POSNO, PSEQ, MJDT, STOCKCODE, QTY, AMOUNT,"
                                      " STOCKNAME, UNIT, ASEQ) VALUES (%1, %2, %1, '%3', 'C01', 2, 50000,"
                                      " 'Cà phê sữa', 1, 999)")
                           .arg(seq).arg(pos).arg(QLatin1String(date)));
                // Here %1 is seq and %2 the terminal, placed in the column order POSNO, PSEQ.
                t.exec(QStringLiteral("INSERT INTO HSALETOTAL (POSNO, PSEQ, MJDT, TOTALAMT, INPUTID, DSEQ,"
                                      " ASEQ, DIVSEQ) VALUES (%2, %1, '%3', 50000, '2000', 7, 999, 9)")
                           .arg(seq).arg(pos).arg(QLatin1String(date)));
            }
        }
    }

    // Runs one archive pass. When progress is given it collects every text SaleMove reports; null
    // lets a test ignore them.
    Outcome move(QStringList *progress = nullptr)
    {
        return SaleArchive(terminal, system).SaleMove([progress](const QString &text) {
            if (progress)
                *progress << text;
        });
    }

    QString dates(const QString &table)
    {
        QSqlQuery query(t.handle());
        QStringList found;
        // Reads inside its own transaction, and the result set is released with clear() before the
        // commit ends it.
        t.handle().transaction();
        query.exec(QStringLiteral("SELECT MJDT, POSNO FROM %1 ORDER BY MJDT, POSNO").arg(table));
        while (query.next())
            found << query.value(0).toString() + QLatin1Char('/') + query.value(1).toString();
        query.clear();
        t.handle().commit();
        // Rows come out as MJDT/POSNO, sorted by date and then terminal, e.g. '20260228/1
        // 20260228/2'; an empty table gives an empty string.
        return found.join(QLatin1Char(' '));
    }
};

}

TEST_F(SaleArchiveTest, MovesExactlyTheEarlierDatesStampedWithTheLoginTime)
{
    QStringList progress;
    EXPECT_EQ(move(&progress), Outcome::Moved);
    // The progress texts must arrive in exactly this order, dot counts included.
    EXPECT_EQ(progress, QStringList({QStringLiteral("SaleMoving....30%"), QStringLiteral("SaleMoving.....70%"),
                                     QStringLiteral("SaleMoving......80%"), QStringLiteral("SaleMoved......100%")}));
    EXPECT_TRUE(prompter.texts.isEmpty());

    const QString open = QStringLiteral("20260302/1 20260302/2 20260303/1 20260303/2");
    const QString moved = QStringLiteral("20260228/1 20260228/2 20260301/1 20260301/2");
    EXPECT_EQ(dates(QStringLiteral("HSALE")), open);
    EXPECT_EQ(dates(QStringLiteral("HSALETOTAL")), open);
    EXPECT_EQ(dates(QStringLiteral("WHSALE")), moved);
    EXPECT_EQ(dates(QStringLiteral("WHSALETOTAL")), moved);

    // Stamped with the wall-clock date and time; the columns copied in place,
    // the archive's ASEQ holding the line's ISEQ and the bill's PSEQ.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM WHSALE WHERE INPUTDT = '20260302' AND INPUTTM = '083015'"
                                   " AND ASEQ = ISEQ AND STOCKNAME = 'Cà phê sữa' AND QTY = 2 AND AMOUNT = 50000"
                                   " AND UNIT = 1 AND STOCKCODE = 'C01'")),
              4);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM WHSALETOTAL WHERE SALEDT = '20260302' AND SALETM = '083015'"
                                   " AND ASEQ = PSEQ AND DSEQ = 7 AND DIVSEQ = 9 AND TOTALAMT = 50000"
                                   " AND INPUTID = '2000'")),
              4);

    // Nothing older is left: the next login moves nothing.
    progress.clear();
    EXPECT_EQ(move(&progress), Outcome::NothingToMove);
    // A pass with nothing to move reports a single empty progress text.
    EXPECT_EQ(progress, QStringList {QString()});
}

TEST_F(SaleArchiveTest, PerTerminalCloseMovesOnlyThisTerminalsSales)
{
    // With per-terminal close only rows whose POSNO matches CurPosNo are archived, so terminal 1's
    // earlier rows stay in HSALE.
    terminal.settings.optCloseSale = true;
    terminal.settings.CurPosNo = QStringLiteral("2");
    EXPECT_EQ(move(), Outcome::Moved);
    EXPECT_EQ(dates(QStringLiteral("WHSALE")), QStringLiteral("20260228/2 20260301/2"));
    EXPECT_EQ(dates(QStringLiteral("WHSALETOTAL")), QStringLiteral("20260228/2 20260301/2"));
    EXPECT_EQ(dates(QStringLiteral("HSALE")),
              QStringLiteral("20260228/1 20260301/1 20260302/1 20260302/2 20260303/1 20260303/2"));
}

TEST_F(SaleArchiveTest, FailedMoveRollsBackEverythingAndTheLoginGoesOn)
{
    // The bills cannot be archived, after the lines were copied already.
    t.exec(QStringLiteral("ALTER TABLE WHSALETOTAL ADD CONSTRAINT CK_TEST_FAIL CHECK (PSEQ < 0)"));
    // Snapshot of both live tables, compared after the failed move to show the rollback.
    const QString before = dates(QStringLiteral("HSALE")) + dates(QStringLiteral("HSALETOTAL"));

    // The earlier dates are archived without their close.
    prompter.answers = {ModalResult::mrCancel};
    LoginLogic logic(terminal, system, 0);
    logic.FormShow();
    // The first prompt is answered with cancel. The second is the archive error, shown with an Ok
    // button and carrying more text after its fixed prefix.
    ASSERT_EQ(prompter.texts.size(), 2);
    EXPECT_TRUE(prompter.texts[1].startsWith(QStringLiteral("¸SaleMoving....Error\rrestart Program.")));
    EXPECT_GT(prompter.texts[1].size(), QStringLiteral("¸SaleMoving....Error\rrestart Program.").size());
    EXPECT_EQ(prompter.kinds[1], MsgKind::Ok);
    // The live tables match the snapshot and both archives are empty, so the lines already copied
    // to WHSALE were undone as well.
    EXPECT_EQ(dates(QStringLiteral("HSALE")) + dates(QStringLiteral("HSALETOTAL")), before);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM WHSALE")), 0);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM WHSALETOTAL")), 0);

    // The failure does not block login: the buttons stay enabled and a known user still logs in.
    EXPECT_TRUE(logic.buttonsEnabled());
    EXPECT_EQ(logic.sbLoginClick(QStringLiteral("1000"), QStringLiteral("1234")), LoginLogic::Result::LoggedIn);
}

TEST_F(SaleArchiveTest, UnreachableDatabaseIsToldAndChangesNothing)
{
    // A store code is set, yet with the database closed the check fails first: one message is
    // shown and no program is started.
    terminal.settings.GMZ = QStringLiteral("0001");
    t.db().close();
    EXPECT_EQ(move(), Outcome::CheckFailed);
    ASSERT_EQ(prompter.texts.size(), 1);
    EXPECT_TRUE(prompter.texts[0].startsWith(QStringLiteral("SaleMoving...")));
    EXPECT_TRUE(system.started.isEmpty());
}

TEST_F(SaleArchiveTest, TransferProgramStartsWhenInstalledAndNotRunning)
{
    QTemporaryDir home;
    terminal.settings.PG_PATH = home.path();
    // The installed marker is the file without an extension, while the started path is expected
    // with '.exe' appended.
    const QString program = home.path() + QStringLiteral("/Quillar.exe");

    const struct {
        const char *what;
        QString gmz;
        bool installed;
        bool running;
        bool notLoginSend;
        bool started;
    } cases[] = {
        {"installed, not running", "0001", true, false, false, true},
        {"running already", "0001", true, true, false, false},
        {"no store code", "", true, false, false, false},
        {"upload at login off", "0001", true, false, true, false},
        {"not installed", "0001", false, false, false, false},
    };
    // Each case removes the marker first so an earlier case's install does not carry over. The
    // program starts only when it is installed, is not running, has a store code and login upload
    // is not turned off.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(home.path() + QStringLiteral("/Quillar"));
        if (c.installed) {
            QFile file(home.path() + QStringLiteral("/Quillar"));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        }
        terminal.settings.GMZ = c.gmz;
        terminal.settings.NotLoginSend = c.notLoginSend;
        system.started.clear();
        // The fake system reports the transfer program as running under the name SaleArchive uses.
        system.running = c.running ? QStringList {SaleArchive::transferProgramName()} : QStringList {};
        move();
        EXPECT_EQ(system.started, c.started ? QStringList {program} : QStringList {});
    }
    // Starting it is never put in front of the cashier.
    EXPECT_TRUE(prompter.texts.isEmpty());
}

TEST_F(SaleArchiveTest, SaleSelectModeSkipsTheArchiveAtLogin)
{
    // In sale-select mode the login leaves all eight seeded lines in HSALE and writes nothing to
    // WHSALE.
    terminal.settings.UseSaleSel = true;
    LoginLogic(terminal, system, 0).FormShow();
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM WHSALE")), 0);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM HSALE")), 8);
}
