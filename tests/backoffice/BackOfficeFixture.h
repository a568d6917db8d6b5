#pragma once

#include "core/Database.h"
#include "core/SystemActions.h"
#include "core/Terminal.h"
#include "support/FakeClock.h"
#include "support/FakePrompter.h"
#include "support/TestDatabase.h"

#include <QStringList>

#include <gtest/gtest.h>

// Records what the till asks of the machine; `running` lists the programs
// that count as running.
class FakeSystem : public SystemActions
{
public:
    bool powerOff() override { return false; }
    bool restart() override { return false; }
    bool startProgram(const QString &program, const QStringList & = {}) override
    {
        started << program;
        return true;
    }
    bool openUrl(const QString &) override { return false; }
    bool isProgramRunning(const QString &program) const override { return running.contains(program); }

    QStringList started;
    QStringList running;
};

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
