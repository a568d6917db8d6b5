/*
 * Shows a report page in a print preview dialog. The page is rendered into a PDF-format printer
 * sized to the page, and is painted again whenever the preview widget asks for it. The print
 * button hands the same page to the PrinterOutput, if one was given. On failure the error is shown
 * in the dialog's label. On success the label is cleared and printed is emitted.
 */
#include "printing/devices/ReportPreviewDialog.h"

#include <QCoreApplication>

#include "printing/devices/PrinterOutput.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPageLayout>
#include <QPainter>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Page units are treated as 96-dpi pixels, so one unit is about 0.2646 mm. A 288-unit page, for
// example, is 76.2 mm wide.
constexpr double MmPerPixel = 25.4 / 96.0;

} // namespace

ReportPreviewDialog::ReportPreviewDialog(ReportDocument page, PrinterOutput *printer, QWidget *parent,
                                         QString documentName)
    : QDialog(parent), m_page(std::move(page)), m_printer(printer), m_documentName(std::move(documentName)),
      m_previewPrinter(std::make_unique<QPrinter>(QPrinter::ScreenResolution))
{
    setObjectName(QStringLiteral("TfmPreview"));
    setWindowTitle(QCoreApplication::translate("ReportPreviewDialog", "Xem trước"));
    // The preview renders into a PDF-format printer, so it needs no printer
    // installed.
    m_previewPrinter->setOutputFormat(QPrinter::PdfFormat);
    m_previewPrinter->setFullPage(true);
    // The preview page is at least 20 mm long, so short reports still show a full page.
    const QSizeF size(m_page.width * MmPerPixel, qMax(20.0, m_page.height * MmPerPixel));
    m_previewPrinter->setPageLayout(QPageLayout(QPageSize(size, QPageSize::Millimeter, QStringLiteral("Roll"),
                                                          QPageSize::ExactMatch),
                                                QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));

    m_preview = new QPrintPreviewWidget(m_previewPrinter.get(), this);
    m_preview->setObjectName(QStringLiteral("preview"));
    // The widget calls paintPage each time it needs the page rendered, for instance when it first
    // appears or is refreshed.
    connect(m_preview, &QPrintPreviewWidget::paintRequested, this, &ReportPreviewDialog::paintPage);

    m_message = new QLabel(this);
    m_message->setObjectName(QStringLiteral("lMsg"));
    auto *print = new QPushButton(QStringLiteral("In"), this);
    print->setObjectName(QStringLiteral("sbPrint"));
    // Without an output the button stays disabled, and printPage returns false.
    print->setEnabled(m_printer != nullptr);
    print->setMinimumSize(120, 60);
    auto *close = new QPushButton(QCoreApplication::translate("ReportPreviewDialog", "Đóng"), this);
    close->setObjectName(QStringLiteral("sbClose"));
    close->setMinimumSize(120, 60);
    connect(print, &QPushButton::clicked, this, [this] { printPage(); });
    connect(close, &QPushButton::clicked, this, &QDialog::reject);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_message, 1);
    buttons->addWidget(print);
    buttons->addWidget(close);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_preview, 1);
    layout->addLayout(buttons);
    resize(480, 700);
}

ReportPreviewDialog::~ReportPreviewDialog() = default;

void ReportPreviewDialog::paintPage(QPrinter *printer)
{
    QPainter painter(printer);
    const QRectF pageRect = printer->pageLayout().fullRectPixels(printer->resolution());
    // Scales page units so the page's width fills the printer's full-page width in pixels, and the
    // height follows at the same ratio.
    const double scale = pageRect.width() / m_page.width;
    painter.scale(scale, scale);
    m_page.paint(painter);
}

bool ReportPreviewDialog::printPage()
{
    if (!m_printer)
        return false;
    QString error;
    // Uses printReport's defaults, so the page is cut after and no drawer kick is sent.
    if (!m_printer->printReport(m_page, m_documentName, &error)) {
        m_message->setText(error);
        return false;
    }
    // Clears an earlier error, so a retry that works leaves no stale message.
    m_message->clear();
    emit printed();
    return true;
}
