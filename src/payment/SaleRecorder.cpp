/*
 * Wraps SaleStore for the settlement. WriteSale runs one store record over the terminal's database
 * handle, passing the test probe on, and logs the discount and order-number errors that do not
 * stop a sale. It then turns a failed status into an error log line and a cashier message;
 * msgStoreError and logLine map the failing SaleStep to that text. The outcome is returned
 * unchanged, so the caller decides what a failure means for the order.
 */
#include "payment/SaleRecorder.h"

#include <QCoreApplication>

#include "core/Database.h"
#include "core/DayLog.h"
#include "core/Messages.h"
#include "core/RunningNumbers.h"
#include "core/Terminal.h"

SaleRecorder::SaleRecorder(Terminal &terminal) : m_terminal(terminal)
{
}

// Only the four write steps have a message of their own; every other step gets the generic text,
// and WriteSale appends the database error to it.
QString SaleRecorder::msgStoreError(SaleStep step)
{
    switch (step) {
    case SaleStep::Bill:
        return QCoreApplication::translate("SaleRecorder", "Lưu trữ dữ liệu lỗi ( HSALETOTAL ) ");
    case SaleStep::Lines:
        return QCoreApplication::translate("SaleRecorder", "Lưu trữ dữ liệu lỗi ( HSALE )");
    case SaleStep::OrderLines:
        return QCoreApplication::translate("SaleRecorder", "Lưu trữ dữ liệu lỗi HTable )");
    case SaleStep::OrderHeader:
        return QCoreApplication::translate("SaleRecorder", "Lưu trữ dữ liệu lỗi ( Table_sub )");
    default:
        return QCoreApplication::translate("SaleRecorder", "Lưu trữ dữ liệu lỗi ");
    }
}

// Names each SaleStep, then appends the bill and order numbers; for example, step Lines, bill 42
// and order 7 give "HSALE Error Bill:42 O:7".
QString SaleRecorder::logLine(SaleStep step, int billNo, const QString &ordNo)
{
    QString lead;
    switch (step) {
    case SaleStep::Bill: lead = QStringLiteral("HSALETOTAL Error"); break;
    case SaleStep::Lines: lead = QStringLiteral("HSALE Error"); break;
    case SaleStep::OrderLines: lead = QStringLiteral("HTable Delete Error"); break;
    case SaleStep::OrderHeader: lead = QStringLiteral("Table_sub Delete Error"); break;
    case SaleStep::Begin: lead = QStringLiteral("Sale Begin Error"); break;
    case SaleStep::TotalCheck: lead = QStringLiteral("Sale Total Check Error"); break;
    case SaleStep::BillNumber: lead = QStringLiteral("Sale Bill Number Error"); break;
    case SaleStep::DiscountCheckOut: lead = QStringLiteral("HDC"); break;
    case SaleStep::NextOrderNumber: lead = QStringLiteral("Order Number Error"); break;
    case SaleStep::ReceiptDue: lead = QStringLiteral("Receipt Mark Error"); break;
    case SaleStep::Journal: lead = QStringLiteral("Journal Error"); break;
    case SaleStep::Commit: lead = QStringLiteral("Sale Commit Error"); break;
    }
    return lead + QStringLiteral(" Bill:") + QString::number(billNo) + QStringLiteral(" O:") + ordNo;
}

SaleOutcome SaleRecorder::WriteSale(const SaleRecord &sale)
{
    SaleStore store(m_terminal.db->handle());
    store.setProbe(m_probe);
    const SaleOutcome outcome = store.record(sale);

    // These two errors can be set on a sale that was stored, so they are logged before the status
    // is looked at.
    if (!outcome.discountError.isEmpty())
        m_terminal.log->SetErrorLog(QStringLiteral("HDC ") + outcome.discountError);
    if (!outcome.nextOrderError.isEmpty())
        m_terminal.log->SetErrorLog(QStringLiteral("Order number not readable ") + outcome.nextOrderError);

    switch (outcome.status) {
    case SaleOutcome::Stored:
        break;
    case SaleOutcome::TotalMismatch:
        // A mismatch, including an order with no valid line, writes no log line; the cashier is
        // only told to check the amounts.
        PcmsMsg(m_terminal, msgTotalMismatch(), MsgKind::Ok);
        break;
    case SaleOutcome::Failed:
        // A sale cut off by a lost connection may have been committed: the
        // connection watch has the order read back before the next write.
        DBWriteFailed(m_terminal);
        m_terminal.log->SetErrorLog(logLine(outcome.step, outcome.billNo, sale.ordNo) + QLatin1Char(' ')
                                    + outcome.error);
        PcmsMsg(m_terminal, msgStoreError(outcome.step) + outcome.error, MsgKind::Ok);
        break;
    }
    return outcome;
}
