#include "printing/DriverPrint.h"

#include "core/Rounding.h"
#include "core/Settings.h"
#include "printing/PrintSurface.h"

namespace {

using namespace DriverLayout;

const QChar Esc(0x1b);
const QChar Fs(0x1c);
const QChar Gs(0x1d);
const QChar Lf(0x0a);

const QString DrawerSequence = QString::fromLatin1("\x1bp\x00", 3);

// The font a print-mode line selects; empty when the line holds no print mode.
// The four modes of the job vocabulary are tested in their fixed order; any
// other ESC ! n picks the font by the size bits of n.
QString printModeFont(const QString &line)
{
    if (line.contains(PrinterCommand::ModeDoubleWidth))
        return PrinterFont::DoubleSize;
    if (line.contains(PrinterCommand::ModeDoubleHeight))
        return PrinterFont::DoubleHeight;
    if (line.contains(PrinterCommand::ModeDoubleSize))
        return PrinterFont::DoubleSize;
    if (line.contains(PrinterCommand::ModeNormal))
        return PrinterFont::Normal;
    const qsizetype at = line.indexOf(QString(Esc) + QLatin1Char('!'));
    if (at < 0 || at + 2 >= line.size())
        return {};
    const ushort mode = line.at(at + 2).unicode();
    if (mode & 0x20)
        return PrinterFont::DoubleSize;
    if (mode & 0x10)
        return PrinterFont::DoubleHeight;
    return PrinterFont::Normal;
}

// Where a line that does not fit is cut: the head keeps `n` characters, or
// one less when the n-th would split a surrogate pair.
qsizetype headLength(const QString &line, qsizetype n)
{
    n = qBound<qsizetype>(0, n, line.size());
    if (n >= 1 && line.at(n - 1).isHighSurrogate())
        return n - 1;
    return n;
}

// The running state of one document.
class Layout
{
public:
    Layout(PrintSurface &surface, const DriverPrintOptions &options) : m_surface(surface), m_options(options) {}

    void line(QString L)
    {
        // Measured in composed characters: a letter stored with combining
        // marks takes one column, as it prints.
        L = L.normalized(QString::NormalizationForm_C);
        if (!L.contains(Esc) && !L.contains(Fs) && !L.contains(Gs) && L.size() < m_options.shortLine())
            L += Lf;

        if (L.startsWith(Lf)) {
            ++m_row;
            draw(1, m_row * RowHeight + 1, QStringLiteral(" "));
            ++m_row;
            m_x = 1;
            return;
        }

        if (L.contains(DrawerSequence)) {
            control(1, DeviceFunction::OpenDrawer);
        } else if (L.contains(PrinterCommand::LogoQuadruple) || L.contains(PrinterCommand::LogoNormal)
                   || L.contains(PrinterCommand::LogoType5)) {
            control(LogoX, DeviceFunction::PrintLogo);
            ++m_row;
        } else if (m_options.NoCut && (L.contains(PrinterCommand::Cut) || L.contains(PrinterCommand::CutAP))) {
            control(1, m_options.FeedCut ? DeviceFunction::FeedAndCut : DeviceFunction::Cut);
            ++m_row;
        } else if (const QString font = printModeFont(L); !font.isEmpty()) {
            selectFont(font);
        } else {
            text(L);
        }

        // A line feed after the third character ends the printed row.
        if (L.indexOf(Lf, 3) >= 0) {
            m_x = 1;
            ++m_row;
        }
    }

private:
    void text(const QString &L)
    {
        const int w = m_font == PrinterFont::DoubleSize ? DoubleWidth : NormalWidth;
        QString head = L;
        QString tail;
        if (m_x + w * L.size() > m_options.lineLimit()) {
            const qsizetype n = headLength(L, ceilDiv(m_options.splitTarget() - m_x, w));
            head = L.left(n);
            tail = L.mid(n);
            // A tail with nothing to print (the line feed of a line that
            // fills its row) is no reason to start a row of its own.
            if (printableText(tail).isEmpty()) {
                head = L;
                tail.clear();
            }
        }
        draw(m_x, m_row * RowHeight + 1, head);
        if (!tail.isEmpty()) {
            // The tail starts a row of its own; a tail too long for one row
            // goes on over as many rows as it needs.
            ++m_row;
            m_x = 1;
            while (1 + w * tail.size() > m_options.lineLimit()) {
                const qsizetype n = qMax<qsizetype>(1, headLength(tail, ceilDiv(m_options.splitTarget() - 1, w)));
                draw(1, m_row * RowHeight + 1, tail.left(n));
                tail = tail.mid(n);
                ++m_row;
            }
            draw(1, m_row * RowHeight + 1, tail);
            ++m_row;
            m_x = 1;
        }
        m_x += int(head.size()) * w;
    }

    void control(int x, char function)
    {
        m_surface.selectFont(PrinterFont::Control);
        m_surface.drawText(x, m_row * RowHeight, QString(QLatin1Char(function)));
        selectFont(PrinterFont::Normal);
    }

    void selectFont(const QString &font)
    {
        m_font = font;
        m_surface.selectFont(font);
    }

    void draw(int x, int y, const QString &text)
    {
        const QString shown = printableText(text);
        if (!shown.isEmpty())
            m_surface.drawText(x, y, shown);
    }

    PrintSurface &m_surface;
    const DriverPrintOptions &m_options;
    QString m_font = PrinterFont::Normal;
    int m_row = 0;
    int m_x = 1;
};

} // namespace

DriverPrintOptions DriverPrintOptions::from(const Settings &settings)
{
    DriverPrintOptions options;
    options.NoCut = settings.NoCut;
    options.FeedCut = settings.FeedCut;
    options.columns = qMax(8, settings.RecColCnt);
    return options;
}

bool DriverPrint(const PrintJob &lines, PrintSurface &surface, const DriverPrintOptions &options, QString *error)
{
    surface.selectFont(PrinterFont::Normal);
    if (!surface.beginDocument(error))
        return false;
    Layout layout(surface, options);
    for (const QString &line : lines)
        layout.line(line);
    return surface.endDocument(error);
}
