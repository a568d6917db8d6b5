#include "FirebirdServer.h"

#include "core/SchemaFiles.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTcpSocket>

#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

bool FirebirdServer::isListening()
{
    QTcpSocket socket;
    socket.connectToHost(QStringLiteral("127.0.0.1"), 3050);
    // Waits at most 2000 ms for the connection.
    return socket.waitForConnected(2000);
}

QString FirebirdServer::sysdbaPassword()
{
    QFile file(QStringLiteral("/etc/firebird/3.0/SYSDBA.password"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // Matches a line starting ISC_PASSWORD= and captures the value, with or without surrounding
    // double quotes.
    static const QRegularExpression line(QStringLiteral("^ISC_PASSWORD=\"?([^\"\\n]*)\"?"),
                                         QRegularExpression::MultilineOption);
    const auto match = line.match(QString::fromUtf8(file.readAll()));
    // Returns an empty password when no such line is found.
    return match.hasMatch() ? match.captured(1) : QString();
}

bool FirebirdServer::required()
{
    // Only the exact value "1" makes the server required.
    return qEnvironmentVariable("TAV_REQUIRE_FIREBIRD_SERVER") == QLatin1String("1");
}

void FirebirdServer::handOverToServer(const QString &filePath)
{
    const QByteArray folder = QFileInfo(filePath).absolutePath().toLocal8Bit();
    // The folder is opened to all users so a server running as another user can reach the file.
    chmod(folder.constData(), 0777);
    // Ownership passes to the firebird user only if that user exists, and a failed chown is
    // ignored.
    if (const passwd *user = getpwnam("firebird"))
        [[maybe_unused]] int ignored = chown(filePath.toLocal8Bit().constData(), user->pw_uid, user->pw_gid);
    chmod(filePath.toLocal8Bit().constData(), 0666);
}

DatabaseLocation FirebirdServer::location(const QString &filePath)
{
    DatabaseLocation location;
    location.address = QStringLiteral("127.0.0.1");
    location.filePath = filePath;
    location.password = sysdbaPassword();
    return location;
}

QString FirebirdServer::createDatabase(const QString &filePath)
{
    if (const StoreResult<> created = Database::createFile(filePath); !created)
        return created.error();
    {
        Database db;
        DatabaseLocation local;
        local.filePath = filePath;
        if (const StoreResult<> opened = db.open(local); !opened)
            return opened.error();
        if (const StoreResult<> built = db.runScript(SchemaFiles::schemaScript()); !built)
            return built.error();
    }
    // Permissions change only after the schema is built, so every error path returns before this
    // step.
    handOverToServer(filePath);
    return {};
}
