/*
 * Decides what the back office's management menu shows and does. Each button has a fixed caption,
 * action key and privilege code. isEnabled combines the day's state, taken from settings and the
 * day record, with whether the button's screen is registered in the terminal's action table. click
 * ignores disabled buttons; otherwise it opens the day, runs an assigned catalogue function, or
 * checks the button's right and runs its key. A catalogue function runs as a web page, a program
 * under PG_PATH, the drawer kick, the waiting ticket or a registered screen.
 */
#include "backoffice/ManagementMenu.h"

#include "backoffice/BackOfficeStore.h"
#include "backoffice/FunctionCatalogue.h"
#include "backoffice/OpeningFloat.h"
#include "core/ActionTable.h"
#include "core/Clock.h"
#include "core/Database.h"
#include "core/Messages.h"
#include "core/Privileges.h"
#include "core/ShopWebPages.h"
#include "core/ShownText.h"
#include "core/SystemActions.h"
#include "core/Terminal.h"
#include "core/TextFormat.h"
#include "printing/CashDrawer.h"

#include <QCoreApplication>

// Kept as the untranslated source text, which is passed through shownText when the message is
// shown.
const QString ManagementMenu::OpenedText = QString::fromUtf8(QT_TRANSLATE_NOOP("ManagementMenu", "Mở cửa đã được đăng ký.."));

// Translated on each call, not held in a constant, so it uses the translators loaded at the time
// it is shown.
QString ManagementMenu::NoWebPosText()
{
    return QCoreApplication::translate("ManagementMenu", "웹포스 등록을 먼저하십시요.");
}

const QString ManagementMenu::EnterInfoText = QString::fromUtf8(QT_TRANSLATE_NOOP("ManagementMenu", "Nhập các thông tin"));

namespace {

// Functions run by the menu itself rather than by a screen of their own.
constexpr int DrawerCode = 43;
constexpr int OrderingProgramCode = 44;
constexpr int WaitingTicketCode = 48;
constexpr int LogoProgramCode = 17;
constexpr int DriverProgramCode = 51;

// The order screen's waiting ticket, registered by start-up.
const QString WaitingTicketKey = QStringLiteral("func:45");

}

// Keeps references, so the terminal and the system actions must outlive the menu; the drawer
// printer stays null until setDrawerPrinter.
ManagementMenu::ManagementMenu(Terminal &terminal, SystemActions &system) : m_terminal(terminal), m_system(system) {}

// ---- Business-day state ----------------------------------------------------------

ManagementMenu::DayState ManagementMenu::state() const
{
    // 24-hour selling is tested first, so with UseSale24 OpenStatus is ignored and the day never
    // counts as Closed for any button rule.
    if (m_terminal.settings.UseSale24)
        return DayState::Selling24;
    // Only the exact text "1" means open; an empty status, or any other value, is Closed.
    if (m_terminal.day.OpenStatus != QLatin1String("1"))
        return DayState::Closed;
    return DayState::Open;
}

QString ManagementMenu::Label1() const
{
    // The mask lays the stored eight-character date out as YYYY-MM-DD.
    const QString mask = QStringLiteral("@@@@-@@-@@");
    // A closed day shows its last close date; an open day and 24-hour selling show the business
    // date SaleOrigin.
    if (state() == DayState::Closed)
        return QCoreApplication::translate("ManagementMenu", "Bán hàng Hạn chót : ") + InMask(m_terminal.day.CloseDate, mask);
    return QCoreApplication::translate("ManagementMenu", "kinh doanh ngày : ") + InMask(m_terminal.day.SaleOrigin, mask);
}

// ---- Buttons ---------------------------------------------------------------------------

QString ManagementMenu::actionKey(int button)
{
    // Buttons 1, 8, 11 and 16 to 18 get an empty key because click does their work itself.
    switch (button) {
    case 2: return QStringLiteral("TfrmSaleReady");
    case 3: return QStringLiteral("TfmCloseSale");
    case 4: return QStringLiteral("TfmProdLayer");
    case 5: return QStringLiteral("TfmrePrint");
    case 6: return QStringLiteral("TfmInOut");
    case 7: return QStringLiteral("Tfrexit");
    case 9: return QStringLiteral("TfmENV_SUB");
    case 10: return QStringLiteral("TfmSaleDel");
    case 12: return QStringLiteral("TfmUser");
    case 14: return QStringLiteral("TfrmBuy");
    case 15: return QStringLiteral("TfmSaleCalendar");
    case 19: return QStringLiteral("CloseCancel");
    case 20: return QStringLiteral("TfmCashCheck");
    default: return {};
    }
}

QString ManagementMenu::rightOf(int button) const
{
    switch (button) {
    case 1: return Right::DayOpen;
    case 2: return Right::OpeningFloat;
    case 3: return Right::DayClose;
    case 4: return QStringLiteral("40042");
    case 5: return Right::ReceiptReprint;
    case 6: return Right::CashInOut;
    case 9: return Right::SettingsScreen;
    case 10: return Right::SalesChange;
    case 11: return QStringLiteral("40026");
    case 12: return QStringLiteral("40027");
    case 16:
    case 17:
    // The three assignable buttons ask for the catalogue right of whatever code the shop gave
    // them; without a code, assignedCode gives 0.
    case 18: return FunctionCatalogue::ProgramVil(assignedCode(button));
    default: return {};
    }
}

int ManagementMenu::assignedCode(int button) const
{
    const Settings &s = m_terminal.settings;
    int code = 0;
    switch (button) {
    case 15: code = s.LetsGoID1; break;
    case 16: code = s.LetsGoID2; break;
    case 17: code = s.LetsGoID3; break;
    case 18: code = s.LetsGoID4; break;
    default: return 0;
    }
    // A zero or negative setting means no function, so callers only need to test code > 0.
    return code > 0 ? code : 0;
}

QString ManagementMenu::caption(int button) const
{
    // The catalogue caption replaces the fixed one only when the code is positive and the
    // catalogue has a non-empty caption for it; otherwise the switch below gives the fixed text.
    if (const int code = assignedCode(button); code > 0 && !FunctionCatalogue::caption(code).isEmpty())
        return FunctionCatalogue::caption(code);
    switch (button) {
    case 1: return QCoreApplication::translate("ManagementMenu", "Mở ngày bán hàng");
    case 2: return QCoreApplication::translate("ManagementMenu", "Chuẩn bị tiền mặt");
    case 3: return QCoreApplication::translate("ManagementMenu", "Kết thúc ngày");
    case 4: return QCoreApplication::translate("ManagementMenu", "Bố trí thực đơn");
    case 5: return QCoreApplication::translate("ManagementMenu", "In lại hóa đơn");
    case 6: return QCoreApplication::translate("ManagementMenu", "Thu chi tiền mặt");
    case 7: return QCoreApplication::translate("ManagementMenu", "Thoát chương trình");
    case 8: return QCoreApplication::translate("ManagementMenu", "Quay lại bán hàng");
    case 9: return QCoreApplication::translate("ManagementMenu", "Thiết lập");
    case 10: return QCoreApplication::translate("ManagementMenu", "Sửa / hủy bán hàng");
    case 11: return QCoreApplication::translate("ManagementMenu", "Quản lý khách hàng");
    case 12: return QCoreApplication::translate("ManagementMenu", "Nhân viên");
    case 14: return QCoreApplication::translate("ManagementMenu", "Sản phẩm");
    case 15: return QCoreApplication::translate("ManagementMenu", "Lịch bán hàng");
    case 16:
    case 17:
    // Shown on buttons 16 to 18 when they carry no code, or when the catalogue has no caption for
    // their code.
    case 18: return QCoreApplication::translate("ManagementMenu", "Chưa gán chức năng");
    case 19: return QCoreApplication::translate("ManagementMenu", "Hủy kết thúc ngày");
    case 20: return QCoreApplication::translate("ManagementMenu", "Kiểm tra tiền mặt");
    default: return {};
    }
}

bool ManagementMenu::isEnabled(int button) const
{
    if (!exists(button))
        return false;
    const ActionTable *actions = m_terminal.actions;
    // Without an action table no screen counts as registered, so every button that needs a screen
    // is disabled.
    const auto registered = [actions](const QString &key) { return actions && actions->has(key); };
    const DayState day = state();
    switch (button) {
    // Opening is offered only while the day is closed, and so never under 24-hour selling.
    case 1: return day == DayState::Closed;
    case 2:
    case 3:
    // The float, the day close and cash in/out need a day that is not closed as well as their
    // registered screen.
    case 6: return day != DayState::Closed && registered(actionKey(button));
    case 8:
    // Closing the menu and button 11 are always enabled; button 11 only runs its privilege check.
    case 11: return true;
    case 16:
    case 17:
    case 18: {
        const int code = assignedCode(button);
        return code > 0 && canRunFunction(code);
    }
    // Cancelling a close needs a recorded close date as well as its screen.
    case 19: return !m_terminal.day.CloseDate.isEmpty() && registered(actionKey(button));
    // The remaining buttons, such as reprint, settings or staff, need only their registered
    // screen.
    default: return registered(actionKey(button));
    }
}

void ManagementMenu::click(int button)
{
    if (!isEnabled(button))
        return;
    switch (button) {
    case 1:
        // No checkRight here: SpeedButton1Click checks the day-open right itself.
        SpeedButton1Click();
        return;
    case 8: // the screen closes itself
        return;
    case 11: // a right of its own, with nothing behind it yet
        checkRight(m_terminal, rightOf(button));
        return;
    case 16:
    case 17:
    case 18:
        // runFunction checks the right of the code's ProgramVil, so click does not check rightOf
        // as well.
        runFunction(assignedCode(button));
        return;
    default:
        // For the remaining buttons the right is checked before the screen runs; a refused check
        // leaves the screen closed.
        if (!checkRight(m_terminal, rightOf(button)))
            return;
        // actions is not null here, because isEnabled required the button's key to be registered
        // in it.
        m_terminal.actions->run(actionKey(button));
    }
}

// ---- Open the business day -----------------------------------------------------------

bool ManagementMenu::SpeedButton1Click()
{
    // The right is checked here, so a call made from outside click is checked too.
    if (!checkRight(m_terminal, Right::DayOpen))
        return false;
    const Settings &s = m_terminal.settings;
    BusinessDay &day = m_terminal.day;
    const QDate today = m_terminal.clock->now().date();
    const QString date = today.toString(QStringLiteral("yyyyMMdd"));
    // The day is recorded before the terminal takes it as open: a day that
    // the database did not take stays closed, and the user hears why.
    BackOfficeStore store(m_terminal.db->handle());
    if (const StoreResult<> opened = store.openBusinessDay(date, s.CurPosNo.toInt(), s.optCloseSale); !opened) {
        PcmsMsg(m_terminal, opened.error(), MsgKind::Ok);
        return false;
    }
    day.SaleOrigin = date;
    day.oSaleOrigin = date;
    day.OpenStatus = QStringLiteral("1");
    PcmsMsg(m_terminal, today.toString(QStringLiteral("yyyy-MM-dd")) + shownText("ManagementMenu", OpenedText), MsgKind::Ok);

    // The opening float of the new day, as at login.
    if (OpeningFloat(m_terminal).atLogin() == OpeningFloat::AtLogin::AskDialog && m_terminal.actions)
        m_terminal.actions->run(actionKey(2));
    return true;
}

// ---- Function catalogue -----------------------------------------------------------------

QString ManagementMenu::userFormKey(int code)
{
    switch (code) {
    case 3: return QStringLiteral("TfmOpenDangaCode");
    case 5: return QStringLiteral("TfmGiftCode");
    case 11: return QStringLiteral("TfmSimpleRec");
    case 13: return QStringLiteral("TfmUpgrade");
    case 22: return QStringLiteral("TfmDualENV");
    case 31: return QStringLiteral("TfmrePrint");
    case 32: return QStringLiteral("TfmSaleDel");
    case 33: return QStringLiteral("TfmCashCheck");
    case 34: return QStringLiteral("TfmProdLayer");
    case 39: return QStringLiteral("TfmCloseSale");
    // Code 65 reuses the sales change screen, with a suffix added to its key.
    case 65: return QStringLiteral("TfmSaleDel:cash");
    default: return {};
    }
}

bool ManagementMenu::isWebFunction(int code)
{
    return !webAddressKey(code).isEmpty();
}

QString ManagementMenu::webAddressKey(int code)
{
    switch (code) {
    case 16:
    case 58:
    case 59:
    case 60:
    case 61:
    case 63:
    case 64: return QStringLiteral("WebPosAddr");
    case 27: return QStringLiteral("OrderWebAddr");
    case 41: return QStringLiteral("CrmWebAddr");
    case 50: return QStringLiteral("SupplierWebAddr");
    case 53: return QStringLiteral("LogisticsWebAddr");
    case 55: return QStringLiteral("SalesWebAddr");
    default: return {};
    }
}

QString ManagementMenu::webAddress(int code) const
{
    const QString key = webAddressKey(code);
    if (key.isEmpty())
        return {};
    const Settings &s = m_terminal.settings;
    // An empty base gives an empty address, which openWebPage answers with EnterInfoText.
    const QString base = ShopWebPages::base(s, key);
    if (base.isEmpty())
        return {};
    const QString shop = ShopWebPages::encoded(s.GMZ.trimmed());
    // The web POS pages of the store, by page number.
    const auto webPos = [&](int page) {
        // The page number goes into URLGB: codes 58 to 61 give pages 1 to 4, and 63 and 64 give
        // pages 5 and 6.
        return base + QStringLiteral("/asp/main.asp?gmzno=") + shop + QStringLiteral("&URLGB=")
            + QString::number(page);
    };
    switch (code) {
    case 16: return base + QStringLiteral("/login.asp?gmzno=") + shop;
    case 27: return base + QStringLiteral("/refer.asp?gmzno=") + shop;
    case 41: return base + QStringLiteral("/crm/login.jsp");
    case 50: return base + QStringLiteral("/nhimog/index.jsp");
    case 53: return base + QStringLiteral("/logis/order.asp?gmzno=") + shop;
    case 55:
        return base + QStringLiteral("/conner/RAZURA_v2/sales/webSPsale1.asp?gmzno=") + shop
               + QStringLiteral("&DT=") + ShopWebPages::encoded(m_terminal.day.SaleOrigin);
    case 58: return webPos(1);
    case 59: return webPos(2);
    case 60: return webPos(3);
    case 61: return webPos(4);
    case 63: return webPos(5);
    case 64: return webPos(6);
    default: return {};
    }
}

bool ManagementMenu::runsHere(int code) const
{
    const Settings &s = m_terminal.settings;
    const bool hasShop = !s.GMZ.trimmed().isEmpty();
    switch (code) {
    case 16:
    case 58:
    case 59:
    case 60:
    case 61:
    case 63: return hasShop;
    // Codes 64 and 55 also need their own setting, ConfCloseInOut or useCloseSend.
    case 64: return s.ConfCloseInOut && hasShop;
    case 55: return s.useCloseSend && hasShop;
    case 27:
    case 41:
    case 50:
    // These pages run without a store code; a missing address in the settings is only reported
    // when they are run.
    case 53: return true;
    case LogoProgramCode:
    case OrderingProgramCode:
    // The programs always count as runnable; code 44 tests the store code only when it is run, and
    // tells the user if the code is missing.
    case DriverProgramCode: return true;
    case DrawerCode: return m_drawer != nullptr;
    case WaitingTicketCode: return m_terminal.actions && m_terminal.actions->has(WaitingTicketKey);
    default: return false;
    }
}

bool ManagementMenu::canRunFunction(int code) const
{
    // Functions run here come first; any other code needs a screen key that the action table has.
    if (runsHere(code))
        return true;
    const QString key = userFormKey(code);
    return !key.isEmpty() && m_terminal.actions && m_terminal.actions->has(key);
}

void ManagementMenu::runFunction(int code)
{
    if (!canRunFunction(code))
        return;
    // The right is checked only after the function is known to be runnable, and a refusal ends the
    // call here.
    if (!checkRight(m_terminal, FunctionCatalogue::ProgramVil(code)))
        return;
    const Settings &s = m_terminal.settings;
    if (isWebFunction(code)) {
        openWebPage(code);
        return;
    }
    switch (code) {
    case LogoProgramCode:
        startProgram(QStringLiteral("VOZovar.exe"));
        return;
    case OrderingProgramCode:
        if (s.GMZ.trimmed().isEmpty()) {
            PcmsMsg(m_terminal, NoWebPosText(), MsgKind::Ok);
            return;
        }
        startProgram(QStringLiteral("Quillord.exe"), {s.GMZ.trimmed()});
        return;
    case DriverProgramCode:
        startProgram(QStringLiteral("zudAvuzu.exe"));
        return;
    case DrawerCode:
        // m_drawer is not null here because runsHere required it; the kick checks rights against
        // the logged-in user's privileges.
        openCashDrawer(m_terminal, *m_drawer,
                       [this](const QString &right) { return PrivilProc(m_terminal.user, right); });
        return;
    case WaitingTicketCode:
        m_terminal.actions->run(WaitingTicketKey);
        return;
    default:
        // Only codes with a registered screen key reach this point, so actions is not null and the
        // key is not empty.
        m_terminal.actions->run(userFormKey(code));
    }
}

void ManagementMenu::openWebPage(int code)
{
    const QString address = webAddress(code);
    if (address.isEmpty()) {
        // The shop has not been given the page's address yet.
        PcmsMsg(m_terminal, shownText("ManagementMenu", EnterInfoText), MsgKind::Ok);
        return;
    }
    m_system.openUrl(address);
}

void ManagementMenu::startProgram(const QString &program, const QStringList &arguments)
{
    m_system.startProgram(m_terminal.settings.PG_PATH + QLatin1Char('/') + program, arguments);
}
