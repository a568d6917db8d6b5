/*
 * Exercises the printer output layer end to end. The layer is driven with print jobs (lists of
 * text and PrinterCommand values), ESC/POS files, pseudo-terminals, TCP sockets, PDF folders and a
 * missing system printer. The fixture gives each test a temporary folder and a fake clock.
 * settingsFor points PDF output into that folder, and printJob runs DriverPrint onto a surface
 * named "test" created by PrinterOutput. Other tests read print settings from an ini file, drive
 * the terminal's waiting ticket, and check the printer status queries that RawPrinterDevice sends
 * before writing a job, answering them from a fake printer.
 */
#include "QtPrinters.h"
#include "core/IniFile.h"
#include "core/Settings.h"
#include "core/Terminal.h"
#include "core/WaitingTicket.h"
#include "printing/BillPrinter.h"
#include "printing/DriverPrint.h"
#include "printing/KitchenTicket.h"
#include "printing/RecordingSurface.h"
#include "printing/ReportDocument.h"
#include "printing/devices/DriverPrintSink.h"
#include "printing/EscPos.h"
#include "printing/PrintSettings.h"
#include "printing/PrintSurface.h"
#include "printing/devices/PrinterOutput.h"
#include "printing/RawPrinterDevice.h"
#include "printing/devices/TerminalPrinters.h"
#include "support/FakeClock.h"
#include "support/FakePrompter.h"
#include "support/PseudoTerminalPair.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <thread>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// The raster commands of an ESC/POS stream: their width in bytes, rows, and
// whether any dot is printed.
struct Raster
{
    int widthBytes = 0;
    int rows = 0;
    // The image bytes of every raster command found, in stream order.
    QByteArray dots;
};

// Collects every raster command in the stream. Width and row count are each read as two
// little-endian bytes after the 4-byte command; rows are summed, while the width kept is the last
// one seen.
Raster rasterIn(const QByteArray &bytes)
{
    Raster raster;
    const QByteArray command("\x1d\x76\x30\x00", 4);
    for (qsizetype at = bytes.indexOf(command); at >= 0; at = bytes.indexOf(command, at)) {
        const int width = uchar(bytes.at(at + 4)) | (uchar(bytes.at(at + 5)) << 8);
        const int rows = uchar(bytes.at(at + 6)) | (uchar(bytes.at(at + 7)) << 8);
        raster.widthBytes = width;
        raster.rows += rows;
        raster.dots += bytes.mid(at + 8, qsizetype(width) * rows);
        // Skips past the image data, so image bytes that happen to match the command are not taken
        // for another one.
        at += 8 + qsizetype(width) * rows;
    }
    return raster;
}

class PrinterOutputTest : public ::testing::Test
{
protected:
    PrintSettings settingsFor(PrintTarget target)
    {
        PrintSettings settings;
        settings.receipt = target;
        // PDF files land in the temporary folder's "print" subfolder and vanish with it.
        settings.pdfFolder = m_dir.path() + QStringLiteral("/print");
        return settings;
    }

    bool printJob(PrinterOutput &output, const PrintJob &job, QString *error, DriverPrintOptions options = {})
    {
        // The surface name "test" appears in PDF file names.
        const auto surface = output.createSurface(QStringLiteral("test"));
        return DriverPrint(job, *surface, options, error);
    }

    PrintTarget escpos(const QString &device)
    {
        PrintTarget target;
        target.kind = PrintTarget::Kind::EscPos;
        target.device = device;
        return target;
    }

    QTemporaryDir m_dir;
    FakeClock m_clock;
};

} // namespace

TEST_F(PrinterOutputTest, EscPosDeviceGetsDrawerKickRasterAndCutThroughAPseudoTerminal)
{
    // The pseudo-terminal pair needs socat; without it the test is skipped rather than failed.
    if (QStandardPaths::findExecutable(QStringLiteral("socat")).isEmpty())
        GTEST_SKIP() << "socat is not installed";
    PseudoTerminalPair pair(m_dir.path());
    ASSERT_TRUE(pair.isUp());

    PrinterOutput output(escpos(pair.printerSide), settingsFor(escpos(pair.printerSide)), m_clock);
    DriverPrintOptions options;
    options.NoCut = true;
    QString error;
    ASSERT_TRUE(printJob(output, {PrinterCommand::DrawerKick}, &error, options)) << error.toStdString();
    // With NoCut set, a drawer-kick job is only the initialize bytes plus the kick command.
    EXPECT_EQ(pair.readAll(), EscPos::initialize() + QByteArray("\x1b\x70\x00\x0b\x0b", 5));

    ASSERT_TRUE(printJob(output, {QStringLiteral("Cà phê sữa đá"), PrinterCommand::Cut}, &error, options))
        << error.toStdString();
    const QByteArray bytes = pair.readAll();
    const Raster raster = rasterIn(bytes);
    // A job that prints asks the printer its status first (nobody answers
    // here, so the job goes out after a short wait).
    EXPECT_TRUE(bytes.startsWith(QByteArray("\x10\x04\x01", 3) + EscPos::initialize()));
    // 72 bytes of 8 dots each give 576 dots.
    EXPECT_EQ(raster.widthBytes, 72); // 576 dots of an 80 mm roll
    EXPECT_EQ(raster.rows, 42);       // one 32-unit row at 576/448 dots a unit
    // At least one byte is nonzero, so the text was drawn.
    EXPECT_NE(raster.dots.count('\0'), raster.dots.size());
    // The cut follows the text, once the last line is fed past the cutter.
    EXPECT_TRUE(bytes.endsWith(QByteArray("\x1d\x56\x42\x00", 4)));
}

TEST_F(PrinterOutputTest, VietnameseLettersReachTheRasterWithTheirMarks)
{
    // A plain file path is accepted as the ESC/POS device.
    const QString file = m_dir.path() + QStringLiteral("/escpos.bin");
    PrinterOutput output(escpos(file), settingsFor(escpos(file)), m_clock);
    QString error;
    ASSERT_TRUE(printJob(output, {QStringLiteral("Phở bò tái")}, &error)) << error.toStdString();
    ASSERT_TRUE(printJob(output, {QStringLiteral("Pho bo tai")}, &error));
    QFile bin(file);
    ASSERT_TRUE(bin.open(QIODevice::ReadOnly));
    const QByteArray both = bin.readAll();
    // A plain file gets every job appended.
    const qsizetype second = both.indexOf(EscPos::initialize(), 2);
    ASSERT_GT(second, 0);
    const Raster marked = rasterIn(both.left(second));
    const Raster plain = rasterIn(both.mid(second));
    // Both texts have the same length, so the rasters match in size; the marks then show up as
    // fewer zero bytes.
    ASSERT_EQ(marked.dots.size(), plain.dots.size());
    EXPECT_GT(marked.dots.count('\0') < plain.dots.count('\0') ? 1 : 0, 0) << "the marks add dots";
}

TEST_F(PrinterOutputTest, NetworkPrinterGetsTheBytesOnItsPort)
{
    QTcpServer server;
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
    const QString address = QStringLiteral("tcp://127.0.0.1:%1").arg(server.serverPort());
    PrinterOutput output(escpos(address), settingsFor(escpos(address)), m_clock);
    QString error;
    ASSERT_TRUE(printJob(output, {PrinterCommand::DrawerKick}, &error)) << error.toStdString();
    ASSERT_TRUE(server.waitForNewConnection(3000));
    QTcpSocket *client = server.nextPendingConnection();
    // Reading continues until 500 ms pass with no data, gathering bytes that arrive in more than
    // one segment.
    QByteArray received = client->readAll();
    while (client->waitForReadyRead(500))
        received += client->readAll();
    EXPECT_EQ(received, EscPos::initialize() + EscPos::drawerKick());
}

TEST_F(PrinterOutputTest, AMissingPrinterGivesAnErrorQuickly)
{
    // The probe server is destroyed at the end of the block, leaving a port that nothing listens
    // on.
    quint16 closedPort = 0;
    {
        QTcpServer probe;
        ASSERT_TRUE(probe.listen(QHostAddress::LocalHost));
        closedPort = probe.serverPort();
    }
    PrintTarget system;
    system.kind = PrintTarget::Kind::System;
    system.printer = QStringLiteral("NoSuchPrinter-tav");
    const struct {
        PrintTarget target;
        QString error;
    } cases[] = {
        {escpos(QStringLiteral("/dev/no-such-printer")),
         PrinterMessage::cannotOpen(QStringLiteral("/dev/no-such-printer"), QStringLiteral("không có thiết bị"))},
        {escpos(QStringLiteral("tcp://127.0.0.1:%1").arg(closedPort)),
         PrinterMessage::cannotConnect(QStringLiteral("tcp://127.0.0.1:%1").arg(closedPort))},
        {system, PrinterMessage::noPrinter(QStringLiteral("NoSuchPrinter-tav"))},
    };
    for (const auto &c : cases) {
        PrinterOutput output(c.target, settingsFor(c.target), m_clock);
        QElapsedTimer clock;
        clock.start();
        QString error;
        EXPECT_FALSE(printJob(output, {QStringLiteral("text")}, &error));
        EXPECT_EQ(error, c.error);
        // Each failure has to come back within 6 seconds, not after a long connect or open
        // timeout.
        EXPECT_LT(clock.elapsed(), 6000);
    }
}

TEST_F(PrinterOutputTest, PdfOutputWritesOneFilePerDocumentWithText)
{
    PrintTarget pdf;
    pdf.kind = PrintTarget::Kind::Pdf;
    PrinterOutput output(pdf, settingsFor(pdf), m_clock);
    QString error;
    ASSERT_TRUE(printJob(output, {PrinterCommand::ModeDoubleSize, QStringLiteral("BÀN 5"), PrinterCommand::ModeNormal,
                                  QStringLiteral("Bánh mì thịt      2   40.000")},
                         &error))
        << error.toStdString();
    const QString first = output.lastPdfFile();
    // The file name starts with the fake clock's time and the surface name.
    EXPECT_TRUE(first.startsWith(m_dir.path() + QStringLiteral("/print/20260302-120000-test")));
    QFile file(first);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.read(4) == "%PDF");

    ASSERT_TRUE(printJob(output, {QStringLiteral("again")}, &error));
    // A second job gets a new file rather than overwriting the first.
    EXPECT_NE(output.lastPdfFile(), first);

    // A drawer kick alone has nothing to show on paper.
    const int files = int(QDir(m_dir.path() + QStringLiteral("/print")).entryList(QDir::Files).size());
    ASSERT_TRUE(printJob(output, {PrinterCommand::DrawerKick}, &error));
    EXPECT_EQ(QDir(m_dir.path() + QStringLiteral("/print")).entryList(QDir::Files).size(), files);
}

TEST_F(PrinterOutputTest, SettingsChooseTheOutputs)
{
    QFile ini(m_dir.path() + QStringLiteral("/ORBANA.ini"));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write("[ORBANA]\nPrintOutput=escpos\nPrintDevice=tcp://10.0.0.9\nPrintPaperWidth=58\n"
              "KitPrint1=pdf\nKitPrint3=system:Kitchen\nKitPrint4=escpos:/dev/usb/lp1\nKitPrint5=nonsense\n");
    ini.close();
    Settings settings;
    settings.PG_PATH = m_dir.path();
    const PrintSettings p = readPrintSettings(settings, IniFile(ini.fileName()));
    EXPECT_EQ(p.receipt.kind, PrintTarget::Kind::EscPos);
    EXPECT_EQ(p.receipt.device, QStringLiteral("tcp://10.0.0.9"));
    // 58 mm paper gives 384 dots, against 576 for the default roll.
    EXPECT_EQ(p.dotWidth(), 384);
    // The PDF folder is derived from PG_PATH.
    EXPECT_EQ(p.pdfFolder, m_dir.path() + QStringLiteral("/print"));
    EXPECT_EQ(p.kitchen[1].kind, PrintTarget::Kind::Pdf);
    EXPECT_FALSE(p.kitchen[2].isSet());
    EXPECT_EQ(p.kitchen[3].kind, PrintTarget::Kind::System);
    EXPECT_EQ(p.kitchen[3].printer, QStringLiteral("Kitchen"));
    EXPECT_EQ(p.kitchen[4].device, QStringLiteral("/dev/usb/lp1"));
    EXPECT_FALSE(p.kitchen[5].isSet());

    // Without keys the terminal prints to PDF files in its home folder.
    const PrintSettings none = readPrintSettings(settings, IniFile(m_dir.path() + QStringLiteral("/missing.ini")));
    EXPECT_EQ(none.receipt.kind, PrintTarget::Kind::Pdf);
    EXPECT_EQ(none.dotWidth(), 576);
}

TEST_F(PrinterOutputTest, WaitingTicketPrintsThroughTheRendererAndReportsAFailure)
{
    FakePrompter prompter;
    FakeClock clock;
    Terminal terminal{clock};
    // The terminal keeps its own fake clock, but printing reads m_clock, so PDF names follow the
    // fixture's clock.
    terminal.clock = &m_clock;
    terminal.prompter = &prompter;
    terminal.settings.PG_PATH = m_dir.path();
    // Two sheets give two PDF files.
    terminal.settings.WaitSheetCnt = 2;
    IniFile ini(m_dir.path() + QStringLiteral("/ORBANA.ini"));
    ini.writeString(QStringLiteral("ORBANA"), QStringLiteral("PrintOutput"), QStringLiteral("pdf"));

    TerminalPrinters printers(terminal, ini);
    WaitingTicket ticket(terminal, ini, printers.receiptJobs(), nullptr);
    ticket.SequencePrint();
    EXPECT_EQ(QDir(m_dir.path() + QStringLiteral("/print")).entryList(QDir::Files).size(), 2);
    EXPECT_TRUE(prompter.texts.isEmpty());

    ini.writeString(QStringLiteral("ORBANA"), QStringLiteral("PrintOutput"), QStringLiteral("escpos"));
    ini.writeString(QStringLiteral("ORBANA"), QStringLiteral("PrintDevice"), QStringLiteral("/dev/no-such-printer"));
    TerminalPrinters missing(terminal, ini);
    WaitingTicket failing(terminal, ini, missing.receiptJobs(), nullptr);
    // With a missing device, the first sheet fails and is reported once; the second sheet is not
    // attempted.
    failing.SequencePrint();
    // One message, no second copy tried.
    EXPECT_EQ(prompter.texts.size(), 1);
}

// Every paper that ends with a cut (bill, kitchen ticket, waiting ticket,
// receipt) is cut only after its last line has been fed past the cutter,
// FeedCut adding a margin; a paper without a cut is still fed past it, so
// the next job never starts on it.
TEST_F(PrinterOutputTest, EveryCutJobEndsWithAFeedAndACut)
{
    const QString file = m_dir.path() + QStringLiteral("/escpos.bin");
    auto bytesOf = [&](const std::function<bool(PrinterOutput &, QString *)> &print, bool feedCut) {
        // The file is removed first, because a plain file gets each job appended and this case
        // must see only its own bytes.
        QFile::remove(file);
        PrintSettings settings = settingsFor(escpos(file));
        settings.feedCut = feedCut;
        PrinterOutput output(escpos(file), settings, m_clock);
        QString error;
        EXPECT_TRUE(print(output, &error)) << error.toStdString();
        QFile bin(file);
        EXPECT_TRUE(bin.open(QIODevice::ReadOnly));
        return bin.readAll();
    };
    FakeClock clock;
    Terminal terminal {clock};
    // NoCut set on the terminal carries into the bill composed below.
    terminal.settings.NoCut = true;
    RecordingPrintSink unused;
    BillOrder order;
    PrintLine coffee;
    coffee.caption = QStringLiteral("Cà phê sữa");
    coffee.Amount = QStringLiteral("25.000");
    coffee.Danga = QStringLiteral("25000");
    coffee.SavedMark = QStringLiteral("*");
    coffee.KitPrn = QStringLiteral("1");
    order.lines = {coffee};
    const QStringList bill = BillPrinter(terminal, unused).compose(0, order);
    KitchenTicket kitchen(terminal.settings);
    const QStringList ticket = jobFromStream(
        kitchen.ticketFor(kitchen.reKitPrn({coffee}, QStringLiteral("1"), QStringLiteral("1"), QString(), clock.now()), 1));
    ReportDocument page;
    page.width = 265;
    page.height = 100;
    // The receipt case prints this page through printReport instead of a job.
    page.addText(QStringLiteral("qlTotal"), 4, 4, 200, QStringLiteral("tổng tiền 25.000"));

    const struct
    {
        const char *name;
        QStringList job; // empty: the receipt page
        bool feedCut;
        QByteArray end;
    } cases[] = {
        {"bill", bill, false, EscPos::cut()},
        {"bill, FeedCut", bill, true, EscPos::feedAndCut()},
        {"kitchen ticket", ticket, false, EscPos::cut()},
        {"receipt", {}, false, EscPos::cut()},
        {"receipt, FeedCut", {}, true, EscPos::feedAndCut()},
        {"a paper without a cut", {QStringLiteral("Số thứ tự 12")}, false, EscPos::feedPastCutter()},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        DriverPrintOptions options;
        options.NoCut = true;
        options.FeedCut = c.feedCut;
        const QByteArray bytes = bytesOf(
            [&](PrinterOutput &output, QString *error) {
                // An empty job selects the receipt page.
                if (c.job.isEmpty())
                    return output.printReport(page, QStringLiteral("receipt"), error);
                return printJob(output, c.job, error, options);
            },
            c.feedCut);
        EXPECT_TRUE(bytes.startsWith(EscPos::initialize()));
        // On failure, the last 8 bytes are shown in hex.
        EXPECT_TRUE(bytes.endsWith(c.end)) << bytes.right(8).toHex().toStdString();
        // The cut feeds first: GS V 66 feeds to the cutter, and there is one cut.
        EXPECT_EQ(bytes.count(QByteArray("\x1d\x56", 2)), c.end == EscPos::feedPastCutter() ? 0 : 1);
    }
    EXPECT_EQ(EscPos::cut(), QByteArray("\x1d\x56\x42\x00", 4));
}

TEST_F(PrinterOutputTest, StatusBytesTellPaperOutCoverOpenAndOffline)
{
    const QString lp = QStringLiteral("/dev/usb/lp0");
    const struct
    {
        int status;
        int cause;
        QString problem;
    } cases[] = {
        {0x12, -1, QString()},                      // online
        {0x1a, 0x32, PrinterMessage::paperOut(lp)}, // offline: paper end
        {0x1a, 0x16, PrinterMessage::coverOpen(lp)},
        {0x1a, 0x12, PrinterMessage::offline(lp)},
        {0x1a, -1, PrinterMessage::offline(lp)},    // no answer to the cause
        {0x08, 0x32, QString()},                    // not a status byte
        {-1, -1, QString()},                        // no answer at all
    };
    for (const auto &c : cases)
        EXPECT_EQ(PrinterStatus::problem(lp, c.status, c.cause), c.problem) << c.status << " " << c.cause;
    EXPECT_EQ(PrinterMessage::paperOut(lp), QStringLiteral("Máy in /dev/usb/lp0 hết giấy."));
}

// A serial printer is asked its status (DLE EOT 1, then DLE EOT 2 when it is
// offline) before the job; out of paper it gets nothing and the error says so.
TEST_F(PrinterOutputTest, ASerialPrinterIsAskedItsStatusBeforeTheJob)
{
    if (QStandardPaths::findExecutable(QStringLiteral("socat")).isEmpty())
        GTEST_SKIP() << "socat is not installed";
    PseudoTerminalPair pair(m_dir.path());
    ASSERT_TRUE(pair.isUp());
    const QByteArray ask1("\x10\x04\x01", 3);
    const QByteArray ask2("\x10\x04\x02", 3);
    const QByteArray job("JOB");

    const struct
    {
        const char *name;
        QByteArray status;
        QByteArray cause;
        QString problem;
    } cases[] = {
        {"paper out", QByteArray(1, char(0x1a)), QByteArray(1, char(0x32)), PrinterMessage::paperOut(pair.printerSide)},
        {"cover open", QByteArray(1, char(0x1a)), QByteArray(1, char(0x16)), PrinterMessage::coverOpen(pair.printerSide)},
        {"ready", QByteArray(1, char(0x12)), QByteArray(), QString()},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        RawPrinterDevice device(pair.printerSide);
        // Status checking is on with a 2000 ms wait for each answer.
        device.setStatusCheck(true, 2000);
        bool written = false;
        QString error;
        // The write runs on its own thread while this thread plays the printer: it reads each
        // question and answers it.
        std::thread printing([&] { written = device.write(job, &error); });
        EXPECT_EQ(pair.read(3), ask1);
        pair.answer(c.status);
        if (!c.cause.isEmpty()) {
            EXPECT_EQ(pair.read(3), ask2);
            pair.answer(c.cause);
        }
        printing.join();
        // The write succeeds only when no problem was found.
        EXPECT_EQ(written, c.problem.isEmpty());
        EXPECT_EQ(error, c.problem);
        // Only a ready printer gets the job.
        EXPECT_EQ(pair.readAll(), c.problem.isEmpty() ? job : QByteArray());
    }
}

// On 58 mm paper the lines follow the paper: 32 columns, a row ending where
// 32 characters end, and the job builders laying out 32-column lines.
TEST_F(PrinterOutputTest, NarrowPaperLaysOutThirtyTwoColumns)
{
    QFile ini(m_dir.path() + QStringLiteral("/ORBANA.ini"));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write("[ORBANA]\nPrintOutput=pdf\nPrintPaperWidth=58\n");
    ini.close();
    FakeClock clock;
    Terminal terminal {clock};
    terminal.settings.PG_PATH = m_dir.path();
    TerminalPrinters printers(terminal, IniFile(ini.fileName()));
    // Reading the settings also sets the terminal's receipt columns to 32 and the stock column to
    // 9.
    EXPECT_EQ(printers.settings().columns, 32);
    EXPECT_EQ(terminal.settings.RecColCnt, 32);
    EXPECT_EQ(BillPrinter::iStockLen(terminal.settings), 9);

    RecordingSurface surface;
    const DriverPrintOptions options = DriverPrintOptions::from(terminal.settings);
    ASSERT_TRUE(DriverPrint({QString(40, QLatin1Char('x')), QStringLiteral("next")}, surface, options));
    const QStringList texts = surface.printedTexts();
    ASSERT_GE(texts.size(), 2);
    // A 40-character line is split after 32 columns, and the remaining 8 go on the next row.
    EXPECT_EQ(texts.at(0).size(), 32); // split after 32 columns
    EXPECT_EQ(texts.at(1), QString(8, QLatin1Char('x')));
}

// A network printer is asked the same questions on its port before the job.
TEST_F(PrinterOutputTest, ANetworkPrinterWithItsCoverOpenGetsNoJob)
{
    const int listener = ::socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_GE(listener, 0);
    sockaddr_in address {};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Binding to port 0 lets the system pick a free port, which getsockname then reads back.
    ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr *>(&address), sizeof address), 0);
    ASSERT_EQ(::listen(listener, 1), 0);
    socklen_t length = sizeof address;
    ::getsockname(listener, reinterpret_cast<sockaddr *>(&address), &length);
    const QString name = QStringLiteral("tcp://127.0.0.1:%1").arg(ntohs(address.sin_port));

    // The printer: answers "offline" to DLE EOT 1 and "cover open" to DLE EOT 2.
    QByteArray heard;
    std::thread printer([&] {
        const int connection = ::accept(listener, nullptr, nullptr);
        if (connection < 0)
            return;
        // Each 3-byte question is read whole (MSG_WAITALL) and answered in turn: first offline,
        // then cover open.
        for (const char answer : {char(0x1a), char(0x16)}) {
            char question[3];
            if (::recv(connection, question, 3, MSG_WAITALL) != 3)
                break;
            heard.append(question, 3);
            ::send(connection, &answer, 1, 0);
        }
        char rest[64];
        ssize_t n = 0;
        // The rest of the stream is drained until the client closes, so a job sent despite the
        // cover would be caught in heard.
        while ((n = ::recv(connection, rest, sizeof rest, 0)) > 0)
            heard.append(rest, int(n));
        ::close(connection);
    });

    RawPrinterDevice device(name);
    device.setStatusCheck(true, 2000);
    QString error;
    EXPECT_FALSE(device.write(QByteArray("JOB"), &error));
    // heard is written by the printer thread and read only after the join.
    printer.join();
    ::close(listener);
    EXPECT_EQ(error, PrinterMessage::coverOpen(name));
    // Only the two status questions reached the printer; the job did not.
    EXPECT_EQ(heard, QByteArray("\x10\x04\x01\x10\x04\x02", 6));
}
