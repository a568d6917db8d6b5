#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

struct Terminal;

// Lookups in the terminal's catalog (terminal.catalog) and, for staff names,
// its database. None of them raises: "not found" is an empty text, 0 or "0".

// Name of a staff member from the staff list (IDs compared after trimming);
// when not found and useDivCust is on, from the list of staff of kind "A".
QString GetUserNM(const Terminal &terminal, const QString &userID);

// Name of an active staff member who is not of kind "A", read from the
// database; empty when nobody is logged in or no such member exists.
QString getStaffName(const Terminal &terminal, const QString &userID);

// Kitchen printer number (decimal text) of a product, from the first of: the
// first 25 buttons of every group, the products (when useOrdBarCode is on),
// the first 20 components of every set, the first 20 products of the first 10
// coupons; "0" when none holds the code.
QString GetKitPrn(const Terminal &terminal, const QString &stockCode);

// Guests the product counts for (0..9); 0 when the product is not in the list.
int GetSMenuGaksu(const Terminal &terminal, const QString &stockCode);

// True when some menu button holding the product counts 2 or 3 guests.
bool GetSpec(const Terminal &terminal, const QString &stockCode);

// Printable (code page 1252) name of the first product whose code or second
// name equals `key` without regard to case; empty when none.
QByteArray GetMenuName_Uni(const Terminal &terminal, const QString &key);

// Name of a product class; empty when not found.
QString GetGubunName(const Terminal &terminal, const QString &code);

// Name of the table a four-digit code PNNN stands for (table NNN of table set
// P, as tableName gives it); any other code gives "좌석외" (not a table).
QString GetTableNm(const QString &code, const std::function<QString(int posNo, int tableNo)> &tableName);
