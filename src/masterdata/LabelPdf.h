#pragma once

#include "masterdata/PriceLabel.h"

#include <QString>

class Clock;

// Price labels drawn into a PDF file, one page per copy, at the label
// printer's size (220 x 110 dots at 203 dpi) and layout: the price at the
// top, a Code 39 barcode below it. Each print writes
// `<folder>/YYYYMMDD-HHMMSS-label.pdf`.
class LabelPdf : public LabelOutput
{
public:
    LabelPdf(QString folder, const Clock &clock) : m_folder(std::move(folder)), m_clock(clock) {}

    QString print(const PriceLabel &label) override;

    // The file the last print wrote.
    QString lastFile() const { return m_lastFile; }

private:
    QString m_folder;
    const Clock &m_clock;
    QString m_lastFile;
};
