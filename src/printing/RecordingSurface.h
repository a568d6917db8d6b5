#pragma once

#include "printing/PrintSurface.h"

#include <QList>
#include <QString>

// A surface that keeps every call, for tests and for looking at a layout
// without paper.
class RecordingSurface : public PrintSurface
{
public:
    struct Text
    {
        QString font;
        int x = 0;
        int y = 0;
        QString text;
        bool operator==(const Text &other) const = default;
    };

    bool beginDocument(QString *error) override;
    void selectFont(const QString &name) override;
    void drawText(int x, int y, const QString &text) override;
    bool endDocument(QString *error) override;

    // Every drawText call in order, with the font it was drawn in.
    QList<Text> texts;
    // Every selectFont call in order.
    QStringList fonts;
    // The characters drawn in the control font, in order ("A", "G", "P", "g").
    QString deviceFunctions() const;
    // The texts drawn in printer fonts, in order, without the feed blanks.
    QStringList printedTexts() const;

    int documentsBegun = 0;
    int documentsEnded = 0;
    // When set, beginDocument fails with this message.
    QString failBeginWith;

private:
    QString m_font;
};
