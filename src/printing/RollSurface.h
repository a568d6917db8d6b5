#pragma once

#include "printing/PaperRoll.h"
#include "printing/PrintSurface.h"

#include <functional>

// A surface that collects a job on a paper roll and delivers the roll when
// the document ends. What delivers it (a PDF, the system printer, an ESC/POS
// device) is the function given.
class RollSurface : public PrintSurface
{
public:
    using Deliver = std::function<bool(const PaperRoll &, QString *error)>;

    explicit RollSurface(Deliver deliver) : m_deliver(std::move(deliver)) {}

    bool beginDocument(QString *) override
    {
        m_roll = PaperRoll();
        return true;
    }
    void selectFont(const QString &name) override { m_font = name; }
    void drawText(int x, int y, const QString &text) override { m_roll.add(m_font, x, y, text); }
    bool endDocument(QString *error) override { return m_deliver(m_roll, error); }

private:
    Deliver m_deliver;
    PaperRoll m_roll;
    QString m_font;
};
