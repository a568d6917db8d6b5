#pragma once

// Moves the mouse pointer to the screen's top-left corner, so that it never
// rests over a touch button. Every touch-button handler calls it first.
void SetCurpos();

class QWidget;

// Centres a panel in a form, 20 pixels above the middle.
void CenterObject(QWidget *panel, const QWidget *form);
