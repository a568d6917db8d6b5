/*
 * Stands in for a print surface and stores each call in public fields. beginDocument can be made
 * to fail through failBeginWith. deviceFunctions and printedTexts split the recorded texts by
 * whether they were drawn in the control font.
 */
#include "printing/RecordingSurface.h"

bool RecordingSurface::beginDocument(QString *error)
{
    // A set failure message returns false before the counter moves, so documentsBegun counts only
    // the documents that began.
    if (!failBeginWith.isEmpty()) {
        if (error)
            *error = failBeginWith;
        return false;
    }
    ++documentsBegun;
    return true;
}

void RecordingSurface::selectFont(const QString &name)
{
    // The font is kept so that later drawText calls record it; before any selectFont it is empty.
    m_font = name;
    fonts << name;
}

void RecordingSurface::drawText(int x, int y, const QString &text)
{
    texts.append({m_font, x, y, text});
}

bool RecordingSurface::endDocument(QString *)
{
    // Always succeeds and leaves the error untouched.
    ++documentsEnded;
    return true;
}

QString RecordingSurface::deviceFunctions() const
{
    QString functions;
    for (const Text &t : texts) {
        if (t.font == PrinterFont::Control)
            functions += t.text;
    }
    return functions;
}

QStringList RecordingSurface::printedTexts() const
{
    QStringList printed;
    for (const Text &t : texts) {
        // Texts that are empty or only whitespace are dropped along with control-font texts.
        if (t.font != PrinterFont::Control && !t.text.trimmed().isEmpty())
            printed << t.text;
    }
    return printed;
}
