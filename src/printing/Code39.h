#pragma once

#include <QList>
#include <QString>

// The Code 39 barcode symbology: digits, capital letters, space and - . $ / + %
// and the start/stop character *.
namespace Code39 {

// The bars and gaps of one character, wide or narrow, starting with a bar:
// nine entries, true for wide. Empty for a character Code 39 lacks.
QList<bool> pattern(QChar c);

// The modules of the whole text (start and stop included by the caller):
// true for a dark module. Wide elements are three modules, narrow ones one,
// and a narrow gap separates the characters. Characters Code 39 lacks are
// left out.
QList<bool> modules(const QString &text);

} // namespace Code39
