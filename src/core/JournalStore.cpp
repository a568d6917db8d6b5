/*
 * Writes and reads JOURNAL rows through Qt SQL on the store's database. append draws the next ISEQ
 * from a generator, then inserts the row with long texts cut to size inside whatever transaction
 * is open; appendAlone wraps it in a Transaction of its own and commits. between and ofDay append
 * a filter to the shared column list and map rows back by that column order.
 */
#include "core/JournalStore.h"

#include "core/Transaction.h"

#include <QCoreApplication>
#include <QHash>
#include <QSqlError>
#include <QSqlQuery>

namespace {

// Cuts a text to the column's 200 characters.
QString fitted(const QString &text, int limit = 200)
{
    return text.left(limit);
}

}

StoreResult<int> JournalStore::append(const JournalEntry &entry)
{
    QSqlQuery query(m_db);
    // The number is drawn before the insert so it can be returned; Firebird generator values are
    // not undone by a rollback, so a failed insert leaves a gap in ISEQ.
    if (!query.exec(QStringLiteral("SELECT NEXT VALUE FOR GEN_JOURNAL_ISEQ FROM RDB$DATABASE")) || !query.next())
        return StoreResult<int>::failure(query.lastError().text());
    const int iSeq = query.value(0).toInt();
    // Frees the result set so the same query object can be prepared again for the insert.
    query.finish();
    if (!query.prepare(QStringLiteral(
            "INSERT INTO JOURNAL (ISEQ, POSNO, SALEDT, JDATE, JTIME, USERID, KIND, WHAT, AMOUNT, BEFOREVAL, AFTERVAL)"
            " VALUES (:iseq, :posno, :saledt, :jdate, :jtime, :userid, :kind, :what, :amount, :before, :after)")))
        return StoreResult<int>::failure(query.lastError().text());
    query.bindValue(QStringLiteral(":iseq"), iSeq);
    query.bindValue(QStringLiteral(":posno"), entry.PosNo);
    query.bindValue(QStringLiteral(":saledt"), entry.SaleDT);
    query.bindValue(QStringLiteral(":jdate"), entry.JDate);
    query.bindValue(QStringLiteral(":jtime"), entry.JTime);
    // UserID is cut to 20 characters and What, Before and After to 200, so longer text is stored
    // shortened.
    query.bindValue(QStringLiteral(":userid"), entry.UserID.left(20));
    query.bindValue(QStringLiteral(":kind"), entry.Kind);
    query.bindValue(QStringLiteral(":what"), fitted(entry.What));
    query.bindValue(QStringLiteral(":amount"), entry.Amount);
    query.bindValue(QStringLiteral(":before"), fitted(entry.Before));
    query.bindValue(QStringLiteral(":after"), fitted(entry.After));
    if (!query.exec())
        return StoreResult<int>::failure(query.lastError().text());
    // The plain int converts to a successful StoreResult carrying the new number.
    return iSeq;
}

StoreResult<int> JournalStore::appendAlone(const JournalEntry &entry)
{
    // commit is reached only when the insert succeeded; a failed append returns its error without
    // committing.
    Transaction tx(m_db);
    const StoreResult<int> written = append(entry);
    if (!written)
        return written;
    // A failed commit reports the connection's last error, since no query is at hand.
    if (!tx.commit())
        return StoreResult<int>::failure(m_db.lastError().text());
    return written;
}

namespace {

// Maps each row by column position, so the indexes must follow the order in selectRows; no
// matching row gives an empty list, not a failure.
StoreResult<QList<JournalEntry>> readRows(QSqlQuery &query)
{
    if (!query.exec())
        return StoreResult<QList<JournalEntry>>::failure(query.lastError().text());
    QList<JournalEntry> rows;
    while (query.next()) {
        JournalEntry row;
        row.iSeq = query.value(0).toInt();
        row.PosNo = query.value(1).toInt();
        row.SaleDT = query.value(2).toString();
        row.JDate = query.value(3).toString();
        row.JTime = query.value(4).toString();
        row.UserID = query.value(5).toString();
        row.Kind = query.value(6).toString();
        row.What = query.value(7).toString();
        row.Amount = query.value(8).toLongLong();
        row.Before = query.value(9).toString();
        row.After = query.value(10).toString();
        rows << row;
    }
    return rows;
}

// The trailing space lets a WHERE clause follow the table name directly.
const char *const selectRows = "SELECT ISEQ, POSNO, SALEDT, JDATE, JTIME, USERID, KIND, WHAT, AMOUNT, BEFOREVAL, AFTERVAL"
                               " FROM JOURNAL ";

} // namespace

StoreResult<QList<JournalEntry>> JournalStore::between(const QString &from, const QString &to)
{
    // The read runs inside tx, which is never committed here.
    Transaction tx(m_db);
    QSqlQuery query(m_db);
    // Fixed-width YYYYMMDD text sorts in date order, so BETWEEN on strings keeps both end dates
    // and every date between.
    if (!query.prepare(QLatin1String(selectRows) + QStringLiteral("WHERE SALEDT BETWEEN :from AND :to ORDER BY ISEQ")))
        return StoreResult<QList<JournalEntry>>::failure(query.lastError().text());
    query.bindValue(QStringLiteral(":from"), from);
    query.bindValue(QStringLiteral(":to"), to);
    return readRows(query);
}

StoreResult<QList<JournalEntry>> JournalStore::ofDay(const QString &saleDT, int posNo)
{
    Transaction tx(m_db);
    QSqlQuery query(m_db);
    // posNo 0 picks the text without a POSNO filter, and :pos is then left unbound because no such
    // placeholder exists.
    const QString where = posNo ? QStringLiteral("WHERE SALEDT = :day AND POSNO = :pos ORDER BY ISEQ")
                                : QStringLiteral("WHERE SALEDT = :day ORDER BY ISEQ");
    if (!query.prepare(QLatin1String(selectRows) + where))
        return StoreResult<QList<JournalEntry>>::failure(query.lastError().text());
    query.bindValue(QStringLiteral(":day"), saleDT);
    if (posNo)
        query.bindValue(QStringLiteral(":pos"), posNo);
    return readRows(query);
}

QStringList JournalKind::all()
{
    // The summary order here differs from the declaration order in the header; a kind left out
    // here is missing from summaries, and one left out of text() shows as its raw word.
    return {CashIn,        CashOut,      CashMoveCancelled, FloatEntered,  FloatCancelled, LineCancelled,  LineReduced,
            OrderCancelled, Refund,       SaleCancelled, SaleChanged,    PriceChanged,   FreeLine,
            DrawerOpened,  ReceiptReprint, MasterLogin,  DayClosed,      CashierChanged, CloseCancelled};
}

QString JournalKind::text(const QString &kind)
{
    // QT_TRANSLATE_NOOP only marks the source texts for the translation tools; the map keeps them
    // untranslated and translate() looks each up under the same JournalKind context on every call.
    static const QHash<QString, const char *> texts = {
        {CashIn, QT_TRANSLATE_NOOP("JournalKind", "Tiền gửi")},
        {CashOut, QT_TRANSLATE_NOOP("JournalKind", "Tiền rút")},
        {CashMoveCancelled, QT_TRANSLATE_NOOP("JournalKind", "Hủy thu chi")},
        {FloatEntered, QT_TRANSLATE_NOOP("JournalKind", "Tiền đầu ca")},
        {FloatCancelled, QT_TRANSLATE_NOOP("JournalKind", "Hủy tiền đầu ca")},
        {LineCancelled, QT_TRANSLATE_NOOP("JournalKind", "Hủy món đã gọi")},
        {LineReduced, QT_TRANSLATE_NOOP("JournalKind", "Giảm số lượng món")},
        {OrderCancelled, QT_TRANSLATE_NOOP("JournalKind", "Hủy cả đơn hàng")},
        {Refund, QT_TRANSLATE_NOOP("JournalKind", "Trả lại hàng")},
        {SaleCancelled, QT_TRANSLATE_NOOP("JournalKind", "Hủy hóa đơn")},
        {SaleChanged, QT_TRANSLATE_NOOP("JournalKind", "Sửa hóa đơn")},
        {PriceChanged, QT_TRANSLATE_NOOP("JournalKind", "Đổi giá")},
        {FreeLine, QT_TRANSLATE_NOOP("JournalKind", "Món miễn phí")},
        {DrawerOpened, QT_TRANSLATE_NOOP("JournalKind", "Mở ngăn kéo")},
        {ReceiptReprint, QT_TRANSLATE_NOOP("JournalKind", "In lại hóa đơn")},
        {MasterLogin, QT_TRANSLATE_NOOP("JournalKind", "Đăng nhập quản trị")},
        {DayClosed, QT_TRANSLATE_NOOP("JournalKind", "Kết thúc ngày")},
        {CashierChanged, QT_TRANSLATE_NOOP("JournalKind", "Đổi ca thu ngân")},
        {CloseCancelled, QT_TRANSLATE_NOOP("JournalKind", "Hủy kết thúc ngày")},
    };
    const auto found = texts.constFind(kind);
    // An unknown kind comes back as it is: text("X") gives "X".
    return found == texts.cend() ? kind : QCoreApplication::translate("JournalKind", *found);
}
