/*
 * Keeps the kinds shown on the buttons and the chosen kind as plain strings. sbMClick copies a
 * kind's caption and hint, and confirm hands them back as a PayKind.
 */
#include "payment/PayKindChoice.h"

#include "catalog/Catalog.h"

PayKindChoice::PayKindChoice(const Catalog &catalog)
{
    for (const TPayGubun &kind : catalog.fPayGubun) {
        // A catalog with 12 kinds fills all 10 buttons, and an empty PCode at position 4 leaves
        // only 3 filled.
        if (kind.PCode.isEmpty() || m_kinds.size() >= Buttons)
            break;
        m_kinds << PayKind {QString::number(kind.iseq), kind.PCode};
    }
}

QString PayKindChoice::caption(int tag) const
{
    // Tags are 1-based: tag 1 reads index 0, while tag 0 or 11 gives an empty string.
    return tag >= 1 && tag <= m_kinds.size() ? m_kinds.at(tag - 1).CanName : QString();
}

QString PayKindChoice::hint(int tag) const
{
    return tag >= 1 && tag <= m_kinds.size() ? m_kinds.at(tag - 1).CanCode : QString();
}

void PayKindChoice::sbMClick(int tag)
{
    // An out-of-range tag leaves the earlier choice in place.
    if (tag < 1 || tag > m_kinds.size())
        return;
    m_edit1 = caption(tag);
    m_edit1Hint = hint(tag);
}

std::optional<PayKind> PayKindChoice::confirm() const
{
    if (m_edit1.isEmpty())
        return std::nullopt;
    return PayKind {m_edit1Hint, m_edit1};
}
