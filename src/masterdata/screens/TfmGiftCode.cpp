/*
 * Opens the shared code-table screen in gift-voucher mode, with its title, background and captions
 * for code, voucher name and face value; this kind shows the next-code button.
 */
#include "masterdata/screens/TfmGiftCode.h"

#include <QCoreApplication>

TfmGiftCode::TfmGiftCode(Terminal &terminal, QWidget *parent)
    : CodeTableScreen(terminal, CodeTableKind::GiftVoucher, QStringLiteral("TfmGiftCode"), QStringLiteral("PG65B.jpg"),
                      QCoreApplication::translate("TfmGiftCode", "Loại phiếu quà tặng"),
                      {QCoreApplication::translate("TfmGiftCode", "Mã"), QCoreApplication::translate("TfmGiftCode", "Tên phiếu"),
                       QCoreApplication::translate("TfmGiftCode", "Mệnh giá")},
                      parent)
{
}
