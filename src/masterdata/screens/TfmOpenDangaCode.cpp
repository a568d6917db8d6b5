/*
 * Opens the shared code-table screen in open-price mode, with captions for POS group, price name
 * and amount; this kind gets the "00" key instead of BACK.
 */
#include "masterdata/screens/TfmOpenDangaCode.h"

#include <QCoreApplication>

TfmOpenDangaCode::TfmOpenDangaCode(Terminal &terminal, QWidget *parent)
    : CodeTableScreen(terminal, CodeTableKind::OpenPrice, QStringLiteral("TfmOpenDangaCode"), QStringLiteral("PG62B.jpg"),
                      QCoreApplication::translate("TfmOpenDangaCode", "Mã giá mở"),
                      {QCoreApplication::translate("TfmOpenDangaCode", "Nhóm POS"), QCoreApplication::translate("TfmOpenDangaCode", "Tên giá"),
                       QCoreApplication::translate("TfmOpenDangaCode", "Số tiền")},
                      parent)
{
}
