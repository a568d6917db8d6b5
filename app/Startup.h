#pragma once

#include "core/ActionTable.h"
#include "core/BackupState.h"
#include "backup/FirebirdBackupTool.h"
#include "core/Clock.h"
#include "core/Database.h"
#include "core/ReceiptPort.h"
#include "core/Terminal.h"
#include "core/TillLanguage.h"

#include <QString>

#include <memory>

class BackupScheduler;
struct Catalog;
class CatalogWatch;
class ConnectionWatch;
class DayLog;
class KitchenDelivery;
class OrderSession;
class OutsideRequests;
class PaymentScreenBinding;
class SupervisorLogin;
class QApplication;
class QuitOnSignal;
class ScriptRunner;
class SystemActions;
class TerminalPrinters;
class CustomerDisplays;
class TfmMain;
class WidgetPrompter;

// Brings the till up in its fixed order (home folder, database, fonts,
// settings, terminal number, product download, login, receipt port, main screen), runs it, and takes it down.
class Startup
{
public:
    // `system` powers the machine off, restarts it and starts programs.
    Startup(QApplication &app, SystemActions &system);
    ~Startup();

    // Takes the touches from a script file instead of the hand.
    void setScriptFile(const QString &path) { m_scriptFile = path; }
    // Ends the till on SIGTERM and SIGINT: the database is rolled back and
    // closed, and the run returns the signal's status.
    void setQuitOnSignal(QuitOnSignal *quit);

    // Runs the till to its end; returns the process exit status.
    int run();

    Terminal &terminal() { return m_terminal; }
    TfmMain *mainScreen() const { return m_main.get(); }

    static QString homeFolder();
    static QString databaseOpenErrorText();
    // Shown when the database holds a newer schema version than this program knows.
    static QString databaseNewerText(int databaseVersion, int programVersion);
    // Shown when the upgrade of an older database failed (it is left as it was).
    static QString upgradeFailedText();
    // Shown when the database file holds none of the till's tables.
    static QString notATillDatabaseText();
    // Shown when another running till holds the same terminal number.
    static QString terminalInUseText(int posNo);

private:
    bool openDatabase();
    // Brings an older database to the program's schema version; false (with
    // the message shown) when the database is newer or the upgrade failed.
    bool upgradeDatabase();
    // Claims the settings' terminal number for this till's connection; false
    // (with the message shown) when another running till holds it.
    bool claimTerminalNumber();
    void endBySignal(int signalNumber);
    int endStatus(int status) const;
    void registerFonts();
    // Removes day logs older than LogKeepDays.
    void removeOldLogs();
    void openExitDialog();
    void loadCatalog();
    // Watches the shared tables and loads the catalog again when they change.
    void watchCatalog();
    void registerActions();
    void listenForOutsideRequests();
    // A reconnection after a write in doubt: the order is read back, and a
    // sale that went through shows up as a bill without its receipt.
    void readBackAfterReconnect();

    QApplication &m_app;
    QString m_scriptFile;
    QuitOnSignal *m_quit = nullptr;
    bool m_endedBySignal = false;
    SystemClock m_clock;
    TillLanguage m_language;
    Database m_db;
    Terminal m_terminal{m_clock};
    std::unique_ptr<DayLog> m_log;
    BackupState m_backupState;
    FirebirdBackupTool m_backupTool;
    std::unique_ptr<BackupScheduler> m_backups;
    std::unique_ptr<ConnectionWatch> m_connection;
    PaymentScreenBinding *m_payment = nullptr; // a child of the main screen
    std::unique_ptr<WidgetPrompter> m_prompter;
    SystemActions *m_system;
    ReceiptPort m_receiptPort;
    std::unique_ptr<TerminalPrinters> m_printers;
    std::unique_ptr<KitchenDelivery> m_kitchen;
    std::unique_ptr<ScriptRunner> m_script;
    std::unique_ptr<Catalog> m_catalog;
    ActionTable m_actions;
    std::unique_ptr<OutsideRequests> m_outsideRequests;
    std::unique_ptr<CatalogWatch> m_catalogWatch;
    std::unique_ptr<OrderSession> m_session;
    std::unique_ptr<SupervisorLogin> m_supervisor;
    std::unique_ptr<TfmMain> m_main;
    std::unique_ptr<CustomerDisplays> m_customerDisplays; // second monitor and pole display
};
