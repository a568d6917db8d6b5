/*
 * Reads the arguments in one pass from left to right. Options that take values consume the
 * following elements, Qt's own value options are skipped together with their values, and a later
 * mode option overrides an earlier one. Help ends the pass at once, and a missing value or a bare
 * word makes the line Invalid with a problem text. The demo flag is checked against the final mode
 * after the pass.
 */
#include "CommandLine.h"

namespace {
// Options QApplication reads itself, each followed by a value.
const QStringList &qtOptionsWithValue()
{
    static const QStringList options {
        QStringLiteral("-platform"), QStringLiteral("-platformpluginpath"), QStringLiteral("-platformtheme"),
        QStringLiteral("-plugin"), QStringLiteral("-qwindowgeometry"), QStringLiteral("-qwindowicon"),
        QStringLiteral("-qwindowtitle"), QStringLiteral("-display"), QStringLiteral("-geometry"),
        QStringLiteral("-style"), QStringLiteral("-stylesheet"), QStringLiteral("-session"),
    };
    return options;
}
}

CommandLine CommandLine::parse(const QStringList &arguments)
{
    CommandLine line;
    // Index 0 is the program name, so reading starts at 1.
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        // takeValue advances `i` past the value so the loop does not read it as an option; a
        // trailing "--backup" gives Invalid with "--backup needs a value".
        auto takeValue = [&](QString *target) {
            if (i + 1 >= arguments.size()) {
                line.mode = Mode::Invalid;
                line.problem = argument + QStringLiteral(" needs a value");
                return false;
            }
            *target = arguments.at(++i);
            return true;
        };
        if (argument == QLatin1String("--init-db")) {
            if (!takeValue(&line.databasePath))
                return line;
            line.mode = Mode::InitDatabase;
        } else if (argument == QLatin1String("--backup")) {
            if (!takeValue(&line.backupFolder))
                return line;
            line.mode = Mode::Backup;
        } else if (argument == QLatin1String("--restore")) {
            // Short-circuit: with no values the second call is skipped. Either failure has already
            // set Invalid, and its message is replaced by one naming both values.
            if (!takeValue(&line.backupFile) || !takeValue(&line.databasePath)) {
                line.problem = QStringLiteral("--restore needs a backup file and a new database file");
                return line;
            }
            line.mode = Mode::Restore;
        } else if (argument == QLatin1String("--demo")) {
            line.withDemo = true;
        } else if (argument == QLatin1String("--script")) {
            if (!takeValue(&line.scriptFile))
                return line;
        } else if (argument == QLatin1String("--help") || argument == QLatin1String("-h")) {
            line.mode = Mode::ShowUsage;
            return line;
        } else if (qtOptionsWithValue().contains(argument)) {
            // If the Qt option is the last argument, `i` passes the end and the loop simply stops.
            ++i; // Qt's own option and its value
        } else if (!argument.startsWith(QLatin1Char('-')) || argument == QLatin1String("-")) {
            line.mode = Mode::Invalid;
            line.problem = QStringLiteral("unexpected argument ") + argument;
            return line;
        }
        // Other options (-platform and the like) belong to Qt.
    }
    // Checked after the loop, so "--demo --init-db P" is valid, but "--init-db P --backup D
    // --demo" is not, because the later --backup replaced the mode.
    if (line.withDemo && line.mode != Mode::InitDatabase) {
        line.mode = Mode::Invalid;
        line.problem = QStringLiteral("--demo goes with --init-db PATH");
    }
    return line;
}

QString CommandLine::usage()
{
    return QStringLiteral(
        "Usage:\n"
        "  tav                       start the till (home folder: POS_HOME, else the program's folder)\n"
        "  tav --script FILE         start the till and take its touches from FILE\n"
        "  tav --init-db PATH        create a new database file with the till's tables\n"
        "  tav --init-db PATH --demo the same, filled with the demo shop\n"
        "  tav --backup DIR          back up the home folder's database into DIR and check the backup\n"
        "  tav --restore FILE PATH   restore the backup FILE into the new database file PATH\n");
}
