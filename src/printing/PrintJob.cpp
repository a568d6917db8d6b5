/*
 * Turns ticket text into job lines, turns job lines back into drawable text, and builds the
 * command lines that job builders insert based on the settings record. jobFromStream and
 * printableText both walk the text with commandLength. The first makes each command sequence a job
 * line of its own, and the second skips it whole, so both agree on where a command ends. The
 * settings-based helpers only choose among the PrinterCommand strings or wrap raw bytes from the
 * settings.
 */
#include "printing/PrintJob.h"

#include "core/Settings.h"

namespace {

constexpr QChar Esc(0x1b);
constexpr QChar Fs(0x1c);
constexpr QChar Gs(0x1d);
constexpr QChar Lf(0x0a);

// Length of the command sequence starting at `at` (an ESC, FS or GS), as far
// as the text holds it.
qsizetype commandLength(const QString &text, qsizetype at)
{
    // left counts the characters from `at` to the end. With fewer than two, only the lead is
    // there, and the result is what remains (1), so callers still move forward.
    const qsizetype left = text.size() - at;
    if (left < 2)
        return left;
    const QChar lead = text.at(at);
    const QChar code = text.at(at + 1);
    // Unknown codes take two characters. Worked: DrawerKick (ESC p NUL 11 11) has five characters
    // with NUL third, so 5. DrawerKickShort (ESC p NUL) has three, so 3, and any pulse bytes after
    // it stay as text. Cut (ESC i LF) gives 3, so its LF belongs to the command. ESC i A P gives
    // 4.
    qsizetype length = 2;
    if (lead == Esc) {
        if (code == QLatin1Char('!'))
            length = 3;
        else if (code == QLatin1Char('p'))
            length = text.mid(at, 5).size() == 5 && text.at(at + 2) == QChar(0) ? 5 : 3;
        else if (code == QLatin1Char('i'))
            length = text.mid(at + 2, 2) == QLatin1String("AP") ? 4 : (left >= 3 && text.at(at + 2) == Lf ? 3 : 2);
    } else if (lead == Fs) {
        length = code == QLatin1Char('p') ? 4 : 2;
    } else if (lead == Gs) {
        length = code == QLatin1Char('G') ? 3 : 2;
    }
    // A sequence cut short by the end of the text is clipped, so mid never reaches past it.
    return qMin(length, left);
}

bool isCommandLead(QChar c)
{
    return c == Esc || c == Fs || c == Gs;
}

} // namespace

QString printModeLine(char mode)
{
    return QString(Esc) + QLatin1Char('!') + QChar(uchar(mode));
}

QString commandLine(const QByteArray &bytes)
{
    return QString::fromLatin1(bytes);
}

QString drawerKickLine(const Settings &settings)
{
    return settings.RecLPT ? PrinterCommand::DrawerKickShort : PrinterCommand::DrawerKick;
}

QString logoLine(const Settings &settings)
{
    if (!settings.UseLogoPrn)
        return {};
    if (settings.RecPrnType == 5)
        return PrinterCommand::LogoType5;
    return settings.UseLogoPrn1 ? PrinterCommand::LogoQuadruple : PrinterCommand::LogoNormal;
}

QStringList bottomFeedAndCut(const Settings &settings, int bottomCount)
{
    QStringList lines;
    // With NoCut off, the list stays empty: no bottom feed and no cut.
    if (!settings.NoCut)
        return lines;
    for (int i = 0; i < bottomCount; ++i)
        lines << QStringLiteral("\n");
    lines << commandLine(settings.RecCutString);
    return lines;
}

PrintJob jobFromStream(const QString &stream)
{
    PrintJob job;
    QString text;
    qsizetype i = 0;
    while (i < stream.size()) {
        const QChar c = stream.at(i);
        if (isCommandLead(c)) {
            // Pending text is flushed first, so a command never shares a line with text.
            if (!text.isEmpty()) {
                job << text;
                text.clear();
            }
            const qsizetype length = commandLength(stream, i);
            job << stream.mid(i, length);
            i += length;
        } else if (c == Lf) {
            // An LF ends the current text even when it is empty, so a lone LF becomes a job line
            // of its own.
            job << text + Lf;
            text.clear();
            ++i;
        } else {
            text += c;
            ++i;
        }
    }
    if (!text.isEmpty())
        job << text;
    return job;
}

QString printableText(const QString &line)
{
    QString out;
    out.reserve(line.size());
    qsizetype i = 0;
    while (i < line.size()) {
        const QChar c = line.at(i);
        if (isCommandLead(c)) {
            // Here i < size, so commandLength returns at least 1; qMax keeps that floor.
            i += qMax<qsizetype>(1, commandLength(line, i));
            continue;
        }
        // Keeps code points from space upward except DEL. LF, CR and other C0 controls are
        // dropped, while letters above 0x7f, Vietnamese ones included, stay.
        if (c.unicode() >= 0x20 && c.unicode() != 0x7f)
            out += c;
        ++i;
    }
    return out;
}
