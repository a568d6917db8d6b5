/*
 * Keeps kitchen-printer lines in the KITCHENQUEUE table and hands them to printing terminals. A
 * line's STATE goes from 0, waiting, to 1 when a terminal claims it, then to 2 when markPrinted()
 * records it. release() sets a claimed line back to 0, and purgePrinted() deletes printed rows
 * older than a given time. Lines saved together share a BATCH from nextBatch(). claim() hands out
 * one batch and kind per call, oldest first, so each call yields the lines of one ticket. Times
 * arrive as strings and are compared in SQL as given.
 */
#include "tables/KitchenQueueStore.h"

#include "core/Transaction.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace {

// claim() tries up to this many separate transactions, for example when another terminal's update
// conflicts with this one.
constexpr int ClaimAttempts = 5;

// A null QString is bound as an empty string, so these columns get '' rather than SQL NULL.
QVariant text(const QString &value)
{
    return value.isNull() ? QVariant(QStringLiteral("")) : QVariant(value);
}

StoreResult<> run(QSqlQuery &q)
{
    if (!q.exec())
        return StoreResult<>::failure(q.lastError().text());
    return StoreResult<>::success();
}

QString textOf(const QVariant &value)
{
    // The reverse direction: a NULL column reads back as a null QString.
    return value.isNull() ? QString() : value.toString();
}

// claimOnce reads the columns by position, ISEQ at 0 through STATE at 16, so reordering this list
// shifts every q.value(n).
const QString Columns = QStringLiteral(
    "ISEQ, BATCH, KIND, KITPRN, POSNO, TABLENO, ORDNO, STOCKCODE, STOCKNAME, QTY, SCALEMARK, AMOUNT, TAKEAWAY,"
    " SMANNM, STOREDAT, DOUBTFUL, STATE, CLAIMPOS");

} // namespace

KitchenQueueStore::KitchenQueueStore(QSqlDatabase db) : m_db(std::move(db)) {}

QString KitchenQueueStore::kindCode(Kind kind)
{
    // Kinds are stored as one-letter codes, and kindOf() maps any unknown code back to Ordered.
    switch (kind) {
    case Kind::Cancelled: return QStringLiteral("C");
    case Kind::Reprint: return QStringLiteral("R");
    case Kind::Ordered: break;
    }
    return QStringLiteral("O");
}

KitchenQueueStore::Kind KitchenQueueStore::kindOf(const QString &code)
{
    if (code == QLatin1String("C"))
        return Kind::Cancelled;
    if (code == QLatin1String("R"))
        return Kind::Reprint;
    return Kind::Ordered;
}

StoreResult<int> KitchenQueueStore::nextBatch()
{
    QSqlQuery q(m_db);
    // A value taken from a generator is not given back on rollback, so batches never repeat but
    // may have gaps.
    q.prepare(QStringLiteral("SELECT NEXT VALUE FOR GEN_KITCHENQUEUE_BATCH FROM RDB$DATABASE"));
    if (const StoreResult<> ran = run(q); !ran)
        return StoreResult<int>::failure(ran.error());
    if (!q.next())
        return StoreResult<int>::failure(QStringLiteral("the kitchen batch generator gave nothing"));
    return q.value(0).toInt();
}

StoreResult<> KitchenQueueStore::add(const Entry &e)
{
    QSqlQuery q(m_db);
    // Each new line starts waiting, with STATE 0, and not doubtful, and takes its ISEQ from the
    // generator.
    q.prepare(QStringLiteral(
        "INSERT INTO KITCHENQUEUE (ISEQ, BATCH, KIND, KITPRN, POSNO, TABLENO, ORDNO, STOCKCODE, STOCKNAME, QTY,"
        " SCALEMARK, AMOUNT, TAKEAWAY, SMANNM, STOREDAT, STATE, DOUBTFUL) VALUES (NEXT VALUE FOR"
        " GEN_KITCHENQUEUE_ISEQ, :batch, :kind, :kitprn, :posno, :tableno, :ordno, :code, :name, :qty, :scale,"
        " :amount, :takeaway, :sman, :stored, 0, 0)"));
    q.bindValue(QStringLiteral(":batch"), e.batch);
    q.bindValue(QStringLiteral(":kind"), kindCode(e.kind));
    q.bindValue(QStringLiteral(":kitprn"), e.KitPrn);
    q.bindValue(QStringLiteral(":posno"), e.posNo);
    q.bindValue(QStringLiteral(":tableno"), e.tableNo);
    // Texts are cut to fixed lengths; for example, a 120-character stock name is stored as its
    // first 100 characters.
    q.bindValue(QStringLiteral(":ordno"), text(e.ordNo.left(20)));
    q.bindValue(QStringLiteral(":code"), text(e.StockCode.left(40)));
    q.bindValue(QStringLiteral(":name"), text(e.StockName.left(100)));
    q.bindValue(QStringLiteral(":qty"), qlonglong(e.Qty));
    q.bindValue(QStringLiteral(":scale"), text(e.ScaleMark.left(20)));
    q.bindValue(QStringLiteral(":amount"), text(e.Amount.left(20)));
    q.bindValue(QStringLiteral(":takeaway"), e.takeaway ? 1 : 0);
    q.bindValue(QStringLiteral(":sman"), text(e.sManName.left(40)));
    q.bindValue(QStringLiteral(":stored"), text(e.storedAt));
    return run(q);
}

StoreResult<QList<KitchenQueueStore::Entry>> KitchenQueueStore::claim(int kitPrn, int posNo, const QString &now,
                                                                      const QString &staleBefore)
{
    StoreResult<QList<Entry>> result = StoreResult<QList<Entry>>::failure(QString());
    // Each attempt is its own transaction; if all five fail, the last attempt's error is returned.
    for (int attempt = 0; attempt < ClaimAttempts; ++attempt) {
        result = claimOnce(kitPrn, posNo, now, staleBefore);
        if (result)
            return result;
    }
    return result;
}

StoreResult<QList<KitchenQueueStore::Entry>> KitchenQueueStore::claimOnce(int kitPrn, int posNo, const QString &now,
                                                                          const QString &staleBefore)
{
    using Claimed = StoreResult<QList<Entry>>;
    Transaction tx(m_db);
    if (!tx.isActive())
        return Claimed::failure(m_db.lastError().text());
    QList<Entry> entries;
    {
        QSqlQuery q(m_db);
        // Selects waiting lines, lines this terminal claimed before, and claims older than
        // staleBefore left by a terminal that stopped. Sorting by BATCH and then ISEQ puts the
        // oldest save first.
        q.prepare(QStringLiteral("SELECT ") + Columns
                  + QStringLiteral(" FROM KITCHENQUEUE WHERE KITPRN = :kitprn AND (STATE = 0 OR (STATE = 1 AND"
                                   " (CLAIMPOS = :posno OR CLAIMEDAT < :stale))) ORDER BY BATCH, ISEQ"));
        q.bindValue(QStringLiteral(":kitprn"), kitPrn);
        q.bindValue(QStringLiteral(":posno"), posNo);
        q.bindValue(QStringLiteral(":stale"), staleBefore);
        if (const StoreResult<> ran = run(q); !ran)
            return Claimed::failure(ran.error());
        while (q.next()) {
            Entry e;
            e.iSeq = q.value(0).toInt();
            e.batch = q.value(1).toInt();
            e.kind = kindOf(textOf(q.value(2)).trimmed());
            e.KitPrn = q.value(3).toInt();
            e.posNo = q.value(4).toInt();
            e.tableNo = q.value(5).toInt();
            e.ordNo = textOf(q.value(6));
            e.StockCode = textOf(q.value(7));
            e.StockName = textOf(q.value(8));
            e.Qty = q.value(9).toLongLong();
            e.ScaleMark = textOf(q.value(10));
            e.Amount = textOf(q.value(11));
            e.takeaway = q.value(12).toInt() != 0;
            e.sManName = textOf(q.value(13));
            e.storedAt = textOf(q.value(14));
            // A line claimed before and never marked may have printed.
            e.doubtful = q.value(15).toInt() != 0 || q.value(16).toInt() == 1;
            entries << e;
        }
    }
    // One ticket at a time: the lines of the oldest save and kind. Only the
    // ticket being printed is ever in doubt after a crash.
    qsizetype end = entries.isEmpty() ? 0 : 1;
    while (end < entries.size() && entries.at(end).batch == entries.first().batch
           && entries.at(end).kind == entries.first().kind)
        ++end;
    entries.resize(end);
    QSqlQuery update(m_db);
    // The claim stamps the terminal and time, so this terminal sees the line again on its next
    // claim and others can take it once it is older than their staleBefore.
    update.prepare(QStringLiteral("UPDATE KITCHENQUEUE SET STATE = 1, CLAIMPOS = :posno, CLAIMEDAT = :now,"
                                  " DOUBTFUL = :doubtful WHERE ISEQ = :iseq"));
    for (const Entry &e : entries) {
        update.bindValue(QStringLiteral(":posno"), posNo);
        update.bindValue(QStringLiteral(":now"), now);
        update.bindValue(QStringLiteral(":doubtful"), e.doubtful ? 1 : 0);
        update.bindValue(QStringLiteral(":iseq"), e.iSeq);
        // Another terminal that claimed this line since our snapshot makes
        // this an update conflict: the whole claim is rolled back and tried
        // again, and then no longer sees the line as waiting.
        if (const StoreResult<> ran = run(update); !ran)
            return Claimed::failure(ran.error());
    }
    // The lines are returned only after the claim has committed.
    if (!tx.commit())
        return Claimed::failure(m_db.lastError().text());
    return entries;
}

StoreResult<> KitchenQueueStore::markPrinted(const QList<int> &iSeqs, const QString &now)
{
    QSqlQuery q(m_db);
    q.prepare(QStringLiteral("UPDATE KITCHENQUEUE SET STATE = 2, PRINTEDAT = :now WHERE ISEQ = :iseq"));
    // The prepared statement is reused with new bindings for each line, and the first failure
    // stops the loop and returns its error.
    for (const int iSeq : iSeqs) {
        q.bindValue(QStringLiteral(":now"), now);
        q.bindValue(QStringLiteral(":iseq"), iSeq);
        if (const StoreResult<> ran = run(q); !ran)
            return ran;
    }
    return StoreResult<>::success();
}

StoreResult<> KitchenQueueStore::release(const QList<int> &iSeqs)
{
    QSqlQuery q(m_db);
    q.prepare(QStringLiteral("UPDATE KITCHENQUEUE SET STATE = 0, CLAIMPOS = NULL, CLAIMEDAT = NULL"
                             " WHERE ISEQ = :iseq AND STATE = 1"));
    for (const int iSeq : iSeqs) {
        q.bindValue(QStringLiteral(":iseq"), iSeq);
        if (const StoreResult<> ran = run(q); !ran)
            return ran;
    }
    return StoreResult<>::success();
}

StoreResult<int> KitchenQueueStore::redirect(int from, int to)
{
    QSqlQuery q(m_db);
    // Only waiting lines move to the other printer, and the count of moved rows is returned;
    // claimed and printed lines stay where they are.
    q.prepare(QStringLiteral("UPDATE KITCHENQUEUE SET KITPRN = :to WHERE KITPRN = :from AND STATE = 0"));
    q.bindValue(QStringLiteral(":to"), to);
    q.bindValue(QStringLiteral(":from"), from);
    if (const StoreResult<> ran = run(q); !ran)
        return StoreResult<int>::failure(ran.error());
    return q.numRowsAffected();
}

StoreResult<int> KitchenQueueStore::waiting(int kitPrn)
{
    QSqlQuery q(m_db);
    q.prepare(QStringLiteral("SELECT COUNT(*) FROM KITCHENQUEUE WHERE KITPRN = :kitprn AND STATE = 0"));
    q.bindValue(QStringLiteral(":kitprn"), kitPrn);
    if (const StoreResult<> ran = run(q); !ran)
        return StoreResult<int>::failure(ran.error());
    // An empty result reads as zero.
    return q.next() ? q.value(0).toInt() : 0;
}

StoreResult<> KitchenQueueStore::purgePrinted(const QString &before)
{
    QSqlQuery q(m_db);
    // Only printed rows are deleted, so waiting and claimed lines are never purged.
    q.prepare(QStringLiteral("DELETE FROM KITCHENQUEUE WHERE STATE = 2 AND PRINTEDAT < :before"));
    q.bindValue(QStringLiteral(":before"), before);
    return run(q);
}
