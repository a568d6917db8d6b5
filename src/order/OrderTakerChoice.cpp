/*
 * Holds the staff list an order taker is chosen from, shown in pages of PerPage, and checks the
 * choice. The constructor keeps pointers to entries of the catalog's AordUser or hordUser list, so
 * the catalog must outlive this object and leave those lists unchanged. select or setSelectedId
 * sets the ID. confirm looks that ID up among the kept entries, checks the password when
 * passwordRequired is true, and fills result.
 */
#include "order/OrderTakerChoice.h"

#include <QCoreApplication>

#include "catalog/Catalog.h"
#include "core/StaffPassword.h"

OrderTakerChoice::OrderTakerChoice(const Catalog &catalog, const OrderTakerRequest &request, bool realLogin)
    : m_realLogin(realLogin), m_noPass(request.noPass)
{
    const auto &list = request.kindA ? catalog.AordUser : catalog.hordUser;
    for (const TordUser &user : list) {
        if (user.UserID.isEmpty()) // the list ends at the first empty entry
            break;
        // At most PerPage * MaxPages (400) members are kept; later entries cannot be shown, found
        // or confirmed.
        if (m_staff.size() == PerPage * MaxPages)
            break;
        m_staff.append(&user);
    }
}

int OrderTakerChoice::pageCount() const
{
    // Rounds up: 45 members give (45 + 19) / 20 = 3 pages, and an empty list still has page 1.
    return qMax(1, (staffCount() + PerPage - 1) / PerPage);
}

bool OrderTakerChoice::nextPage()
{
    if (m_page >= pageCount())
        return false;
    ++m_page;
    return true;
}

bool OrderTakerChoice::previousPage()
{
    if (m_page <= 1)
        return false;
    --m_page;
    return true;
}

QList<const TordUser *> OrderTakerChoice::namesOnPage() const
{
    // With 45 members, page 3 is mid(40, 20), which holds only the last 5 entries.
    return m_staff.mid((m_page - 1) * PerPage, PerPage);
}

bool OrderTakerChoice::select(int position)
{
    const QList<const TordUser *> names = namesOnPage();
    if (position < 0 || position >= names.size())
        return false;
    m_selectedId = names[position]->UserID;
    return true;
}

const TordUser *OrderTakerChoice::find(const QString &id) const
{
    for (const TordUser *user : m_staff) {
        if (user->UserID == id)
            return user;
    }
    return nullptr;
}

OrderTakerChoice::Outcome OrderTakerChoice::confirm(const QString &password)
{
    if (m_selectedId.isEmpty())
        return Outcome::NoSelection;
    // A typed ID is looked up only among the kept entries, so an ID outside the chosen list or
    // past the cap gives UnknownId.
    const TordUser *user = find(m_selectedId);
    if (!user)
        return Outcome::UnknownId;
    if (passwordRequired() && !StaffPassword::matches(user->password, password))
        return Outcome::WrongPassword;
    m_result = {user->UserID, user->UserNM, user->LVL, passwordRequired()};
    return Outcome::Confirmed;
}

QString OrderTakerChoice::messageFor(Outcome outcome)
{
    switch (outcome) {
    case Outcome::NoSelection:
        return QCoreApplication::translate("OrderTakerChoice", "주문자를 선택하십시요.");
    case Outcome::UnknownId:
        return QCoreApplication::translate("OrderTakerChoice", "해당 아이디가 없습니다.");
    case Outcome::WrongPassword:
        return QCoreApplication::translate("OrderTakerChoice", "해당 아이디의 패스워드가 맞지않습니다.");
    case Outcome::Confirmed:
        break;
    }
    // Confirmed has no message, so it yields an empty string.
    return QString();
}
