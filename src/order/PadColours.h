#pragma once

#include <QColor>

// Colours of the order screen and its menu pad.
namespace PadColours {

// A pad colour 0xRRGGBB as a colour.
QColor toQColor(int rgb);

QColor accent();            // blue of the selection and of primary actions
QColor selectedGroupFill(); // the selected group's card
QColor cardBorder();
QColor emptyFill();         // an empty slot
QColor functionFill();      // a function button of the pad
QColor priceText();
QColor stoppedFill();       // the "stopped" tag

}
