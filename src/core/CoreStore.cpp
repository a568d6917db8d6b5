#include "core/CoreStore.h"

#include "core/DatabaseRace.h"
#include "core/Transaction.h"

#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>

namespace {

bool isIdentifier(const QString &name)
{
    static const QRegularExpression pattern(QStringLiteral("^[A-Za-z_][A-Za-z0-9_$]*$"));
    return pattern.match(name).hasMatch();
}

}

int CoreStore::NextSeq(const QString &table, const QString &column)
{
    if (!isIdentifier(table) || !isIdentifier(column)) {
        m_lastError = QStringLiteral("not a table or column name: %1.%2").arg(table, column);
        return -1;
    }
    Transaction tx(m_db);
    QSqlQuery query(m_db);
    if (!query.exec(QStringLiteral("SELECT MAX(%1) FROM %2").arg(column, table))) {
        m_lastError = query.lastError().text();
        return -1;
    }
    const qint64 max = query.next() ? query.value(0).toLongLong() : 0;
    query.clear();
    tx.commit();
    return max > 0 ? int(max + 1) : 1;
}

int CoreStore::MaxBillNo(const QString &saleDate, const QString &posNo)
{
    Transaction tx(m_db);
    const int next = nextBillNo(saleDate, posNo.toInt());
    tx.commit();
    return next;
}

int CoreStore::nextBillNo(const QString &saleDate, int posNo)
{
    // Open and archived bills of the date together: a number is never given
    // twice even when both tables hold bills of the same business date.
    QSqlQuery query(m_db);
    query.prepare(QStringLiteral(
        "SELECT MAX(PSEQ) FROM ("
        " SELECT PSEQ FROM HSALETOTAL WHERE MJDT = :mjdt1 AND POSNO = :posno1"
        " UNION ALL"
        " SELECT PSEQ FROM WHSALETOTAL WHERE MJDT = :mjdt2 AND POSNO = :posno2)"));
    query.bindValue(QStringLiteral(":mjdt1"), saleDate);
    query.bindValue(QStringLiteral(":posno1"), posNo);
    query.bindValue(QStringLiteral(":mjdt2"), saleDate);
    query.bindValue(QStringLiteral(":posno2"), posNo);
    if (!query.exec() || !query.next()) {
        m_lastError = query.lastError().text();
        m_lastSqlError = query.lastError();
        return -1;
    }
    return int(query.value(0).toLongLong() + 1);
}

int CoreStore::takeOrderNumber(const QString &saleDate, int firstNumber, bool rotate, int rotateMax)
{
    for (int attempt = 0; attempt < 50; ++attempt) {
        int number = -1;
        switch (tryTakeOrderNumber(saleDate, firstNumber, rotate, rotateMax, &number)) {
        case Attempt::Done:
            return number;
        case Attempt::Failed:
            return -1;
        case Attempt::Retry:
            QThread::msleep(2 + attempt);
            break;
        }
    }
    m_lastError = QStringLiteral("the order number counter stayed busy");
    return -1;
}

CoreStore::Attempt CoreStore::tryTakeOrderNumber(const QString &saleDate, int firstNumber,
                                                 bool rotate, int rotateMax, int *number)
{
    Transaction tx(m_db);
    if (!tx.isActive()) {
        m_lastError = m_db.lastError().text();
        return Attempt::Failed;
    }
    const int taken = nextOrderNumber(saleDate, firstNumber, rotate, rotateMax);
    if (taken < 0)
        return isDatabaseRace(m_lastSqlError) ? Attempt::Retry : Attempt::Failed;
    if (!tx.commit()) {
        m_lastError = m_db.lastError().text();
        return isDatabaseRace(m_db.lastError()) ? Attempt::Retry : Attempt::Failed;
    }
    *number = taken;
    return Attempt::Done;
}

int CoreStore::nextOrderNumber(const QString &saleDate, int firstNumber, bool rotate, int rotateMax)
{
    auto fail = [&](const QSqlQuery &query) {
        m_lastError = query.lastError().text();
        m_lastSqlError = query.lastError();
        return -1;
    };

    // A counter of 0 (or empty) counts as no number given yet today.
    QSqlQuery update(m_db);
    update.prepare(QStringLiteral(
        "UPDATE HORDNO SET ISEQ = CASE"
        " WHEN COALESCE(ISEQ, 0) = 0 THEN :first1"
        " WHEN :rotate = 1 AND ISEQ + 1 > :rotatemax THEN :first2"
        " ELSE ISEQ + 1 END"
        " WHERE SALEDT = :saledt RETURNING OLD.ISEQ, NEW.ISEQ"));
    update.bindValue(QStringLiteral(":first1"), firstNumber);
    update.bindValue(QStringLiteral(":rotate"), rotate ? 1 : 0);
    update.bindValue(QStringLiteral(":rotatemax"), rotateMax);
    update.bindValue(QStringLiteral(":first2"), firstNumber);
    update.bindValue(QStringLiteral(":saledt"), saleDate);
    if (!update.exec())
        return fail(update);
    const bool updated = update.next() && !update.value(1).isNull();
    const bool firstOfDay = !updated || update.value(0).toInt() == 0;
    const int taken = updated ? update.value(1).toInt() : firstNumber;
    update.clear();

    if (!updated) {
        QSqlQuery insert(m_db);
        insert.prepare(QStringLiteral("INSERT INTO HORDNO (SALEDT, ISEQ) VALUES (:saledt, :ordno)"));
        insert.bindValue(QStringLiteral(":saledt"), saleDate);
        insert.bindValue(QStringLiteral(":ordno"), firstNumber);
        if (!insert.exec())
            return fail(insert);
        insert.clear();
    }
    if (firstOfDay) {
        QSqlQuery purge(m_db);
        purge.prepare(QStringLiteral("DELETE FROM HORDNO WHERE SALEDT < :saledt"));
        purge.bindValue(QStringLiteral(":saledt"), saleDate);
        if (!purge.exec())
            return fail(purge);
        purge.clear();
    }
    return taken;
}

bool CoreStore::connectionAlive()
{
    Transaction tx(m_db);
    QSqlQuery query(m_db);
    const bool ok = query.exec(QStringLiteral("SELECT * FROM ACCCODE WHERE ISEQ = 1"));
    if (!ok)
        m_lastError = query.lastError().text();
    query.clear();
    return ok;
}
