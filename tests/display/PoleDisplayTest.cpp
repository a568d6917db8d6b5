#include "order/OrderFixture.h"

#include "display/PoleDisplay.h"

#include <QBuffer>
#include <QCoreApplication>

#include <gtest/gtest.h>

namespace {

const QByteArray ToLowerRow("\x1f$\x01\x02", 4); // US $ 1 2: column 1 of row 2

QByteArray rows(const char *upper, const char *lower)
{
    return QByteArray("\x0c") + QByteArray(upper) + ToLowerRow + QByteArray(lower);
}

// A pole display writing into a buffer in place of the serial port, over the
// cafe catalog (Cà phê sữa 25.000, Trà đào 30.000).
class PoleDisplayTest : public ::testing::Test, public OrderWorld
{
protected:
    PoleDisplayTest() { port.open(QIODevice::WriteOnly); }

    std::unique_ptr<PoleDisplay> open(int dspType)
    {
        auto display = std::make_unique<PoleDisplay>(
            dspType, [] { return PoleDisplay::Texts {QStringLiteral("Xin chào"), QStringLiteral("Quán Cà Phê")}; }, port,
            *order);
        return display;
    }
    // What was written since the last call.
    QByteArray written()
    {
        QCoreApplication::processEvents(); // the one write of a burst of changes
        const QByteArray bytes = port.data();
        port.buffer().clear();
        port.seek(0);
        return bytes;
    }

    QBuffer port;
};

}

TEST_F(PoleDisplayTest, TwoLineDisplayShowsEachTouchTheTotalTheChangeAndTheGreeting)
{
    auto display = open(1);
    EXPECT_EQ(written(), QByteArray("\x1b@") + rows("Xin chao            ", "Quan Ca Phe         "));

    touch(1);
    EXPECT_EQ(written(), rows("1 Ca phe sua  25.000", "Tong cong     25.000"));

    // Several changes in one touch are written once, with the line touched last.
    touch(1);
    touch(2);
    EXPECT_EQ(written(), rows("1 Tra dao     30.000", "Tong cong     80.000"));

    display->DualDisplay(QStringLiteral("tiền"));
    EXPECT_EQ(written(), rows("Phai tra            ", "              80.000"));
    display->DualDisplay2(QStringLiteral("100.000"), QStringLiteral("20.000"));
    EXPECT_EQ(written(), rows("Khach dua    100.000", "Tien thoi     20.000"));
    // The sale empties the order while the change is still shown.
    display->DualHide(); // the payment ends, then the sold order leaves the screen
    order->clear();
    EXPECT_EQ(written(), rows("Xin chao            ", "Quan Ca Phe         "));
}

TEST_F(PoleDisplayTest, PriceDisplayLightsTheLampOfEachAmount)
{
    auto display = open(3);
    EXPECT_EQ(written(), QByteArray("\x1b@\x1bs0\x0c"));
    touch(1);
    EXPECT_EQ(written(), QByteArray("\x1bs1\x1bQA25000\r"));
    touch(2);
    EXPECT_EQ(written(), QByteArray("\x1bs1\x1bQA30000\r"));
    display->DualDisplay(QStringLiteral("tiền"));
    EXPECT_EQ(written(), QByteArray("\x1bs2\x1bQA55000\r"));
    display->DualDisplay2(QStringLiteral("100.000"), QStringLiteral("45.000"));
    EXPECT_EQ(written(), QByteArray("\x1bs4\x1bQA45000\r"));
    order->clear();
    display->DualHide();
    EXPECT_EQ(written(), QByteArray("\x1bs0\x0c"));
}

TEST_F(PoleDisplayTest, NoModelWritesNothing)
{
    auto display = open(-1);
    touch(1);
    display->DualDisplay(QStringLiteral("tiền"));
    EXPECT_FALSE(display->isUsed());
    EXPECT_EQ(written(), QByteArray());
}

TEST(PoleDisplayBytesTest, TextIsPlainAsciiInTwentyColumns)
{
    using namespace PoleDisplayBytes;
    const std::pair<QString, QString> plain[] = {
        {QStringLiteral("Đường đá"), QStringLiteral("Duong da")},
        {QStringLiteral("Bánh mì ốp la"), QStringLiteral("Banh mi op la")},
        {QStringLiteral("Trà sữa 🍵"), QStringLiteral("Tra sua ??")},
    };
    for (const auto &[text, ascii] : plain)
        EXPECT_EQ(plainAscii(text), ascii) << text.toStdString();
    // A long name gives way to the amount.
    EXPECT_EQ(row(QStringLiteral("Cà phê muối đặc biệt x12"), QStringLiteral("1.250.000")),
              QStringLiteral("Ca phe muo 1.250.000"));
    EXPECT_EQ(row(QStringLiteral("Tổng"), QString()), QStringLiteral("Tong                "));
}
