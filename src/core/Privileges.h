#pragma once

#include <QList>
#include <QString>
#include <QStringList>

struct LoggedInUser;
struct Terminal;

// One function code of the privilege screen with its name.
struct FunctionRight
{
    QString code;
    QString name;
};

// The function codes a privilege level can grant, in the order of the
// privilege screen, with their names as shown.
QList<FunctionRight> functionRights();
// Every function code of functionRights(), in the same order.
QStringList allFunctionCodes();
// The name of a function code; empty when the code is unknown.
QString functionRightName(const QString &code);

// Function codes that the screens ask for.
namespace Right {
inline const QString Payment = QStringLiteral("40007");
inline const QString Order = QStringLiteral("40001");
inline const QString TableManagement = QStringLiteral("40003");
inline const QString Management = QStringLiteral("40040");
inline const QString OpenDrawer = QStringLiteral("40010");
inline const QString DayOpen = QStringLiteral("40008");
inline const QString DayClose = QStringLiteral("40009");
inline const QString OpeningFloat = QStringLiteral("40045");
inline const QString CashInOut = QStringLiteral("40046");
inline const QString CancelDayClose = QStringLiteral("40047");
inline const QString ReceiptReprint = QStringLiteral("40041");
inline const QString CashCheck = QStringLiteral("40048");
inline const QString SalesChange = QStringLiteral("40024");
inline const QString SettingsScreen = QStringLiteral("40025");
inline const QString StaffScreen = QStringLiteral("40027");
inline const QString GiftVoucherCodes = QStringLiteral("40055");
inline const QString Discount = QStringLiteral("40013");
inline const QString OrderCancel = QStringLiteral("40002");
}

// The privilege test of a function code for the logged-in user: true when the
// user's privilege level grants the code (the master login holds every code).
// An empty code needs no right.
bool PrivilProc(const LoggedInUser &user, const QString &code);

// The main screen's own rights test against its copy of the granted codes
// (used with the setting RealLogin).
bool oPrivilProc(const QStringList &oPrivils, const QString &code);

// What a refused user is told.
QString noRightText();

// PrivilProc for the terminal's user; a refusal shows noRightText().
bool checkRight(Terminal &terminal, const QString &code);
