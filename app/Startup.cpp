#include "Startup.h"

#include "backoffice/screens/StartupLogin.h"
#include "backoffice/screens/SupervisorLogin.h"
#include "catalog/Catalog.h"
#include "catalog/CatalogLoader.h"
#include "core/DayLog.h"
#include "core/IniFile.h"
#include "core/Messages.h"
#include "core/OutsideRequests.h"
#include "core/Privileges.h"
#include "core/WaitingTicket.h"
#include "core/SettingsLoader.h"
#include "core/VietnameseWords.h"
#include "orderscreen/DiscountScreenBinding.h"
#include "tables/OpenOrderTable.h"
#include "order/OrderLines.h"
#include "orderscreen/TfmMain.h"
#include "payment/screens/PaymentScreenBinding.h"
#include "printing/BillPrinter.h"
#include "printing/CashDrawer.h"
#include "printing/KitchenTicket.h"
#include "printing/OrderBill.h"
#include "printing/devices/TerminalPrinters.h"
#include "ui/ScriptRunner.h"
#include "ui/Style.h"
#include "ui/SystemCommands.h"
#include "ui/Tfrexit.h"
#include "ui/WidgetCountAsker.h"
#include "ui/WidgetPrompter.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFrame>

Startup::Startup(QApplication &app) : m_app(app)
{
    m_terminal.clock = &m_clock;
    m_terminal.db = &m_db;
    m_terminal.actions = &m_actions;
}

Startup::~Startup() = default;

QString Startup::homeFolder()
{
    const QString home = qEnvironmentVariable("POS_HOME");
    const QString folder = home.isEmpty() ? QCoreApplication::applicationDirPath() : home;
    return QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
}

QString Startup::databaseOpenErrorText()
{
    return QStringLiteral("Không thể kết nối với cơ sở dữ liệu..\rHãy chạy kiểm tra một lần nữa.");
}

int Startup::run()
{
    QApplication::setApplicationName(QStringLiteral("TAV_V"));
    Style::apply(m_app);

    Settings &settings = m_terminal.settings;
    settings.PG_PATH = homeFolder();
    m_log = std::make_unique<DayLog>(settings.PG_PATH, m_clock);
    m_prompter = std::make_unique<WidgetPrompter>(&settings);
    m_terminal.log = m_log.get();
    m_terminal.prompter = m_prompter.get();
    if (!m_system) {
        m_ownSystem = std::make_unique<SystemCommands>();
        m_system = m_ownSystem.get();
    }

    // The script drives every window from the event loop, so it starts before
    // the first window that could wait for a touch.
    if (!m_scriptFile.isEmpty()) {
        QString error;
        m_script = ScriptRunner::fromFile(m_scriptFile, &error);
        if (!m_script) {
            qCritical("%s", qPrintable(error));
            return 2;
        }
        m_script->start();
    }

    if (!openDatabase()) {
        PcmsMsg(m_terminal, databaseOpenErrorText(), MsgKind::Ok);
        return 1;
    }
    registerFonts();
    GetVietnam();

    const IniFile settingsFile(settingsFilePath(settings.PG_PATH));
    GetiniInfo(settings, settingsFile);

    // Closing the login ends the program before the main screen exists.
    if (!runStartupLogin(m_terminal, *m_system)) {
        m_log->SetErrorLog(QStringLiteral("Login cancelled at start-up."));
        return 0;
    }

    readReceiptPortKeys(settings, settingsFile);
    m_receiptPort.select(m_terminal);
    m_printers = std::make_unique<TerminalPrinters>(m_terminal, settingsFile);
    m_printers->setReceiptPort(&m_receiptPort.port(), m_receiptPort.comNumber());
    m_terminal.printers = m_printers.get();

    loadCatalog();
    m_main = std::make_unique<TfmMain>(m_terminal);
    m_main->discountBinding().setSystemActions(m_system);
    m_prompter->setMainWindow(m_main.get());
    m_supervisor = std::make_unique<SupervisorLogin>(m_system, m_main.get());
    m_main->order().setSupervisorCheck(m_supervisor.get());
    QObject::connect(m_main.get(), &TfmMain::exitRequested, m_main.get(), [this] { openExitDialog(); });
    registerActions();
    registerPaymentActions(m_terminal, *m_main);
    listenForOutsideRequests();
    // The till owns the whole touch screen: a borderless window at the corner.
    m_main->setWindowFlag(Qt::FramelessWindowHint);
    m_main->move(0, 0);
    m_main->show();
    m_main->activateWindow();

    const int status = m_app.exec();
    m_main.reset();
    m_supervisor.reset();
    return m_script && m_script->isFinished() ? m_script->exitCode() : status;
}

bool Startup::openDatabase()
{
    const IniFile servers(serversFilePath(m_terminal.settings.PG_PATH));
    const DatabaseLocation location = MakeAlias(m_terminal.settings, servers);
    const StoreResult<> opened = m_db.open(location);
    if (opened)
        return true;
    m_log->SetErrorLog(QStringLiteral("Cannot open the database %1: %2")
                           .arg(location.displayName(), opened.error()));
    return false;
}

void Startup::registerFonts()
{
    for (const char *name : {"BarcodeFont.ttf", "UVNLaXanh_R.TTF", "UVNHongHa_R.TTF", "FRE3OF9X.TTF"}) {
        const QString path = m_terminal.settings.PG_PATH + QLatin1Char('/') + QLatin1String(name);
        if (QFileInfo::exists(path))
            QFontDatabase::addApplicationFont(path);
    }
}

void Startup::loadCatalog()
{
    if (!m_catalog) {
        m_catalog = std::make_unique<Catalog>();
        m_terminal.catalog = m_catalog.get();
    }
    const CatalogLoadResult result = CatalogLoader::load(m_terminal);
    if (!result.ok)
        m_log->SetErrorLog(QStringLiteral("Catalog load stopped: %1").arg(result.error));
}

// What the numbered functions and buttons of the main screen run, where the
// work lives in a subsystem the screen does not know.
void Startup::registerActions()
{
    m_actions.set(ActionTable::functionKey(17), [this] {
        openCashDrawer(m_terminal, m_printers->receiptJobs(),
                       [this](const QString &code) { return PrivilProc(m_terminal.user, code); });
    });
    // The pre-payment bill from the discount panel, and the order sheet.
    auto printBill = [this](int BillGubun) {
        DriverPrintSink sink = m_printers->receiptJobsNamed(QStringLiteral("bill"));
        BillPrinter(m_terminal, sink).PrintReceipt(BillGubun, billOrderOf(m_main->order()));
    };
    m_actions.set(QStringLiteral("SpeedButton27"), [this, printBill] {
        printBill(0);
        m_main->pDC->hide();
    });
    m_actions.set(ActionTable::functionKey(26), [printBill] { printBill(1); });
    // Kitchen ticket reprint of the order on the screen.
    m_actions.set(ActionTable::functionKey(16), [this] {
        const OrderLines &order = m_main->order();
        QList<PrintLine> lines;
        for (const OrderLine &line : order.lines())
            lines << printLineOf(line);
        const KitchenTicket kitchen(m_terminal.settings);
        const KitchenTickets tickets = kitchen.reKitPrn(
            lines, QString::number(m_main->openTable().session().TableInfo.OrdNO),
            m_terminal.settings.CurPosNo, order.form().oUserNM, m_clock.now());
        const QStringList errors =
            kitchen.print(tickets, [this](int n) { return m_printers->kitchenJobs(n); });
        if (!errors.isEmpty())
            PcmsMsg(m_terminal, errors.join(QLatin1Char('\r')), MsgKind::Ok);
    });
    m_actions.set(ActionTable::functionKey(45), [this] {
        IniFile settingsFile(settingsFilePath(m_terminal.settings.PG_PATH));
        WidgetCountAsker asker(m_terminal.settings.PG_PATH);
        WaitingTicket(m_terminal, settingsFile, m_printers->receiptJobs(), &asker).SequencePrint();
    });
}

void Startup::listenForOutsideRequests()
{
    m_outsideRequests = std::make_unique<OutsideRequests>(m_terminal.settings.PG_PATH);
    QObject::connect(m_outsideRequests.get(), &OutsideRequests::reloadRequested, m_main.get(), [this] {
        loadCatalog();
        m_main->layoutMenuPad();
    });
    if (!m_outsideRequests->start())
        m_log->SetErrorLog(QStringLiteral("Outside requests are not heard: %1")
                               .arg(m_outsideRequests->errorString()));
}

void Startup::openExitDialog()
{
    Tfrexit dialog(*m_prompter, *m_system, m_main.get(), m_terminal.settings.PG_PATH);
    dialog.setLogout([this] {
        // A closed login keeps the previous user.
        runLogoutLogin(m_terminal, *m_system, m_main.get());
        m_main->refreshHeader();
    });
    dialog.exec();
}
