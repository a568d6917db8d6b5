/*
 * Runs the SQL of the menu layout screen against HSTOCKGOO, HSTOCK, HMENUGUBUN and HMENU, each
 * method on its own Transaction and query. The reads return rows in key order with their text
 * columns trimmed. The writes replace, delete or update one row and then commit. Every failure
 * returns through failed with the query's or the connection's error. The colour updates report
 * whether a row existed, so the screen can tell a missing group or empty button apart from
 * success.
 */
#include "masterdata/MenuLayoutStore.h"

#include "core/SqlFailure.h"
#include "core/Transaction.h"

#include <QSqlError>
#include <QSqlQuery>

namespace {

// Every text column is trimmed, so padded values compare and show without trailing spaces.
QString text(const QSqlQuery &q, int column)
{
    return q.value(column).toString().trimmed();
}

}

StoreResult<QList<LayoutCategory>> MenuLayoutStore::categories()
{
    Transaction tx(m_db);
    QSqlQuery q(m_db);
    q.setForwardOnly(true);
    if (!q.exec(QStringLiteral("SELECT GUBUNNAME, GUBUNCODE FROM HSTOCKGOO ORDER BY GUBUNCODE")))
        return failed<QList<LayoutCategory>>(q);
    QList<LayoutCategory> rows;
    // The SELECT lists the name first, so column 1 is the code and column 0 the name.
    while (q.next())
        rows << LayoutCategory {text(q, 1), text(q, 0)};
    return rows;
}

StoreResult<QList<LayoutProduct>> MenuLayoutStore::products(const QString &stoppedWord, const QString &categoryCode)
{
    Transaction tx(m_db);
    QSqlQuery q(m_db);
    q.setForwardOnly(true);
    // A product without a tax word is not stopped.
    QString sql = QStringLiteral("SELECT STOCKCODE, STOCKNAME, SALEAMT FROM HSTOCK WHERE COALESCE(VAT, '') <> :stopped");
    // The class condition and its binding are added together only for a non-empty code, so an
    // empty code lists every class.
    if (!categoryCode.isEmpty())
        sql += QStringLiteral(" AND GUBUNCODE = :category");
    sql += QStringLiteral(" ORDER BY STOCKCODE");
    if (!q.prepare(sql))
        return failed<QList<LayoutProduct>>(q);
    // With COALESCE a NULL tax word compares as '', so such products stay listed instead of being
    // dropped by a comparison with NULL.
    q.bindValue(QStringLiteral(":stopped"), stoppedWord);
    if (!categoryCode.isEmpty())
        q.bindValue(QStringLiteral(":category"), categoryCode);
    if (!q.exec())
        return failed<QList<LayoutProduct>>(q);
    QList<LayoutProduct> rows;
    while (q.next())
        rows << LayoutProduct {text(q, 0), text(q, 1), text(q, 2)};
    return rows;
}

StoreResult<QList<MenuGroupRow>> MenuLayoutStore::groups(int from, int to)
{
    Transaction tx(m_db);
    QSqlQuery q(m_db);
    q.setForwardOnly(true);
    // BETWEEN is inclusive, so groups(10, 18) reads the nine groups of one page.
    if (!q.prepare(QStringLiteral("SELECT ISEQ, GUBUNNM, FONTCOLOR, BACKCOLOR FROM HMENUGUBUN"
                                  " WHERE ISEQ BETWEEN :lo AND :hi ORDER BY ISEQ")))
        return failed<QList<MenuGroupRow>>(q);
    q.bindValue(QStringLiteral(":lo"), from);
    q.bindValue(QStringLiteral(":hi"), to);
    if (!q.exec())
        return failed<QList<MenuGroupRow>>(q);
    QList<MenuGroupRow> rows;
    while (q.next())
        rows << MenuGroupRow {q.value(0).toInt(), text(q, 1), text(q, 2), text(q, 3)};
    return rows;
}

StoreResult<QList<MenuButtonRow>> MenuLayoutStore::buttons(int group, int from, int to)
{
    Transaction tx(m_db);
    QSqlQuery q(m_db);
    q.setForwardOnly(true);
    // Buttons are read for one group only, and the MENUNO range picks one menu page, such as 51 ..
    // 75 for page 3.
    if (!q.prepare(QStringLiteral("SELECT MENUNO, STOCKCODE, STOCKNAME, AMOUNT, FONTCOLOR, BACKCOLOR FROM HMENU"
                                  " WHERE ISEQ = :grp AND MENUNO BETWEEN :lo AND :hi ORDER BY MENUNO")))
        return failed<QList<MenuButtonRow>>(q);
    q.bindValue(QStringLiteral(":grp"), group);
    q.bindValue(QStringLiteral(":lo"), from);
    q.bindValue(QStringLiteral(":hi"), to);
    if (!q.exec())
        return failed<QList<MenuButtonRow>>(q);
    QList<MenuButtonRow> rows;
    while (q.next())
        rows << MenuButtonRow {q.value(0).toInt(), text(q, 1), text(q, 2), q.value(3).toLongLong(), text(q, 4),
                               text(q, 5)};
    return rows;
}

StoreResult<> MenuLayoutStore::saveGroup(const MenuGroupRow &group, const QString &date)
{
    Transaction tx(m_db);
    QSqlQuery q(m_db);
    // Delete then insert replaces any row of the number, and both steps commit together, so a
    // group number does not get a second row.
    if (!q.prepare(QStringLiteral("DELETE FROM HMENUGUBUN WHERE ISEQ = :iseq")))
        return failed(q);
    q.bindValue(QStringLiteral(":iseq"), group.number);
    if (!q.exec())
        return failed(q);
    // GUBUNCD is written as an empty text, and the group is found by ISEQ alone.
    if (!q.prepare(QStringLiteral("INSERT INTO HMENUGUBUN (ISEQ, GUBUNCD, GUBUNNM, INPUTDT, FONTCOLOR, BACKCOLOR)"
                                  " VALUES (:iseq, '', :name, :dt, :fcol, :bcol)")))
        return failed(q);
    q.bindValue(QStringLiteral(":iseq"), group.number);
    q.bindValue(QStringLiteral(":name"), group.name);
    q.bindValue(QStringLiteral(":dt"), date);
    q.bindValue(QStringLiteral(":fcol"), group.fontColor);
    q.bindValue(QStringLiteral(":bcol"), group.backColor);
    if (!q.exec())
        return failed(q);
    // The statement is released before the commit, so it holds nothing open on the connection.
    q.clear();
    if (!tx.commit())
        return failed(m_db);
    return StoreResult<>::success();
}

StoreResult<> MenuLayoutStore::deleteGroup(int number)
{
    Transaction tx(m_db);
    QSqlQuery q(m_db);
    if (!q.prepare(QStringLiteral("DELETE FROM HMENUGUBUN WHERE ISEQ = :iseq")))
        return failed(q);
    q.bindValue(QStringLiteral(":iseq"), number);
    if (!q.exec())
        return failed(q);
    q.clear();
    if (!tx.commit())
        return failed(m_db);
    return StoreResult<>::success();
}

StoreResult<bool> MenuLayoutStore::setGroupColours(int number, const QString &fontColor, const QString &backColor)
{
    Transaction tx(m_db);
    QSqlQuery q(m_db);
    if (!q.prepare(QStringLiteral("UPDATE HMENUGUBUN SET FONTCOLOR = :fcol, BACKCOLOR = :bcol WHERE ISEQ = :iseq")))
        return failed<bool>(q);
    q.bindValue(QStringLiteral(":fcol"), fontColor);
    q.bindValue(QStringLiteral(":bcol"), backColor);
    q.bindValue(QStringLiteral(":iseq"), number);
    if (!q.exec())
        return failed<bool>(q);
    // The count is taken before clear drops the result. 0 rows means the number has no group,
    // which is reported as false rather than as an error.
    const bool changed = q.numRowsAffected() > 0;
    q.clear();
    if (!tx.commit())
        return failed<bool>(m_db);
    return changed;
}

StoreResult<> MenuLayoutStore::placeProduct(int group, const MenuButtonRow &button, const QString &date)
{
    Transaction tx(m_db);
    QSqlQuery q(m_db);
    // As with groups, delete then insert makes placing a replacement of the button's row, and UPDT
    // is written empty.
    if (!q.prepare(QStringLiteral("DELETE FROM HMENU WHERE ISEQ = :grp AND MENUNO = :menuno")))
        return failed(q);
    q.bindValue(QStringLiteral(":grp"), group);
    q.bindValue(QStringLiteral(":menuno"), button.menuNo);
    if (!q.exec())
        return failed(q);
    if (!q.prepare(QStringLiteral("INSERT INTO HMENU (ISEQ, MENUNO, STOCKCODE, STOCKNAME, AMOUNT, INPUTDT, FONTCOLOR,"
                                  " BACKCOLOR, UPDT) VALUES (:grp, :menuno, :code, :name, :amount, :dt, :fcol, :bcol,"
                                  " '')")))
        return failed(q);
    q.bindValue(QStringLiteral(":grp"), group);
    q.bindValue(QStringLiteral(":menuno"), button.menuNo);
    q.bindValue(QStringLiteral(":code"), button.stockCode);
    q.bindValue(QStringLiteral(":name"), button.stockName);
    q.bindValue(QStringLiteral(":amount"), button.amount);
    q.bindValue(QStringLiteral(":dt"), date);
    q.bindValue(QStringLiteral(":fcol"), button.fontColor);
    q.bindValue(QStringLiteral(":bcol"), button.backColor);
    if (!q.exec())
        return failed(q);
    q.clear();
    if (!tx.commit())
        return failed(m_db);
    return StoreResult<>::success();
}

StoreResult<> MenuLayoutStore::clearButton(int group, int menuNo)
{
    Transaction tx(m_db);
    QSqlQuery q(m_db);
    if (!q.prepare(QStringLiteral("DELETE FROM HMENU WHERE ISEQ = :grp AND MENUNO = :menuno")))
        return failed(q);
    q.bindValue(QStringLiteral(":grp"), group);
    q.bindValue(QStringLiteral(":menuno"), menuNo);
    // Deleting a button that has no row is not an error: the commit succeeds with nothing removed.
    if (!q.exec())
        return failed(q);
    q.clear();
    if (!tx.commit())
        return failed(m_db);
    return StoreResult<>::success();
}

StoreResult<bool> MenuLayoutStore::setButtonColours(int group, int menuNo, const QString &fontColor,
                                                    const QString &backColor)
{
    Transaction tx(m_db);
    QSqlQuery q(m_db);
    if (!q.prepare(QStringLiteral("UPDATE HMENU SET FONTCOLOR = :fcol, BACKCOLOR = :bcol"
                                  " WHERE ISEQ = :grp AND MENUNO = :menuno")))
        return failed<bool>(q);
    q.bindValue(QStringLiteral(":fcol"), fontColor);
    q.bindValue(QStringLiteral(":bcol"), backColor);
    q.bindValue(QStringLiteral(":grp"), group);
    q.bindValue(QStringLiteral(":menuno"), menuNo);
    if (!q.exec())
        return failed<bool>(q);
    // 0 rows means the button is empty, which is reported as false for the screen to refuse.
    const bool changed = q.numRowsAffected() > 0;
    q.clear();
    if (!tx.commit())
        return failed<bool>(m_db);
    return changed;
}
