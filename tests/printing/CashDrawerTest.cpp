/*
 * Checks openCashDrawer. It asks the grant callback for code 40010 before sending a one-line
 * drawer job, and RecLPT selects the short kick. A failing printer makes the call return false
 * without any prompt. A refused right shows không có quyền. as a kind-2 message and sends no job.
 */
#include "QtPrinters.h"
#include "support/FakeClock.h"
#include "core/PrintJobSink.h"
#include "core/Terminal.h"
#include "printing/CashDrawer.h"
#include "printing/PrintJob.h"
#include "support/FakePrompter.h"

#include <gtest/gtest.h>

TEST(CashDrawerTest, KicksTheDrawerWithTheRightAndIgnoresPrinterErrors)
{
    FakePrompter prompter;
    FakeClock clock;
    Terminal terminal{clock};
    terminal.prompter = &prompter;
    RecordingPrintSink printer;
    QStringList asked;
    const auto grant = [&](const QString &code) {
        asked << code;
        return true;
    };

    EXPECT_TRUE(openCashDrawer(terminal, printer, grant));
    EXPECT_EQ(asked, QStringList {QStringLiteral("40010")});
    terminal.settings.RecLPT = true;
    EXPECT_TRUE(openCashDrawer(terminal, printer, grant));
    ASSERT_EQ(printer.jobs.size(), 2);
    EXPECT_EQ(printer.jobs.at(0), QStringList {PrinterCommand::DrawerKick});
    EXPECT_EQ(printer.jobs.at(1), QStringList {PrinterCommand::DrawerKickShort});

    printer.failWith = QStringLiteral("Không tìm thấy máy in.");
    EXPECT_FALSE(openCashDrawer(terminal, printer, grant));
    EXPECT_TRUE(prompter.texts.isEmpty());

    printer.failWith.clear();
    EXPECT_FALSE(openCashDrawer(terminal, printer, [](const QString &) { return false; }));
    EXPECT_EQ(printer.jobs.size(), 2);
    EXPECT_EQ(prompter.texts, QStringList {QStringLiteral("không có quyền.")});
    EXPECT_EQ(prompter.kinds, QList<int> {2});
}
