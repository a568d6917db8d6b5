/*
 * Keeps a crash copy of the open order as compact JSON on disk. write() turns a Snapshot into
 * bytes on the caller's thread and parks them in m_pending. writeLoop runs on m_writer, takes
 * those bytes under m_mutex, writes them outside the lock, then records the outcome and wakes
 * flush(). remove() parks empty bytes, which the writer treats as "delete the file". read() parses
 * the file straight from disk and never looks at the queue, and storedStateOf and hasUnsavedWork
 * are plain helpers over the order lines.
 */
#include "session/UnsavedOrderFile.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

namespace {

// The money-like fields (Qty, Amount, DCAmt, Danga, UNIT, grossAmount, priceBefore) are written as
// decimal text, so fromJson can bring them back with toLongLong without passing through a JSON
// number's double. Counters, flags and texts go in as their own JSON types.
QJsonObject toJson(const OrderLine &l)
{
    return QJsonObject{
        {QStringLiteral("caption"), l.caption},
        {QStringLiteral("Qty"), QString::number(l.Qty)},
        {QStringLiteral("Amount"), QString::number(l.Amount)},
        {QStringLiteral("DCAmt"), QString::number(l.DCAmt)},
        {QStringLiteral("orderTime"), l.orderTime},
        {QStringLiteral("Chasu"), l.Chasu},
        {QStringLiteral("SavedMark"), l.SavedMark},
        {QStringLiteral("iSeq"), l.iSeq},
        {QStringLiteral("Danga"), QString::number(l.Danga)},
        {QStringLiteral("SVCgb"), l.SVCgb},
        {QStringLiteral("DCgb"), l.DCgb},
        {QStringLiteral("StockCode"), l.StockCode},
        {QStringLiteral("ChangeFlag"), l.ChangeFlag},
        {QStringLiteral("KitPrn"), l.KitPrn},
        {QStringLiteral("CheckIn"), l.CheckIn},
        {QStringLiteral("staffName"), l.staffName},
        {QStringLiteral("sMan"), l.sMan},
        {QStringLiteral("UNIT"), QString::number(l.UNIT)},
        {QStringLiteral("oTime"), l.oTime},
        {QStringLiteral("VatGB"), l.VatGB},
        {QStringLiteral("ScaleMark"), l.ScaleMark},
        {QStringLiteral("StockName"), l.StockName},
        {QStringLiteral("ORDNO"), l.ORDNO},
        {QStringLiteral("grossAmount"), QString::number(l.grossAmount)},
        {QStringLiteral("MenuGaksu"), l.MenuGaksu},
        {QStringLiteral("state"), l.state},
        // What the journal is still to record of the line.
        {QStringLiteral("priceBefore"), QString::number(l.journal.priceBefore)},
        {QStringLiteral("madeFree"), l.journal.madeFree},
        {QStringLiteral("orderCancelled"), l.journal.orderCancelled},
    };
}

// Every key that is missing or holds another JSON type falls back to an empty text, 0 or false
// instead of failing, so a damaged or older file still yields a line.
OrderLine fromJson(const QJsonObject &o)
{
    auto text = [&o](const char *key) { return o.value(QLatin1String(key)).toString(); };
    // Money keys must hold text: a JSON number under one of them reads as 0, since toString gives
    // an empty string for a non-string and toLongLong of that is 0.
    auto money = [&o](const char *key) { return o.value(QLatin1String(key)).toString().toLongLong(); };
    // toInt gives 0 for a missing key or a value that is not a number.
    auto number = [&o](const char *key) { return o.value(QLatin1String(key)).toInt(); };
    OrderLine l;
    l.caption = text("caption");
    l.Qty = money("Qty");
    l.Amount = money("Amount");
    l.DCAmt = money("DCAmt");
    l.orderTime = text("orderTime");
    l.Chasu = number("Chasu");
    l.SavedMark = text("SavedMark");
    l.iSeq = number("iSeq");
    l.Danga = money("Danga");
    l.SVCgb = text("SVCgb");
    l.DCgb = text("DCgb");
    l.StockCode = text("StockCode");
    l.ChangeFlag = text("ChangeFlag");
    l.KitPrn = text("KitPrn");
    l.CheckIn = text("CheckIn");
    l.staffName = text("staffName");
    l.sMan = text("sMan");
    l.UNIT = money("UNIT");
    l.oTime = text("oTime");
    l.VatGB = text("VatGB");
    l.ScaleMark = text("ScaleMark");
    l.StockName = text("StockName");
    l.ORDNO = text("ORDNO");
    l.grossAmount = money("grossAmount");
    l.MenuGaksu = number("MenuGaksu");
    l.state = number("state");
    // A copy written before the journal marks were kept has none.
    if (o.contains(QLatin1String("priceBefore")))
        l.journal.priceBefore = money("priceBefore");
    // A missing flag reads as false.
    l.journal.madeFree = o.value(QLatin1String("madeFree")).toBool();
    l.journal.orderCancelled = o.value(QLatin1String("orderCancelled")).toBool();
    return l;
}

QJsonArray toJson(const QList<OrderLine> &lines)
{
    QJsonArray array;
    for (const OrderLine &line : lines)
        array.append(toJson(line));
    return array;
}

// A value that is not an array gives no lines. An element that is not an object still gives a
// line, with every field at its fallback.
QList<OrderLine> linesOf(const QJsonValue &value)
{
    QList<OrderLine> lines;
    for (const QJsonValue &line : value.toArray())
        lines << fromJson(line.toObject());
    return lines;
}

}

// The thread starts inside the constructor and uses m_mutex, m_changed and the flags at once.
// Members are initialised in declaration order, so m_writer has to stay the last member.
UnsavedOrderFile::UnsavedOrderFile(QString path) : m_path(std::move(path)), m_writer([this] { writeLoop(); }) {}

UnsavedOrderFile::~UnsavedOrderFile()
{
    {
        std::lock_guard lock(m_mutex);
        // Set under the lock so the writer cannot check its wait predicate and then miss the
        // notification.
        m_stopping = true;
    }
    m_changed.notify_all();
    // join returns only after writeLoop has written any pending bytes and then seen m_stopping, so
    // destruction can block for one disk write.
    m_writer.join();
}

void UnsavedOrderFile::writeLoop()
{
    std::unique_lock lock(m_mutex);
    for (;;) {
        // Pending work is handled before the stop flag: if both are set, the snapshot is written
        // first and the next pass returns.
        m_changed.wait(lock, [this] { return m_pending.has_value() || m_stopping; });
        if (!m_pending) {
            if (m_stopping)
                return;
            continue;
        }
        // Emptying the slot lets a write() made during the disk work park a newer snapshot instead
        // of waiting.
        const QByteArray bytes = std::move(*m_pending);
        m_pending.reset();
        // m_busy covers the span where m_pending is already empty but the file is not yet written,
        // which is why flush() waits on both.
        m_busy = true;
        lock.unlock();
        bool ok = true;
        if (bytes.isEmpty()) {
            QFile::remove(m_path);
        } else {
            QSaveFile file(m_path);
            // QSaveFile writes a temporary file and commit() renames it over m_path, so a failed
            // write leaves the previous copy whole. The && chain stops at the first failing step
            // and leaves ok false; on the removal path ok stays true.
            ok = file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
        }
        lock.lock();
        m_busy = false;
        m_lastWriteOk = ok;
        m_changed.notify_all();
    }
}

bool UnsavedOrderFile::flush()
{
    std::unique_lock lock(m_mutex);
    // Returns once nothing is parked and nothing is on its way to disk. m_lastWriteOk then belongs
    // to the last finished write, and it is true before any write.
    m_changed.wait(lock, [this] { return !m_pending && !m_busy; });
    return m_lastWriteOk;
}

// A newer call replaces bytes the writer has not taken yet, so only the latest of several quick
// changes reaches disk. Compact JSON of an object is never empty (at least "{}"), so a snapshot is
// never mistaken for the removal marker.
void UnsavedOrderFile::write(const Snapshot &snapshot)
{
    const QJsonObject root{
        {QStringLiteral("posNo"), snapshot.posNo},
        {QStringLiteral("table"), snapshot.table},
        {QStringLiteral("nextBill"), snapshot.nextBill},
        {QStringLiteral("stored"), snapshot.storedState},
        {QStringLiteral("lines"), toJson(snapshot.lines)},
        {QStringLiteral("hidden"), toJson(snapshot.hidden)},
    };
    QByteArray bytes = QJsonDocument(root).toJson(QJsonDocument::Compact);
    {
        std::lock_guard lock(m_mutex);
        m_pending = std::move(bytes);
    }
    m_changed.notify_all();
}

// A snapshot handed to write() but not yet written is not seen here; call flush() first when the
// file must match the last write(). An unreadable file, or text that is not a JSON object, gives
// nullopt.
std::optional<UnsavedOrderFile::Snapshot> UnsavedOrderFile::read() const
{
    QFile file(m_path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll());
    if (!document.isObject())
        return std::nullopt;
    const QJsonObject root = document.object();
    Snapshot snapshot;
    snapshot.posNo = root.value(QStringLiteral("posNo")).toString();
    snapshot.table = root.value(QStringLiteral("table")).toString();
    snapshot.nextBill = root.value(QStringLiteral("nextBill")).toInt();
    snapshot.storedState = root.value(QStringLiteral("stored")).toString();
    snapshot.lines = linesOf(root.value(QStringLiteral("lines")));
    snapshot.hidden = linesOf(root.value(QStringLiteral("hidden")));
    return snapshot;
}

// Drops any snapshot the writer has not taken. One already being written finishes first, and then
// the file is deleted.
void UnsavedOrderFile::remove()
{
    {
        std::lock_guard lock(m_mutex);
        m_pending = QByteArray();
    }
    m_changed.notify_all();
}

// Stored lines iSeq 2 (Qty 1, Amount 5000) and iSeq 10 (Qty 2, Amount 3000) give
// "10:2:3000,2:1:5000". Lines that are not stored are skipped, and no stored line gives an empty
// text.
QString UnsavedOrderFile::storedStateOf(const QList<OrderLine> &lines, const QList<OrderLine> &hidden)
{
    QStringList parts;
    for (const QList<OrderLine> *list : {&lines, &hidden}) {
        for (const OrderLine &line : *list) {
            if (line.isStored())
                parts << QStringLiteral("%1:%2:%3").arg(line.iSeq).arg(line.Qty).arg(line.Amount);
        }
    }
    // Sorting (as text, so "10" before "2") makes the result independent of line order and of
    // whether a line sits in lines or hidden.
    parts.sort();
    return parts.join(QLatin1Char(','));
}

// True at the first line of either list with a non-empty ChangeFlag that isUnchangedEntry does not
// clear. Two empty lists give false.
bool UnsavedOrderFile::hasUnsavedWork(const QList<OrderLine> &lines, const QList<OrderLine> &hidden)
{
    for (const QList<OrderLine> *list : {&lines, &hidden}) {
        for (const OrderLine &line : *list) {
            if (!line.ChangeFlag.isEmpty() && !line.isUnchangedEntry())
                return true;
        }
    }
    return false;
}
