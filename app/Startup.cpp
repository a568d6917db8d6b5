#include "Startup.h"

#include "QuitOnSignal.h"
#include "ScriptRunner.h"

#include "backoffice/NoSaleDrawer.h"
#include "backoffice/SaleHistory.h"
#include "backup/BackupScheduler.h"
#include "backoffice/screens/ManagementActions.h"
#include "backoffice/screens/StartupLogin.h"
#include "backoffice/screens/SupervisorLogin.h"
#include "catalog/Catalog.h"
#include "catalog/CatalogLoader.h"
#include "catalog/CatalogWatch.h"
#include "core/ConnectionWatch.h"
#include "core/DayLog.h"
#include "core/IniFile.h"
#include "core/LogUpkeep.h"
#include "core/Messages.h"
#include "core/OutsideRequests.h"
#include "core/Privileges.h"
#include "core/SchemaFiles.h"
#include "core/SchemaStore.h"
#include "core/WaitingTicket.h"
#include "core/SettingsLoader.h"
#include "core/VietnameseWords.h"
#include "masterdata/screens/MasterDataActions.h"
#include "masterdata/screens/TfmDirStockReg.h"
#include "order/OrderLines.h"
#include "orderscreen/TfmMain.h"
#include "payment/screens/PaymentScreenBinding.h"
#include "session/OrderSession.h"
#include "display/screens/CustomerDisplays.h"
#include "settings/screens/TfmDualENV.h"
#include "settings/screens/TfmENV_SUB.h"
#include "sync/screens/SyncActions.h"
#include "tables/TableSession.h"
#include "printing/BillPrinter.h"
#include "printing/CashDrawer.h"
#include "printing/KitchenDelivery.h"
#include "printing/OrderBill.h"
#include "printing/devices/TerminalPrinters.h"
#include "ui/Style.h"
#include "ui/Tfrexit.h"
#include "ui/WidgetCountAsker.h"
#include "ui/WidgetPrompter.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFrame>
#include <QWindow>
#include <QTimer>

Startup::Startup(QApplication &app, SystemActions &system) : m_app(app), m_language(app), m_system(&system)
{
    m_terminal.clock = &m_clock;
    m_terminal.db = &m_db;
    m_terminal.actions = &m_actions;
    m_terminal.backup = &m_backupState;
}

Startup::~Startup()
{
    if (m_quit)
        QObject::disconnect(m_quit, nullptr, &m_app, nullptr);
}

void Startup::setQuitOnSignal(QuitOnSignal *quit)
{
    m_quit = quit;
    QObject::connect(quit, &QuitOnSignal::received, &m_app, [this](int n) { endBySignal(n); });
}

QString Startup::homeFolder()
{
    const QString home = qEnvironmentVariable("POS_HOME");
    const QString folder = home.isEmpty() ? QCoreApplication::applicationDirPath() : home;
    return QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
}

QString Startup::databaseOpenErrorText()
{
    return QCoreApplication::translate("Startup", "Không thể kết nối với cơ sở dữ liệu..") + QLatin1Char('\r')
        + QCoreApplication::translate("Startup", "Hãy chạy kiểm tra một lần nữa.");
}

QString Startup::databaseNewerText(int databaseVersion, int programVersion)
{
    return QCoreApplication::translate("Startup", "Chương trình cũ hơn cơ sở dữ liệu (phiên bản %1, chương trình: %2).")
               .arg(databaseVersion)
               .arg(programVersion)
        + QLatin1Char('\r') + QCoreApplication::translate("Startup", "Hãy cài đặt chương trình mới hơn.");
}

QString Startup::notATillDatabaseText()
{
    return QCoreApplication::translate("Startup", "Cơ sở dữ liệu không có các bảng của chương trình bán hàng.")
        + QLatin1Char('\r')
        + QCoreApplication::translate("Startup",
                                      "Hãy kiểm tra DBPATH trong Servers.ini, hoặc tạo cơ sở dữ liệu mới bằng tav --init-db.");
}

QString Startup::upgradeFailedText()
{
    return QCoreApplication::translate("Startup", "Không thể nâng cấp cơ sở dữ liệu.") + QLatin1Char('\r')
        + QCoreApplication::translate("Startup", "Cơ sở dữ liệu vẫn như cũ.");
}

QString Startup::terminalInUseText(int posNo)
{
    return QCoreApplication::translate("Startup", "Máy số %1 đang chạy trên cơ sở dữ liệu này.").arg(posNo);
}

int Startup::run()
{
    QApplication::setApplicationName(QStringLiteral("TAV_V"));
    Style::apply(m_app);
    // Vietnamese until the settings say otherwise.
    m_language.use(TillLanguage::Language::Vietnamese);

    Settings &settings = m_terminal.settings;
    settings.PG_PATH = homeFolder();
    m_log = std::make_unique<DayLog>(settings.PG_PATH, m_clock);
    m_prompter = std::make_unique<WidgetPrompter>(&settings);
    m_terminal.log = m_log.get();
    m_terminal.prompter = m_prompter.get();

    // The script drives every window from the event loop, so it starts before
    // the first window that could wait for a touch.
    if (!m_scriptFile.isEmpty()) {
        QString error;
        m_script = ScriptRunner::fromFile(m_scriptFile, &error);
        if (!m_script) {
            qCritical("%s", qPrintable(error));
            return 2;
        }
        m_script->setActions(&m_actions);
        m_script->start();
    }

    if (!openDatabase()) {
        PcmsMsg(m_terminal, databaseOpenErrorText(), MsgKind::Ok);
        return endStatus(1);
    }
    if (!upgradeDatabase())
        return endStatus(1);
    // Lines a day close left in HSALE because the till stopped before it
    // removed them go now, away from the start-up's path.
    m_db.startBackgroundWork([](const QSqlDatabase &db) { static_cast<void>(removeClosedLines(db)); });
    // From here on a dropped connection is opened again.
    m_connection = std::make_unique<ConnectionWatch>(m_terminal);
    m_terminal.connection = m_connection.get();
    registerFonts();
    GetVietnam();

    const IniFile settingsFile(settingsFilePath(settings.PG_PATH));
    if (const QString problem = GetiniInfo(settings, settingsFile, *m_log); !problem.isEmpty()) {
        PcmsMsg(m_terminal, problem, MsgKind::Ok);
        return endStatus(1);
    }
    if (const auto wanted = TillLanguage::fromEnglishMode(settings.EnglishMode); wanted != m_language.current())
        m_language.use(wanted);
    removeOldLogs();
    // Two tills with one terminal number would share one open order.
    if (!claimTerminalNumber())
        return endStatus(1);
    // Every day close is backed up, the forgotten day's the login offers too.
    m_backups = std::make_unique<BackupScheduler>(m_terminal, m_backupTool);
    m_actions.set(QStringLiteral("dayClosed"), [this] { m_backups->startNow(); });

    // The products changed on the central service since the last download,
    // before anyone logs in; an unreachable service is given up in seconds.
    runStartupDownload(m_terminal);

    // Closing the login ends the program before the main screen exists.
    if (!runStartupLogin(m_terminal, *m_system)) {
        m_log->SetErrorLog(QStringLiteral("Login cancelled at start-up."));
        return endStatus(0);
    }

    readReceiptPortKeys(settings, settingsFile);
    m_receiptPort.select(m_terminal);
    m_printers = std::make_unique<TerminalPrinters>(m_terminal, settingsFile);
    m_printers->setReceiptPort(&m_receiptPort.port(), m_receiptPort.comNumber());
    m_terminal.printers = m_printers.get();
    // The kitchen queue: what a crash left undelivered prints now.
    m_kitchen = std::make_unique<KitchenDelivery>(m_terminal, [this](int n) { return m_printers->kitchenJobs(n); });
    m_terminal.kitchen = m_kitchen.get();
    m_kitchen->start();

    watchCatalog();
    m_catalogWatch->noteLoaded();
    loadCatalog();
    m_session = std::make_unique<OrderSession>(m_terminal);
    m_session->setSystemActions(*m_system);
    m_main = std::make_unique<TfmMain>(m_terminal, *m_session);
    m_prompter->setMainWindow(m_main.get());
    m_supervisor = std::make_unique<SupervisorLogin>(*m_system, m_main.get());
    m_session->setSupervisorCheck(*m_supervisor);
    QObject::connect(m_main.get(), &TfmMain::exitRequested, m_main.get(), [this] { openExitDialog(); });
    registerActions();
    // A code that matched no product, with DirectStockReg on: the cashier
    // may register it on the spot and sell it at once.
    QObject::connect(m_session.get(), &OrderSession::productRegistrationAsked, m_main.get(),
                     [this](const QString &code, int *position) {
                         *position = TfmDirStockReg::ask(m_terminal, code, m_main.get());
                     });
    m_payment = registerPaymentActions(m_terminal, *m_session, *m_main);
    // Queued: the action that found the connection back ends first.
    QObject::connect(m_connection.get(), &ConnectionWatch::reconnected, m_main.get(),
                     [this](bool readBack) {
                         if (readBack)
                             readBackAfterReconnect();
                     },
                     Qt::QueuedConnection);
    listenForOutsideRequests();
    m_catalogWatch->start();
    // The till owns the whole touch screen: a borderless window at the corner.
    m_main->setWindowFlag(Qt::FramelessWindowHint);
    m_main->move(0, 0);
    m_main->show();
    m_main->activateWindow();
    // The customer displays: the second monitor and the pole display, open
    // while the till runs.
    m_customerDisplays = std::make_unique<CustomerDisplays>(m_terminal, *m_session);
    m_customerDisplays->start();
    m_main->activateWindow();
    if (m_session->restoreUnsavedOrder())
        PcmsMsg(m_terminal, OrderSession::restoredText(), MsgKind::Ok);
    // A sale stored just before a crash whose receipt never printed.
    m_payment->flow().offerUnprintedReceipts();
    // The day's backup, a while after the start so that the start stays quick.
    m_backups->startDaily(BackupScheduler::FirstCheckMs);

    // A script that ended during the start-up (a failing line in the login's
    // float dialog, say) has ended its loops already: the till ends with it.
    const int status = m_script && m_script->isFinished() ? m_script->exitCode() : m_app.exec();
    // Leaving through the exit dialog gives up what was not stored, as the
    // cashier chose; a signal (a shutdown of the machine) keeps it for the
    // next start.
    if (!m_endedBySignal)
        m_session->discardUnsavedOrder();
    m_catalogWatch.reset();
    m_customerDisplays.reset();
    // A backup under way ends before the database closes.
    m_actions.remove(QStringLiteral("dayClosed"));
    m_backups.reset();
    m_main.reset();
    m_supervisor.reset();
    m_session.reset();
    m_terminal.kitchen = nullptr;
    m_kitchen.reset();
    m_terminal.connection = nullptr;
    m_connection.reset();
    return endStatus(status);
}

// A signal decides the status, then a failed script line (which also ends
// the login or the start-up message it failed on); otherwise the run's own.
int Startup::endStatus(int status) const
{
    if (m_quit && m_quit->signalNumber())
        return m_quit->exitStatus();
    if (m_script && m_script->isFinished() && m_script->exitCode() != 0)
        return m_script->exitCode();
    return status;
}

// The dialogs are closed already, and the code behind them has not run on:
// what is open in the database is rolled back before anything else can
// write, and the database is closed.
void Startup::endBySignal(int signalNumber)
{
    m_endedBySignal = true;
    QSqlDatabase db = m_db.handle();
    if (db.isOpen())
        db.rollback();
    m_db.close();
    if (m_log)
        m_log->SetErrorLog(QStringLiteral("Ended by signal %1.").arg(signalNumber));
}

bool Startup::openDatabase()
{
    const IniFile servers(serversFilePath(m_terminal.settings.PG_PATH));
    const DatabaseLocation location = MakeAlias(m_terminal.settings, servers);
    const StoreResult<> opened = m_db.open(location);
    // The Firebird client's first attach, failed or not, put its own SIGTERM
    // and SIGINT handlers in place: the till's go back.
    if (m_quit)
        m_quit->install();
    if (opened)
        return true;
    m_log->SetErrorLog(QStringLiteral("Cannot open the database %1: %2")
                           .arg(location.displayName(), opened.error()));
    return false;
}

bool Startup::upgradeDatabase()
{
    SchemaStore store(m_db.handle());
    const StoreResult<bool> tillTables = store.hasTillTables();
    if (tillTables && !*tillTables) {
        m_log->SetErrorLog(QStringLiteral("The database %1 has none of the till's tables.")
                               .arg(databaseLocation(m_terminal.settings).filePath));
        PcmsMsg(m_terminal, notATillDatabaseText(), MsgKind::Ok);
        return false;
    }
    const StoreResult<SchemaUpgrade> upgraded = store.upgrade(SchemaFiles::upgradeSteps(), SchemaFiles::newestVersion);
    if (!upgraded) {
        m_log->SetErrorLog(QStringLiteral("Schema upgrade failed: %1").arg(upgraded.error()));
        PcmsMsg(m_terminal, upgradeFailedText(), MsgKind::Ok);
        return false;
    }
    if (upgraded->databaseIsNewer()) {
        m_log->SetErrorLog(QStringLiteral("The database has schema version %1; this program knows up to %2.")
                               .arg(upgraded->from)
                               .arg(upgraded->to));
        PcmsMsg(m_terminal, databaseNewerText(upgraded->from, upgraded->to), MsgKind::Ok);
        return false;
    }
    if (upgraded->from != upgraded->to)
        m_log->SetErrorLog(QStringLiteral("Database upgraded from schema version %1 to %2.")
                               .arg(upgraded->from)
                               .arg(upgraded->to));
    return true;
}

void Startup::readBackAfterReconnect()
{
    m_session->readBackAfterReconnect();
    m_connection->readBackDone();
    m_main->refreshHeader();
    PcmsMsg(m_terminal, OrderSession::readBackText(), MsgKind::Ok);
    m_payment->flow().offerUnprintedReceipts();
}

bool Startup::claimTerminalNumber()
{
    const int posNo = m_terminal.settings.CurPosNo.toInt();
    // The watch remembers the claim, to make it again after a reconnection.
    const StoreResult<bool> claimed = m_connection->claimTerminalNumber();
    if (!claimed) {
        m_log->SetErrorLog(QStringLiteral("Cannot claim terminal number %1: %2").arg(posNo).arg(claimed.error()));
        PcmsMsg(m_terminal, databaseOpenErrorText(), MsgKind::Ok);
        return false;
    }
    if (!*claimed) {
        m_log->SetErrorLog(QStringLiteral("Terminal number %1 is held by another running till.").arg(posNo));
        PcmsMsg(m_terminal, terminalInUseText(posNo), MsgKind::Ok);
        return false;
    }
    return true;
}

void Startup::removeOldLogs()
{
    const QStringList removed =
        removeOldDayLogs(m_terminal.settings.PG_PATH, m_clock.now().date(), m_terminal.settings.LogKeepDays);
    if (!removed.isEmpty())
        m_log->SetErrorLog(QStringLiteral("Removed %1 day logs older than %2 days.")
                               .arg(removed.size())
                               .arg(m_terminal.settings.LogKeepDays));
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

void Startup::watchCatalog()
{
    // The order on screen holds copies of its products, so a reload leaves
    // it as it is. A dialog or the payment may hold entries of the catalog,
    // so the reload waits until every one of them is closed.
    auto reload = [this] {
        // The held-order slots are this till's own, with what each order
        // comes to and when it was held (which the database does not keep):
        // they stay as they are.
        const auto heldSlots = m_catalog ? m_catalog->pDelay : decltype(m_catalog->pDelay){};
        loadCatalog();
        m_catalog->pDelay = heldSlots;
        if (m_main)
            m_main->catalogReloaded();
    };
    auto mayReload = [] { return !QApplication::activeModalWidget() && !QApplication::activePopupWidget(); };
    m_catalogWatch = std::make_unique<CatalogWatch>(m_db, reload, mayReload);
    // A dialog that closes may have saved master data: look at once rather
    // than at the next tick, so the till that saved shows it straight away.
    QObject::connect(&m_app, &QGuiApplication::focusWindowChanged, m_catalogWatch.get(),
                     [this] { QTimer::singleShot(0, m_catalogWatch.get(), [this] { m_catalogWatch->reloadIfChanged(); }); });
}

// What the numbered functions and buttons of the main screen run, where the
// work lives in a subsystem the screen does not know.
void Startup::registerActions()
{
    m_actions.set(ActionTable::functionKey(17), [this] {
        openDrawerWithoutSale(m_terminal, m_printers->receiptJobs(),
                              [this](const QString &code) { return PrivilProc(m_terminal.user, code); });
    });
    // The pre-payment bill from the discount panel, and the order sheet.
    auto printBill = [this](int BillGubun) {
        DriverPrintSink sink = m_printers->receiptJobsNamed(QStringLiteral("bill"));
        BillPrinter(m_terminal, sink).PrintReceipt(BillGubun,
                                                   billOrderOf(m_session->order(), m_session->tableState().LV3));
    };
    m_actions.set(QStringLiteral("SpeedButton27"), [printBill] { printBill(0); });
    m_actions.set(ActionTable::functionKey(26), [printBill] { printBill(1); });
    // Kitchen reprint: every stored line of the order on the screen again,
    // through the kitchen queue, under "<in lại>".
    m_actions.set(ActionTable::functionKey(16), [this] {
        QString error;
        if (!m_kitchen->reprint(KitchenDelivery::reprintOf(m_session->order(), m_terminal.settings.PosNo.toInt(),
                                                           m_session->orderNumber()),
                                &error))
            PcmsMsg(m_terminal, error, MsgKind::Ok);
    });
    // The settings screen (the management menu's settings button runs it).
    m_actions.set(QStringLiteral("TfmENV_SUB"), [this] {
        TfmENV_SUB screen(m_terminal, *m_system, m_main.get());
        screen.exec();
    });
    // The customer display's settings (the settings screen's "Dual Monitor"
    // and the management menu's form 22); what is saved reaches the display.
    m_actions.set(QStringLiteral("TfmDualENV"), [this] {
        if (!checkRight(m_terminal, Right::SettingsScreen))
            return;
        TfmDualENV screen(m_terminal, m_main.get());
        if (screen.exec() == QDialog::Accepted && m_customerDisplays)
            m_customerDisplays->applySettings();
    });
    m_actions.set(ActionTable::functionKey(45), [this] {
        IniFile settingsFile(settingsFilePath(m_terminal.settings.PG_PATH));
        WidgetCountAsker asker(m_terminal.settings.PG_PATH);
        WaitingTicket(m_terminal, settingsFile, m_printers->receiptJobs(), &asker).SequencePrint();
    });
    // The management menu behind the main screen's management button.
    registerManagementActions(m_terminal, *m_system, m_main.get(), &m_printers->receiptJobs(),
                              [this] { openExitDialog(); });
    // The master-data screens the management menu opens (the staff screen).
    registerMasterDataActions(m_terminal, m_main.get());
    // The upgrade dialog (management menu function 13).
    registerSyncActions(m_terminal, m_main.get());
    m_actions.set(QStringLiteral("sbKitPrnEx"), [this] { m_actions.run(QStringLiteral("TfmManage")); });
}

void Startup::listenForOutsideRequests()
{
    m_outsideRequests = std::make_unique<OutsideRequests>(m_terminal.settings.PG_PATH);
    QObject::connect(m_outsideRequests.get(), &OutsideRequests::reloadRequested, m_main.get(),
                     [this] { m_catalogWatch->requestReload(); });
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
