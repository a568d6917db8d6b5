#pragma once

#include <QString>

#include <optional>

// Reads a catalog colour: the decimal text of a Windows colour value (red in
// bits 0-7, green 8-15, blue 16-23) as stored with groups and buttons.
// Returns the colour as 0xRRGGBB, or nothing when the text is empty, is not a
// whole number (e.g. "red", "12x", "1.5") or lies outside 0..0xFFFFFF
// (negative system-colour values included), so a screen can fall back to its
// default colour instead of failing.
std::optional<unsigned> ColourValue(const QString &text);

// The stored text of a colour 0xRRGGBB: the decimal Windows colour value (red
// in the low byte), the inverse of ColourValue. Black gives "0".
QString ColourText(unsigned rgb);
