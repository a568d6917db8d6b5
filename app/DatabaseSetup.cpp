/*
 * Creates a till database file from nothing and always leaves a message for the caller. It refuses
 * an existing path and makes the parent folder, then creates the empty file. It then opens the
 * file and runs the schema script and, if asked, the demo script. If building fails, it deletes
 * the file.
 */
#include "DatabaseSetup.h"

#include "core/Database.h"
#include "core/SchemaFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

bool createTillDatabase(const QString &path, bool withDemo, QString *message)
{
    const QString absolute = QFileInfo(path).absoluteFilePath();
    if (QFileInfo::exists(absolute)) {
        *message = QStringLiteral("%1 exists already; it is left as it is. "
                                  "Remove it first to create a new database.").arg(absolute);
        return false;
    }
    if (!QDir().mkpath(QFileInfo(absolute).absolutePath())) {
        *message = QStringLiteral("Cannot create the folder of %1").arg(absolute);
        return false;
    }
    if (const StoreResult<> created = Database::createFile(absolute); !created) {
        *message = QStringLiteral("Cannot create %1: %2").arg(absolute, created.error());
        return false;
    }
    StoreResult<> built = StoreResult<>::success();
    {
        Database db;
        DatabaseLocation location;
        location.filePath = absolute;
        built = db.open(location);
        // Each step runs only if the previous one succeeded, so `built` keeps the first error.
        if (built)
            built = db.runScript(SchemaFiles::schemaScript());
        if (built && withDemo)
            built = db.runScript(SchemaFiles::demoScript());
    }
    if (!built) {
        // A half-built file would be refused by the next attempt: remove it.
        QFile::remove(absolute);
        *message = QStringLiteral("Cannot build the tables of %1: %2").arg(absolute, built.error());
        return false;
    }
    *message = withDemo ? QStringLiteral("Created %1 with the demo shop.").arg(absolute)
                        : QStringLiteral("Created %1.").arg(absolute);
    return true;
}
