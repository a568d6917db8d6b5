#pragma once

#include "core/TillLanguage.h"

#include <QCoreApplication>
#include <QStringList>

#include <gtest/gtest.h>

// Puts the till's translation in place for one test, and takes it away again
// at the end, so that other tests keep comparing the source texts.
class LanguageScope
{
public:
    explicit LanguageScope(TillLanguage::Language language = TillLanguage::Language::Vietnamese)
        : m_language(*QCoreApplication::instance())
    {
        EXPECT_TRUE(m_language.use(language)) << "the compiled translation is not in the program";
    }

private:
    TillLanguage m_language;
};

// True when `text` holds a Hangul syllable, jamo or compatibility jamo.
inline bool hasHangul(const QString &text)
{
    for (const QChar ch : text) {
        const char16_t u = ch.unicode();
        if ((u >= 0xAC00 && u <= 0xD7A3) || (u >= 0x1100 && u <= 0x11FF) || (u >= 0x3130 && u <= 0x318F))
            return true;
    }
    return false;
}

// The texts of `texts` (screen texts or print job lines) that hold Hangul;
// empty when none does.
inline QStringList hangulIn(const QStringList &texts)
{
    QStringList found;
    for (const QString &text : texts) {
        if (hasHangul(text))
            found << text;
    }
    return found;
}
