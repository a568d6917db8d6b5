/*
 * Supplies the shared refusing check: one static instance answers every request with a login whose
 * right is not granted.
 */
#include "core/SupervisorCheck.h"

namespace {

// Refuses every request: logged in, right not granted.
class RefusingSupervisorCheck final : public SupervisorCheck
{
public:
    SupervisorConfirmation confirm(Terminal &, const QString &) override
    {
        SupervisorConfirmation refused;
        // The login counts as made, so callers see a missing right rather than a cancel.
        refused.loggedIn = true;
        refused.granted = false;
        return refused;
    }
};

} // namespace

SupervisorCheck &SupervisorCheck::refusing()
{
    static RefusingSupervisorCheck check;
    return check;
}
