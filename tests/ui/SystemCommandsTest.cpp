/*
 * Tests SystemCommands against the running test binary. isProgramRunning matches a program by file
 * name, ignoring a trailing .exe and letter case. resolveProgram and startProgram drop .exe when
 * the bare file exists.
 */
#include "ui/SystemCommands.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

TEST(SystemCommands, FindsRunningProgramsByFileName)
{
    SystemCommands system;
    const QString self = QCoreApplication::applicationFilePath();
    const QString name = QFileInfo(self).fileName();
    EXPECT_TRUE(system.isProgramRunning(self));
    EXPECT_TRUE(system.isProgramRunning(name + QStringLiteral(".exe")));
    EXPECT_TRUE(system.isProgramRunning(name.toUpper()));
    EXPECT_FALSE(system.isProgramRunning(QStringLiteral("no_such_program_here")));
    // Longer than the kernel's short process name: the whole name must match.
    EXPECT_FALSE(system.isProgramRunning(name + QStringLiteral("_with_a_longer_name")));
    // An empty name matches nothing.
    EXPECT_FALSE(system.isProgramRunning(QString()));
}

// The script touches the file named by its first argument, so that file appearing shows it ran. A
// name whose bare file is missing is left as given.
TEST(SystemCommands, ExeNamesStartTheProgramWithoutExe)
{
    QTemporaryDir dir;
    const QString program = dir.filePath(QStringLiteral("DataTrans"));
    QFile script(program);
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    script.write("#!/bin/sh\ntouch \"$1\"\n");
    script.close();
    // Made executable so startProgram can run it.
    script.setPermissions(script.permissions() | QFileDevice::ExeOwner);

    EXPECT_EQ(SystemCommands::resolveProgram(program + QStringLiteral(".exe")), program);
    EXPECT_EQ(SystemCommands::resolveProgram(dir.filePath(QStringLiteral("Other.exe"))),
              dir.filePath(QStringLiteral("Other.exe")));

    SystemCommands system;
    const QString mark = dir.filePath(QStringLiteral("ran"));
    ASSERT_TRUE(system.startProgram(program + QStringLiteral(".exe"), {mark}));
    // Waits up to 5 s because the started program runs on its own.
    EXPECT_TRUE(QTest::qWaitFor([&] { return QFile::exists(mark); }, 5000));
    EXPECT_FALSE(system.startProgram(dir.filePath(QStringLiteral("Missing.exe"))));
}
