/*
 * Reads one terminal's print output settings from the settings file, in the section named by the
 * settings record's DB_Name. The receipt target comes from separate keys (PrintOutput,
 * PrintPrinter, PrintDevice). Each kitchen target is one value parsed by PrintTarget::parse. The
 * paper width chooses the printable width and caps the column count taken from the settings
 * record.
 */
#include "printing/PrintSettings.h"

#include "core/IniFile.h"
#include "core/Settings.h"

namespace {

constexpr int NarrowPaper = 58;
constexpr int WidePaper = 80;
constexpr int NarrowColumns = 32;

} // namespace

PrintTarget PrintTarget::parse(const QString &value)
{
    PrintTarget target;
    // The kind is the text before the first colon, lowercased, and the rest is trimmed. Worked: "
    // System : Bar " gives System with printer "Bar". "pdf:x" gives Pdf and ignores the rest.
    // "escpos" or "escpos:" stays None.
    const QString text = value.trimmed();
    const qsizetype colon = text.indexOf(QLatin1Char(':'));
    const QString kind = (colon < 0 ? text : text.left(colon)).toLower();
    const QString rest = colon < 0 ? QString() : text.mid(colon + 1).trimmed();
    if (kind == QLatin1String("pdf")) {
        target.kind = Kind::Pdf;
    } else if (kind == QLatin1String("system")) {
        target.kind = Kind::System;
        target.printer = rest;
    } else if (kind == QLatin1String("escpos") && !rest.isEmpty()) {
        target.kind = Kind::EscPos;
        target.device = rest;
    }
    return target;
}

double PrintSettings::printableWidthMm() const
{
    // The print head of an 80 mm printer covers 72 mm, that of a 58 mm one 48 mm.
    return paperWidthMm == NarrowPaper ? 48.0 : 72.0;
}

int PrintSettings::dotWidth() const
{
    // 72 mm at 8 dots per mm gives 576 dots; 48 mm gives 384.
    return int(printableWidthMm() * 8);
}

PrintSettings readPrintSettings(const Settings &settings, const IniFile &ini)
{
    const QString sec = settings.DB_Name;
    PrintSettings p;
    const QString output = ini.readString(sec, QStringLiteral("PrintOutput"), QStringLiteral("pdf")).toLower();
    const QString device = ini.readString(sec, QStringLiteral("PrintDevice"));
    // Any PrintOutput other than system or escpos, including unknown words, falls back to PDF.
    if (output == QLatin1String("system")) {
        p.receipt.kind = PrintTarget::Kind::System;
        p.receipt.printer = ini.readString(sec, QStringLiteral("PrintPrinter"));
    } else if (output == QLatin1String("escpos")) {
        p.receipt.kind = PrintTarget::Kind::EscPos;
    } else {
        p.receipt.kind = PrintTarget::Kind::Pdf;
    }
    // PrintDevice is kept for every kind, so a PDF or system receipt can still send its ESC/POS
    // drawer kick and cut there.
    p.receipt.device = device;

    p.pdfFolder = ini.readString(sec, QStringLiteral("PrintPdfFolder"));
    if (p.pdfFolder.isEmpty())
        p.pdfFolder = settings.PG_PATH + QStringLiteral("/print");
    const int width = ini.readInteger(sec, QStringLiteral("PrintPaperWidth"), WidePaper);
    // Only exactly 58 selects narrow paper; any other value, e.g. 76, becomes 80.
    p.paperWidthMm = width == NarrowPaper ? NarrowPaper : WidePaper;
    p.baud = ini.readInteger(sec, QStringLiteral("PrintBaud"), 9600);
    p.fontFamily = ini.readString(sec, QStringLiteral("PrintFont"));
    p.statusCheck = ini.readBool(sec, QStringLiteral("PrintStatusCheck"), true);
    // Keys 1 to 12 fill the same indices; index 0 keeps its default of no target.
    for (int n = 1; n <= 12; ++n)
        p.kitchen[size_t(n)] = PrintTarget::parse(ini.readString(sec, QStringLiteral("KitPrint%1").arg(n)));
    p.comDevices = settings.ComDevice;
    p.feedCut = settings.FeedCut;
    // On 58 mm paper RecColCnt is capped at 32, e.g. 42 becomes 32; on 80 mm it is taken as it is.
    p.columns = p.paperWidthMm == NarrowPaper ? qMin(settings.RecColCnt, NarrowColumns) : settings.RecColCnt;
    return p;
}
