#pragma once

#include <QString>

// The database scripts built into the program: db/schema.sql creates every
// table, db/demo.sql fills a small Vietnamese cafe.
namespace SchemaFiles {
QString schemaScript();
QString demoScript();
}
