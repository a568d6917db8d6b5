#pragma once

#include <QByteArray>
#include <QString>

// Converts text to an 8-bit Windows code page (1252, 1258, 949 ...). A
// character the code page lacks is replaced by its best fit: the letter
// without its accents when that exists in the code page, else '?'.
QByteArray UnicodeToAnsi(const QString &text, int codePage);
