#include "masterdata/SerialLabelPrinter.h"

#include "support/PseudoTerminalPair.h"

#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// Labels reach the label printer's line byte for byte, one after another on
// the port that stays open; a port that is not there is named in the error.
TEST(SerialLabelPrinterTest, LabelsArriveOnTheLineAndAMissingPortIsReported)
{
    if (QStandardPaths::findExecutable(QStringLiteral("socat")).isEmpty())
        GTEST_SKIP() << "socat is not installed";
    QTemporaryDir dir;
    PseudoTerminalPair line(dir.path());
    ASSERT_TRUE(line.isUp());

    SerialLabelPrinter printer(line.printerSide);
    const PriceLabel first {QStringLiteral("8934563123456"), QStringLiteral("25.000"), 2};
    const PriceLabel second {QStringLiteral("1001"), QStringLiteral("9.000"), 1};
    EXPECT_EQ(printer.print(first), QString());
    EXPECT_EQ(printer.print(second), QString());
    const QByteArray expected = first.command() + second.command();
    EXPECT_EQ(line.read(int(expected.size())), expected);

    printer.setDevice(dir.path() + QStringLiteral("/no-such-port"));
    const QString error = printer.print(first);
    EXPECT_TRUE(error.startsWith(dir.path() + QStringLiteral("/no-such-port: "))) << error.toStdString();
}
