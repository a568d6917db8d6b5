/*
 * Tests the product download from the central service into the till's database. A TestDatabase
 * acts as the till, CentralStandIn as the service, and a TestTerminal carries the settings, the
 * day log and the clock. Each test arranges rows on both sides and runs ProductDownload to its
 * finished signal through download(). It then checks the outcome, the count written, the last
 * progress, the stored columns and the log. Further tests cover the startup path, the progress
 * window and the UTF-8 cut helper.
 */
#include "core/DayLog.h"
#include "sync/CentralProduct.h"
#include "sync/ProductDownload.h"
#include "sync/screens/SyncActions.h"
#include "sync/screens/TfmAutoLogin.h"

#include "support/TestDatabase.h"
#include "support/TestTerminal.h"
#include "sync/CentralStandIn.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QProgressBar>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// This is the shop the terminal is set to; central rows under another company or store must be
// left out.
const QString Company = QStringLiteral("00001");
const QString Store = QStringLiteral("10000001");

class ProductDownloadTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Every later step needs the till database, so the test stops here if the schema could not
        // be built.
        ASSERT_TRUE(db.ok()) << db.error().toStdString();
        t.terminal.db = &db.db();
        t.terminal.log = &log;
        t.terminal.settings.PG_PATH = home.path();
        centralSettings.dsn = central.connectionString();
        t.terminal.settings.CompCode = Company;
        t.terminal.settings.GMZ = Store;
    }

    // Runs one download to its end; returns how it ended.
    ProductDownload::Outcome download(ProductDownload *out = nullptr, int connectDeadlineMs = 8000)
    {
        ProductDownload d(t.terminal, centralSettings);
        d.setConnectDeadline(connectDeadlineMs);
        QSignalSpy finished(&d, &ProductDownload::finished);
        QSignalSpy progress(&d, &ProductDownload::progressChanged);
        d.start();
        // finished may already have been emitted during start, so the test waits only while the
        // spy is still empty. The 30-second cap keeps a hang from blocking the run.
        if (finished.isEmpty())
            EXPECT_TRUE(finished.wait(30000));
        lastWritten = d.written();
        lastError = d.error();
        // The whole argument list of the last progress emission is kept for comparison, for
        // example {3, 3} after three products.
        lastProgress = progress.isEmpty() ? QVariantList() : progress.last();
        return d.outcome();
    }

    QString logText() const
    {
        QFile file(log.filePath());
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    QVariant column(const QString &code, const QString &name)
    {
        // The query is built by substitution. A missing code gives an invalid QVariant, which the
        // tests use to show that a row is absent.
        return db.scalar(QStringLiteral("SELECT %1 FROM HSTOCK WHERE STOCKCODE = '%2'").arg(name, code));
    }

    int productCount() { return db.scalar(QStringLiteral("SELECT COUNT(*) FROM HSTOCK")).toInt(); }

    // Members are built in order, so t's clock and home's path exist before log uses them.
    TestDatabase db;
    TestTerminal t;
    QTemporaryDir home;
    DayLog log {home.path(), t.clock};
    CentralStandIn central;
    CentralSettings centralSettings;
    // Each download() call sets this; it stays -1 until the first call.
    int lastWritten = -1;
    QString lastError;
    QVariantList lastProgress;
};

TEST_F(ProductDownloadTest, NewAndChangedProductsOfThisShopAfterTheMarker)
{
    // A product the till has: its own kitchen printer, cost, size, unit, tax word.
    db.exec(QStringLiteral("INSERT INTO HSTOCK (STOCKCODE, STOCKNAME, STOCKNAME3, KITPRN, MAEIPAMT, SALEAMT, STANDARD,"
                           " UNIT, VAT, QTY) VALUES ('P1', 'Cà phê cũ', '20260101000000', '3', 500, 20000, 'L', 'ly',"
                           " 'thuế', 1)"));
    central.addProduct(Company, Store, QStringLiteral("P1"), QStringLiteral("20260301000000"), 25000,
                       QStringLiteral("Cà phê sữa đá"));
    // 33 bytes of UTF-8: cut before the character that would pass 29.
    central.addProduct(Company, Store, QStringLiteral("P2"), QStringLiteral("20260302000000"), 30000,
                       QStringLiteral("Trà đào cam sả đặc biệt"));
    central.addProduct(Company, Store, QStringLiteral("P3"), QStringLiteral("20260101000000"), 1000,
                       QStringLiteral("Stamp equal to the marker"));
    central.addProduct(Company, QStringLiteral("10000002"), QStringLiteral("P4"), QStringLiteral("20260303000000"),
                       1000, QStringLiteral("Another store"));
    central.addProduct(QStringLiteral("00002"), Store, QStringLiteral("P5"), QStringLiteral("20260303000000"), 1000,
                       QStringLiteral("Another company"));
    central.addProduct(Company, Store, QStringLiteral("P6"), QStringLiteral("20260304000000"), 15000, QString(),
                       QStringLiteral("Bánh mì"));

    // Only P1, P2 and P6 qualify: P3's stamp equals the till's 20260101000000 and is not after it,
    // while P4 and P5 belong to another store or company.
    ASSERT_EQ(download(), ProductDownload::Outcome::Done) << lastError.toStdString();
    EXPECT_EQ(lastWritten, 3);
    EXPECT_EQ(lastProgress, (QVariantList {3, 3}));

    // Replaced as a whole.
    EXPECT_EQ(column("P1", "STOCKNAME").toString(), QStringLiteral("Cà phê sữa đá"));
    EXPECT_EQ(column("P1", "SALEAMT").toLongLong(), 25000);
    EXPECT_EQ(column("P1", "KITPRN").toString(), QStringLiteral("0"));
    EXPECT_EQ(column("P1", "MAEIPAMT").toLongLong(), 0);
    EXPECT_EQ(column("P1", "NOWMAEIP").toLongLong(), 1200);
    EXPECT_EQ(column("P1", "QTY").toInt(), 3);
    for (const char *emptied : {"STANDARD", "UNIT", "VAT"})
        EXPECT_EQ(column("P1", emptied).toString(), QString()) << emptied;
    // STOCKNAME1 arrives as "name1 P1   " and is stored without its trailing spaces.
    EXPECT_EQ(column("P1", "STOCKNAME1").toString(), QStringLiteral("name1 P1"));
    EXPECT_EQ(column("P1", "STOCKNAME3").toString(), QStringLiteral("20260301000000"));
    EXPECT_EQ(column("P1", "GUBUNCODE").toString(), QStringLiteral("01"));

    const QString cut = column("P2", "STOCKNAME").toString();
    // "bi" ends at exactly 29 bytes; the next "ệ" takes three more and would reach 32, so the name
    // stops before it.
    EXPECT_EQ(cut, QStringLiteral("Trà đào cam sả đặc bi"));
    EXPECT_LE(cut.toUtf8().size(), 29);
    // No Vietnamese name: the service's own one.
    EXPECT_EQ(column("P6", "STOCKNAME").toString(), QStringLiteral("Bánh mì"));
    for (const char *absent : {"P3", "P4", "P5"})
        EXPECT_FALSE(column(absent, "STOCKCODE").isValid()) << absent;

    // The next start has nothing new.
    ASSERT_EQ(download(), ProductDownload::Outcome::Done);
    EXPECT_EQ(lastWritten, 0);
    EXPECT_TRUE(logText().contains(QStringLiteral("Product download: 3 products stored.")));
}

TEST_F(ProductDownloadTest, FailurePartWayStoresNothingAndTheNextStartFetchesAgain)
{
    db.exec(QStringLiteral("INSERT INTO HSTOCK (STOCKCODE, STOCKNAME, STOCKNAME3, SALEAMT) VALUES"
                           " ('P1', 'Cũ', '20250101000000', 100)"));
    // The stamps run from 20260301000000 to 20260304000000, all after the till's P1 stamp, and the
    // prices run from 1000 to 4000.
    for (int n = 1; n <= 4; ++n)
        central.addProduct(Company, Store, QStringLiteral("P%1").arg(n), QStringLiteral("2026030%1000000").arg(n),
                           1000 * n, QStringLiteral("Món %1").arg(n));
    // The database refuses the third row, after two were written.
    db.exec(QStringLiteral("CREATE EXCEPTION E_REFUSED 'refused'"));
    db.exec(QStringLiteral("CREATE TRIGGER T_REFUSE FOR HSTOCK BEFORE INSERT AS BEGIN"
                           " IF (NEW.STOCKCODE = 'P3') THEN EXCEPTION E_REFUSED; END"));

    EXPECT_EQ(download(), ProductDownload::Outcome::Failed);
    EXPECT_TRUE(lastError.contains(QStringLiteral("P3"))) << lastError.toStdString();
    // There is still one row with its old values, so the two writes made before the refusal were
    // undone along with it.
    EXPECT_EQ(productCount(), 1);
    EXPECT_EQ(column("P1", "STOCKNAME").toString(), QStringLiteral("Cũ"));
    EXPECT_EQ(column("P1", "SALEAMT").toLongLong(), 100);
    EXPECT_TRUE(logText().contains(QStringLiteral("nothing stored")));

    db.exec(QStringLiteral("DROP TRIGGER T_REFUSE"));
    // With the trigger gone, the same four products are fetched again, because the failed run left
    // the till unchanged.
    ASSERT_EQ(download(), ProductDownload::Outcome::Done) << lastError.toStdString();
    EXPECT_EQ(lastWritten, 4);
    EXPECT_EQ(productCount(), 4);
    EXPECT_EQ(column("P1", "SALEAMT").toLongLong(), 1000);
}

TEST_F(ProductDownloadTest, UnreachableServiceIsGivenUpWithinSecondsAndLogged)
{
    // A port that takes the connection and never answers, and one that
    // refuses it.
    QTcpServer silent;
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost, 0));
    QTcpServer closed;
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost, 0));
    // The port is read and then the listener is closed, so connections to it are refused.
    const quint16 closedPort = closed.serverPort();
    closed.close();
    db.exec(QStringLiteral("INSERT INTO HSTOCK (STOCKCODE, STOCKNAME3) VALUES ('P1', '20250101000000')"));

    for (const quint16 port : {silent.serverPort(), closedPort}) {
        SCOPED_TRACE(port);
        // Only the port differs between the two passes, and nothing on either port answers as the
        // service.
        centralSettings.dsn =
            QStringLiteral("DRIVER=/usr/lib/x86_64-linux-gnu/odbc/libtdsodbc.so;SERVER=127.0.0.1;PORT=%1;"
                           "DATABASE=RAZURA;UID=user;PWD=secret;TDS_Version=7.3")
                .arg(port);
        QElapsedTimer clock;
        clock.start();
        // A 6-second connect deadline replaces the default 8000 ms; the check below allows up to
        // 15 seconds.
        EXPECT_EQ(download(nullptr, 6000), ProductDownload::Outcome::Unreachable);
        // A few seconds, never the driver's own minute.
        EXPECT_LT(clock.elapsed(), 15000);
        // Neither failure touches the till's single row.
        EXPECT_EQ(productCount(), 1);
    }
    EXPECT_TRUE(logText().contains(QStringLiteral("Central service unreachable")));
}

TEST_F(ProductDownloadTest, NoServiceSetSkipsSilently)
{
    centralSettings.dsn.clear();
    // wanted is false for an empty DSN, and download then ends as Skipped without writing to the
    // log.
    EXPECT_FALSE(ProductDownload::wanted(centralSettings));
    EXPECT_EQ(download(), ProductDownload::Outcome::Skipped);
    EXPECT_TRUE(logText().isEmpty());
    // At start-up no window is shown at all: a modal one would wait here.
    runStartupDownload(t.terminal);
}

TEST_F(ProductDownloadTest, WindowShowsProgressAndClosesItself)
{
    central.addProduct(Company, Store, QStringLiteral("P1"), QStringLiteral("20260301000000"), 1000,
                       QStringLiteral("Món 1"));
    ProductDownload d(t.terminal, centralSettings);
    // The window starts the download itself, since the test never calls start.
    TfmAutoLogin window(d);
    QStringList shown;
    QObject::connect(&d, &ProductDownload::statusChanged, &d, [&](const QString &text) { shown << text; });
    // Closes itself; a watchdog ends a hang.
    QTimer::singleShot(30000, &window, &QDialog::reject);
    EXPECT_EQ(window.exec(), QDialog::Accepted);
    EXPECT_EQ(d.outcome(), ProductDownload::Outcome::Done);
    EXPECT_EQ(window.lMsg->text(), ProductDownload::doneText());
    EXPECT_EQ(window.PB->value(), window.PB->maximum());
    // The status texts must come in exactly this order, each one once.
    EXPECT_EQ(shown, (QStringList {ProductDownload::connectingText(), ProductDownload::connectedText(),
                                   ProductDownload::downloadingText(), ProductDownload::doneText()}));
    EXPECT_EQ(productCount(), 1);
}

TEST(LeftUtf8Bytes, CutsBeforeTheCharacterThatWouldNotFit)
{
    struct Case
    {
        QString text;
        int bytes;
        QString expected;
    };
    // Each case gives the text, the byte limit and the expected prefix. A multi-byte character
    // that does not fit whole is dropped, never split.
    const Case cases[] = {
        {QStringLiteral("abcdef"), 4, QStringLiteral("abcd")},
        {QStringLiteral("abc"), 29, QStringLiteral("abc")},
        // "đ" is two bytes, "ặ" three.
        {QStringLiteral("ađb"), 2, QStringLiteral("a")},
        {QStringLiteral("ađb"), 3, QStringLiteral("ađ")},
        {QStringLiteral("xặ"), 3, QStringLiteral("x")},
        // A character outside the BMP is four bytes and never split.
        {QStringLiteral("a") + QString::fromUcs4(U"\U0001F375") + QStringLiteral("b"), 4, QStringLiteral("a")},
        {QStringLiteral("a") + QString::fromUcs4(U"\U0001F375"), 5,
         QStringLiteral("a") + QString::fromUcs4(U"\U0001F375")},
    };
    // The text and the limit are streamed so that a failing case can be identified.
    for (const Case &c : cases)
        EXPECT_EQ(leftUtf8Bytes(c.text, c.bytes), c.expected) << c.text.toStdString() << " " << c.bytes;
}

} // namespace
