/*
 * Checks that Korean text reaching users appears in Vietnamese or English. It scans src/ for
 * string literals that contain Hangul and requires a finished entry for each in
 * translations/tav_vi.ts. Further tests switch the language with LanguageScope and check: the
 * English-mode setting, the business-date question, the COM-port message, the device and model
 * lists, the function-right names, the setting defaults and the waiting ticket.
 */
#include "core/BusinessDay.h"
#include "core/DeviceTables.h"
#include "core/IniFile.h"
#include "core/PrintJobSink.h"
#include "core/Privileges.h"
#include "core/ReceiptPort.h"
#include "core/ShownSetting.h"
#include "core/Terminal.h"
#include "core/TillLanguage.h"
#include "core/WaitingTicket.h"
#include "support/LanguageScope.h"
#include "support/TestTerminal.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

namespace {

// The source root is the parent of the TAV_SOURCE_DB_DIR compile definition.
const QString sourceRoot = QDir(QStringLiteral(TAV_SOURCE_DB_DIR "/..")).absolutePath();

// Source text -> translation of a .ts file (contexts merged); unfinished
// entries are left out.
QHash<QString, QString> finishedTranslations(const QString &path)
{
    QHash<QString, QString> result;
    QFile file(path);
    // A file that cannot be opened gives an empty hash, which the test then rejects.
    if (!file.open(QIODevice::ReadOnly))
        return result;
    QXmlStreamReader xml(&file);
    // Each translation pairs with the last source read before it. If the same source appears in
    // two contexts, the later insert wins.
    QString source;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("source")) {
            source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            const bool unfinished = xml.attributes().value(QLatin1String("type")) == QLatin1String("unfinished");
            const QString text = xml.readElementText();
            // Unfinished or empty translations are skipped, so their sources count as
            // untranslated.
            if (!unfinished && !text.isEmpty())
                result.insert(source, text);
        }
    }
    return result;
}

QString unescaped(QString literal)
{
    // Escapes are turned into the characters the .ts source text holds, so scanned literals
    // compare equal to translation sources.
    literal.replace(QStringLiteral("\\n"), QStringLiteral("\n"));
    literal.replace(QStringLiteral("\\r"), QStringLiteral("\r"));
    literal.replace(QStringLiteral("\\\""), QStringLiteral("\""));
    literal.replace(QStringLiteral("\\\\"), QStringLiteral("\\"));
    return literal;
}

// Every string literal in src/ that holds Hangul (adjacent literals joined),
// with where it is; comments are skipped.
QList<std::pair<QString, QString>> hangulLiterals()
{
    QList<std::pair<QString, QString>> found;
    static const QRegularExpression comment(QStringLiteral("//[^\\n]*"));
    // One match is a quoted literal followed by any further literals separated only by whitespace.
    // For example, "ab" "cd" gives a single match, which piece then joins into "abcd".
    static const QRegularExpression literals(QStringLiteral("\"((?:[^\"\\\\\\n]|\\\\.)*)\"((?:\\s*\"(?:[^\"\\\\\\n]|\\\\.)*\")*)"));
    static const QRegularExpression piece(QStringLiteral("\"((?:[^\"\\\\\\n]|\\\\.)*)\""));
    QDirIterator it(sourceRoot + QStringLiteral("/src"), {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        QString text = QString::fromUtf8(file.readAll());
        // Comments outside literals: a "//" inside a literal is rare in this code and holds no Hangul.
        text.remove(comment);
        auto matches = literals.globalMatch(text);
        while (matches.hasNext()) {
            const auto m = matches.next();
            QString joined;
            auto pieces = piece.globalMatch(m.captured(0));
            while (pieces.hasNext())
                joined += pieces.next().captured(1);
            if (hasHangul(joined))
                found.append({QDir(sourceRoot).relativeFilePath(path), unescaped(joined)});
        }
    }
    return found;
}

}

// Every Korean text in the code reaches the user in Vietnamese: it has a
// finished Vietnamese translation without Hangul. Only log lines that no user
// sees may keep their Korean.
TEST(TranslationTest, EveryHangulLiteralHasAVietnameseTranslation)
{
    const QHash<QString, QString> vi = finishedTranslations(sourceRoot + QStringLiteral("/translations/tav_vi.ts"));
    ASSERT_FALSE(vi.isEmpty());
    // These exact texts may stay Korean; any other Hangul literal must be translated.
    const QStringList logOnly = {QStringLiteral("마스터-추가주문-업데이트/"), QStringLiteral("원"),
                                 QStringLiteral("반품ok:Bill")};
    const auto literals = hangulLiterals();
    // With a wrong scan path the loop would find nothing and pass, so a minimum count is required.
    ASSERT_GT(literals.size(), 200) << "the scan of src/ found too little to be working";
    for (const auto &[where, literal] : literals) {
        if (logOnly.contains(literal))
            continue;
        ASSERT_TRUE(vi.contains(literal)) << where.toStdString() << ": \"" << literal.toStdString()
                                          << "\" has no Vietnamese translation";
        EXPECT_FALSE(hasHangul(vi.value(literal))) << literal.toStdString();
    }
}

TEST(TranslationTest, EnglishModeSettingPicksTheLanguage)
{
    using L = TillLanguage::Language;
    const struct
    {
        const char *value;
        L language;
    } cases[] = {{"", L::Vietnamese}, {"0", L::Vietnamese}, {" ", L::Vietnamese}, {"1", L::English}, {"e_", L::English}};
    for (const auto &c : cases)
        EXPECT_EQ(TillLanguage::fromEnglishMode(QString::fromLatin1(c.value)), c.language) << c.value;
}

// Pressing the wrong button on the date-change question files sales under
// the wrong day: the question must be readable.
TEST(TranslationTest, DateChangeQuestionIsAskedInTheTillsLanguage)
{
    const struct
    {
        TillLanguage::Language language;
        const char *start;
    } cases[] = {{TillLanguage::Language::Vietnamese, "Ngày bán hàng đã đổi sang ngày 2026-03-02. Nếu ngày này không đúng, hãy bấm nút Hủy"},
                 {TillLanguage::Language::English, "The business date has changed to 2026-03-02. If this date is wrong, press Cancel"}};
    for (const auto &c : cases) {
        LanguageScope language(c.language);
        TestTerminal t;
        // The day was confirmed as 20260301 and the clock reads 2026-03-02 09:00, so the
        // date-change question is asked. The queued Cancel answers it.
        t.terminal.day.OriginStatus = true;
        t.terminal.day.oSaleOrigin = QStringLiteral("20260301");
        t.terminal.day.SaleOrigin = QStringLiteral("20260301");
        t.prompter.answers << ModalResult::mrCancel;
        // Cancel keeps the day that was confirmed before.
        EXPECT_EQ(GetSaleDayByOrigin(t.terminal, QDateTime(QDate(2026, 3, 2), QTime(9, 0))), QStringLiteral("20260301"));
        // Exactly one question is asked, and its opening words are checked in each language.
        ASSERT_EQ(t.prompter.texts.size(), 1);
        EXPECT_TRUE(t.prompter.texts.first().startsWith(QString::fromUtf8(c.start))) << t.prompter.texts.first().toStdString();
    }
}

TEST(TranslationTest, ComPortMessageIsVietnameseOrEnglish)
{
    {
        // A LanguageScope given no language yields the Vietnamese text, as the expected message
        // shows.
        LanguageScope language;
        EXPECT_EQ(ReceiptPort::openErrorText(3),
                  QStringLiteral("Không mở được cổng COM3.\n\n\rThiết lập đã được thay đổi."));
    }
    LanguageScope language(TillLanguage::Language::English);
    EXPECT_EQ(ReceiptPort::openErrorText(3), QStringLiteral("Could not open serial port COM3.\n\n\rThe setting has been changed."));
}

// The device and model lists keep their stored positions; only what they show
// is translated.
TEST(TranslationTest, ListsAndNamesShowNoHangulButKeepTheirPlaces)
{
    LanguageScope language;
    // Each list is walked from its firstValue to its lastValue, so slots counted from -1 or 1 are
    // covered too.
    const DeviceTables::List *lists[] = {&DeviceTables::DevName(), &DeviceTables::KitDev(), &DeviceTables::KitType(),
                                         &DeviceTables::sKitDev(), &DeviceTables::RecPrnType(), &DeviceTables::DspType(),
                                         &DeviceTables::ICReader(), &DeviceTables::ReceiptPrn(), &DeviceTables::InputReadyAmt(),
                                         &DeviceTables::useRound(), &DeviceTables::vatGB(), &DeviceTables::MenuColor(),
                                         &DeviceTables::KitPrtOpt(), &DeviceTables::TableTitleColor()};
    for (const DeviceTables::List *list : lists) {
        for (int v = list->firstValue; v <= list->lastValue(); ++v)
            EXPECT_FALSE(hasHangul(list->at(v))) << list->at(v).toStdString();
    }
    EXPECT_EQ(DeviceTables::DevName().at(DeviceTables::ReceiptPrinterDevice), QStringLiteral("Máy in hóa đơn"));
    EXPECT_EQ(DeviceTables::KitDev().at(6), QStringLiteral("Prt-6"));
    EXPECT_EQ(DeviceTables::KitDev().at(7), QStringLiteral("Hóa đơn"));
    EXPECT_FALSE(hasHangul(DeviceTables::notUsedCaption()));
    EXPECT_FALSE(hasHangul(DeviceTables::notInUseCaption()));

    // Every function right needs a non-empty code and a name without Hangul, and code 40007 is
    // looked up by its code.
    for (const FunctionRight &right : functionRights()) {
        EXPECT_FALSE(hasHangul(right.name)) << right.code.toStdString();
        EXPECT_FALSE(right.code.isEmpty());
    }
    EXPECT_EQ(functionRightName(QStringLiteral("40007")), QStringLiteral("Thanh toán"));
}

// A Korean default title in the settings file prints in the till's language;
// a title the shop typed prints as typed.
TEST(TranslationTest, SettingDefaultsPrintTranslatedShopTextsAsTyped)
{
    LanguageScope language;
    // A known Korean default is translated, shop-typed text passes unchanged, and empty text stays
    // empty.
    EXPECT_EQ(shownSetting(QStringLiteral("<주방주문서>")), QStringLiteral("<Phiếu bếp>"));
    EXPECT_EQ(shownSetting(QStringLiteral("PHIẾU BẾP")), QStringLiteral("PHIẾU BẾP"));
    EXPECT_EQ(shownSetting(QString()), QString());
}

TEST(TranslationTest, WaitingTicketPrintsNoHangul)
{
    LanguageScope language;
    QTemporaryDir home;
    IniFile ini(home.path() + QStringLiteral("/ORBANA.ini"));
    TestTerminal t;
    RecordingPrintSink printer;
    WaitingTicket tickets(t.terminal, ini, printer, nullptr);
    // compose builds the lines for ticket number 7, and the test checks that no line holds Hangul.
    const QStringList job = tickets.compose(7, QStringLiteral("4"));
    EXPECT_EQ(hangulIn(job), QStringList());
    EXPECT_TRUE(job.join(QLatin1Char('\n')).contains(QStringLiteral("Số thứ tự : 7")));
}
