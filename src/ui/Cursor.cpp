/*
 * Moves the mouse pointer to the screen origin and centres a panel within a form.
 */
#include "ui/Cursor.h"

#include <QCursor>
#include <QWidget>

void SetCurpos()
{
    QCursor::setPos(0, 0);
}

void CenterObject(QWidget *panel, const QWidget *form)
{
    // Form 800x600 and panel 200x100 give (300, 230); a larger panel gives negative coordinates.
    panel->move((form->width() - panel->width()) / 2, (form->height() - panel->height()) / 2 - 20);
}
