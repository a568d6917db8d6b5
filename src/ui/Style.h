#pragma once

class QApplication;

// The till's look: large touch-sized controls and readable captions on every
// screen, without any background picture.
namespace Style {
void apply(QApplication &app);
}
