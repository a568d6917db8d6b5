/*
 * Tests IniFile, which reads and edits profile-style files in place. Reads match section and key
 * names in any case, trim values, drop surrounding quotes and use the first section of a repeated
 * name. They return the caller's default when a key, section or file is missing. Writes rewrite
 * only the affected line, put a new key after its section's last key or append a new section, and
 * leave the file unchanged when they fail. The sample mimics a file left by shop tools, with a
 * BOM, CRLF line ends, a comment that is not UTF-8 and a repeated section.
 */
#include "core/IniFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <functional>

#include <gtest/gtest.h>

namespace {

QByteArray readAll(const QString &path)
{
    QFile f(path);
    // A missing or unreadable file gives empty bytes, so the comparisons below fail instead of
    // erroring.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeAll(const QString &path, const QByteArray &data)
{
    QFile f(path);
    // An ASSERT in a void helper returns only from the helper. The calling test keeps running.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(data);
}

class IniFileTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    QString file(const char *name) const { return dir.filePath(QString::fromLatin1(name)); }

    QTemporaryDir dir;
};

// A file as tools on the shop PC leave it: BOM, CRLF, comments, blank lines,
// a comment in a legacy 8-bit code page, and a second section of the same name.
const QByteArray sample =
    "\xEF\xBB\xBF; shop settings\r\n"
    "[orbana]\r\n"
    "  PosNo = 3 \r\n"
    "GMZNM=C\xC3\xA0 ph\xC3\xAA S\xE1\xBB\xAF" "a\r\n"
    "Empty=\r\n"
    "Quoted=\"  padded  \"\r\n"
    "Five=5\r\n"
    "Zero=0\r\n"
    "BadInt=12abc\r\n"
    "Negative=-1\r\n"
    "\r\n"
    "; \xB8\xDE\xB4\xBA comment before the next section\r\n"
    "[POS]\r\n"
    "address=\r\n"
    "[ORBANA]\r\n"
    "PosNo=9\r\n";

} // namespace

TEST_F(IniFileTest, ReadsLikeTheProfileFunctions)
{
    writeAll(file("a.ini"), sample);
    const IniFile ini(file("a.ini"));

    struct Case { const char *section, *key; QString string; int integer; bool boolean; };
    const QString dflt = QStringLiteral("dflt");
    // Each case gives the expected text with default "dflt", the integer with default -7 and the
    // bool with default true. -7 differs from every integer in the sample, so a returned default
    // is always recognisable.
    const Case cases[] = {
        {"ORBANA", "posno", QStringLiteral("3"), 3, true},           // names ignore case, value trimmed, first section wins
        {"Orbana", "gmznm", QStringLiteral("Cà phê Sữa"), -7, true},   // UTF-8 text; not an integer
        {"ORBANA", "Empty", QString(""), -7, true},                  // present but empty: empty text, integer default
        {"ORBANA", "Quoted", QStringLiteral("  padded  "), -7, true}, // surrounding quotes dropped
        {"ORBANA", "Five", QStringLiteral("5"), 5, true},            // any non-zero integer is true
        {"ORBANA", "Zero", QStringLiteral("0"), 0, false},
        {"ORBANA", "BadInt", QStringLiteral("12abc"), -7, true},     // a bad integer gives the default
        {"ORBANA", "Negative", QStringLiteral("-1"), -1, true},
        {"ORBANA", "Missing", dflt, -7, true},
        {"POS", "PosNo", dflt, -7, true},                            // keys belong to their section
        {"POS", "ADDRESS", QString(""), -7, true},
        {"NoSuchSection", "PosNo", dflt, -7, true},
    };
    for (const Case &c : cases) {
        const QString section = QString::fromLatin1(c.section);
        const QString key = QString::fromLatin1(c.key);
        SCOPED_TRACE(std::string(c.section) + "/" + c.key);
        EXPECT_EQ(ini.readString(section, key, dflt), c.string);
        EXPECT_EQ(ini.readInteger(section, key, -7), c.integer);
        EXPECT_EQ(ini.readBool(section, key, true), c.boolean);
        // hasKey holds exactly when a real value was read. A key that is present but empty still
        // counts.
        EXPECT_EQ(ini.hasKey(section, key), c.string != dflt);
    }
    // With default false, the non-integer BadInt gives false, whereas it gave true above. A value
    // that is not an integer falls back to the default.
    EXPECT_FALSE(ini.readBool(QStringLiteral("ORBANA"), QStringLiteral("BadInt"), false));
}

TEST_F(IniFileTest, MissingFileHasNoKeysAndIsNotCreatedByReadsOrErase)
{
    IniFile ini(file("none.ini"));
    EXPECT_EQ(ini.readString(QStringLiteral("S"), QStringLiteral("k"), QStringLiteral("d")), QStringLiteral("d"));
    EXPECT_EQ(ini.readInteger(QStringLiteral("S"), QStringLiteral("k"), 42), 42);
    EXPECT_FALSE(ini.hasKey(QStringLiteral("S"), QStringLiteral("k")));
    // Erasing from a missing file counts as success and does not create the file.
    EXPECT_TRUE(ini.eraseKey(QStringLiteral("S"), QStringLiteral("k")));
    EXPECT_FALSE(QFile::exists(file("none.ini")));
}

TEST_F(IniFileTest, WritesChangeOnlyTheirOwnLine)
{
    struct Case
    {
        const char *name;
        std::function<bool(IniFile &)> write;
        QByteArray before, after; // the file's bytes are sample with `before` replaced by `after`
    };
    // Each case starts from a fresh copy of sample. An existing key is rewritten as Key=value with
    // the file's spelling and no padding, such as PosNo=12 for POSNO. A new key lands right after
    // Negative=-1, before the blank line and comment. A new section is appended after a blank
    // line, line breaks in a value become spaces, and erasing removes the whole line.
    const Case cases[] = {
        {"existing key, other case", [](IniFile &i) { return i.writeInteger(QStringLiteral("ORBANA"), QStringLiteral("POSNO"), 12); },
         "  PosNo = 3 \r\n", "PosNo=12\r\n"},
        {"new key goes after the section's last key",
         [](IniFile &i) { return i.writeBool(QStringLiteral("orbana"), QStringLiteral("useDualMonitor"), true); },
         "Negative=-1\r\n", "Negative=-1\r\nuseDualMonitor=1\r\n"},
        {"new key in a later section",
         [](IniFile &i) { return i.writeString(QStringLiteral("pos"), QStringLiteral("DBPATH"), QStringLiteral("/srv/db")); },
         "address=\r\n", "address=\r\nDBPATH=/srv/db\r\n"},
        {"new section at the end",
         [](IniFile &i) { return i.writeString(QStringLiteral("New"), QStringLiteral("k"), QStringLiteral("Bánh mì")); },
         "PosNo=9\r\n", "PosNo=9\r\n\r\n[New]\r\nk=B\xC3\xA1nh m\xC3\xAC\r\n"},
        {"line breaks in a value stay on one line",
         [](IniFile &i) { return i.writeString(QStringLiteral("ORBANA"), QStringLiteral("Empty"), QStringLiteral("a\r\nb")); },
         "Empty=\r\n", "Empty=a  b\r\n"},
        {"erase", [](IniFile &i) { return i.eraseKey(QStringLiteral("ORBANA"), QStringLiteral("zero")); },
         "Zero=0\r\n", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = file("w.ini");
        writeAll(path, sample);
        IniFile ini(path);
        ASSERT_TRUE(c.write(ini));
        QByteArray expected = sample;
        ASSERT_TRUE(expected.contains(c.before));
        // Only the first occurrence is replaced, at the position indexOf found.
        expected.replace(expected.indexOf(c.before), c.before.size(), c.after);
        EXPECT_EQ(readAll(path), expected);
    }
}

TEST_F(IniFileTest, WrittenValuesReadBackUnchanged)
{
    // A file that does not exist is created by the first write, with LF line ends, no BOM, and
    // keys in the order they were written. false is written as 0.
    IniFile ini(file("new.ini"));
    // Inner quotes and Korean text check that quoting and UTF-8 survive a round trip. Only
    // surrounding quotes are dropped on reading.
    const QString name = QStringLiteral("Quán Cà Phê 카페 \"Sữa\"");
    ASSERT_TRUE(ini.writeString(QStringLiteral("ORBANA"), QStringLiteral("GMZNM"), name));
    ASSERT_TRUE(ini.writeBool(QStringLiteral("ORBANA"), QStringLiteral("RecLPT"), false));
    ASSERT_TRUE(ini.writeDouble(QStringLiteral("ORBANA"), QStringLiteral("CasinoEnv"), 20.5));
    EXPECT_EQ(readAll(file("new.ini")),
              QByteArray("[ORBANA]\nGMZNM=") + name.toUtf8() + "\nRecLPT=0\nCasinoEnv=20.5\n");

    const IniFile again(file("new.ini"));
    EXPECT_EQ(again.readString(QStringLiteral("orbana"), QStringLiteral("gmznm")), name);
    EXPECT_FALSE(again.readBool(QStringLiteral("ORBANA"), QStringLiteral("RecLPT"), true));
    EXPECT_DOUBLE_EQ(again.readDouble(QStringLiteral("ORBANA"), QStringLiteral("CasinoEnv"), 0), 20.5);
}

TEST_F(IniFileTest, WriteThatCannotBeDoneReportsFailure)
{
    IniFile ini(dir.filePath(QStringLiteral("no/such/folder/x.ini")));
    // The missing folders are not created, and the write reports false.
    EXPECT_FALSE(ini.writeString(QStringLiteral("S"), QStringLiteral("k"), QStringLiteral("v")));
    EXPECT_FALSE(QDir(dir.filePath(QStringLiteral("no"))).exists());
}

// Several keys as one change: each goes where a single write would put it,
// and a change that cannot be made as a whole changes nothing.
TEST_F(IniFileTest, WritesSeveralKeysAsOneChange)
{
    const QString path = file("many.ini");
    writeAll(path, sample);
    IniFile ini(path);
    // Three keys in one call: posno matches PosNo in any case, NewKey goes after Negative=-1 as a
    // single write would, and Five is rewritten.
    ASSERT_TRUE(ini.writeStrings(QStringLiteral("ORBANA"), {{QStringLiteral("posno"), QStringLiteral("4")},
                                                            {QStringLiteral("NewKey"), QStringLiteral("x")},
                                                            {QStringLiteral("Five"), QStringLiteral("6")}}));
    QByteArray expected = sample;
    expected.replace("  PosNo = 3 \r\n", "PosNo=4\r\n");
    expected.replace("Five=5\r\n", "Five=6\r\n");
    expected.replace("Negative=-1\r\n", "Negative=-1\r\nNewKey=x\r\n");
    EXPECT_EQ(readAll(path), expected);

    const QByteArray before = readAll(path);
    // A blank key makes the whole call fail, so Five keeps 6 and the file's bytes stay as they
    // were.
    EXPECT_FALSE(ini.writeStrings(QStringLiteral("ORBANA"), {{QStringLiteral("Five"), QStringLiteral("7")},
                                                             {QStringLiteral(" "), QStringLiteral("bad key")}}));
    EXPECT_EQ(readAll(path), before);
}
