#pragma once

#include "core/ActionTable.h"
#include "core/Privileges.h"
#include "core/Terminal.h"
#include "support/FakeClock.h"
#include "support/FakePrompter.h"

// The terminal a test works with, wired to stand-ins: a clock standing at
// noon of 2 March 2026 (move it with clock.set), a prompter that records
// every message and answers from a queue, and an empty action table. Its user
// has no name but holds every right, so a test that is not about rights is not
// stopped by one. A test sets what else it needs (database, catalog, settings,
// user) on `terminal`.
struct TestTerminal
{
    TestTerminal()
    {
        terminal.prompter = &prompter;
        terminal.actions = &actions;
        terminal.user.grantedCodes = allFunctionCodes();
    }
    TestTerminal(const TestTerminal &) = delete;
    TestTerminal &operator=(const TestTerminal &) = delete;

    FakeClock clock;
    FakePrompter prompter;
    ActionTable actions;
    Terminal terminal {clock};
};
