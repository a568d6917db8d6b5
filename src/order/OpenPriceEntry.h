#pragma once

#include <QList>
#include <QString>

#include <optional>

struct Catalog;

// One preset price button of the open-price dialog.
struct OpenPricePreset
{
    QString name;
    qint64 amount = 0;
};

// The open-price entry behind TfmOpenDanga: up to six preset prices of this
// terminal's price group, a keypad with "00", a minus toggle and BACK, and
// the check that the price is not zero.
class OpenPriceEntry
{
public:
    static constexpr int MaxPresets = 6;
    static constexpr int MaxDigits = 9;

    // The first open prices of the catalog (ending at the first empty one)
    // whose price group is posGrNo.
    OpenPriceEntry(const Catalog &catalog, const QString &posGrNo);

    const QList<OpenPricePreset> &presets() const { return m_presets; }
    // Preset button caption: the name, a line break, the price.
    static QString presetCaption(const OpenPricePreset &preset);

    // Puts preset `index` (from 0) into the entry.
    void pickPreset(int index);
    // Keys "0".."9", "00", "-" (toggles the leading minus) and "BACK". Digits
    // beyond MaxDigits are ignored; other keys are ignored.
    void pressKey(const QString &key);

    // The entry as shown: thousands separators and the minus sign.
    QString text() const;
    qint64 amount() const;

    // The price to return, or nothing when it is 0 (the dialog then stays).
    std::optional<qint64> confirm() const;
    static QString zeroAmountText() { return QStringLiteral("ban co dang ky."); }

private:
    QList<OpenPricePreset> m_presets;
    QString m_digits;
    bool m_negative = false;
};
