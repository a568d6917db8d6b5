#pragma once

// Moves the mouse pointer to the screen's top-left corner, so that it never
// rests over a touch button. Every touch-button handler calls it first.
void SetCurpos();
