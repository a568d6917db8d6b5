#include "ui/Cursor.h"

#include <QCursor>

void SetCurpos()
{
    QCursor::setPos(0, 0);
}
