#pragma once

#include "printing/ReportDocument.h"

#include <QDialog>

#include <memory>

class PrinterOutput;
class QLabel;
class QPrintPreviewWidget;
class QPrinter;

// The print preview of a report page (a receipt to reprint, a list report):
// the page as it will come out of the receipt printer, with a button that
// prints it and one that closes the preview.
class ReportPreviewDialog : public QDialog
{
    Q_OBJECT

public:
    // `printer` may be null: the preview then only shows the page.
    ReportPreviewDialog(ReportDocument page, PrinterOutput *printer, QWidget *parent = nullptr,
                        QString documentName = QStringLiteral("receipt"));
    ~ReportPreviewDialog() override;

    QPrintPreviewWidget *preview() const { return m_preview; }
    // Prints the page; shows the error in the dialog when that fails.
    bool printPage();

signals:
    void printed();

private:
    void paintPage(QPrinter *printer);

    ReportDocument m_page;
    PrinterOutput *m_printer;
    QString m_documentName;
    std::unique_ptr<QPrinter> m_previewPrinter;
    QPrintPreviewWidget *m_preview;
    QLabel *m_message;
};
