/*
 * Works out the business date from the clock and the configured start of day. Under UseSale24 it
 * records the day before as CloseDate. It asks the cashier before moving off the last confirmed
 * date.
 */
#include "core/BusinessDay.h"

#include <QCoreApplication>

#include "core/Messages.h"
#include "core/Terminal.h"

QString GetSaleDayByOrigin(Terminal &terminal, const QDateTime &now)
{
    const Settings &settings = terminal.settings;
    BusinessDay &day = terminal.day;

    QDate date = now.date();
    const QString origin = settings.TimeOrigin;
    // Zero-padded "HH:mm" texts compare in time order: with origin "05:00", "03:12" sorts lower
    // and the date goes back a day; origin "00:00" never moves it.
    if (origin != QLatin1String("00:00")
        && now.time().toString(QStringLiteral("HH:mm")) < origin)
        date = date.addDays(-1);
    if (settings.UseSale24)
        day.CloseDate = date.addDays(-1).toString(QStringLiteral("yyyyMMdd"));

    const QString computed = date.toString(QStringLiteral("yyyyMMdd"));
    if (computed != day.oSaleOrigin && day.OriginStatus) {
        const QString question =
            QCoreApplication::translate("BusinessDay",
                                        "%1일로 매출일이 변경되었습니다. 변경된 매출일자가 올바르지 않으면 취소버튼을 "
                                        "눌러시고 프로그램 종료후 컴퓨터 시계를 확인하여주십시요.")
                .arg(date.toString(QStringLiteral("yyyy-MM-dd")));
        if (PcmsMsg(terminal, question, MsgKind::OkCancel) == ModalResult::mrOK) {
            day.oSaleOrigin = computed;
            return computed;
        }
        // Cancel leaves oSaleOrigin as it was, so the next call asks again.
        return day.SaleOrigin;
    }
    return computed;
}
