#pragma once

#include <QByteArray>
#include <QString>

// The bytes a pole display on a serial port takes. Two families are in use:
// - text displays of two lines of 20 characters (DspType 0 "글라디우스",
//   1 "2라인", 4 TOSHIBA, 6 VPS-9900, 7 WISE-200), which understand the
//   ESC/POS customer-display commands: ESC @ initialises, FF clears and homes
//   the cursor, US $ x y moves it to column x of row y;
// - price displays of one row of digits with indicator lamps (DspType 2
//   "1라인", 3 NNP, 5 NNP1500): ESC s n lights lamp n, ESC Q A digits CR shows
//   a number, FF clears.
// These displays show plain ASCII, so text is written without its accents.
namespace PoleDisplayBytes {

enum class Family { None, TwoLineText, PriceDigits };

// The family of a DspType value; None for -1 and unknown models.
Family familyOf(int dspType);

constexpr int TextColumns = 20;

// The indicator lamps of a price display.
enum class Lamp : char { Off = '0', Price = '1', Total = '2', Collect = '3', Change = '4' };

// ESC @: the display as it is after power-on.
QByteArray initialise();
// FF.
QByteArray clear();
// Clears the text display and writes both rows, each cut or padded to 20 columns.
QByteArray twoLines(const QString &upper, const QString &lower);
// ESC s n: lights `lamp` alone (Off: none).
QByteArray lampOn(Lamp lamp);
// Lights `lamp` and shows `amount` (whole dong, without separators).
QByteArray price(Lamp lamp, qint64 amount);

// `text` without accents, with 'đ' as 'd', and '?' for any other letter
// outside ASCII.
QString plainAscii(const QString &text);
// One row of the text display: `left` at the start and `right` at the end,
// the left part cut where both do not fit.
QString row(const QString &left, const QString &right);

} // namespace PoleDisplayBytes
