#pragma once

#include <QString>
#include <QStringList>

// The device kinds, printer models and choice lists offered by the settings
// screen. Each list maps the number the settings file stores to its caption.
class DeviceTables
{
public:
    // Captions in stored-value order; the first caption stands for firstValue.
    struct List
    {
        int firstValue = 0;
        QStringList entries;

        // The caption of a stored value; empty when the value is not in the list.
        QString at(int value) const;
        bool contains(int value) const;
        int lastValue() const { return firstValue + int(entries.size()) - 1; }
    };

    // Device kind on a COM port, 1..10 (`port`n holds this number).
    static const List &DevName();
    // Output targets 1..16.
    static const List &KitDev();
    // Printer and pager-bell models 1..11.
    static const List &KitType();
    // Special printers 1..5.
    static const List &sKitDev();

    // Value lists of single keys, stored as the position from 0 unless noted.
    static const List &RecPrnType();
    static const List &DspType();       // -1 = none
    static const List &ICReader();      // -1 = none
    static const List &ReceiptPrn();
    static const List &InputReadyAmt(); // 1..3
    static const List &useRound();
    static const List &vatGB();
    static const List &MenuColor();
    static const List &KitPrtOpt();
    static const List &TableTitleColor();

    // The entry shown before the list for "none" (stored 0): device kinds use
    // the first, output targets the second.
    static QString notUsedCaption();  // "사용안함"
    static QString notInUseCaption(); // "미사용"

    // Device kind 1 of DevName: the receipt printer.
    static constexpr int ReceiptPrinterDevice = 1;

    // The caption colour for a TableTitleColor value (0 white, 1 black,
    // 2 blue); black for any other value.
    static int TitleColorOf(int tableTitleColor);
};
