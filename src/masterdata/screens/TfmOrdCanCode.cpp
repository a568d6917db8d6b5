/*
 * Opens the shared code-table screen for cancel reasons. Only two captions are passed, and the
 * code field here uses the on-screen keyboard.
 */
#include "masterdata/screens/TfmOrdCanCode.h"

#include <QCoreApplication>

TfmOrdCanCode::TfmOrdCanCode(Terminal &terminal, QWidget *parent)
    : CodeTableScreen(terminal, CodeTableKind::CancelReason, QStringLiteral("TfmOrdCanCode"), QStringLiteral("PG63B.jpg"),
                      QCoreApplication::translate("TfmOrdCanCode", "Lý do hủy món"),
                      {QCoreApplication::translate("TfmOrdCanCode", "Mã hủy"), QCoreApplication::translate("TfmOrdCanCode", "Lý do")},
                      parent)
{
}
