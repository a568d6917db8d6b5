#pragma once

#include "core/Database.h"

#include <QString>

#include <optional>

class DayLog;
class IniFile;
struct Settings;

// Start-up loading of the settings record from the two files in the program
// folder: the database-location file and the settings file. Missing files and
// keys leave the defaults; nothing here shows a message.

// The settings file: PG_PATH + "/ORBANA.ini" (section Settings::DB_Name).
QString settingsFilePath(const QString &pgPath);
// The database-location file: PG_PATH + "/Servers.ini" (section "POS").
QString serversFilePath(const QString &pgPath);

// Section of the database-location file.
inline constexpr char ServersSection[] = "POS";
// File name of the database inside its folder.
inline constexpr char DatabaseFileName[] = "POS_STOCK_V3.FDB";

// Reads the database folder DBPATH (default PG_PATH + "/DATABASE"), the host
// `address` (default "127.0.0.1"; empty means the embedded engine) and the
// login `user` / `password` into the record, and returns where to open the
// database: DB_Path + "/POS_STOCK_V3.FDB" on that host.
DatabaseLocation MakeAlias(Settings &settings, const IniFile &servers);

// Where the database is according to the record (after MakeAlias).
DatabaseLocation databaseLocation(const Settings &settings);

// Reads the settings file in start-up order: the terminal number (key PosNo
// into CurPosNo), every field of the record that has a key of its own name,
// the store keys and the footer lines; then forces the switches the running
// till always has on (driver printing, business date from the clock, counter
// mode). A value a field cannot take (text in a number, a boolean other than
// 0/1, a number out of its range) leaves the default and writes a line naming
// the key and the value to `log`. Returns the message that stops the start-up
// when PosNo is not a whole number from 1 to 9999, else an empty string.
QString GetiniInfo(Settings &settings, const IniFile &settingsFile, const DayLog &log);

// Reads the receipt port keys: RecLPT, port1..port4, RecPrnType and the
// device path of each COM port (ComDevice1..4). Switches useRecPrn on when
// the printer is on the parallel port or printing goes through the driver,
// and takes the cut command of printer model 7.
void readReceiptPortKeys(Settings &settings, const IniFile &settingsFile);

// The settings screen's view of start-up loading. A key names the field it
// fills (keys compare without regard to case): the fields of GetiniInfo's
// table, the terminal number PosNo (CurPosNo), the forced switches, the store
// keys (gmzno, GMZNM, GTelNO, GRegNo, GBoss, GAddr), the footer lines
// r_Bigo1..10 and the receipt port keys RecLPT, port1..4 and RecPrnType.

// The value start-up put into the field of `key`, as the settings file writes
// it ("1"/"0" for switches); nothing when start-up fills no field from `key`.
std::optional<QString> loadedSettingText(const Settings &settings, const QString &key);

// Copies the field start-up fills from `key` (footer lines: and the count of
// non-empty ones); false when start-up fills no field from `key`.
bool copyLoadedSetting(Settings &to, const Settings &from, const QString &key);
