#include "TillProcess.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The text of every PDF the till printed into its print folder, by file name.
QMap<QString, QString> printedTexts(const QString &home)
{
    QMap<QString, QString> texts;
    const QDir folder(home + QStringLiteral("/print"));
    for (const QString &name : folder.entryList({QStringLiteral("*.pdf")})) {
        QProcess pdftotext;
        pdftotext.start(QStringLiteral("pdftotext"), {folder.filePath(name), QStringLiteral("-")});
        pdftotext.waitForFinished(30000);
        texts.insert(name, QString::fromUtf8(pdftotext.readAllStandardOutput()));
    }
    return texts;
}

bool hasHangul(const QString &text)
{
    for (const QChar ch : text) {
        const char16_t u = ch.unicode();
        if ((u >= 0xAC00 && u <= 0xD7A3) || (u >= 0x1100 && u <= 0x11FF) || (u >= 0x3130 && u <= 0x318F))
            return true;
    }
    return false;
}

// Rings up a coffee and settles it in cash, which prints the receipt and the
// kitchen ticket.
const QString cashSale = QStringLiteral("click sbM01\nclick SpeedButton30\nexpect lAccept 0\n");

}

// Walks the screens of the demo shop and a sale in Vietnamese (the default):
// no window and no printed paper carries a Korean text.
TEST(LanguageTest, NoHangulOnAnyScreenOrPaperInVietnamese)
{
    QTemporaryDir home;
    const QString problem = TillProcess::makeDemoHome(home.path());
    ASSERT_TRUE(problem.isEmpty()) << problem.toStdString();
    // The function panel with the payment kinds, the order sheet and the
    // waiting ticket, so their dialogs and papers are walked too.
    QFile ini(home.path() + QStringLiteral("/ORBANA.ini"));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write("[ORBANA]\nordFuncAll=1\nLetsGoordID2=38\nLetsGoordID5=26\nLetsGoordID6=45\n");
    ini.close();

    const QString script = QStringLiteral("nohangul\n") + TillProcess::login
        + QStringLiteral("expect sbCalc Tính tiền\nnohangul\n"
                         "click sbKitPrnEx\nexpect TfmManage/SpeedButton8 Quay lại bán hàng\nnohangul\n"
                         "click TfmManage/SpeedButton8\n"
                         "run TfmENV_SUB\nexpect TfmENV_SUB/sbClose Đóng, không lưu\nnohangul\n"
                         "click TfmENV_SUB/sbClose\n"
                         "click sbM01\nclick sbCalc\nexpect sbCash Tiền mặt\nnohangul\nclick sbBack\n"
                         "click SpeedButton14\nnohangul\nclick sbD3\nexpect TfmPayGubun/SpeedButton19 Hủy bỏ\nnohangul\n"
                         "click TfmPayGubun/SpeedButton19\n"
                         "click SpeedButton14\nclick sbD6\nclick SpeedButton14\nclick sbD7\n"
                         "click sbKitPrnEx\nclick TfmManage/SpeedButton2\nexpect TfrmSaleReady/SpeedButton3 *\nnohangul\n"
                         "click TfrmSaleReady/SpeedButton3\nclick TfmManage/SpeedButton8\n")
        + cashSale + QStringLiteral("click SpeedButton28\nnohangul\nclick SpeedButton4\n");
    QString output;
    ASSERT_EQ(TillProcess::run(home.path(), script, &output), 0) << output.toStdString();

    const QMap<QString, QString> printed = printedTexts(home.path());
    ASSERT_FALSE(printed.isEmpty());
    for (auto it = printed.begin(); it != printed.end(); ++it)
        EXPECT_FALSE(hasHangul(it.value())) << it.key().toStdString() << ":\n" << it.value().toStdString();
}

// EnglishMode switches the screens and the paper to English.
TEST(LanguageTest, EnglishModeShowsAndPrintsEnglish)
{
    QTemporaryDir home;
    const QString problem = TillProcess::makeDemoHome(home.path());
    ASSERT_TRUE(problem.isEmpty()) << problem.toStdString();
    QFile ini(home.path() + QStringLiteral("/ORBANA.ini"));
    ASSERT_TRUE(ini.open(QIODevice::Append));
    ini.write("\n[ORBANA]\nEnglishMode=1\n");
    ini.close();

    const QString script = TillProcess::login
        + QStringLiteral("expect sbCalc Pay\nexpect SpeedButton30 Cash\nexpect SpeedButton31 Card\n"
                         "expect sbKitPrnEx Manage\nexpect SpeedButton26 Hold\n")
        + cashSale + QStringLiteral("expect lBillNo Bill 0002\n") + TillProcess::leave;
    QString output;
    ASSERT_EQ(TillProcess::run(home.path(), script, &output), 0) << output.toStdString();

    const QMap<QString, QString> printed = printedTexts(home.path());
    QString receipt;
    for (auto it = printed.begin(); it != printed.end(); ++it) {
        if (it.key().endsWith(QStringLiteral("-receipt.pdf")))
            receipt = it.value();
    }
    ASSERT_FALSE(receipt.isEmpty()) << "no receipt was printed";
    EXPECT_TRUE(receipt.contains(QStringLiteral("SALES RECEIPT"))) << receipt.toStdString();
    EXPECT_TRUE(receipt.contains(QStringLiteral("Total"))) << receipt.toStdString();
    EXPECT_FALSE(receipt.contains(QStringLiteral("hóa đơn BÁN LẺ"))) << receipt.toStdString();
}
