/*
 * Backs up and restores Firebird databases in two ways. On the embedded engine it talks to the
 * in-process service manager through the client API: it builds the attach and request parameter
 * blocks by hand, then polls the service until its output runs dry. Backups through a server, and
 * all restores, launch the gbak program, with the login passed in its environment. backup() picks
 * the path by whether the location has an address. Every failure comes back as a StoreResult
 * failure carrying the engine's or gbak's own message text.
 */
#include "backup/FirebirdBackupTool.h"

#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>

#include <ibase.h>

namespace {

// Hours a single gbak run may take before it counts as hung.
constexpr int GbakTimeoutMs = 4 * 60 * 60 * 1000;

// Each fb_interpret call moves `vector` past one message and returns zero after the last one, so
// the messages are joined with single spaces.
QString statusText(const ISC_STATUS *status)
{
    QString text;
    const ISC_STATUS *vector = status;
    char buffer[512];
    while (fb_interpret(buffer, sizeof buffer, &vector))
        text += QString::fromLocal8Bit(buffer).trimmed() + QLatin1Char(' ');
    return text.trimmed();
}

// A services parameter block: a tag and a string of two-byte length.
void appendString(QByteArray &block, char tag, const QByteArray &value)
{
    block.append(tag);
    // The length goes low byte first: a 300-byte value gives 0x2C, then 0x01.
    block.append(char(value.size() & 0xff));
    block.append(char((value.size() >> 8) & 0xff));
    block.append(value);
}

// A parameter block for attaching: a tag and a string of one-byte length.
void appendShortString(QByteArray &block, char tag, const QByteArray &value)
{
    block.append(tag);
    // Values longer than 255 bytes are cut to 255, so the length byte always matches the bytes
    // that follow.
    block.append(char(qMin<qsizetype>(value.size(), 255)));
    block.append(value.left(255));
}

}

QString FirebirdBackupTool::gbakProgram()
{
    // A set TAV_GBAK is used as given, without checking that it exists; findExecutable returns
    // empty when gbak is not on the PATH.
    const QString configured = qEnvironmentVariable("TAV_GBAK");
    if (!configured.isEmpty())
        return configured;
    const QString found = QStandardPaths::findExecutable(QStringLiteral("gbak"));
    return found.isEmpty() ? QStringLiteral("/usr/bin/gbak") : found;
}

StoreResult<> FirebirdBackupTool::backup(const DatabaseLocation &location, const QString &backupFile)
{
    // An empty address means the database file is opened by the embedded engine.
    return location.address.isEmpty() ? backupEmbedded(location, backupFile)
                                      : backupThroughServer(location, backupFile);
}

StoreResult<> FirebirdBackupTool::backupEmbedded(const DatabaseLocation &location, const QString &backupFile)
{
    ISC_STATUS_ARRAY status {};
    isc_svc_handle service = 0;
    QByteArray attach;
    // The attach block must start with the version tags before any item; only the user name
    // follows them.
    attach.append(char(isc_spb_version));
    attach.append(char(isc_spb_current_version));
    appendShortString(attach, isc_spb_user_name, location.user.toUtf8());
    char serviceName[] = "service_mgr";
    if (isc_service_attach(status, 0, serviceName, &service, static_cast<unsigned short>(attach.size()),
                           attach.data()))
        return StoreResult<>::failure(statusText(status));

    QByteArray request;
    request.append(char(isc_action_svc_backup));
    appendString(request, isc_spb_dbname, QFileInfo(location.filePath).absoluteFilePath().toLocal8Bit());
    appendString(request, isc_spb_bkp_file, backupFile.toLocal8Bit());
    QString error;
    if (isc_service_start(status, &service, nullptr, static_cast<unsigned short>(request.size()), request.data())) {
        error = statusText(status);
    } else {
        // The service writes its lines while it works; it is done when it
        // has nothing more to say, and its failure comes as the status.
        char items[] = {isc_info_svc_line};
        char answer[4096];
        for (;;) {
            if (isc_service_query(status, &service, nullptr, 0, nullptr, sizeof items, items, sizeof answer, answer)) {
                error = statusText(status);
                break;
            }
            // The first byte of the answer names the item returned; any other tag ends the
            // polling.
            if (answer[0] != isc_info_svc_line)
                break;
            // isc_vax_integer reads the two-byte length that follows the tag, and a zero-length
            // line means the service has nothing left to say.
            const auto length = static_cast<unsigned short>(isc_vax_integer(answer + 1, 2));
            if (length == 0)
                break;
        }
    }
    // Detaching runs on every path after a successful attach, so the handle is released even when
    // the backup failed; the error was already captured before this call reuses `status`.
    isc_service_detach(status, &service);
    if (!error.isEmpty())
        return StoreResult<>::failure(error);
    return StoreResult<>::success();
}

StoreResult<> FirebirdBackupTool::backupThroughServer(const DatabaseLocation &location, const QString &backupFile)
{
    // The backup file "stdout" makes gbak write the backup to its standard output, which runGbak
    // sends into `backupFile`; -se runs the work in the server's service manager.
    return runGbak({QStringLiteral("-b"), QStringLiteral("-se"), location.address + QStringLiteral(":service_mgr"),
                    location.filePath, QStringLiteral("stdout")},
                   location, backupFile);
}

StoreResult<> FirebirdBackupTool::restore(const QString &backupFile, const QString &databaseFile)
{
    // Only the file path is set, so ISC_USER and ISC_PASSWORD reach gbak as empty values.
    DatabaseLocation local;
    local.filePath = databaseFile;
    return runGbak({QStringLiteral("-c"), backupFile, databaseFile}, local);
}

StoreResult<> FirebirdBackupTool::runGbak(const QStringList &arguments, const DatabaseLocation &login,
                                          const QString &outputFile)
{
    QProcess gbak;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("ISC_USER"), login.user);
    environment.insert(QStringLiteral("ISC_PASSWORD"), login.password);
    gbak.setProcessEnvironment(environment);
    // A spoilt backup makes gbak ask for the next volume on its input: it
    // gets none and stops.
    gbak.setStandardInputFile(QProcess::nullDevice());
    // When standard output carries the backup, gbak's messages can only be read from standard
    // error; without an output file both channels are merged into one.
    if (outputFile.isEmpty())
        gbak.setProcessChannelMode(QProcess::MergedChannels);
    else
        gbak.setStandardOutputFile(outputFile, QIODevice::Truncate);
    gbak.start(gbakProgram(), arguments);
    if (!gbak.waitForStarted())
        return StoreResult<>::failure(QStringLiteral("%1 does not start: %2").arg(gbakProgram(), gbak.errorString()));
    if (!gbak.waitForFinished(GbakTimeoutMs)) {
        // Waiting after kill() lets the process end before the QProcess object is destroyed.
        gbak.kill();
        gbak.waitForFinished();
        return StoreResult<>::failure(QStringLiteral("gbak did not finish in time"));
    }
    const QString said = QString::fromLocal8Bit(outputFile.isEmpty() ? gbak.readAll() : gbak.readAllStandardError())
                             .trimmed();
    // A crash or a nonzero exit code counts as failure, reported in gbak's own words if it said
    // anything, else as the exit code.
    if (gbak.exitStatus() != QProcess::NormalExit || gbak.exitCode() != 0)
        return StoreResult<>::failure(said.isEmpty() ? QStringLiteral("gbak ended with status %1").arg(gbak.exitCode())
                                                     : said);
    return StoreResult<>::success();
}
