#pragma once

#include <QString>
#include <QtGlobal>

// The entry field edCalc of the order screen and its numeric pad: digits are
// appended and the number is shown again with '.' thousands separators (at
// most nine characters, so 9.999.999 is the largest entry), BACK removes the
// last character, CLEAR empties the field, and the ten-thousand key turns a
// small number into ten thousands (5 -> 50.000) or adds 10.000 to a larger one
// (150 -> 10.150).
class CalcPad
{
public:
    static constexpr int MaxLength = 9;

    // Captions of the pad keys other than the digits.
    static QString clearKey() { return QStringLiteral("CLEAR"); }
    static QString backKey() { return QStringLiteral("BACK"); }
    static QString tenThousandKey() { return QStringLiteral("10000"); }

    // A key of the pad: "0".."9", clearKey(), backKey() or tenThousandKey().
    // Anything else is ignored.
    void press(const QString &key);

    void appendDigit(QChar digit);
    void back();
    void clear() { m_text.clear(); }
    void tenThousand();

    // The field as shown.
    const QString &text() const { return m_text; }
    // Sets the field as shown (for example "1" before a quantity step).
    void setText(const QString &text) { m_text = text; }
    bool isEmpty() const { return m_text.isEmpty(); }

    // The entry as a number: separators removed; empty text or text that is
    // not a number gives `fallback`.
    qint64 value(qint64 fallback = 0) const;

private:
    QString m_text;
};
