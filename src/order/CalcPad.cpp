/*
 * Keeps the pad's entry text; each digit re-parses and reformats the whole number, and the
 * ten-thousand key rewrites it.
 */
#include "order/CalcPad.h"

#include "core/TextFormat.h"
#include "order/OrderLine.h"

void CalcPad::press(const QString &key)
{
    if (key == clearKey())
        clear();
    else if (key == backKey())
        back();
    else if (key == tenThousandKey())
        tenThousand();
    else if (key.size() == 1 && key.at(0).unicode() >= '0' && key.at(0).unicode() <= '9')
        appendDigit(key.at(0));
}

void CalcPad::appendDigit(QChar digit)
{
    if (m_text.size() + 1 > MaxLength)
        return;
    // The digit is added to the shown text and the result is parsed without separators and
    // reformatted: "1.234" plus '5' gives 12345, shown as "12.345".
    const qint64 number = OrderLine::quantityFromText(m_text + digit, 0);
    m_text = FormatAmount(number);
}

void CalcPad::back()
{
    m_text.chop(1);
}

void CalcPad::tenThousand()
{
    qint64 v = value(0);
    if (v == 0)
        v = 1;
    // An empty field counts as 1, so it gives 10.000; 5 gives 50.000; 150 gives 10.150.
    m_text = FormatAmount(v > 100 ? v + 10000 : v * 10000);
}

qint64 CalcPad::value(qint64 fallback) const
{
    return OrderLine::quantityFromText(m_text, fallback);
}
