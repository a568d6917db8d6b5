#pragma once

#include <QString>

// The eleven fixed Vietnamese words the till writes into and compares with
// database columns. Three of them are spelled with combining marks, and must
// stay exactly so, or rows written by other terminals stop matching.
struct VietnameseWords
{
    QString V_PANME;   // "bán" sale
    QString V_CANCEL;  // "hủy" cancelled (combining hook above)
    QString V_CASH;    // "tiền" cash
    QString V_CREDIT;  // "thẻ" card (combining hook above)
    QString V_OUT_AMT; // "rút" cash out
    QString V_IN_AMT;  // "gửi" cash in
    QString V_SVC;     // "vụ" service (combining dot below)
    QString V_LOSS;    // "mất" loss
    QString V_VAT;     // "thuế" taxed
    QString V_NOVAT;   // "miễn" tax-exempt
    QString V_CLOSE;   // "ngưng" stopped
};

const VietnameseWords &GetVietnam();
