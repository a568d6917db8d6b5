#pragma once

#include "payment/PaymentHooks.h"

#include <QCoreApplication>

#include <QList>
#include <QString>

#include <optional>

struct Catalog;

// The payment-kind list behind TfmPayGubun: ten choice buttons showing the
// catalog's payment kinds in catalog order (name as caption, number as hint),
// filled up to the first empty kind; a touch copies the kind into the entry
// field, and OK needs a kind there.
class PayKindChoice
{
public:
    static constexpr int Buttons = 10;

    explicit PayKindChoice(const Catalog &catalog);

    // The kind on button `tag` (1..10); empty caption for an empty button.
    QString caption(int tag) const;
    QString hint(int tag) const;
    int filledButtons() const { return int(m_kinds.size()); }

    // A touch on button `tag`: a filled button fills Edit1.
    void sbMClick(int tag);
    const QString &Edit1() const { return m_edit1; }

    // OK: the chosen kind, or nothing (and the dialog stays) when none is chosen.
    std::optional<PayKind> confirm() const;

    static QString msgNothingChosen() { return QCoreApplication::translate("PayKindChoice", "처리사유를 선택하십시요."); }

private:
    QList<PayKind> m_kinds; // CanCode = iseq, CanName = PCode
    QString m_edit1;
    QString m_edit1Hint;
};
