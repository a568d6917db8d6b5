#include "core/RunningNumbers.h"

#include <QCoreApplication>

#include "core/Clock.h"
#include "core/CoreStore.h"
#include "core/Database.h"
#include "core/Messages.h"
#include "core/Terminal.h"

StoreResult<int> NextSeq(Terminal &terminal, const QString &table, const QString &column)
{
    return CoreStore(terminal.db->handle()).NextSeq(table, column);
}

StoreResult<int> MaxBillNo(Terminal &terminal)
{
    return CoreStore(terminal.db->handle())
        .MaxBillNo(terminal.day.SaleOrigin, terminal.settings.CurPosNo);
}

StoreResult<int> GetOrdNo(Terminal &terminal)
{
    if (terminal.settings.UseSale24)
        terminal.day.SaleOrigin = GetSaleDayByOrigin(terminal, terminal.clock->now());
    const Settings &s = terminal.settings;
    return CoreStore(terminal.db->handle())
        .takeOrderNumber(terminal.day.SaleOrigin, s.INITORDNO, s.useOrdnoRotate, s.ordNoRotateMax);
}

bool DBConnChk(Terminal &terminal)
{
    if (CoreStore(terminal.db->handle()).checkConnection())
        return true;
    const DatabaseLocation location = terminal.db->location();
    terminal.db->close();
    if (!terminal.db->open(location)) {
        PcmsMsg(terminal,
                QCoreApplication::translate("RunningNumbers", "서버와 연결되어 있지않습니다(DB).") + QLatin1Char('\r')
                    + QCoreApplication::translate("RunningNumbers", "카운터 또는 서버를 점검(확인) 후 사용하십시요."),
                MsgKind::Ok);
    }
    return false;
}
