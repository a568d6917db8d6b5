#pragma once

#include <QString>
#include <QStringList>

// The terminal's settings record: every named setting with its built-in value.
// Start-up loads a few keys from the settings file into it (SettingsLoader);
// everything else keeps the value given here.
struct Settings
{
    QString PG_PATH;
    QString DB_Name = QStringLiteral("ORBANA");
    QString DB_Path;
    QString address = QStringLiteral("127.0.0.1");
    QString PosNo = QStringLiteral("1");
    QString CurPosNo = QStringLiteral("1");

    bool UseSale24 = true;
    QString TimeOrigin = QStringLiteral("00:00");
    QString OpenStatus = QStringLiteral("1");

    int INITORDNO = 1;
    int ordNoRotateMax = 99;
    bool useOrdnoRotate = false;

    int RecColCnt = 42;
    int WaitSheetCnt = 1;
    bool WaitSheetGaksu = false;
    bool NoCut = false;
    int RecBotCnt = 0;
    QByteArray RecCutString = QByteArray("\x1b\x69\x0a", 3);

    bool Ver_X = false;
    bool useDivCust = false;
    QString MasterPW;
};
