/*
 * Implements the payment hooks by passing each request to a device or dialog of the Terminal.
 * Order-taker entry goes to the held entry dialogs and coin payouts go to the held coin changer.
 * Receipts and the drawer kick go to the terminal's printers, and the customer-display calls go to
 * its display. Dialogs run modally over the parent widget given at construction, so each method
 * returns only after its dialog closes. A missing printer becomes a failure with a message, and a
 * missing display makes those calls do nothing.
 */
#include "payment/screens/WidgetPaymentHooks.h"

#include "catalog/Catalog.h"
#include "core/CustomerDisplay.h"
#include "core/IniFile.h"
#include "core/PrintJobSink.h"
#include "core/SettingsLoader.h"
#include "core/Terminal.h"
#include "payment/screens/TfmPayGubun.h"
#include "printing/PrintJob.h"
#include "printing/devices/ReceiptPrinting.h"
#include "printing/devices/TerminalPrinters.h"
#include "ui/TfmRecvConfirm.h"

#include <QLabel>

WidgetPaymentHooks::WidgetPaymentHooks(Terminal &terminal, QWidget *parent)
    : m_terminal(terminal), m_parent(parent), m_entryDialogs(terminal, parent), m_coins(terminal)
{
}

std::optional<OrderTaker> WidgetPaymentHooks::askOrderTaker(const OrderTakerRequest &request)
{
    return m_entryDialogs.askOrderTaker(request);
}

// Returns no kind both without a catalog and when the dialog is not accepted, so the caller cannot
// tell the two apart; on OK the kind is read from the dialog's CanCode and CanName.
std::optional<PayKind> WidgetPaymentHooks::askPaymentKind()
{
    if (!m_terminal.catalog)
        return std::nullopt; // no catalog, no payment kinds to choose from
    TfmPayGubun dialog(m_terminal, *m_terminal.catalog, m_parent);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return PayKind {dialog.CanCode, dialog.CanName};
}

bool WidgetPaymentHooks::printReceipt(const QList<PrintLine> &lines, const ReceiptPayment &payment,
                                      QString *error)
{
    // *error is written without a null check, so callers must pass a valid pointer here and in
    // openDrawer.
    if (!m_terminal.printers) {
        *error = msgNoPrinter();
        return false;
    }
    return QRreceipt(m_terminal, lines, payment, m_terminal.printers->receipt(), error);
}

bool WidgetPaymentHooks::openDrawer(QString *error)
{
    if (!m_terminal.printers) {
        *error = msgNoPrinter();
        return false;
    }
    return m_terminal.printers->receiptJobs().print({drawerKickLine(m_terminal.settings)}, error);
}

int WidgetPaymentHooks::CoinExec(int amount)
{
    return m_coins.CoinExec(amount);
}

void WidgetPaymentHooks::showChange(const QString &change)
{
    IniFile settingsFile(settingsFilePath(m_terminal.settings.PG_PATH));
    TfmRecvConfirm dialog(settingsFile, m_parent, m_terminal.settings.PG_PATH);
    dialog.lAmt->setText(change);
    dialog.exec();
}

void WidgetPaymentHooks::DualDisplay(const QString &tenderWord)
{
    if (m_terminal.customerDisplay)
        m_terminal.customerDisplay->DualDisplay(tenderWord);
}

void WidgetPaymentHooks::DualDisplay2(const QString &received, const QString &change)
{
    if (m_terminal.customerDisplay)
        m_terminal.customerDisplay->DualDisplay2(received, change);
}

void WidgetPaymentHooks::DualClear()
{
    if (m_terminal.customerDisplay)
        m_terminal.customerDisplay->DualClear();
}

void WidgetPaymentHooks::DualHide()
{
    if (m_terminal.customerDisplay)
        m_terminal.customerDisplay->DualHide();
}
