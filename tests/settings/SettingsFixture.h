#pragma once

#include "core/DayLog.h"
#include "core/IniFile.h"
#include "core/Settings.h"
#include "core/SettingsLoader.h"
#include "settings/SettingsForm.h"
#include "support/FakeSystem.h"
#include "support/TestTerminal.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// A terminal whose program folder is an empty temporary folder (no settings
// files, no pictures), and a settings form on it that has read the files.
class SettingsTest : public ::testing::Test, protected TestTerminal
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(home.isValid());
        terminal.settings.PG_PATH = home.path();
    }

    QString settingsPath() const { return settingsFilePath(home.path()); }
    QString serversPath() const { return serversFilePath(home.path()); }

    QByteArray fileBytes(const QString &path) const
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QString settingsKey(const QString &key) const
    {
        return IniFile(settingsPath()).readString(QStringLiteral("ORBANA"), key);
    }

    // The record a fresh start-up reads from the files now.
    Settings startUp() const
    {
        Settings s;
        s.PG_PATH = home.path();
        const IniFile ini(settingsPath());
        EXPECT_TRUE(GetiniInfo(s, ini, DayLog::discarding()).isEmpty());
        readReceiptPortKeys(s, ini);
        return s;
    }

    QTemporaryDir home;
    FakeSystem system;
};
