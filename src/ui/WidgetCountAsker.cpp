/*
 * Runs the number pad modally and returns its text, empty when rejected.
 */
#include "ui/WidgetCountAsker.h"

#include "ui/TfmNumbering.h"

#include <QApplication>

QString WidgetCountAsker::askCount()
{
    TfmNumbering pad(QApplication::activeWindow(), m_pgPath);
    pad.exec();
    return pad.sNumber;
}
