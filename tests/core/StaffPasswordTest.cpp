/*
 * Checks StaffPassword. hash gives text that starts with "pbkdf2$", then the iteration count, then
 * "$", with a new salt on each call. isHashed tells stored hashes from plain text, and matches
 * accepts a typed password against either form.
 */
#include "core/StaffPassword.h"

#include <gtest/gtest.h>

TEST(StaffPasswordTest, AHashIsSaltedSelfDescribingAndMatchesOnlyItsPassword)
{
    const QString first = StaffPassword::hash(QStringLiteral("1234"));
    const QString second = StaffPassword::hash(QStringLiteral("1234"));
    EXPECT_TRUE(first.startsWith(QStringLiteral("pbkdf2$%1$").arg(StaffPassword::Iterations))) << first.toStdString();
    EXPECT_NE(first, second); // a salt of its own each time
    EXPECT_LE(first.size(), 120); // fits HSTAFF.PWD
    for (const QString &stored : {first, second}) {
        EXPECT_TRUE(StaffPassword::isHashed(stored));
        EXPECT_TRUE(StaffPassword::matches(stored, QStringLiteral("1234")));
        EXPECT_FALSE(StaffPassword::matches(stored, QStringLiteral("1235")));
        // Typing the stored hash itself does not match, so a hash is never compared as if it were
        // plain text.
        EXPECT_FALSE(StaffPassword::matches(stored, stored));
        EXPECT_FALSE(StaffPassword::matches(stored, QString()));
    }
}

TEST(StaffPasswordTest, PlainStoredPasswordsCompareAsTheLoginAlwaysDid)
{
    const struct {
        const char *stored;
        const char *typed;
        bool matches;
    } cases[] = {
        {"1234", "1234", true},
        {"1111   ", "1111", true},
        {"1111", "1111 ", false},
        {"1234", "4321", false},
        // Text that only looks like a hash is a plain password.
        {"pbkdf2$x$abc$def", "pbkdf2$x$abc$def", true},
        {"pbkdf2$1000$$", "", false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.stored);
        EXPECT_FALSE(StaffPassword::isHashed(QString::fromUtf8(c.stored)));
        EXPECT_EQ(StaffPassword::matches(QString::fromUtf8(c.stored), QString::fromUtf8(c.typed)), c.matches);
    }
}
