#pragma once

#include <QString>
#include <QTranslator>

class QCoreApplication;

// The language of everything the till shows and prints. The texts in the code
// are the source; the Vietnamese translation (the default) replaces the Korean
// and English ones and corrects misspelt Vietnamese, and the English one is
// used when the settings ask for it. The translations are built into the
// program as resources.
class TillLanguage
{
public:
    enum class Language { Vietnamese, English };

    explicit TillLanguage(QCoreApplication &app);
    ~TillLanguage();
    TillLanguage(const TillLanguage &) = delete;
    TillLanguage &operator=(const TillLanguage &) = delete;

    // Loads and installs the translation; false when it could not be loaded
    // (the source texts stay in use then).
    bool use(Language language);
    Language current() const { return m_language; }

    // The language the setting EnglishMode asks for: any value but empty or
    // "0" means English.
    static Language fromEnglishMode(const QString &englishMode);
    // The resource holding a language's compiled translation.
    static QString resourceOf(Language language);

private:
    QCoreApplication &m_app;
    QTranslator m_translator;
    bool m_installed = false;
    Language m_language = Language::Vietnamese;
};
