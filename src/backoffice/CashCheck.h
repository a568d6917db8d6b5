#pragma once

#include "backoffice/CashCheckStore.h"

#include <QList>
#include <QString>

#include <array>
#include <memory>
#include <optional>

class ListReportForm;
struct Terminal;

// One line of a cash check report: the first column (the terminal line, a
// group heading, a product or category name) and three value columns
// (mostly label, count and amount; quantity, amount and discount in the
// product and category lists).
struct CashCheckLine
{
    QString caption;
    std::array<QString, 3> values;
};

// The cash check and sales inquiry: seven read-only reports of one business
// day of this terminal (summary, sales per product, short summary, product
// quantities, per cashier, per category, per hour) as lists of lines, and
// their printout. The open day is read from the working sale tables, any
// other date from the history tables the day close fills.
class CashCheck
{
public:
    enum Report {
        Summary = 0,
        SalesDetail,
        ShortSummary,
        ProductQuantities,
        PerCashier,
        PerCategory,
        PerHour,
    };
    static constexpr int ReportCount = 7;
    static constexpr int DateLength = 8;

    explicit CashCheck(Terminal &terminal);

    // The report's name as the choice list shows it (its spaces are part of
    // the name and of the printed title).
    static QString reportName(int report);

    // The date the screen opens on: the business day the current time
    // belongs to (which may ask whether the business date should move on).
    QString openingDate();

    // The date field after a key of the keypad: a digit or "00" is appended
    // up to DateLength characters, "CLEAR" empties it.
    static QString typeKey(const QString &dateText, const QString &key);

    // Builds report `report` (-1: none chosen) for `date` "YYYYMMDD"; an empty
    // date means today. False with the reason on the message line when no
    // report is chosen or the database cannot be read (the lines built up to
    // the failure stay).
    bool show(int report, const QString &date);

    int report() const { return m_report; }
    QString date() const { return m_date; }
    // Whether the lines were read from the history tables.
    bool readHistory() const { return m_tables == SaleTables::History; }
    const QList<CashCheckLine> &lines() const { return m_lines; }
    // Widths of the first and the three value columns for the report.
    std::array<int, 4> columnWidths() const;
    QString message() const { return m_message; }

    // The shown report as the list report form the printer takes: the
    // four-column form for the product and category lists, the three-column
    // form for the others; titled with the report's name and the date.
    std::unique_ptr<ListReportForm> printForm() const;

private:
    bool summary();
    bool salesDetail();
    bool shortSummary();
    bool productQuantities();
    bool perCashier();
    bool perCategory();
    bool perHour();

    // Float and movement lines of the terminal, or of the cashier `sman` on
    // any terminal; adds their cash effect to `cash`.
    bool cashLines(const QString &floatLabel, const std::optional<QString> &sman, qint64 &cash);
    void journalLines();

    void line(const QString &label, const QString &count = {}, const QString &amount = {});
    void figureLine(const QString &label, const BillFigure &figure);
    void emptyLine();
    bool failed(const QString &error);

    Terminal &m_terminal;
    int m_report = -1;
    QString m_date;
    SaleTables m_tables = SaleTables::OpenDay;
    int m_posNo = 0;
    QList<CashCheckLine> m_lines;
    QString m_message;
};
