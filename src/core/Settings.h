#pragma once

#include <QByteArray>

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <array>

// The terminal's settings record: every named setting with its built-in value.
// Start-up loads every field that has a key of its own name in the settings
// file (SettingsLoader lists the fields it leaves alone); a missing key or a
// bad value keeps the value given here.
//
// Conventions:
// - Lists the till numbers from 1 (`Bigo[1..10]`, `DualDisplayFiles[1..10]`,
//   `DelayColor[1..10]`, `port[1..4]`, ...) are std::array with one extra slot:
//   index 0 is unused, so `Bigo[1]` is footer line 1.
// - Settings with a number in their name (`kit_Bigo1`, `LetsGoID2`, ...) are
//   separate members under exactly that name.
// - Colours are Windows colour values: blue in the high byte, red in the low one.
// - Printer command strings are raw bytes.
struct Settings
{
    // ---- Program folder, database, terminal -------------------------------
    QString PG_PATH;                              // program folder, no trailing '/'
    QString DB_Name = QStringLiteral("ORBANA");   // section name of the settings file
    QString DB_Path;                              // database folder (Servers.ini DBPATH)
    QString address = QStringLiteral("127.0.0.1"); // database host; empty = embedded engine
    QString DBUser = QStringLiteral("SYSDBA");    // Servers.ini "user"
    QString DBPassword = QStringLiteral("plumtoast"); // Servers.ini "password"
    QString DBType = QStringLiteral("INTERBASE"); // database kind the settings screen shows
    QString PosNo = QStringLiteral("1");          // table set of the open-order store
    QString CurPosNo = QStringLiteral("1");       // this terminal's number
    QString PosGrNo = QStringLiteral("1");        // which open-price rows apply
    QString Hostip;                               // host shown by the settings screen
    QString CompCode = QStringLiteral("0001");
    QString useComp;                              // erased from the file when empty

    // ---- Store (receipt header) -------------------------------------------
    QString GMZ;      // store code
    QString GmzName;  // store name
    QString TelNo;
    QString gsNo;     // business registration number
    QString gBoss;    // owner
    QString gAddr;
    QString gAddr1;
    QString gAddr2;
    QString Upjong;   // kind of business
    QString Uptae;    // business category
    QString MasterPW; // master password; empty = the built-in master login

    // ---- Business day ------------------------------------------------------
    bool UseSale24 = true;                     // business date follows the clock
    bool UseSaleSel = false;
    QString TimeOrigin = QStringLiteral("00:00"); // start of the business day
    int InputReadyAmt = 3;                     // opening float: 1 automatic, 2 ask, 3 never
    QString StaticReadyAmt;                    // the fixed opening float
    bool optCloseSale = false;                 // day close and archive per terminal
    bool optUserInOut = false;                 // users see only their own cash movements
    bool CountCashByNote = false;              // the day close counts the drawer note by note

    // ---- Order numbers -----------------------------------------------------
    int INITORDNO = 1;
    int ordNoRotateMax = 99;
    bool useOrdnoRotate = false;

    // ---- Order screen and menu pad ----------------------------------------
    bool useAdvance = false;       // counter mode (forced on at start-up)
    int MenuColor = 0;             // 0 design pictures, 1 colour per item, 2 per group
    int MenuFontSize = 10;
    QString MenuLock;              // group numbers each between commas: ",1,3,"
    bool useGRProdLayer = false;
    bool ordFuncMenu = true;
    int ordFuncType = 0;
    int ordFuncAll = 0;
    int LetsGoID1 = 0;             // function codes of the management menu's free buttons
    int LetsGoID2 = 0;
    int LetsGoID3 = 0;
    int LetsGoID4 = 0;
    int LetsGoordID1 = 0;          // function ids of the order screen's free buttons
    int LetsGoordID2 = 0;
    int LetsGoordID3 = 0;
    int LetsGoordID4 = 0;
    int LetsGoordID5 = 0;
    int LetsGoordID6 = 0;
    int LetsGoordID7 = 0;
    int LetsGoordID8 = 0;
    int LetsGoordID9 = 0;
    QString EnglishMode;           // picture-name prefix: "" or "e_"
    int TableMode = 0;
    QString TableLock;
    bool useDelButton = false;
    bool useOrderList = false;
    bool useOrderListOpt = false;
    bool OrdSumSave = false;
    bool LastOrdSrchOnly = false;
    bool OrdAllDelete = false;
    bool OrdDelLogin = false;
    bool ordCancelDsp = false;
    bool useCanOrder = false;
    bool useFirstord = false;
    bool RealLogin = false;
    bool DirectStockReg = false;
    bool useStaffRead = false;
    QString StaffPrefix;           // staff-card prefix in scanned codes
    int StaffCardLen = 16;
    bool useOrdBarCode = true;
    bool DspCalcGubun = false;
    bool useCredits = false;
    bool FoodCourt = false;
    bool UsespMenuColor = false;
    bool UseCraimColor = false;
    bool useKITmonitor = false;
    bool useDivCust = false;
    bool DspTblinwon = false;
    bool DspTblOrder = false;
    bool useDBConnChk = false;
    bool Ver_X = false;            // message box further right on wide layouts
    QString DspSetMenu = QStringLiteral("(S)"); // mark of set-menu items
    QString DspSvcMenu = QStringLiteral("SVC"); // mark of free items
    bool SetMenuDsp = true;

    // Colours of the order and table screens.
    int SelectColor = 8454143;     // $80FFFF
    int NoSelectColor = 12632256;  // $C0C0C0
    int cspMenuColor = 16703712;   // $FEE0E0
    int cCraimColor = 16703712;    // $FEE0E0
    int TableTitleColor = 1;       // 0 white, 1 black, 2 blue
    int TitleColor = 0;            // colour derived from TableTitleColor
    // Minutes of waiting at which a table changes colour, and that colour.
    std::array<QString, 11> DelayColorTExt = {QString(), QStringLiteral("0"), QStringLiteral("30"),
                                              QStringLiteral("60"), QStringLiteral("120"),
                                              QStringLiteral("180")};
    std::array<int, 11> DelayColor = {};
    QString NewGGName = QString::fromUtf8(QT_TRANSLATE_NOOP("SettingDefaults", "신규회원"));

    // ---- Prices, discounts, totals -----------------------------------------
    bool useOpenDanga = true;
    int AppOpenDanga = 0;          // catalog price that means "ask the price"
    bool AutoSaleRate = false;
    bool ButnSaleRate = false;
    bool NoAllSale = false;
    bool useProdSale = true;
    bool useStockSale = false;
    int useRound = 0;              // 0 round, otherwise cut
    int AppRound = 0;              // rounding unit: 0 100, 1 10, 2 1, 3 1000
    int vatGB = 0;                 // 0 no tax, 1 included, 2 added
    bool useAllVAT = false;
    bool chkNoVatNoSvc = false;
    bool CalcSvcPay = false;
    QString RateSvcPay = QStringLiteral("10"); // service charge in percent
    bool useInSvc = false;
    bool useGiftGB = false;
    bool noGiftRepay = false;
    int PointGB = 0;
    bool useStockPoint = false;
    QString GiftNo;

    // ---- Payment -------------------------------------------------------------
    int ReceiptPrn = 0;            // receipt after settlement: 0 always .. 4 cash only
    bool AutoOpenDrawer = true;
    bool CashOnlyDrawer = true;
    bool QuesAppr = false;         // ask before settling
    bool PrevDrawer = false;       // open the drawer before asking
    bool NotCalc = false;          // payment disabled
    int intCoinSend = 0;           // coin changer
    int CreditCalc = 0;
    bool CalcGift = false;
    bool CalcDiv = false;
    bool CalcMedia = false;        // customer display shows media file 5
    bool useCashRecp = false;
    bool PreCreditCard = false;
    bool CardFirstCheck = false;
    double Cashrate = 5.0;
    double Cardrate = 2.0;
    bool OrdCanJukyo = false;      // ask a reason when an order line is cancelled
    bool SaleCanJukyo = false;     // record a reason when a bill is cancelled
    bool SaleDelete = false;
    bool RepTotalPrn = false;
    bool MonthlyPrn = true;
    bool RealPayTblDisp = true;
    int BillGubun = 0;             // 0 bill, 1 order sheet

    // ---- Receipt printer and receipts ----------------------------------------
    bool RecLPT = false;           // receipt printer on the parallel port
    int RecPrnType = 0;            // receipt printer model
    bool useDriverPrint = true;    // print through the system printer (forced on)
    bool useRecPrn = false;        // a receipt printer is present
    std::array<int, 5> port = {};  // device kind on COM1..COM4 (1 = receipt printer)
    // Serial device that COM n stands for on this machine.
    std::array<QString, 5> ComDevice = {QString(), QStringLiteral("/dev/ttyS0"),
                                        QStringLiteral("/dev/ttyS1"),
                                        QStringLiteral("/dev/ttyS2"),
                                        QStringLiteral("/dev/ttyS3")};
    QByteArray RecCutString = QByteArray("\x1b\x69\x0a", 3);  // ESC i LF
    QByteArray NormalCutStr = QByteArray("\x1b\x69\x0a", 3);  // ESC i LF
    QByteArray CutStr350 = QByteArray("\x1b\x69\x41\x50", 4); // ESC i A P
    bool NoCut = false;            // job builders append feed and cut
    bool FeedCut = false;          // cut line feeds before cutting
    bool UseLogoPrn = false;
    bool UseLogoPrn1 = false;      // logo at quadruple size
    int RecColCnt = 42;            // characters per receipt line
    int RecTopCnt = 0;
    int RecBotCnt = 0;
    int hggTopCnt = 0;
    int hggBotCnt = 0;
    int RecpCnt = 1;               // receipt copies
    int optRecType = 0;            // receipt line layout
    bool RecMenuPrn = true;
    bool RecDangaPrn = true;
    bool RecMenu2Line = false;
    bool SetMenuRec = false;
    bool ZeroMenuRec = false;
    bool ggprnnogmz = true;
    bool ggRecBigo = false;
    bool useGGPrnSum = false;
    bool CasBarcode = false;
    int BarLen31 = 0;              // decimals of weighed quantities
    QString sGuide;                // left margins of receipt lines
    QString sGuide2;
    QString PrnTitle1;
    QString PrnTitle2;
    QString PrnTitle3;
    QString PrnTitle4;
    bool useSimpleRec = false;
    QString useSimpleTxt;          // item name of the simple receipt
    QString RepDivConvWord = QString::fromUtf8(QT_TRANSLATE_NOOP("SettingDefaults", "외상"));
    QString RepGiftConvWord = QString::fromUtf8(QT_TRANSLATE_NOOP("SettingDefaults", "상품권"));
    int CashSlipCnt = 2;
    // Receipt section switches.
    bool useRecprn1 = true;
    bool useRecPrn2 = true;
    bool useRecPrn3 = true;
    bool useRecPrn4 = true;
    bool useRecPrn5 = true;
    bool useRecPrn6 = true;
    bool useRecPrn7 = true;
    // Receipt footer lines and the number of non-empty ones.
    std::array<QString, 11> Bigo;
    int iBigo = 0;

    // ---- Waiting tickets -----------------------------------------------------
    int WaitSheetCnt = 1;
    bool WaitSheetGaksu = false;

    // ---- Kitchen tickets -----------------------------------------------------
    bool KitOrdNoPrn = true;
    int KitPrnType = 0;
    int ExtKitPrnType1 = 0;
    int ExtKitPrnType2 = 0;
    int ExtKitPrnType3 = 0;
    int KitPrtOpt = 0;             // 0 per order, 1 per item, 2 one sheet per unit
    int kitPrnSize = 1;
    int kitTopCnt = 0;
    int kitBotCnt = 0;
    char KitFont = '\0';           // print-mode byte after ESC !
    int KitFontSize = 0;
    bool KitTitleSt = false;
    bool KitMenuSt = false;
    bool KitBigoPrn = false;
    QString kit_Bigo1;
    QString kit_Bigo2;
    QString kit_Bigo3;
    QString kit_Bigo4;
    bool kitAmountPrn = false;
    bool kitSmallLineCR = false;
    bool kitZeroMSmall = false;
    bool SetMenuQtyPrn = false;
    bool ItemMenuQtyPrn = false;
    QString ordTitle1;
    QString ordTitle2;
    QString ordTitle3;
    QString ordTitle4;
    // Kitchen ticket section and font switches.
    bool useOrdPrn1 = true;
    bool useOrdPrn3 = true;
    bool useOrdPrn4 = true;
    bool useOrdPrn6 = true;
    bool useOrdFnt1 = true;
    bool useOrdFnt3 = true;
    bool useOrdFnt4 = true;
    bool useOrdFnt6 = true;
    bool useOrdFnt7 = true;
    bool useOrdFnt8 = true;
    // Addresses of the kitchen print service's printers.
    QString CommIP;
    QString kitCommIP1;
    QString kitCommIP2;
    QString kitCommIP3;
    QString kitCommIP4;
    QString kitCommIP5;
    QString kitCommIP6;
    QString kitCommIP7;
    QString kitCommIP8;
    QString kitCommIP9;
    QString kitCommIP10;

    // ---- Casino receipt --------------------------------------------------------
    bool CasinoPrn = false;
    double CasinoEnv = 0.0;
    QString Casino_Bigo1;
    QString Casino_Bigo2;
    QString Casino_Bigo3;
    QString Casino_Bigo4;
    QString Casino_Bigo5;
    QString Casino_Bigo6;
    QString Casino_Bigo7;
    QString Casino_Bigo8;
    QString Casino_Bigo9;
    QString Casino_Bigo10;

    // ---- Pole display, scale, barcodes ------------------------------------------
    QString iniDispStr = QStringLiteral("WELCOME");
    QString iniDispStr2 = QStringLiteral("POS SYSTEM");
    QString DspLen = QStringLiteral("9");
    int DspType = -1;              // pole display model on the COM port of kind 2; -1 none
    QString CasFirstCode = QStringLiteral("2");
    QString SaleBarcodeCD1;
    QString SaleBarcodeCD2;
    QString StrSaleBarcode;
    double AlramTime = 5.0;        // caller-ID alarm time

    // ---- Customer display ------------------------------------------------------
    bool useDualMonitor = false;
    bool useDualMode2 = false;     // refresh the display after every total
    QString DualDisplayText;       // running text
    std::array<QString, 11> DualDisplayFiles; // media files, 1..5 loaded
    bool WEBinVisible = false;     // keep the movie player hidden
    bool DualobjectComp = false;
    QString DualScreenName;        // the screen the display takes, by Qt's name; empty: the second one

    // ---- Card terminal, points, outside services ---------------------------------
    // Addresses of the card network and of central services are set per shop.
    QString VanIP;
    QString KsVanIP;
    QString CouponIP;
    QString RazUraIP;
    int RazUraPort = 13770;
    QString RAZURAIP1;
    QString RAZURAIP2;
    QString RAZURAIP3;
    QString ONResvIP;
    int ONResvPort = 17852;
    bool useONResv = false;
    QString ONResvStr;
    QString BRISKIP;
    QString ASurlStr;              // after-sales web page
    bool useASurl = false;
    QString EMEMIP;
    QString PointIP;
    QString SMSIP;
    QString CashRIP;
    int VanGB = 0;
    QString TermNo;
    QString CTermNo = QStringLiteral("11111111");
    QString PTermNo;
    QString CRTermNo;
    QString CardPrefix;
    QString KolottoCard;
    QString KmpsSignPath;
    QString KocesSignStr;
    QString WorkingKey;
    int SMT_WorkingIndex = 0;
    QString SMT_WorkingKey;
    QString KTCALLID;
    QString KTCALLPW;
    QString messhp1;               // telephone numbers for messages
    QString messhp2;
    QString PageStr;
    QString csString;
    QString LocalCP1T;
    QString LocalCP2T;
    QString LocalCP3T;
    QString LocalCP4T;
    QString LocalCP11;
    QString LocalCP12;
    QString LocalCP13;
    QString LocalCP14;
    QString LocalCP21;
    QString LocalCP22;
    QString LocalCP23;
    QString LocalCP24;
    QString LocalCP31;
    QString LocalCP32;
    QString LocalCP33;
    QString LocalCP34;

    // ---- Sales upload and central service ------------------------------------------
    bool NotSaleSend = false;
    bool NotLoginSend = false;
    bool RealTimeSending = true;
    bool useCloseSend = false;
    bool ConfCloseInOut = false;
    bool useManageLogin = true;

    // ---- Backups and logs -------------------------------------------------------
    QString BackupDir;             // backup folder; empty = "backup" under the home folder
    int BackupKeep = 14;           // backups kept (the newest ones)
    int LogKeepDays = 90;          // day logs older than this are removed at start-up

    // ---- Floating point ----------------------------------------------------------
    quint16 MathRoundMode = 0x1B32; // 64-bit precision, rounding toward +infinity
};
