/*
 * Keeps one QTranslator and swaps the built-in translation it carries; use() removes it from the
 * application before each load, and the destructor removes it before the member goes.
 */
#include "core/TillLanguage.h"

#include <QCoreApplication>

TillLanguage::TillLanguage(QCoreApplication &app) : m_app(app) {}

TillLanguage::~TillLanguage()
{
    if (m_installed)
        m_app.removeTranslator(&m_translator);
}

bool TillLanguage::use(Language language)
{
    if (m_installed) {
        m_app.removeTranslator(&m_translator);
        m_installed = false;
    }
    // Set before loading, so current() names the requested language even when the load fails and
    // the source texts show.
    m_language = language;
    if (!m_translator.load(resourceOf(language)))
        return false;
    m_installed = m_app.installTranslator(&m_translator);
    return m_installed;
}

TillLanguage::Language TillLanguage::fromEnglishMode(const QString &englishMode)
{
    const QString value = englishMode.trimmed();
    return value.isEmpty() || value == QLatin1String("0") ? Language::Vietnamese : Language::English;
}

QString TillLanguage::resourceOf(Language language)
{
    return language == Language::English ? QStringLiteral(":/i18n/tav_en.qm") : QStringLiteral(":/i18n/tav_vi.qm");
}
