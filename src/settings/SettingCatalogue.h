#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// Every key of the settings file that the settings screen maintains: its page,
// its kind of value, its built-in value, the caption a shop owner reads, and
// when a change reaches the running till. One table (SettingCatalogue.cpp)
// describes them all; numbered series (r_Bigo1..10, Port1..4) are one row.

// How a key's value is edited and written.
enum class SettingType {
    Bool,    // a switch, written "1" / "0"
    Number,  // a whole number between min and max
    Decimal, // a number with decimals between min and max
    Text,    // free text (see SettingCheck for the forms some keys need)
    Choice,  // one entry of a value list; the file holds the entry's value
    Colour,  // a Windows colour value (blue in the high byte)
};

// The form some text keys must have before they can be saved.
enum class SettingCheck {
    None,
    ClockTime,      // "HH:MM"
    TerminalNumber, // a whole number from 1 to 9999
    NumberOrEmpty,  // a whole number from min to max, or nothing
};

// When a saved change reaches the running till.
enum class SettingEffect {
    AtOnce,     // start-up loads it and the running till reads it at each use
    Restart,    // read only when the till starts (or held by it while running)
    StoredOnly, // kept in the file; this till does not read it
};

// The value lists of the choice keys.
enum class SettingList {
    None,
    DevName,         // what is on a COM port
    KitDev,          // printer targets
    KitType,         // printer and pager-bell models
    sKitDev,         // special printers
    ExtPort,         // the extra printers' ports
    RecPrnType,
    DspType,
    ICReader,
    ReceiptPrn,
    InputReadyAmt,
    useRound,
    AppRound,
    vatGB,
    MenuColor,
    KitPrtOpt,
    TableTitleColor,
    DBType,          // database kind, stored by name
};

// One entry of a value list: the value the file holds and its caption.
struct SettingChoice
{
    QString value;
    QString caption;
};

struct SettingInfo
{
    QString key;
    int page = 1;                // 1..9
    SettingType type = SettingType::Bool;
    QString defaultValue;        // as the file writes it
    QString caption;
    SettingEffect effect = SettingEffect::StoredOnly;
    SettingList list = SettingList::None;
    SettingCheck check = SettingCheck::None;
    int min = 0;                 // numbers: the accepted range
    int max = 0;
    int utf8Bytes = 0;           // text written cut to this many UTF-8 bytes (0: as typed)
    bool forced = false;         // start-up always switches it on: shown, not editable
    bool serversFile = false;    // lives in Servers.ini, not in ORBANA.ini
};

class SettingCatalogue
{
public:
    // Every key, page by page in the screen's order.
    static const QList<SettingInfo> &all();
    // The key's entry (keys compare without regard to case); nullptr if unknown.
    static const SettingInfo *find(const QString &key);
    // The keys of one page, in order.
    static QList<const SettingInfo *> page(int number);
    static constexpr int PageCount = 9;
    // The caption of a page's button.
    static QString pageCaption(int number);

    // The entries of a value list, in the order the screen shows them.
    static const QList<SettingChoice> &choices(SettingList list);
};
