#pragma once

class QPushButton;
class QString;
struct Settings;
struct Terminal;

// The coupon keys shared by the price-change panel (sbC3..sbC6) and the
// function panel (sbE1..sbE4, SpeedButton37): each stands for a coupon
// number, shows the coupon's name and picture from the catalog, and in
// function mode shows and runs the numbered function of that number instead.
namespace CouponKeys {

// Whether the coupon keys run numbered functions (ordFuncAll 0, ordFuncType 1).
bool functionMode(const Settings &settings);

// A coupon name as a key shows it: blanks become line breaks when the name is
// longer than 13 characters.
QString caption(const QString &name);

// Shows coupon `tag` on `key` and keeps the number in its "Tag". A key whose
// coupon does not exist shows the number; a touch on it does nothing.
void show(QPushButton &key, int tag, const Terminal &terminal);

} // namespace CouponKeys
