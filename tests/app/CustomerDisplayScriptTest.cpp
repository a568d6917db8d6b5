#include "TillProcess.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSerialPort>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

namespace {

// The demo shop on a till with two screens: the offscreen platform reports
// the till's 1024 x 768 screen and an 800 x 600 screen beside it.
class CustomerDisplayScriptTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const QString problem = TillProcess::makeDemoHome(home.path());
        ASSERT_TRUE(problem.isEmpty()) << problem.toStdString();
        QFile screens(home.filePath(QStringLiteral("screens.json")));
        ASSERT_TRUE(screens.open(QIODevice::WriteOnly));
        screens.write(R"({"screens": [
            {"name": "TILL", "x": 0, "y": 0, "width": 1024, "height": 768, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1},
            {"name": "CUSTOMER", "x": 1024, "y": 0, "width": 800, "height": 600, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}
        ]})");
    }

    void writeSettings(const QByteArray &lines)
    {
        QFile file(home.filePath(QStringLiteral("ORBANA.ini")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("[ORBANA]\nGMZNM=Cà Phê Phố Cổ\n" + lines);
    }

    // Runs the till on both screens; true when the whole script was carried out.
    bool run(const QString &script, QString *output)
    {
        const QString path = home.filePath(QStringLiteral("script.txt"));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return false;
        file.write((TillProcess::login + script + TillProcess::leave).toUtf8());
        file.close();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("POS_HOME"), home.path());
        env.insert(QStringLiteral("QT_QPA_PLATFORM"),
                   QStringLiteral("offscreen:configfile=") + home.filePath(QStringLiteral("screens.json")));
        QProcess till;
        till.setProcessEnvironment(env);
        till.setProcessChannelMode(QProcess::MergedChannels);
        till.start(QStringLiteral(TAV_BINARY), {QStringLiteral("--script"), path});
        const bool ended = till.waitForFinished(90000);
        if (!ended)
            till.kill();
        till.waitForFinished();
        *output = QString::fromUtf8(till.readAll());
        return ended && till.exitStatus() == QProcess::NormalExit && till.exitCode() == 0;
    }

    QString dayLog() const
    {
        QString text;
        const QDir logs(home.filePath(QStringLiteral("log")));
        for (const QString &name : logs.entryList(QDir::Files)) {
            QFile file(logs.filePath(name));
            if (file.open(QIODevice::ReadOnly))
                text += QString::fromUtf8(file.readAll());
        }
        return text;
    }

    QTemporaryDir home;
};

}

// The customer follows the order touch by touch, sees what was paid and the
// change of a cash sale, and the next order starts afresh. The only media
// file is missing: it is logged, and the display shows the shop's name.
TEST_F(CustomerDisplayScriptTest, LinesTotalPaidAndChangeOnTheSecondScreen)
{
    const QString missing = home.filePath(QStringLiteral("quang-cao.mp4"));
    writeSettings("useDualMonitor=1\nDualDisplayText=Xin cảm ơn quý khách\nDualDisplayFile1=" + missing.toUtf8() + "\n");
    QString output;
    ASSERT_TRUE(run(QStringLiteral("expect fmDUAL/GmzName Cà Phê Phố Cổ\n"
                                   "expect fmDUAL/Label1 Xin cảm ơn quý khách\n"
                                   "click sbM01\n"
                                   "expect fmDUAL/lAccept 25.000\n"
                                   "click sbM02\n"
                                   "expect fmDUAL/lSaleTotal 54.000\n"
                                   "expect fmDUAL/lAccept 54.000\n"
                                   "click SpeedButton6\nclick SpeedButton17\n" // 60.000 tendered
                                   "click SpeedButton30\n"
                                   "expect TfmRecvConfirm/lAmt 6.000\n"
                                   "expect fmDUAL/lCash 60.000\n"
                                   "expect fmDUAL/lRecv 6.000\n"
                                   "click TfmRecvConfirm/SpeedButton1\n"
                                   "expect lAccept 0\n"
                                   "click sbM02\n"
                                   "expect fmDUAL/lAccept 29.000\n"
                                   "expect fmDUAL/lRecv 0\n"),
                    &output))
        << output.toStdString();
    EXPECT_TRUE(dayLog().contains(missing)) << dayLog().toStdString();
}

// Saving the display's settings while the till runs opens the display at
// once, on the second screen, and writes the switch to the settings file.
TEST_F(CustomerDisplayScriptTest, SavedSettingsOpenTheDisplayAtOnce)
{
    writeSettings("useDualMonitor=0\n");
    QString output;
    ASSERT_TRUE(run(QStringLiteral("run TfmDualENV\n"
                                   "click TfmDualENV/CheckBox1\n"
                                   "click TfmDualENV/SpeedButton3\n"
                                   "expect fmDUAL/GmzName Cà Phê Phố Cổ\n"
                                   "click sbM01\n"
                                   "expect fmDUAL/lAccept 25.000\n"),
                    &output))
        << output.toStdString();
    QFile settings(home.filePath(QStringLiteral("ORBANA.ini")));
    ASSERT_TRUE(settings.open(QIODevice::ReadOnly));
    EXPECT_TRUE(settings.readAll().contains("useDualMonitor=1"));
}

// A two-line pole display on COM2 (a pseudo-terminal pair stands in for the
// cable): the greeting, each touch with the total, the amount to pay, what
// was paid with the change, and the greeting again, as bytes on the port.
TEST_F(CustomerDisplayScriptTest, PoleDisplayOnItsComPortFollowsTheSale)
{
    if (QStandardPaths::findExecutable(QStringLiteral("socat")).isEmpty())
        GTEST_SKIP() << "socat is not installed";
    const QString till = home.filePath(QStringLiteral("poleA"));
    const QString display = home.filePath(QStringLiteral("poleB"));
    QProcess cable;
    cable.start(QStringLiteral("socat"), {QStringLiteral("pty,raw,echo=0,link=") + till,
                                          QStringLiteral("pty,raw,echo=0,link=") + display});
    ASSERT_TRUE(cable.waitForStarted());
    for (int i = 0; i < 100 && !(QFileInfo::exists(till) && QFileInfo::exists(display)); ++i)
        QThread::msleep(50);
    QSerialPort pole(display);
    ASSERT_TRUE(pole.open(QIODevice::ReadOnly)) << pole.errorString().toStdString();

    writeSettings("port2=2\nComDevice2=" + till.toUtf8() + "\nDspType=1\niniDispStr=Xin chào\n"
                  "iniDispStr2=Cà Phê Phố Cổ\n");
    QString output;
    ASSERT_TRUE(run(QStringLiteral("click sbM01\nclick sbM02\nexpect lAccept 54.000\n"
                                   "click SpeedButton1\nclick SpeedButton10\nclick SpeedButton17\n" // 100.000
                                   "click SpeedButton30\n"
                                   "click TfmRecvConfirm/SpeedButton1\n"
                                   "expect lAccept 0\nwait 300\n"),
                    &output))
        << output.toStdString();
    QByteArray bytes;
    while (pole.waitForReadyRead(500))
        bytes += pole.readAll();
    cable.kill();
    cable.waitForFinished();

    const QByteArray toRow2("\x1f$\x01\x02", 4);
    const QByteArray greeting = "\x0c" "Xin chao            " + toRow2 + "Ca Phe Pho Co       ";
    EXPECT_TRUE(bytes.startsWith("\x1b@" + greeting)) << bytes.toStdString();
    const QByteArray frames[] = {
        toRow2 + "Tong cong     54.000",
        "\x0c" "Phai tra            " + toRow2 + "              54.000",
        "\x0c" "Khach dua    100.000" + toRow2 + "Tien thoi     46.000",
    };
    for (const QByteArray &frame : frames)
        EXPECT_TRUE(bytes.contains(frame)) << frame.toStdString();
    EXPECT_TRUE(bytes.endsWith(greeting)) << bytes.toStdString();
}
