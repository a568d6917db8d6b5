/*
 * Reads the SQL scripts compiled into the program's resources as UTF-8 text.
 */
#include "core/SchemaFiles.h"

#include <QFile>

namespace {
QString readResource(const QString &path)
{
    QFile file(path);
    // A missing or unreadable resource gives an empty string, not an error. SchemaStore::upgrade
    // treats an empty script as a missing step.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}
}

QString SchemaFiles::schemaScript()
{
    return readResource(QStringLiteral(":/db/schema.sql"));
}

QString SchemaFiles::demoScript()
{
    return readResource(QStringLiteral(":/db/demo.sql"));
}

QList<SchemaStep> SchemaFiles::upgradeSteps()
{
    QList<SchemaStep> steps;
    // The loop starts at 2 because version 1 is the schema from before SCHEMA_VERSION existed.
    // With newestVersion 10 it yields nine steps.
    for (int version = 2; version <= newestVersion; ++version)
        steps << SchemaStep {version, readResource(QStringLiteral(":/db/upgrade/%1.sql").arg(version))};
    return steps;
}
