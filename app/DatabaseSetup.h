#pragma once

#include <QString>

// Creates a new database file with the till's tables, and the demo shop when
// asked. Never touches an existing file. Returns false with a message.
bool createTillDatabase(const QString &path, bool withDemo, QString *message);
