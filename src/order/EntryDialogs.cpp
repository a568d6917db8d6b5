/*
 * Provides the shared EntryDialogs that answers each question as cancelled: no open price, no set
 * picks, no order taker.
 */
#include "order/EntryDialogs.h"

namespace {

// Answers every question as cancelled.
class CancelledEntryDialogs final : public EntryDialogs
{
public:
    std::optional<qint64> askOpenPrice() override { return std::nullopt; }
    std::vector<SetMenuPick> askSetMenu(const SetMenuRequest &) override { return {}; }
    std::optional<OrderTaker> askOrderTaker(const OrderTakerRequest &) override { return std::nullopt; }
};

} // namespace

EntryDialogs &EntryDialogs::cancelled()
{
    // One instance, built on first use and returned to every caller.
    static CancelledEntryDialogs dialogs;
    return dialogs;
}
