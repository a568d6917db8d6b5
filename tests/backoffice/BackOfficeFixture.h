#pragma once

#include "core/Database.h"
#include "core/Terminal.h"
#include "support/FakeClock.h"
#include "support/FakePrompter.h"
#include "support/FakeSystem.h"
#include "support/TestDatabase.h"

#include <QStringList>

#include <gtest/gtest.h>

// A terminal on the demo shop at noon of 2 March 2026, with scripted answers.
class BackOfficeTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(t.ok()) << t.error().toStdString();
        terminal.db = &t.db();
        terminal.clock = &clock;
        terminal.prompter = &prompter;
        terminal.settings.CurPosNo = QStringLiteral("1");
        terminal.day.SaleOrigin = QStringLiteral("20260302");
    }

    int count(const QString &sql) { return t.scalar(sql).toInt(); }

    TestDatabase t {true};
    FakeClock clock {QDateTime(QDate(2026, 3, 2), QTime(12, 0))};
    FakePrompter prompter;
    FakeSystem system;
    Terminal terminal;
};
