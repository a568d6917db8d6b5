#pragma once

#include "order/OrderTakerChoice.h"
#include "order/SetMenuSteps.h"

#include <optional>
#include <vector>

// The questions item entry asks the cashier in a dialog: an open price, the
// components of a set, the order taker. Order logic asks through this
// interface; the till answers with the touch dialogs, tests with a fake.
class EntryDialogs
{
public:
    virtual ~EntryDialogs() = default;

    // The shared dialogs of an order without a screen to ask on: every
    // question is cancelled (no open price, no set picks, no order taker).
    static EntryDialogs &cancelled();

    // The price of an item sold at a free price; nothing when cancelled.
    // A returned price is never 0 and may be negative.
    virtual std::optional<qint64> askOpenPrice() = 0;

    // The components picked for a set, in picking order; empty when the set
    // has nothing to choose or the cashier picked nothing.
    virtual std::vector<SetMenuPick> askSetMenu(const SetMenuRequest &request) = 0;

    // The staff member in whose name lines are entered or cancelled; nothing
    // when cancelled.
    virtual std::optional<OrderTaker> askOrderTaker(const OrderTakerRequest &request) = 0;
};
