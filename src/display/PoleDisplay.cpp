#include "display/PoleDisplay.h"

#include "core/TextFormat.h"
#include "order/OrderLines.h"

#include <QCoreApplication>
#include <QIODevice>

using namespace PoleDisplayBytes;

namespace {
QString totalCaption()
{
    return QCoreApplication::translate("PoleDisplay", "Tổng cộng");
}
}

PoleDisplay::PoleDisplay(int dspType, std::function<Texts()> greeting, QIODevice &port, OrderLines &order,
                         QObject *parent)
    : QObject(parent), m_family(familyOf(dspType)), m_greeting(std::move(greeting)), m_port(port), m_order(order)
{
    if (!isUsed())
        return;
    m_refresh.setSingleShot(true);
    m_refresh.setInterval(0);
    connect(&m_refresh, &QTimer::timeout, this, &PoleDisplay::refresh);
    connect(&order, &OrderLines::lineInserted, this, &PoleDisplay::touched);
    connect(&order, &OrderLines::lineChanged, this, &PoleDisplay::touched);
    connect(&order, &OrderLines::lineRemoved, this, [this] { touched(-1); });
    connect(&order, &OrderLines::linesReset, this, [this] { touched(-1); });
    connect(&order, &OrderLines::totalsChanged, this, &PoleDisplay::scheduleRefresh);
    write(initialise());
    showIdle();
}

void PoleDisplay::touched(int row)
{
    m_touchedRow = row;
    scheduleRefresh();
}

void PoleDisplay::scheduleRefresh()
{
    if (!m_refresh.isActive())
        m_refresh.start();
}

void PoleDisplay::refresh()
{
    // The payment keeps its amounts on show while the sale empties the order.
    if (!isUsed() || m_paying)
        return;
    if (m_order.count() == 0) {
        showIdle();
        return;
    }
    const int index = m_touchedRow >= 0 && m_touchedRow < m_order.count() ? m_touchedRow : m_order.count() - 1;
    const OrderLine &line = m_order.line(index);
    const qint64 total = m_order.totals().Accept;
    if (m_family == Family::PriceDigits) {
        m_upper = QString::number(line.Amount);
        m_lower.clear();
        send(price(Lamp::Price, line.Amount));
        return;
    }
    // The quantity goes first: a long name is cut, the count never.
    showRows(PoleDisplayBytes::row(QStringLiteral("%1 %2").arg(line.Qty).arg(line.caption), FormatAmount(line.Amount)),
             PoleDisplayBytes::row(totalCaption(), FormatAmount(total)));
}

void PoleDisplay::showIdle()
{
    if (m_family == Family::PriceDigits) {
        m_upper.clear();
        m_lower.clear();
        send(lampOn(Lamp::Off) + clear());
        return;
    }
    const Texts greeting = m_greeting ? m_greeting() : Texts {};
    showRows(greeting.greeting1, greeting.greeting2);
}

void PoleDisplay::showRows(const QString &upper, const QString &lower)
{
    m_upper = plainAscii(upper).left(TextColumns);
    m_lower = plainAscii(lower).left(TextColumns);
    send(twoLines(upper, lower));
}

void PoleDisplay::send(const QByteArray &frame)
{
    // The same picture again is not sent: the display shows it already.
    if (frame == m_lastFrame)
        return;
    m_lastFrame = frame;
    write(frame);
}

void PoleDisplay::write(const QByteArray &bytes)
{
    if (m_port.isOpen())
        m_port.write(bytes);
}

void PoleDisplay::DualDisplay(const QString &tenderWord)
{
    Q_UNUSED(tenderWord);
    if (!isUsed())
        return;
    m_refresh.stop(); // the amount to pay replaces what the last touch would show
    m_paying = true;
    const qint64 accept = m_order.totals().Accept;
    if (m_family == Family::PriceDigits) {
        m_upper = QString::number(accept);
        send(price(Lamp::Total, accept));
        return;
    }
    showRows(QCoreApplication::translate("PoleDisplay", "Phải trả"), PoleDisplayBytes::row(QString(), FormatAmount(accept)));
}

void PoleDisplay::DualDisplay2(const QString &received, const QString &change)
{
    if (!isUsed())
        return;
    m_paying = true;
    const qint64 changeAmount = qMax<qint64>(0, qint64(NoComma(change)));
    if (m_family == Family::PriceDigits) {
        // One row of digits: the change is what the customer waits for.
        m_upper = QString::number(changeAmount);
        send(price(Lamp::Change, changeAmount));
        return;
    }
    showRows(PoleDisplayBytes::row(QCoreApplication::translate("PoleDisplay", "Khách đưa"), received),
             PoleDisplayBytes::row(QCoreApplication::translate("PoleDisplay", "Tiền thối"), FormatAmount(changeAmount)));
}

void PoleDisplay::DualClear()
{
    if (!isUsed())
        return;
    m_paying = false;
    // The payment ends before the sold order leaves the screen: what to show
    // is decided once that is done, so the sold lines do not come back.
    scheduleRefresh();
}

void PoleDisplay::DualHide()
{
    DualClear();
}
