#pragma once

#include <QString>

#include <array>

class IniFile;
struct Settings;

// Where one kind of paper goes.
struct PrintTarget
{
    enum class Kind { None, Pdf, System, EscPos };

    Kind kind = Kind::None;
    // System: the print queue, empty for the default printer.
    QString printer;
    // EscPos: the printer device (see RawPrinterDevice). Pdf and System: when
    // set, the drawer kick and the cut are sent there as ESC/POS commands.
    QString device;

    bool isSet() const { return kind != Kind::None; }

    // Reads a target written as one value: "pdf", "system", "system:QUEUE",
    // "escpos:DEVICE"; anything else (and empty) is no target.
    static PrintTarget parse(const QString &value);
};

// The print output settings of this terminal, read from the settings file
// (section of the settings record, normally "ORBANA"):
//   PrintOutput      pdf | system | escpos        (pdf)
//   PrintPrinter     system print queue            (the default printer)
//   PrintDevice      ESC/POS device                (none)
//   PrintPdfFolder   folder of the PDF files       (PG_PATH/print)
//   PrintPaperWidth  paper roll width in mm, 58 or 80  (80); 58 mm paper
//                    holds 32 columns, and RecColCnt is kept to them
//   PrintBaud        speed of a serial printer     (9600)
//   PrintFont        font family of the text       (a monospaced face)
//   PrintStatusCheck ask an ESC/POS printer its status before a job (1)
//   KitPrint1..KitPrint12  kitchen printer n as "pdf", "system[:QUEUE]" or
//                    "escpos:DEVICE"; a kitchen printer without one is not
//                    printed on.
struct PrintSettings
{
    PrintTarget receipt;
    std::array<PrintTarget, 13> kitchen; // 1..12, index 0 unused
    QString pdfFolder;
    int paperWidthMm = 80;
    int baud = 9600;
    QString fontFamily;
    std::array<QString, 5> comDevices;   // device paths of COM1..COM4
    bool feedCut = false;                // the cut after a report feeds a margin first (FeedCut)
    // Characters of the normal font across the paper: 42 on 80 mm, 32 on
    // 58 mm (RecColCnt follows it).
    int columns = 42;
    // Printers are asked their status before a job (PrintStatusCheck, on).
    bool statusCheck = true;

    // The width of a printed row in layout units: the columns of 10 units
    // and a margin (448 for 42 columns).
    int layoutWidth() const { return columns * 10 + 28; }

    // Printable width of the paper, in mm and in printer dots (8 per mm).
    double printableWidthMm() const;
    int dotWidth() const;
};

PrintSettings readPrintSettings(const Settings &settings, const IniFile &settingsFile);
