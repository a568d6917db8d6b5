#pragma once

#include <QCoreApplication>
#include <QString>

// A fixed text kept in a constant (marked with QT_TRANSLATE_NOOP under
// `context`) as it is shown or printed: its translation in the till's
// language. Constants are built before any translation is loaded, so they
// hold the source text and are translated where they are used.
inline QString shownText(const char *context, const QString &source)
{
    return QCoreApplication::translate(context, source.toUtf8().constData());
}
