/*
 * Turns text into a row of dark and light modules for drawing a Code 39 barcode. pattern looks up
 * one character's nine wide or narrow elements in Symbols. modules expands each element into one
 * or three modules and joins characters with a one-module light gap.
 */
#include "printing/Code39.h"

namespace {

// Each character's nine elements (bar, gap, bar, ...) as 'w'ide or 'n'arrow.
struct Symbol
{
    char c;
    const char *elements;
};

constexpr Symbol Symbols[] = {
    {'0', "nnnwwnwnn"}, {'1', "wnnwnnnnw"}, {'2', "nnwwnnnnw"}, {'3', "wnwwnnnnn"}, {'4', "nnnwwnnnw"},
    {'5', "wnnwwnnnn"}, {'6', "nnwwwnnnn"}, {'7', "nnnwnnwnw"}, {'8', "wnnwnnwnn"}, {'9', "nnwwnnwnn"},
    {'A', "wnnnnwnnw"}, {'B', "nnwnnwnnw"}, {'C', "wnwnnwnnn"}, {'D', "nnnnwwnnw"}, {'E', "wnnnwwnnn"},
    {'F', "nnwnwwnnn"}, {'G', "nnnnnwwnw"}, {'H', "wnnnnwwnn"}, {'I', "nnwnnwwnn"}, {'J', "nnnnwwwnn"},
    {'K', "wnnnnnnww"}, {'L', "nnwnnnnww"}, {'M', "wnwnnnnwn"}, {'N', "nnnnwnnww"}, {'O', "wnnnwnnwn"},
    {'P', "nnwnwnnwn"}, {'Q', "nnnnnnwww"}, {'R', "wnnnnnwwn"}, {'S', "nnwnnnwwn"}, {'T', "nnnnwnwwn"},
    {'U', "wwnnnnnnw"}, {'V', "nwwnnnnnw"}, {'W', "wwwnnnnnn"}, {'X', "nwnnwnnnw"}, {'Y', "wwnnwnnnn"},
    {'Z', "nwwnwnnnn"}, {'-', "nwnnnnwnw"}, {'.', "wwnnnnwnn"}, {' ', "nwwnnnwnn"}, {'$', "nwnwnwnnn"},
    {'/', "nwnwnnnwn"}, {'+', "nwnnnwnwn"}, {'%', "nnnwnwnwn"}, {'*', "nwnnwnwnn"},
};

constexpr int WideModules = 3;

} // namespace

namespace Code39 {

QList<bool> pattern(QChar c)
{
    QList<bool> wide;
    // A linear search stopping at the first match; the comparison is case-sensitive, so lowercase
    // letters get an empty pattern and modules skips them.
    for (const Symbol &s : Symbols) {
        if (QChar(QLatin1Char(s.c)) == c) {
            for (const char *e = s.elements; *e; ++e)
                wide << (*e == 'w');
            break;
        }
    }
    return wide;
}

QList<bool> modules(const QString &text)
{
    QList<bool> result;
    for (const QChar c : text) {
        const QList<bool> wide = pattern(c);
        if (wide.isEmpty())
            continue;
        if (!result.isEmpty())
            result << false; // gap between characters
        for (int i = 0; i < wide.size(); ++i) {
            // Elements alternate bar, gap, bar, so even indexes are dark; a wide bar adds three
            // true modules and a narrow gap adds one false.
            const bool bar = i % 2 == 0;
            for (int m = 0; m < (wide.at(i) ? WideModules : 1); ++m)
                result << bar;
        }
    }
    return result;
}

} // namespace Code39
