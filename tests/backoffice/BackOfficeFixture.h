/*
 * A gtest fixture base for back-office tests: it checks the demo test database opened, points the
 * terminal at it as terminal 1 on business date 20260302, and gives a helper that reads a count
 * query as an int.
 */
#pragma once

#include "core/Database.h"
#include "core/Terminal.h"
#include "support/FakeClock.h"
#include "support/FakePrompter.h"
#include "support/FakeSystem.h"
#include "support/TestDatabase.h"
#include "support/TestTerminal.h"

#include <QStringList>

#include <gtest/gtest.h>

// A terminal on the demo shop at noon of 2 March 2026, with scripted answers.
class BackOfficeTest : public ::testing::Test, protected TestTerminal
{
protected:
    void SetUp() override
    {
        // Stops the test before terminal.db is set if the database did not open, printing the
        // reason.
        ASSERT_TRUE(t.ok()) << t.error().toStdString();
        terminal.db = &t.db();
        terminal.settings.CurPosNo = QStringLiteral("1");
        terminal.day.SaleOrigin = QStringLiteral("20260302");
    }

    // Takes the first column of the first row; used for SELECT COUNT(*) queries.
    int count(const QString &sql) { return t.scalar(sql).toInt(); }

    TestDatabase t {true};
    FakeSystem system;
};
