#pragma once

#include "printing/PrintLine.h"

#include <QCoreApplication>
#include "printing/ReportDocument.h"

#include <QList>
#include <QStringList>

struct Terminal;

// The settlement receipt form: the caller fills its fields and prints, or
// shows a preview of, the page it lays out. Bands from top to bottom: the
// shop and bill title, the column headings, one detail per order line, the
// totals with the footer lines, and the bill number as a Code 39 barcode.
class TfmReceipt
{
public:
    // Shop data and footer lines come from the settings record.
    explicit TfmReceipt(const Terminal &terminal);

    QList<PrintLine> LV;
    QString BillNO;
    QString sDate;
    QString TotalAmt;
    QString recv;
    QString send;
    QString sPay;
    QString qUserNM;
    QString SaleAmt; // discount total, printed before the total; empty or "0" for none
    // Printed large under the title when set: a reprinted receipt says it
    // is a copy (copyCaption()), so it cannot pass for the original.
    QString copyMark;

    // Page height and summary band height, set by the caller; 0 takes the
    // heights the receipt rule gives for these lines.
    int reportHeight = 0;
    int summaryHeight = 0;

    // The height rules: 31 a line, 15 a footer line, 340 besides; the summary
    // band is 15 a footer line and 70 besides. A discount or free row under a
    // line adds 15, the discount total before the total 20.
    static int heightFor(int lineCount, int footerCount, int discountRows = 0, bool discountTotal = false);
    static int summaryHeightFor(int footerCount, bool discountTotal = false);
    // How many lines print a discount or free row under them.
    static int discountRows(const QList<PrintLine> &lines);

    // The footer lines printed under the totals.
    const QStringList &footerLines() const { return m_footers; }

    ReportDocument document() const;

    // The bill number as the receipt prints it: YYMMDD of the business date,
    // the terminal in two digits and the bill number in four.
    static QString billNumber(const QString &saleOrigin, const QString &posNo, int billNo);

    // Fixed texts of the form.
    static QString titleCaption() { return QCoreApplication::translate("TfmReceipt", "< hóa đơn BÁN LẺ >"); }
    static QString cashCaption() { return QCoreApplication::translate("TfmReceipt", "tiền mặt"); }
    static QString discountCaption() { return QCoreApplication::translate("TfmReceipt", "Giảm giá"); }
    static QString freeCaption() { return QCoreApplication::translate("TfmReceipt", "Miễn phí"); }
    static QString copyCaption() { return QCoreApplication::translate("TfmReceipt", "*** BẢN SAO ***"); }
    // The height the copy mark adds to the page.
    static constexpr int CopyMarkHeight = 24;

private:
    QString m_GmzName;
    QString m_gAddr;
    QString m_TelNo;
    QString m_gBoss;
    QString m_gsNo;
    QStringList m_footers;
};

// The amounts of the payment panel that the receipt shows.
struct ReceiptPayment
{
    int lBillNo = 0;
    QString lAccept;  // total, as shown
    QString lRecvAmt; // received, as shown
    QString lSendAmt; // change, as shown
    qint64 lCash = 0;
    qint64 lCredit = 0;
    qint64 lSaleAmt = 0; // discount total, printed before the total
    // The settlement's drawer kick goes out with the receipt.
    bool openDrawer = false;
    // A stored bill printed later: its business date and cashier; empty
    // takes the terminal's business date and logged-in user.
    QString saleOrigin;
    QString cashierName;
};

// Fills the receipt form of a settlement: bill number, date, amounts, the
// payment kind and the cashier, and the heights for the lines.
TfmReceipt QRreceiptForm(const Terminal &terminal, const QList<PrintLine> &lines, const ReceiptPayment &payment);
