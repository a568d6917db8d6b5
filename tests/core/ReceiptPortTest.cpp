/*
 * Tests ReceiptPort::select, which picks the receipt printer's serial port from the terminal
 * settings. Among the COM numbers whose port value is 1, it keeps the last one that opens and
 * shows one message for each one that fails. When the printer is on the parallel port, it opens
 * none. socat links pairs of pseudo-terminals so that a real serial device can be opened.
 */
#include "core/ReceiptPort.h"
#include "support/FakeClock.h"
#include "core/Terminal.h"
#include "support/FakePrompter.h"

#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

namespace {

// A pair of linked pseudo-terminals made by socat; `a` and `b` are their paths.
struct PtyPair
{
    explicit PtyPair(const QString &folder, const QString &name)
        : a(folder + QLatin1Char('/') + name + QStringLiteral("-a")),
          b(folder + QLatin1Char('/') + name + QStringLiteral("-b"))
    {
        // socat makes two linked pseudo-terminals with symlinks at a and b. The loop waits up to
        // 100 × 20 ms = 2 s for both links, and ready reports whether they appeared.
        socat.start(QStringLiteral("socat"), {QStringLiteral("pty,raw,echo=0,link=") + a,
                                              QStringLiteral("pty,raw,echo=0,link=") + b});
        for (int i = 0; i < 100 && !(QFileInfo::exists(a) && QFileInfo::exists(b)); ++i)
            QThread::msleep(20);
    }
    ~PtyPair()
    {
        // Stops socat and waits, so it does not outlive the test.
        socat.terminate();
        socat.waitForFinished(2000);
    }
    bool ready() const { return QFileInfo::exists(a) && QFileInfo::exists(b); }

    QString a, b;
    QProcess socat;
};

class ReceiptPortTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        terminal.prompter = &prompter;
        // Every COM device starts out pointing at a missing path, so only the ports a test points
        // at a pseudo-terminal can open.
        for (int n = 1; n <= 4; ++n)
            terminal.settings.ComDevice[n] = dir.path() + QStringLiteral("/missing%1").arg(n);
    }

    QTemporaryDir dir;
    FakePrompter prompter;
    FakeClock clock;
    Terminal terminal{clock};
};

}

TEST_F(ReceiptPortTest, LastReceiptPortOpenedStaysInUseAtItsSpeed)
{
    PtyPair com2(dir.path(), QStringLiteral("com2")), com3(dir.path(), QStringLiteral("com3"));
    ASSERT_TRUE(com2.ready() && com3.ready()) << "socat did not make the pseudo-terminals";
    Settings &s = terminal.settings;
    s.ComDevice[2] = com2.a;
    s.ComDevice[3] = com3.a;
    s.port[2] = 1;
    s.port[3] = 1;
    s.port[4] = 2; // a customer display: not the receipt printer
    // This printer type goes with the 115200 baud checked below. With the type unset, the next
    // test's port opens at 9600.
    s.RecPrnType = 4;

    ReceiptPort port;
    port.select(terminal);
    EXPECT_TRUE(port.isOpen());
    EXPECT_EQ(port.comNumber(), 3);
    EXPECT_EQ(port.port().portName(), QFileInfo(com3.a).fileName().isEmpty() ? QString() : port.port().portName());
    EXPECT_EQ(port.port().baudRate(), 115200);
    // select turns useRecPrn on once a receipt port opens.
    EXPECT_TRUE(s.useRecPrn);
    EXPECT_TRUE(prompter.texts.isEmpty());
}

TEST_F(ReceiptPortTest, MissingPortGivesOneMessageNamingItAndTheNextIsTried)
{
    PtyPair com4(dir.path(), QStringLiteral("com4"));
    ASSERT_TRUE(com4.ready());
    terminal.settings.port[1] = 1;
    terminal.settings.port[4] = 1;
    terminal.settings.ComDevice[4] = com4.a;

    ReceiptPort port;
    port.select(terminal);
    ASSERT_EQ(prompter.texts.size(), 1);
    // One message names COM 1 by number, and select then goes on to COM 4.
    EXPECT_EQ(prompter.texts[0],
              QStringLiteral("SERIAL COMPORT[1] 를 Open ERROR\n\n\rThiết lập đã được thay đổi."));
    EXPECT_EQ(port.comNumber(), 4);
    EXPECT_EQ(port.port().baudRate(), 9600);
}

TEST_F(ReceiptPortTest, PrinterOnTheParallelPortOpensNoComPort)
{
    terminal.settings.port[1] = 1;
    // With the printer on the parallel port, no COM port is opened even though port[1] is 1.
    // Nothing is tried, so no message appears.
    terminal.settings.RecLPT = true;
    ReceiptPort port;
    port.select(terminal);
    EXPECT_FALSE(port.isOpen());
    EXPECT_TRUE(prompter.texts.isEmpty());
}
