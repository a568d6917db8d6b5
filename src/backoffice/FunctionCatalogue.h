#pragma once

#include <QString>

// The terminal's function catalogue (codes 1..100): what a shop can put on the
// management menu's assignable buttons, and what the order screen's function
// buttons open. For each code: its name as stored and configured (ProgramNM),
// the Vietnamese caption a button shows, and the privilege code the function
// needs (ProgramVil, empty for none). Codes without an entry have all three
// empty.
namespace FunctionCatalogue {

constexpr int Count = 100;

// The function's name as the settings know it (mostly Korean).
QString ProgramNM(int code);
// The privilege code the function needs; empty when it needs none.
QString ProgramVil(int code);
// The caption a button of the function shows.
QString caption(int code);

}
