#pragma once

#include <QStringList>

// A print job: Unicode lines with printer command sequences on lines of their own.
using PrintJob = QStringList;
