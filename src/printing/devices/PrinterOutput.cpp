/*
 * Drives one configured printer target: a PDF folder, a system printer, or a raw ESC/POS device. A
 * print job's finished roll reaches deliverRoll through the surface's callback and is then split
 * by target kind. Other kinds have the roll, or a report page, painted through paintOnPrinter onto
 * a QPrinter sized by setUpPrinter, and drawer or cut marks are then sent raw. ESC/POS gets the
 * text as raster image bands, with commands placed between them. All raw bytes leave through
 * sendRaw, which builds a device from the settings and the receipt port set with setReceiptPort,
 * and each PDF path is kept in m_lastPdf for error messages.
 */
#include "printing/devices/PrinterOutput.h"

#include "core/Clock.h"
#include "printing/DriverPrint.h"
#include "printing/EscPos.h"
#include "printing/PaperRoll.h"
#include "printing/RawPrinterDevice.h"
#include "printing/ReportDocument.h"
#include "printing/RollSurface.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

#include <cmath>

namespace {

// Blank paper added above and below the painted content, so the page is its height plus twice
// this.
constexpr double EndMarginMm = 3.0;
// The shortest page setUpPrinter will ask for, however little the content is.
constexpr double MinimumPageMm = 20.0;
// Converts the printer's dots per inch into pixels per millimetre.
constexpr double MmPerInch = 25.4;

} // namespace

double PrinterOutput::sideMarginMm() const
{
    // The margin on each side that centres the printable width on the paper. For example, 80 mm
    // paper with 72 mm printable gives 4 mm.
    return (m_settings.paperWidthMm - m_settings.printableWidthMm()) / 2;
}

PrinterOutput::PrinterOutput(PrintTarget target, const PrintSettings &settings, const Clock &clock)
    : m_target(std::move(target)), m_settings(settings), m_clock(clock)
{
}

void PrinterOutput::setReceiptPort(QIODevice *port, int comNumber)
{
    m_receiptPort = port;
    m_receiptCom = comNumber;
}

std::unique_ptr<PrintSurface> PrinterOutput::createSurface(const QString &documentName)
{
    // The callback captures this, so the surface must not outlive this PrinterOutput. documentName
    // is captured by value for the later PDF name.
    return std::make_unique<RollSurface>([this, documentName](const PaperRoll &roll, QString *error) {
        return deliverRoll(roll, documentName, error);
    });
}

QString PrinterOutput::rawAddress() const
{
    // An explicit device always wins. A system printer without one is reached through its queue as
    // "cups" or "cups:<name>". Any other case gives an empty address, which the callers treat as
    // having no raw path.
    if (!m_target.device.isEmpty())
        return m_target.device;
    if (m_target.kind == PrintTarget::Kind::System)
        return m_target.printer.isEmpty() ? QStringLiteral("cups") : QStringLiteral("cups:") + m_target.printer;
    return {};
}

bool PrinterOutput::sendRaw(const QByteArray &bytes, QString *error, bool needsPaper)
{
    // A new device is built and configured for each write, so changed ports or baud rates take
    // effect at once.
    RawPrinterDevice device(rawAddress());
    device.setComDevices(m_settings.comDevices);
    device.setBaudRate(m_settings.baud);
    device.setReceiptPort(m_receiptPort, m_receiptCom);
    // A job that prints asks the printer first, so paper out, an open cover
    // or an offline printer is told as such; the drawer opens without paper.
    device.setStatusCheck(needsPaper && m_settings.statusCheck);
    return device.write(bytes, error);
}

QString PrinterOutput::nextPdfPath(const QString &documentName) const
{
    const QString stem = m_settings.pdfFolder + QLatin1Char('/')
                         + m_clock.now().toString(QStringLiteral("yyyyMMdd-HHmmss")) + QLatin1Char('-')
                         + documentName;
    QString path = stem + QStringLiteral(".pdf");
    // Files named within the same second collide. If stem.pdf exists the next is stem-2.pdf, then
    // stem-3.pdf, and so on until a free name turns up.
    for (int n = 2; QFileInfo::exists(path); ++n)
        path = stem + QLatin1Char('-') + QString::number(n) + QStringLiteral(".pdf");
    return path;
}

bool PrinterOutput::setUpPrinter(QPrinter &printer, double heightMm, const QString &documentName, QString *error)
{
    if (m_target.kind == PrintTarget::Kind::System) {
        // An empty printer name means the system default. A name that matches no printer fails
        // with a message and leaves the QPrinter untouched.
        const QPrinterInfo info = m_target.printer.isEmpty() ? QPrinterInfo::defaultPrinter()
                                                             : QPrinterInfo::printerInfo(m_target.printer);
        if (info.isNull()) {
            if (error)
                *error = PrinterMessage::noPrinter(m_target.printer);
            return false;
        }
        printer.setPrinterName(info.printerName());
    } else {
        // Every other target writes a PDF. The folder is created on demand, and m_lastPdf is set
        // before painting so later error messages can name the file.
        if (!QDir().mkpath(m_settings.pdfFolder)) {
            if (error)
                *error = PrinterMessage::cannotWriteFile(m_settings.pdfFolder);
            return false;
        }
        printer.setOutputFormat(QPrinter::PdfFormat);
        m_lastPdf = nextPdfPath(documentName);
        printer.setOutputFileName(m_lastPdf);
    }
    printer.setDocName(documentName);
    printer.setFullPage(true);
    // The roll is as wide as the paper and at least MinimumPageMm long. A 12 mm request, for
    // example, still gives a 20 mm page.
    const QSizeF size(m_settings.paperWidthMm, qMax(MinimumPageMm, heightMm));
    printer.setPageLayout(QPageLayout(QPageSize(size, QPageSize::Millimeter, QStringLiteral("Roll"),
                                                QPageSize::ExactMatch),
                                      QPageLayout::Portrait, QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter));
    return true;
}

bool PrinterOutput::deliverRoll(const PaperRoll &roll, const QString &documentName, QString *error)
{
    if (m_target.kind == PrintTarget::Kind::EscPos)
        return deliverRollToEscPos(roll, error);
    return deliverRollToPrinter(roll, documentName, error);
}

bool PrinterOutput::deliverRollToPrinter(const PaperRoll &roll, const QString &documentName, QString *error)
{
    if (roll.hasText()) {
        // mmPerUnit maps layout units onto the printable width. With a 72 mm width over 576 units,
        // each unit is 0.125 mm.
        const bool painted = paintOnPrinter(roll.height(), m_settings.printableWidthMm() / m_settings.layoutWidth(),
                                            documentName, error, [&](QPainter &painter) {
            painter.setRenderHint(QPainter::TextAntialiasing);
            roll.paint(painter, 0, roll.height(), printerTextFont(m_settings.fontFamily, true));
        });
        // Without text no page is painted, so a roll holding only a drawer mark prints no blank
        // sheet.
        if (!painted)
            return false;
    }

    // The drawer and the cut need the printer device itself. A system printer
    // without a device of its own cuts at the end of its page by itself, so
    // only the drawer kick goes to its queue.
    QByteArray commands;
    // The marks are turned into commands in roll order. PrintLogo has no equivalent here and is
    // dropped.
    for (const PaperRoll::Mark &mark : roll.marks()) {
        if (mark.function == DeviceFunction::OpenDrawer)
            commands += EscPos::drawerKick();
        else if (!m_target.device.isEmpty() && mark.function == DeviceFunction::Cut)
            commands += EscPos::cut();
        else if (!m_target.device.isEmpty() && mark.function == DeviceFunction::FeedAndCut)
            commands += EscPos::feedAndCut();
    }
    // With no commands, or no raw address to send them to, the painted page alone counts as
    // success.
    if (commands.isEmpty() || rawAddress().isEmpty())
        return true;
    return sendRaw(commands, error);
}

bool PrinterOutput::deliverRollToEscPos(const PaperRoll &roll, QString *error)
{
    const int dots = m_settings.dotWidth();
    // Layout units to printer dots. For example, 576 dots over a 288-unit layout gives a scale of
    // 2.
    const double scale = double(dots) / m_settings.layoutWidth();
    const QFont font = printerTextFont(m_settings.fontFamily, false);
    // Renders layout rows from top to bottom into a white image the full dot width of the head. An
    // empty or inverted range yields no bytes, so it sends nothing.
    auto raster = [&](int top, int bottom) -> QByteArray {
        if (bottom <= top)
            return {};
        // The height rounds up so no row is cut off. A 101-unit band at scale 1.5 is 151.5, so it
        // becomes 152 dot rows.
        QImage image(dots, int(std::ceil((bottom - top) * scale)), QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.scale(scale, scale);
        roll.paint(painter, top, bottom, font);
        painter.end();
        return EscPos::rasterImage(image);
    };

    // Text goes out as raster bands between the logo and cut positions; the
    // drawer kick goes out at once.
    QByteArray bytes = EscPos::initialize();
    int bandTop = 0;
    for (const PaperRoll::Mark &mark : roll.marks()) {
        // A drawer kick neither flushes text nor moves bandTop, so it goes out at its place in the
        // byte stream without breaking the band.
        if (mark.function == DeviceFunction::OpenDrawer) {
            bytes += EscPos::drawerKick();
            continue;
        }
        // The text above a mark is flushed before that mark's command, so the logo or cut lands at
        // its place on the paper.
        bytes += raster(bandTop, mark.top);
        if (mark.function == DeviceFunction::PrintLogo)
            bytes += EscPos::printStoredLogo();
        else if (mark.function == DeviceFunction::FeedAndCut)
            bytes += EscPos::feedAndCut();
        else
            bytes += EscPos::cut();
        // The next band starts below the row the mark took up. qMax keeps bandTop from moving back
        // when marks overlap or come out of order.
        bandTop = qMax(bandTop, mark.top + DriverLayout::RowHeight);
    }
    const QByteArray tail = raster(bandTop, roll.height());
    bytes += tail;
    // A job that does not end with its cut still leaves its last line past
    // the cutter, so the next job never starts on it.
    const bool endsWithCut = !roll.marks().isEmpty() && tail.isEmpty()
                             && (roll.marks().constLast().function == DeviceFunction::Cut
                                 || roll.marks().constLast().function == DeviceFunction::FeedAndCut);
    if (roll.hasText() && !endsWithCut)
        bytes += EscPos::feedPastCutter();
    // Only a roll with text asks for the status check. A drawer-only job therefore still opens the
    // drawer when the paper is out.
    return sendRaw(bytes, error, roll.hasText());
}

QImage PrinterOutput::rasterOf(const ReportDocument &page) const
{
    const int dots = m_settings.dotWidth();
    // Fits the page's width to the head's dots, and the height follows at the same ratio.
    const double scale = dots / page.width;
    QImage image(dots, int(std::ceil(page.height * scale)), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.scale(scale, scale);
    page.paint(painter);
    painter.end();
    return image;
}

bool PrinterOutput::printReport(const ReportDocument &page, const QString &documentName, QString *error,
                                bool cutAfter, bool openDrawer)
{
    if (m_target.kind == PrintTarget::Kind::EscPos) {
        // On ESC/POS the whole page goes as one raster. The drawer kick comes before it and the
        // cut or feed after it.
        QByteArray bytes = EscPos::initialize();
        if (openDrawer)
            bytes += EscPos::drawerKick();
        bytes += EscPos::rasterImage(rasterOf(page));
        // cutFor picks the form of cut from the feedCut setting.
        bytes += cutAfter ? EscPos::cutFor(m_settings.feedCut) : EscPos::feedPastCutter();
        return sendRaw(bytes, error, true);
    }
    // Other targets paint the page with its width spread over the printable width.
    if (!paintOnPrinter(page.height, m_settings.printableWidthMm() / page.width, documentName, error,
                        [&](QPainter &painter) { page.paint(painter); }))
        return false;
    // The drawer hangs on the printer device: the kick goes there once the
    // page is out; without a device the system printer's queue takes it.
    if (!openDrawer || rawAddress().isEmpty())
        return true;
    return sendRaw(EscPos::drawerKick(), error);
}

bool PrinterOutput::paintOnPrinter(double height, double mmPerUnit, const QString &documentName, QString *error,
                                   const std::function<void(QPainter &)> &paint)
{
    QPrinter printer(QPrinter::HighResolution);
    // Page length in millimetres is the content plus both end margins. For example, 400 units at
    // 0.125 mm is 50 mm, plus 6 mm, giving 56 mm.
    if (!setUpPrinter(printer, height * mmPerUnit + 2 * EndMarginMm, documentName, error))
        return false;
    QPainter painter;
    // begin fails when the output cannot be opened. The message names the PDF file or the printer,
    // depending on the target.
    if (!painter.begin(&printer)) {
        if (error)
            *error = m_target.kind == PrintTarget::Kind::Pdf ? PrinterMessage::cannotWriteFile(m_lastPdf)
                                                             : PrinterMessage::noPrinter(m_target.printer);
        return false;
    }
    // At 600 dpi this is about 23.6 pixels per millimetre.
    const double pixelsPerMm = printer.resolution() / MmPerInch;
    // The translation is in device pixels and is applied before the scale, so the margins are not
    // scaled by mmPerUnit.
    painter.translate(sideMarginMm() * pixelsPerMm, EndMarginMm * pixelsPerMm);
    painter.scale(mmPerUnit * pixelsPerMm, mmPerUnit * pixelsPerMm);
    paint(painter);
    // A PDF that ends up empty counts as a failed write even when end succeeds.
    if (!painter.end() || (m_target.kind == PrintTarget::Kind::Pdf && !QFileInfo(m_lastPdf).size())) {
        if (error)
            *error = PrinterMessage::cannotWriteFile(m_lastPdf);
        return false;
    }
    return true;
}
