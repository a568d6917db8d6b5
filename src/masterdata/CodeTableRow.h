#pragma once

#include <QString>

// The three short code lists kept at the till.
enum class CodeTableKind {
    OpenPrice,    // OPENDANGA: preset prices of open-price items by POS group
    CancelReason, // CANCELCODE: reasons for cancelling an order line
    GiftVoucher,  // HGIFTCODE: gift-voucher kinds and their face value
};

// One row of a code list. `code` is the POS group, the cancel code or the
// voucher code; `amount` is unused for cancel reasons.
struct CodeTableRow
{
    int iSeq = 0; // the open price's and cancel reason's running number
    QString code;
    QString name;
    qint64 amount = 0;
};
