#pragma once

#include <QString>

// Amount, date and caption formatting shared by every screen and printout.
// Amounts use '.' as the thousands separator (1.250.000).

// Reads an amount typed or shown with '.' separators; text that is not a
// number (and empty text) gives 0.
double NoComma(const QString &text);
// Removes the '.' separators, keeping the result as text (at most 255 characters).
QString UnComma(const QString &text);
// Shows a whole amount with '.' thousands separators: 1250000 -> "1.250.000".
QString FormatAmount(qint64 amount);
// An amount field's text after a key of the back-office amount keypads:
// "CLEAR" empties it; a digit key ("0".."9", "00") is appended while the shown
// text (separators included) and the key stay within maxLength characters,
// else the text stays as it is. The result is shown with separators.
QString TypeAmountKey(const QString &text, const QString &key, int maxLength);

// Fills '@' positions of the mask with the next characters of value, copying
// the other mask characters; stops where value runs out.
QString InMask(const QString &value, const QString &mask);
// Keeps the characters of value that stand where the mask has '@'.
QString UnMask(const QString &value, const QString &mask);

// The n-th item (from 1) of a comma-terminated list; empty when the list has
// fewer than n commas.
QString CutString_st(const QString &list, int n);

// Centres text on a receipt line of lineWidth characters by prefixing spaces;
// style "ftBold" counts characters double width.
QString GetCenterTitle(const QString &text, const QString &style, int lineWidth);

// Four-line menu button caption of a product name (lines of at most 14
// characters, separated by carriage returns); the price goes after it.
QString GetMeneName(const QString &name);
// Group button caption: a name longer than 12 characters breaks at every space.
QString GetMenuGubun(const QString &name);
