#include "masterdata/PriceLabel.h"

QByteArray PriceLabel::command() const
{
    // Quotes delimit the printer's text fields; a quote inside would end the
    // field early and the rest would be read as commands.
    const auto field = [](const QString &text) {
        QString clean = text;
        clean.remove(QLatin1Char('\''));
        return clean.toUtf8();
    };
    const QByteArray crlf("\r\n");
    QByteArray out;
    out += "SS3" + crlf;
    out += "STt" + crlf;
    out += "SM0,0" + crlf;
    out += "SW220" + crlf;
    out += "SL110" + crlf;
    out += "SF1,0" + crlf;
    out += "SOT" + crlf;
    out += "B10,45,1,2,6,65,0,1,'" + field(barcode) + "'" + crlf;
    out += "T10,20,2,1,1,0,0,N,N,F,'" + field(priceText) + "'" + crlf;
    out += "P" + QByteArray::number(count) + crlf;
    return out;
}
