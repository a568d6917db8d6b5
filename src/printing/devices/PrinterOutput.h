#pragma once

#include "printing/PrintSettings.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>

class Clock;
class PaperRoll;
class PrintSurface;
class QIODevice;
class QImage;
class QPainter;
class QPrinter;
class ReportDocument;

// One printer as the settings name it: a PDF file per document in a folder,
// the system printer, or a raw ESC/POS device. Print jobs are laid out on a
// surface it makes; report pages are painted straight onto it.
//  - PDF and system printer: pages of roll width, the double-size fonts drawn
//    as scaled text; the drawer kick and the cut go to the target's device
//    when one is set (for the system printer, else as a raw job to its queue).
//  - ESC/POS: text and reports are sent as raster images, so Vietnamese prints
//    on any printer; drawer kick, logo and cut as ESC/POS commands.
class PrinterOutput
{
public:
    PrinterOutput(PrintTarget target, const PrintSettings &settings, const Clock &clock);

    // The receipt port the till holds open, for a device named "COMn".
    void setReceiptPort(QIODevice *port, int comNumber);

    const PrintTarget &target() const { return m_target; }

    // A surface for one print job; `documentName` goes into the PDF's file name.
    std::unique_ptr<PrintSurface> createSurface(const QString &documentName);

    // Prints one report page; `cutAfter` cuts the paper after it on an ESC/POS
    // printer (else the paper is only fed past the cutter); `openDrawer` sends
    // one drawer kick with the page.
    bool printReport(const ReportDocument &page, const QString &documentName, QString *error,
                     bool cutAfter = true, bool openDrawer = false);

    // The PDF file written last; empty when none.
    const QString &lastPdfFile() const { return m_lastPdf; }

    // Sets a printer up for pages of this roll, `heightMm` long; false with a
    // message when the system printer cannot be found.
    bool setUpPrinter(QPrinter &printer, double heightMm, const QString &documentName, QString *error);

    // The raster of a report page at this printer's dot width.
    QImage rasterOf(const ReportDocument &page) const;

private:
    bool deliverRoll(const PaperRoll &roll, const QString &documentName, QString *error);
    bool deliverRollToPrinter(const PaperRoll &roll, const QString &documentName, QString *error);
    // Paints one page of `height` units, `mmPerUnit` wide each, on the system
    // printer or into the PDF file, inside the paper's margins.
    bool paintOnPrinter(double height, double mmPerUnit, const QString &documentName, QString *error,
                        const std::function<void(QPainter &)> &paint);
    bool deliverRollToEscPos(const PaperRoll &roll, QString *error);
    bool sendRaw(const QByteArray &bytes, QString *error, bool needsPaper = false);
    QString rawAddress() const;
    double sideMarginMm() const;
    QString nextPdfPath(const QString &documentName) const;

    PrintTarget m_target;
    PrintSettings m_settings;
    const Clock &m_clock;
    QIODevice *m_receiptPort = nullptr;
    int m_receiptCom = 0;
    QString m_lastPdf;
};
