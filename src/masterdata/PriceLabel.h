#pragma once

#include <QByteArray>
#include <QString>

// One price label as the label printer prints it: a barcode and the sale
// price above it, `count` copies.
struct PriceLabel
{
    QString barcode;
    QString priceText; // the sale price as the product list shows it
    int count = 1;

    // The label printer's command lines, each ended by CR LF: speed, media,
    // margins, a 220 x 110 dot label printed from the top, the barcode at
    // (10, 45), the price at (10, 20), and the number of copies.
    QByteArray command() const;
};

// Where price labels go: the serial label printer, or a PDF file to check
// them by eye when no label printer is set up.
class LabelOutput
{
public:
    virtual ~LabelOutput() = default;
    // Prints the label; an empty text on success, else the reason it failed.
    virtual QString print(const PriceLabel &label) = 0;
};
