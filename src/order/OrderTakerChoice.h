#pragma once

#include <QList>
#include <QString>

struct Catalog;
struct TordUser;

// What the order screen asks the order-taker dialog.
struct OrderTakerRequest
{
    bool kindA = false;   // list only the staff of kind "A" (AordUser) instead of all
    bool noPass = false;  // no password asked even when RealLogin is on
};

// The staff member chosen as order taker.
struct OrderTaker
{
    QString UserID;
    QString UserNM;
    int LVL = 0;
    // The password was checked: the order screen then takes this member's
    // level for its own privilege list.
    bool passwordChecked = false;
};

// The order-taker choice behind TfmOrdUser: the staff list in pages of 20,
// the selection (by touch or by a typed ID), and the confirmation with the
// password check of RealLogin.
class OrderTakerChoice
{
public:
    static constexpr int PerPage = 20;
    static constexpr int MaxPages = 20;

    enum class Outcome { Confirmed, NoSelection, UnknownId, WrongPassword };

    OrderTakerChoice(const Catalog &catalog, const OrderTakerRequest &request, bool realLogin);

    int staffCount() const { return static_cast<int>(m_staff.size()); }
    int pageCount() const;
    int iPage() const { return m_page; } // 1-based
    bool nextPage();
    bool previousPage();
    // The staff members shown on the current page (at most PerPage).
    QList<const TordUser *> namesOnPage() const;

    // Touching name `position` (from 0) of the current page.
    bool select(int position);
    // An ID typed or read instead of touching a name.
    void setSelectedId(const QString &id) { m_selectedId = id.trimmed(); }
    const QString &selectedId() const { return m_selectedId; }

    bool passwordRequired() const { return m_realLogin && !m_noPass; }

    // OK: checks the selection and, when required, the password.
    Outcome confirm(const QString &password);
    // The chosen member after Confirmed.
    const OrderTaker &result() const { return m_result; }

    // The message shown for an outcome other than Confirmed.
    static QString messageFor(Outcome outcome);

private:
    const TordUser *find(const QString &id) const;

    QList<const TordUser *> m_staff;
    bool m_realLogin;
    bool m_noPass;
    int m_page = 1;
    QString m_selectedId;
    OrderTaker m_result;
};
