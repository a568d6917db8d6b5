#pragma once

#include <QList>
#include <QString>

// One upgrade step: the script of db/upgrade/<version>.sql brings a database
// from version - 1 to `version`.
struct SchemaStep
{
    int version = 0;
    QString script;
};

// The database scripts built into the program: db/schema.sql creates every
// table at the newest version, db/demo.sql fills a small Vietnamese cafe,
// db/upgrade/N.sql brings an older database up one version.
namespace SchemaFiles {
// The version db/schema.sql builds and the upgrades end at.
constexpr int newestVersion = 10;

QString schemaScript();
QString demoScript();
// The steps 2 .. newestVersion in order; a missing resource gives an empty script.
QList<SchemaStep> upgradeSteps();
}
