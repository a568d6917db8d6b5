/*
 * Writes open orders straight into HTABLE and HTABLE_SUB and reads back what a settlement left.
 * store turns Lines and a Header into rows through run, with grossOf giving the header's amount.
 * rows and number query the results. cashSale builds the SaleRecord for the same lines, so its
 * totals agree with what store wrote.
 */
#pragma once

#include "core/VietnameseWords.h"
#include "payment/SaleRecord.h"

#include <QList>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QString>
#include <QVariant>

// Open orders written straight into hTable / hTable_Sub, the way the table
// save leaves them, and small readers for checking what a settlement wrote.
// Shared by the sale, crash and several-terminal tests and the benchmarks.
namespace OpenOrderRows {

struct Line
{
    QString code;
    QString name;
    qint64 danga = 0;
    int qty = 1;
    qint64 dcAmt = 0;
    QString canGB;            // "" valid, the cancel word or "1" cancelled
    QString kitPrn = QStringLiteral("1");
    int ordNo = 0;            // 1 takeaway
    QString vatGB;
    QString sMan = QStringLiteral("2001");
    QString cardNo;

    // Net amount of a line: danga 25000, qty 2 and dcAmt 5000 give 45000.
    qint64 amount() const { return danga * qty - dcAmt; }
    // Any non-empty canGB cancels the line, whatever its text.
    bool valid() const { return canGB.isEmpty(); }
};

struct Header
{
    int gakSu = 0;
    QString checkIn = QStringLiteral("093000");
    QString resv;
    int dSeq = 0;
};

// The gross total (amount + discount) of the lines that count.
inline qint64 grossOf(const QList<Line> &lines)
{
    qint64 total = 0;
    // Adding dcAmt back undoes the discount in amount(), so the example line counts 50000.
    // Cancelled lines add nothing.
    for (const Line &l : lines)
        if (l.valid())
            total += l.amount() + l.dcAmt;
    return total;
}

inline bool run(QSqlDatabase db, const QString &sql, const QVariantList &values, QString *error)
{
    QSqlQuery q(db);
    // Values bind by position, in the order of the ? marks. The error text is written only when
    // error is given.
    q.prepare(sql);
    for (int i = 0; i < values.size(); ++i)
        q.bindValue(i, values.at(i));
    if (q.exec())
        return true;
    if (error)
        *error = q.lastError().text();
    return false;
}

// Writes the lines (numbered from firstIseq) and the header in one transaction.
inline bool store(QSqlDatabase db, int posNo, int tableNo, const QList<Line> &lines, int firstIseq,
                  const Header &header, QString *error)
{
    if (!db.transaction()) {
        if (error)
            *error = db.lastError().text();
        return false;
    }
    int iseq = firstIseq;
    for (const Line &l : lines) {
        // CANGB is stored as NULL when empty, and DCGB is "2" only for a positive discount. OTIME
        // is 20260302 followed by six digits of 93000 + iseq % 100, so iseq 7 and iseq 107 both
        // give 20260302093007.
        if (!run(db,
                 QStringLiteral("INSERT INTO HTABLE (ISEQ, TABLENO, POSNO, STOCKCODE, STOCKNAME, DANGA, QTY,"
                                " AMOUNT, CHECKIN, KITPRN, CANGB, SVCGB, DCGB, DCAMT, CHASU, SMAN, OTIME,"
                                " ORDNO, VATGB, UNIT, DLCARDNO)"
                                " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, '0', ?, ?, 1, ?, ?, ?, ?, ?, ?)"),
                 {iseq, tableNo, posNo, l.code, l.name, l.danga, l.qty, l.amount(), header.checkIn, l.kitPrn,
                  l.canGB.isEmpty() ? QVariant() : QVariant(l.canGB), l.dcAmt > 0 ? QStringLiteral("2") : QStringLiteral("0"),
                  l.dcAmt, l.sMan, QStringLiteral("20260302%1").arg(93000 + iseq % 100, 6, 10, QLatin1Char('0')),
                  l.ordNo, l.vatGB, l.qty, l.cardNo},
                 error)) {
            // A failed line rolls back every line written so far, so no partial order is left.
            db.rollback();
            return false;
        }
        ++iseq;
    }
    if (!run(db,
             QStringLiteral("INSERT INTO HTABLE_SUB (POSNO, TABLENO, GAKSU, CHECKIN, SMAN, SALEDT, AMOUNT, ORDNO,"
                            " ORDERINC, ORDPOS, DSEQ, RESV) VALUES (?, ?, ?, ?, '2001', '20260302', ?, 5, 1, ?, ?, ?)"),
             {posNo, tableNo, header.gakSu, header.checkIn, grossOf(lines), posNo, header.dSeq,
              header.resv.isEmpty() ? QVariant() : QVariant(header.resv)},
             error)) {
        db.rollback();
        return false;
    }
    return db.commit();
}

// Every row of a query, read in its own transaction.
inline QList<QVariantList> rows(QSqlDatabase db, const QString &sql, const QVariantList &values = {})
{
    QList<QVariantList> result;
    // Commits only when this call began the transaction; a failed query gives an empty list rather
    // than an error.
    const bool own = db.transaction();
    {
        // The query lives in its own scope so it is destroyed before the commit.
        QSqlQuery q(db);
        q.prepare(sql);
        for (int i = 0; i < values.size(); ++i)
            q.bindValue(i, values.at(i));
        if (q.exec()) {
            while (q.next()) {
                QVariantList row;
                for (int c = 0; c < q.record().count(); ++c)
                    row << q.value(c);
                result << row;
            }
        }
    }
    if (own)
        db.commit();
    return result;
}

inline qint64 number(QSqlDatabase db, const QString &sql, const QVariantList &values = {})
{
    const QList<QVariantList> r = rows(db, sql, values);
    // Gives -1 when there is no row or the first row has no column.
    return r.isEmpty() || r.first().isEmpty() ? -1 : r.first().first().toLongLong();
}

// A cash settlement of the stored lines, as the payment panel would fill it.
inline SaleRecord cashSale(int posNo, int tableNo, const QList<Line> &lines, const QDateTime &now,
                           const QString &saleOrigin)
{
    SaleRecord sale;
    sale.posNo = posNo;
    sale.tableSet = posNo;
    sale.tableNo = tableNo;
    sale.saleOrigin = saleOrigin;
    sale.now = now;
    sale.ordNo = QStringLiteral("5");
    // SaleTotal is the gross, SaleAmt the discount, and Accept what is left, which equals the sum
    // of amount() over valid lines. Cash and RecvAmt equal Accept, so the sale is paid exactly
    // with no change.
    sale.SaleTotal = grossOf(lines);
    qint64 discount = 0;
    for (const Line &l : lines)
        if (l.valid())
            discount += l.dcAmt;
    sale.SaleAmt = discount;
    sale.Accept = sale.SaleTotal - discount;
    sale.Cash = sale.Accept;
    sale.RecvAmt = sale.Accept;
    sale.panmeGB = GetVietnam().V_PANME;
    sale.gjGB = GetVietnam().V_CASH;
    sale.checkIn = QStringLiteral("093000");
    sale.userID = QStringLiteral("2000");
    return sale;
}

}
