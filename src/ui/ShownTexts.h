#pragma once

#include <QString>
#include <QStringList>

class QWidget;

// Every text a widget tree shows or can show: window titles, labels, button
// captions, placeholders, tool tips, combo box items, and the headers and
// cells of lists, trees and tables. Hidden widgets count too (a page of a
// screen that is not on top is still part of the screen). Used to check the
// language of whole screens.
QStringList shownTexts(const QWidget *root);

// The texts of every top-level window of the application.
QStringList shownTextsOfAllWindows();

// True when `text` holds a Hangul syllable or jamo.
bool containsHangul(const QString &text);
