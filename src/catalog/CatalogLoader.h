#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

struct Catalog;
struct Settings;
struct Terminal;

// What a catalog load came to.
struct CatalogLoadResult
{
    bool ok = false;
    QString error;           // the database's error text when a step failed
    QString failedStep;      // table of the step that failed
    int skippedRows = 0;     // rows whose number lies outside an array's bounds
    QStringList skippedTables; // tables that had such rows, each once

    explicit operator bool() const { return ok; }
};

// Fills the catalog from the database: clears every array, then loads groups,
// buttons, product classes, sets, products, set components, coupons valid
// today, coupon products, open prices, cancel reasons, gift kinds, payment
// methods, and in counter mode the held-order slots and staff, in that order,
// in one read transaction. A failing step (other than payment methods, whose
// table may be missing) stops the load; what was filled so far stays. Rows
// that would land outside an array's bounds are skipped and counted.
class CatalogLoader
{
public:
    // `today` is the calendar date "YYYYMMDD" that decides which coupons are valid.
    CatalogLoader(const Settings &settings, QSqlDatabase db, QString today);

    CatalogLoadResult load(Catalog &catalog);

    // Loads terminal.catalog from terminal.db with today's calendar date from
    // terminal.clock; logs a failure or skipped rows to terminal.log when set.
    static CatalogLoadResult load(Terminal &terminal);

private:
    const Settings &m_settings;
    QSqlDatabase m_db;
    QString m_today;
};
