#pragma once

#include <QString>

// The numbered functions of the order screen (ids 1..100) that a shop can put on
// free buttons: the caption each button shows and the privilege code the
// function belongs to. Ids without an entry have an empty caption and code.
namespace OrderFunctionTable {

constexpr int Count = 100;

// Caption of function id; empty for ids without a function or out of range.
QString ordProgramNM(int id);
// Privilege code of function id ("40026"); empty when the function has none.
QString ordPrgVil(int id);
// The right a user needs to run function id: its privilege code, and for the
// return (19), which pays money out of the drawer, the sales-change right.
QString neededRight(int id);
// English caption of function id (ids 1..30); empty for the others.
QString e_ordProgramNM(int id);

}
