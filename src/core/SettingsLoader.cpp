#include "core/SettingsLoader.h"

#include <QCoreApplication>

#include "core/DayLog.h"
#include "core/IniFile.h"
#include "core/Settings.h"

#include <QRegularExpression>
#include <QTime>

#include <climits>
#include <variant>

namespace {

// The printer model whose paper cut is ESC i A P.
constexpr int CutStr350PrinterType = 7;

// A key that is present but blank gives the default where a blank value could
// only break things (a database folder, a login name, a device path).
QString readNonBlank(const IniFile &ini, const QString &section, const QString &key, const QString &defaultValue)
{
    const QString value = ini.readString(section, key, defaultValue);
    return value.isEmpty() ? defaultValue : value;
}

QString withoutTrailingSlash(QString path)
{
    while (path.size() > 1 && (path.endsWith(QLatin1Char('/')) || path.endsWith(QLatin1Char('\\'))))
        path.chop(1);
    return path;
}


// "HH:mm" as the business day compares it with the clock's time of day.
bool isClockTime(const QString &value)
{
    return value.size() == 5 && QTime::fromString(value, QStringLiteral("HH:mm")).isValid();
}

// A service charge in percent: a number from 0 to 100, with a decimal point
// or comma (the totals read it as one).
bool isPercent(const QString &value)
{
    bool ok = false;
    const double percent = QString(value).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
    return ok && percent >= 0 && percent <= 100;
}

// One key of the settings file that fills the record's field of the same name.
struct SettingKey
{
    const char *key;
    std::variant<bool Settings::*, int Settings::*, double Settings::*, QString Settings::*> field;
    int min = INT_MIN;                          // whole numbers: the accepted range
    int max = INT_MAX;
    bool (*validText)(const QString &) = nullptr; // text: the accepted form, if any
};

#define SETTING(name) SettingKey{#name, &Settings::name}
#define SETTING_IN(name, lo, hi) SettingKey{#name, &Settings::name, lo, hi}
#define SETTING_CHECKED(name, check) SettingKey{#name, &Settings::name, INT_MIN, INT_MAX, check}

// Every field loaded from the key of its own name. Fields not here:
// - PG_PATH, DB_Name: where the file is and its section, known before reading it;
// - DB_Path, address, DBUser, DBPassword: the database-location file (MakeAlias);
// - CurPosNo: read from the key PosNo below, which must be a terminal number;
// - PosNo: the table set every till shares; the key PosNo names the terminal,
//   so loading it here would give each terminal tables of its own;
// - useDriverPrint, useAdvance: forced on (see GetiniInfo);
// - RecLPT, RecPrnType, port[], ComDevice[]: read with the receipt port after
//   the login (readReceiptPortKeys);
// - useRecPrn, TitleColor, iBigo, RecCutString: derived from other settings;
// - NormalCutStr, CutStr350, KitFont: raw printer command bytes;
// - Bigo[], DualDisplayFiles[], DelayColor[], DelayColorTExt[]: lists whose
//   keys carry a number or another name (r_Bigo1, DualDisplayFile1, ...);
// - GMZ, GmzName, TelNo, gsNo, gBoss, gAddr: read from keys of other names;
// - MathRoundMode: the floating-point control word of the running program.
const SettingKey settingKeys[] = {
    SETTING(DBType),
    SETTING(PosGrNo),
    SETTING(Hostip),
    SETTING(CompCode),
    SETTING(useComp),
    SETTING(gAddr1),
    SETTING(gAddr2),
    SETTING(Upjong),
    SETTING(Uptae),
    SETTING(MasterPW),
    SETTING(UseSale24),
    SETTING(UseSaleSel),
    SETTING_CHECKED(TimeOrigin, isClockTime),
    SETTING_IN(InputReadyAmt, 1, 3),
    SETTING(StaticReadyAmt),
    SETTING(optCloseSale),
    SETTING(optUserInOut),
    SETTING(CountCashByNote),
    SETTING(INITORDNO),
    SETTING(ordNoRotateMax),
    SETTING(useOrdnoRotate),
    SETTING_IN(MenuColor, 0, 2),
    SETTING_IN(MenuFontSize, 1, 200),
    SETTING(MenuLock),
    SETTING(useGRProdLayer),
    SETTING(ordFuncMenu),
    SETTING(ordFuncType),
    SETTING(ordFuncAll),
    SETTING(LetsGoID1),
    SETTING(LetsGoID2),
    SETTING(LetsGoID3),
    SETTING(LetsGoID4),
    SETTING(LetsGoordID1),
    SETTING(LetsGoordID2),
    SETTING(LetsGoordID3),
    SETTING(LetsGoordID4),
    SETTING(LetsGoordID5),
    SETTING(LetsGoordID6),
    SETTING(LetsGoordID7),
    SETTING(LetsGoordID8),
    SETTING(LetsGoordID9),
    SETTING(EnglishMode),
    SETTING(TableMode),
    SETTING(TableLock),
    SETTING(useDelButton),
    SETTING(useOrderList),
    SETTING(useOrderListOpt),
    SETTING(OrdSumSave),
    SETTING(LastOrdSrchOnly),
    SETTING(OrdAllDelete),
    SETTING(OrdDelLogin),
    SETTING(ordCancelDsp),
    SETTING(useCanOrder),
    SETTING(useFirstord),
    SETTING(RealLogin),
    SETTING(DirectStockReg),
    SETTING(useStaffRead),
    SETTING(StaffPrefix),
    SETTING_IN(StaffCardLen, 0, 255),
    SETTING(useOrdBarCode),
    SETTING(DspCalcGubun),
    SETTING(useCredits),
    SETTING(FoodCourt),
    SETTING(UsespMenuColor),
    SETTING(UseCraimColor),
    SETTING(useKITmonitor),
    SETTING(useDivCust),
    SETTING(DspTblinwon),
    SETTING(DspTblOrder),
    SETTING(useDBConnChk),
    SETTING(Ver_X),
    SETTING(DspSetMenu),
    SETTING(DspSvcMenu),
    SETTING(SetMenuDsp),
    SETTING_IN(SelectColor, 0, 0xFFFFFF),
    SETTING_IN(NoSelectColor, 0, 0xFFFFFF),
    SETTING_IN(cspMenuColor, 0, 0xFFFFFF),
    SETTING_IN(cCraimColor, 0, 0xFFFFFF),
    SETTING_IN(TableTitleColor, 0, 2),
    SETTING(NewGGName),
    SETTING(useOpenDanga),
    SETTING(AppOpenDanga),
    SETTING(AutoSaleRate),
    SETTING(ButnSaleRate),
    SETTING(NoAllSale),
    SETTING(useProdSale),
    SETTING(useStockSale),
    SETTING(useRound),
    SETTING_IN(AppRound, 0, 3),
    SETTING_IN(vatGB, 0, 2),
    SETTING(useAllVAT),
    SETTING(chkNoVatNoSvc),
    SETTING(CalcSvcPay),
    SETTING_CHECKED(RateSvcPay, isPercent),
    SETTING(useInSvc),
    SETTING(useGiftGB),
    SETTING(noGiftRepay),
    SETTING(PointGB),
    SETTING(useStockPoint),
    SETTING(GiftNo),
    SETTING_IN(ReceiptPrn, 0, 4),
    SETTING(AutoOpenDrawer),
    SETTING(CashOnlyDrawer),
    SETTING(QuesAppr),
    SETTING(PrevDrawer),
    SETTING(NotCalc),
    SETTING(intCoinSend),
    SETTING(CreditCalc),
    SETTING(CalcGift),
    SETTING(CalcDiv),
    SETTING(CalcMedia),
    SETTING(useCashRecp),
    SETTING(PreCreditCard),
    SETTING(CardFirstCheck),
    SETTING(Cashrate),
    SETTING(Cardrate),
    SETTING(OrdCanJukyo),
    SETTING(SaleCanJukyo),
    SETTING(SaleDelete),
    SETTING(RepTotalPrn),
    SETTING(MonthlyPrn),
    SETTING(RealPayTblDisp),
    SETTING_IN(BillGubun, 0, 1),
    SETTING(NoCut),
    SETTING(FeedCut),
    SETTING(UseLogoPrn),
    SETTING(UseLogoPrn1),
    SETTING_IN(RecColCnt, 1, 255),
    SETTING_IN(RecTopCnt, 0, 99),
    SETTING_IN(RecBotCnt, 0, 99),
    SETTING_IN(hggTopCnt, 0, 99),
    SETTING_IN(hggBotCnt, 0, 99),
    SETTING_IN(RecpCnt, 0, 99),
    SETTING(optRecType),
    SETTING(RecMenuPrn),
    SETTING(RecDangaPrn),
    SETTING(RecMenu2Line),
    SETTING(SetMenuRec),
    SETTING(ZeroMenuRec),
    SETTING(ggprnnogmz),
    SETTING(ggRecBigo),
    SETTING(useGGPrnSum),
    SETTING(CasBarcode),
    SETTING(BarLen31),
    SETTING(sGuide),
    SETTING(sGuide2),
    SETTING(PrnTitle1),
    SETTING(PrnTitle2),
    SETTING(PrnTitle3),
    SETTING(PrnTitle4),
    SETTING(useSimpleRec),
    SETTING(useSimpleTxt),
    SETTING(RepDivConvWord),
    SETTING(RepGiftConvWord),
    SETTING_IN(CashSlipCnt, 0, 99),
    SETTING(useRecprn1),
    SETTING(useRecPrn2),
    SETTING(useRecPrn3),
    SETTING(useRecPrn4),
    SETTING(useRecPrn5),
    SETTING(useRecPrn6),
    SETTING(useRecPrn7),
    SETTING_IN(WaitSheetCnt, 0, 99),
    SETTING(WaitSheetGaksu),
    SETTING(KitOrdNoPrn),
    SETTING(KitPrnType),
    SETTING(ExtKitPrnType1),
    SETTING(ExtKitPrnType2),
    SETTING(ExtKitPrnType3),
    SETTING_IN(KitPrtOpt, 0, 2),
    SETTING(kitPrnSize),
    SETTING_IN(kitTopCnt, 0, 99),
    SETTING_IN(kitBotCnt, 0, 99),
    SETTING(KitFontSize),
    SETTING(KitTitleSt),
    SETTING(KitMenuSt),
    SETTING(KitBigoPrn),
    SETTING(kit_Bigo1),
    SETTING(kit_Bigo2),
    SETTING(kit_Bigo3),
    SETTING(kit_Bigo4),
    SETTING(kitAmountPrn),
    SETTING(kitSmallLineCR),
    SETTING(kitZeroMSmall),
    SETTING(SetMenuQtyPrn),
    SETTING(ItemMenuQtyPrn),
    SETTING(ordTitle1),
    SETTING(ordTitle2),
    SETTING(ordTitle3),
    SETTING(ordTitle4),
    SETTING(useOrdPrn1),
    SETTING(useOrdPrn3),
    SETTING(useOrdPrn4),
    SETTING(useOrdPrn6),
    SETTING(useOrdFnt1),
    SETTING(useOrdFnt3),
    SETTING(useOrdFnt4),
    SETTING(useOrdFnt6),
    SETTING(useOrdFnt7),
    SETTING(useOrdFnt8),
    SETTING(CommIP),
    SETTING(kitCommIP1),
    SETTING(kitCommIP2),
    SETTING(kitCommIP3),
    SETTING(kitCommIP4),
    SETTING(kitCommIP5),
    SETTING(kitCommIP6),
    SETTING(kitCommIP7),
    SETTING(kitCommIP8),
    SETTING(kitCommIP9),
    SETTING(kitCommIP10),
    SETTING(CasinoPrn),
    SETTING(CasinoEnv),
    SETTING(Casino_Bigo1),
    SETTING(Casino_Bigo2),
    SETTING(Casino_Bigo3),
    SETTING(Casino_Bigo4),
    SETTING(Casino_Bigo5),
    SETTING(Casino_Bigo6),
    SETTING(Casino_Bigo7),
    SETTING(Casino_Bigo8),
    SETTING(Casino_Bigo9),
    SETTING(Casino_Bigo10),
    SETTING(iniDispStr),
    SETTING(iniDispStr2),
    SETTING(DspLen),
    SETTING_IN(DspType, -1, 7),
    SETTING(CasFirstCode),
    SETTING(SaleBarcodeCD1),
    SETTING(SaleBarcodeCD2),
    SETTING(StrSaleBarcode),
    SETTING(AlramTime),
    SETTING(useDualMonitor),
    SETTING(useDualMode2),
    SETTING(DualDisplayText),
    SETTING(WEBinVisible),
    SETTING(DualobjectComp),
    SETTING(DualScreenName),
    SETTING(VanIP),
    SETTING(KsVanIP),
    SETTING(CouponIP),
    SETTING(RazUraIP),
    SETTING_IN(RazUraPort, 1, 65535),
    SETTING(RAZURAIP1),
    SETTING(RAZURAIP2),
    SETTING(RAZURAIP3),
    SETTING(ONResvIP),
    SETTING_IN(ONResvPort, 1, 65535),
    SETTING(useONResv),
    SETTING(ONResvStr),
    SETTING(BRISKIP),
    SETTING(ASurlStr),
    SETTING(useASurl),
    SETTING(EMEMIP),
    SETTING(PointIP),
    SETTING(SMSIP),
    SETTING(CashRIP),
    SETTING(VanGB),
    SETTING(TermNo),
    SETTING(CTermNo),
    SETTING(PTermNo),
    SETTING(CRTermNo),
    SETTING(CardPrefix),
    SETTING(KolottoCard),
    SETTING(KmpsSignPath),
    SETTING(KocesSignStr),
    SETTING(WorkingKey),
    SETTING(SMT_WorkingIndex),
    SETTING(SMT_WorkingKey),
    SETTING(KTCALLID),
    SETTING(KTCALLPW),
    SETTING(messhp1),
    SETTING(messhp2),
    SETTING(PageStr),
    SETTING(csString),
    SETTING(LocalCP1T),
    SETTING(LocalCP2T),
    SETTING(LocalCP3T),
    SETTING(LocalCP4T),
    SETTING(LocalCP11),
    SETTING(LocalCP12),
    SETTING(LocalCP13),
    SETTING(LocalCP14),
    SETTING(LocalCP21),
    SETTING(LocalCP22),
    SETTING(LocalCP23),
    SETTING(LocalCP24),
    SETTING(LocalCP31),
    SETTING(LocalCP32),
    SETTING(LocalCP33),
    SETTING(LocalCP34),
    SETTING(NotSaleSend),
    SETTING(NotLoginSend),
    SETTING(RealTimeSending),
    SETTING(useCloseSend),
    SETTING(ConfCloseInOut),
    SETTING(useManageLogin),
    SETTING(BackupDir),
    SETTING_IN(BackupKeep, 1, 999),
    SETTING_IN(LogKeepDays, 1, 3650),
};

// Fields start-up fills from keys of other names, or outside the loop of
// GetiniInfo (the store keys, the terminal number, the forced switches, the
// receipt port).
const SettingKey otherNamedKeys[] = {
    SETTING(useDriverPrint),
    SETTING(useAdvance),
    SettingKey{"PosNo", &Settings::CurPosNo},
    SettingKey{"gmzno", &Settings::GMZ},
    SettingKey{"GMZNM", &Settings::GmzName},
    SettingKey{"GTelNO", &Settings::TelNo},
    SettingKey{"GRegNo", &Settings::gsNo},
    SettingKey{"GBoss", &Settings::gBoss},
    SettingKey{"GAddr", &Settings::gAddr},
    SETTING(RecLPT),
    SETTING(RecPrnType),
};

#undef SETTING
#undef SETTING_IN
#undef SETTING_CHECKED

const SettingKey *findSettingKey(const QString &key)
{
    for (const SettingKey &entry : settingKeys) {
        if (key.compare(QLatin1String(entry.key), Qt::CaseInsensitive) == 0)
            return &entry;
    }
    for (const SettingKey &entry : otherNamedKeys) {
        if (key.compare(QLatin1String(entry.key), Qt::CaseInsensitive) == 0)
            return &entry;
    }
    return nullptr;
}

// The number n of a key "<prefix>n" with n from 1 to `last`; 0 for other keys.
int numberedKey(const QString &key, const QString &prefix, int last)
{
    if (!key.startsWith(prefix, Qt::CaseInsensitive))
        return 0;
    bool ok = false;
    const int n = key.mid(prefix.size()).toInt(&ok);
    return ok && n >= 1 && n <= last && QString::number(n) == key.mid(prefix.size()) ? n : 0;
}

// A boolean is written as 0/1; an integer is a whole number in its range.
// Returns false for a value the field cannot take.
bool loadValue(Settings &s, const SettingKey &entry, const QString &value)
{
    static const QRegularExpression wholeNumber(QStringLiteral("^[+-]?[0-9]+$"));
    if (auto member = std::get_if<bool Settings::*>(&entry.field)) {
        if (value != QLatin1String("0") && value != QLatin1String("1"))
            return false;
        s.**member = value == QLatin1String("1");
    } else if (auto member = std::get_if<int Settings::*>(&entry.field)) {
        bool ok = false;
        const int n = value.toInt(&ok);
        if (!ok || !wholeNumber.match(value).hasMatch() || n < entry.min || n > entry.max)
            return false;
        s.**member = n;
    } else if (auto member = std::get_if<double Settings::*>(&entry.field)) {
        bool ok = false;
        const double d = value.toDouble(&ok);
        if (!ok)
            return false;
        s.**member = d;
    } else if (auto member = std::get_if<QString Settings::*>(&entry.field)) {
        if (entry.validText && !entry.validText(value))
            return false;
        s.**member = value;
    }
    return true;
}

// The field's value as the settings file writes it.
QString fieldText(const Settings &settings, const SettingKey &entry)
{
    return std::visit(
        [&](auto member) {
            const auto &value = settings.*member;
            using Value = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<Value, QString>)
                return value;
            else if constexpr (std::is_same_v<Value, bool>)
                return value ? QStringLiteral("1") : QStringLiteral("0");
            else if constexpr (std::is_same_v<Value, double>)
                return QString::number(value, 'g', 15);
            else
                return QString::number(value);
        },
        entry.field);
}

// A terminal number is a whole number from 1 to 9999.
bool isTerminalNumber(const QString &value, int *number)
{
    static const QRegularExpression digits(QStringLiteral("^[0-9]{1,4}$"));
    if (!digits.match(value).hasMatch())
        return false;
    *number = value.toInt();
    return *number >= 1 && *number <= 9999;
}

} // namespace

QString settingsFilePath(const QString &pgPath)
{
    return pgPath + QStringLiteral("/ORBANA.ini");
}

QString serversFilePath(const QString &pgPath)
{
    return pgPath + QStringLiteral("/Servers.ini");
}

DatabaseLocation MakeAlias(Settings &settings, const IniFile &servers)
{
    const QString section = QString::fromLatin1(ServersSection);
    settings.DB_Path = withoutTrailingSlash(
        readNonBlank(servers, section, QStringLiteral("DBPATH"), settings.PG_PATH + QStringLiteral("/DATABASE")));
    // An empty address is kept: it selects the embedded engine.
    settings.address = servers.readString(section, QStringLiteral("address"), QStringLiteral("127.0.0.1"));
    settings.DBUser = readNonBlank(servers, section, QStringLiteral("user"), QStringLiteral("SYSDBA"));
    settings.DBPassword = servers.readString(section, QStringLiteral("password"), QStringLiteral("plumtoast"));
    return databaseLocation(settings);
}

DatabaseLocation databaseLocation(const Settings &settings)
{
    DatabaseLocation location;
    location.address = settings.address;
    location.filePath = settings.DB_Path + QLatin1Char('/') + QString::fromLatin1(DatabaseFileName);
    location.user = settings.DBUser;
    location.password = settings.DBPassword;
    return location;
}

QString GetiniInfo(Settings &s, const IniFile &ini, const DayLog &log)
{
    const QString sec = s.DB_Name;
    auto text = [&](const char *key) { return ini.readString(sec, QString::fromLatin1(key)); };

    // A blank terminal number gives terminal 1; any other value that is not a
    // terminal number would file sales under a terminal that does not exist.
    const QString posNo = readNonBlank(ini, sec, QStringLiteral("PosNo"), QStringLiteral("1"));
    int terminalNumber = 0;
    if (!isTerminalNumber(posNo, &terminalNumber))
        return QCoreApplication::translate("SettingsLoader", "PosNo=%1 trong ORBANA.ini không phải số máy từ 1 đến 9999.").arg(posNo);
    s.CurPosNo = QString::number(terminalNumber);

    // A key present with a blank value keeps the default, as a missing key does.
    const Settings defaults;
    for (const SettingKey &entry : settingKeys) {
        const QString key = QString::fromLatin1(entry.key);
        const QString value = ini.readString(sec, key);
        if (value.isEmpty() || loadValue(s, entry, value))
            continue;
        log.SetErrorLog(QStringLiteral("Settings: %1=%2 is not valid; the default %3 is used.")
                            .arg(key, value, fieldText(defaults, entry)));
    }

    s.GMZ = text("gmzno");
    s.GmzName = text("GMZNM");
    s.TelNo = text("GTelNO");
    s.gsNo = text("GRegNo");
    s.gBoss = text("GBoss");
    s.gAddr = text("GAddr");
    // Forced on whatever the file says: the till prints only through the
    // system printer and runs only in counter mode. The business date follows
    // the clock unless the shop turns UseSale24 off, to open and close its
    // days from the management menu.
    s.useDriverPrint = true;
    s.useAdvance = true;
    if (s.useDualMonitor) {
        for (int n = 1; n <= 5; ++n)
            s.DualDisplayFiles[n] = ini.readString(sec, QStringLiteral("DualDisplayFile%1").arg(n));
        if (s.DualDisplayFiles[1].isEmpty())
            s.DualDisplayFiles[1] = s.PG_PATH + QStringLiteral("/orbana.swf");
    }
    // Each footer line keeps its own number; iBigo counts the non-empty ones.
    s.iBigo = 0;
    for (int n = 1; n <= 10; ++n) {
        s.Bigo[n] = ini.readString(sec, QStringLiteral("r_Bigo%1").arg(n));
        if (!s.Bigo[n].isEmpty())
            ++s.iBigo;
    }
    return {};
}

void readReceiptPortKeys(Settings &s, const IniFile &ini)
{
    const QString sec = s.DB_Name;
    s.RecLPT = ini.readBool(sec, QStringLiteral("RecLPT"), false);
    for (int n = 1; n <= 4; ++n) {
        s.port[n] = ini.readInteger(sec, QStringLiteral("port%1").arg(n), 0);
        s.ComDevice[n] = readNonBlank(ini, sec, QStringLiteral("ComDevice%1").arg(n),
                                      QStringLiteral("/dev/ttyS%1").arg(n - 1));
    }
    s.RecPrnType = ini.readInteger(sec, QStringLiteral("RecPrnType"), 0);
    if (s.RecLPT || s.useDriverPrint)
        s.useRecPrn = true;
    if (s.RecPrnType == CutStr350PrinterType)
        s.RecCutString = s.CutStr350;
}

std::optional<QString> loadedSettingText(const Settings &s, const QString &key)
{
    if (const SettingKey *entry = findSettingKey(key))
        return fieldText(s, *entry);
    if (const int n = numberedKey(key, QStringLiteral("r_Bigo"), 10))
        return s.Bigo[n];
    if (const int n = numberedKey(key, QStringLiteral("port"), 4))
        return QString::number(s.port[n]);
    return std::nullopt;
}

bool copyLoadedSetting(Settings &to, const Settings &from, const QString &key)
{
    if (const SettingKey *entry = findSettingKey(key)) {
        std::visit([&](auto member) { to.*member = from.*member; }, entry->field);
        return true;
    }
    if (const int n = numberedKey(key, QStringLiteral("r_Bigo"), 10)) {
        to.Bigo[n] = from.Bigo[n];
        to.iBigo = 0;
        for (int line = 1; line <= 10; ++line) {
            if (!to.Bigo[line].isEmpty())
                ++to.iBigo;
        }
        return true;
    }
    if (const int n = numberedKey(key, QStringLiteral("port"), 4)) {
        to.port[n] = from.port[n];
        return true;
    }
    return false;
}
