/*
 * Turns the settings catalogue into an editable screen state: the values read from ORBANA.ini and
 * Servers.ini, the checks each value must pass, and the writing back. FormShow loads every key
 * into m_values and takes a copy in m_shown. change() and the buttons then edit only m_values,
 * returning the keys the screen must show again, and follow-up rules keep linked boxes consistent.
 * SpeedButton1Click validates everything, writes both files, reloads the keys that take effect at
 * once into the running settings, and compares m_values with m_shown to list the keys that need a
 * restart. A few buttons act at once instead: they launch helper programs, copy table pictures, or
 * write single keys.
 */
#include "settings/SettingsForm.h"

#include <QCoreApplication>

#include "core/CentralSettings.h"
#include "core/DayLog.h"
#include "core/DeviceTables.h"
#include "core/IniFile.h"
#include "core/Messages.h"
#include "core/PasswordCode.h"
#include "core/Privileges.h"
#include "core/SettingsLoader.h"
#include "core/SystemActions.h"
#include "core/Terminal.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTextBoundaryFinder>
#include <QTime>

namespace {

// Switch values as the file stores them; every Bool check and write compares against exactly these
// two strings.
const QString Ticked = QStringLiteral("1");
const QString Unticked = QStringLiteral("0");

// Keys the form itself refers to.
const QString KeyPosNo = QStringLiteral("PosNO");
const QString KeyHost = QStringLiteral("HostIP");
const QString KeyDBType = QStringLiteral("DBType");
const QString KeyTimeOrigin = QStringLiteral("TimeOrigin");
const QString KeyUseSaleSel = QStringLiteral("UseSaleSel");

// A tick refused while another box holds a value, with what the user is told.
struct Refusal
{
    const char *box;
    const char *otherBox;
    const char *otherValue; // the refusal applies while otherBox holds this value
    const char *message;
};

// Scanned in order by change(), and only when a Bool box is being ticked; the first row whose box
// matches and whose other box currently holds otherValue blocks the tick.
const Refusal refusals[] = {
    {"useAllVAT", "vatGB", "0", QT_TRANSLATE_NOOP("SettingsForm", "부가세 적용안함 모드에서는 사용할 수 없습니다.")},
    {"useAllVAT", "DspCalcGubun", "1",
     QT_TRANSLATE_NOOP("SettingsForm", "계산창 대분류 표시 가능모드에서는 사용할 수 없습니다.")},
    {"DspCalcGubun", "vatGB", "0", QT_TRANSLATE_NOOP("SettingsForm", "부가세 적용안함 모드에서는 사용할 수 없습니다.")},
    {"DspCalcGubun", "useAllVAT", "1", QT_TRANSLATE_NOOP("SettingsForm", "소계할인 가능모드에서는 사용할 수 없습니다.")},
    {"UseSaleSel", "UseSale24", "0", QT_TRANSLATE_NOOP("SettingsForm", "24시간 영업모드를 먼저 선택하십시요.")},
};

// Values the reset button gives in place of the built-in ones.
const std::pair<const char *, const char *> resetValues[] = {
    // Stored as they are; printed through shownSetting() in the till's language.
    {"PrnTitle1", QT_TRANSLATE_NOOP("SettingDefaults", "<영수증>")},
    {"PrnTitle2", QT_TRANSLATE_NOOP("SettingDefaults", "<고객주문서>")},
    {"PrnTitle3", QT_TRANSLATE_NOOP("SettingDefaults", "<주방주문서>")},
    {"ordTitle2", QT_TRANSLATE_NOOP("SettingDefaults", "추가")},
    {"ordTitle3", QT_TRANSLATE_NOOP("SettingDefaults", "취소")},
    {"ordTitle4", QT_TRANSLATE_NOOP("SettingDefaults", "재발행")},
    {"r_Bigo1", QT_TRANSLATE_NOOP("SettingDefaults", "찾아주셔서 감사합니다.")},
    {"RecColCnt", "42"},        {"TimeOrigin", "00:00"},       {"RateSvcPay", "10"},
};

// Keys that are this terminal's identity and the way to its database: a reset
// of the options leaves them, so the till still finds its database and keeps
// its own number.
bool keptByReset(const QString &key)
{
    // Exact, case-sensitive comparison with the catalogue spelling, which is what the reset loop
    // passes in.
    return key == KeyPosNo || key == KeyHost || key == KeyDBType;
}

// Allows at most 12 digits with an optional sign, so toLongLong cannot overflow; surrounding
// spaces are ignored, so " 42 " passes and gives 42.
bool isWholeNumber(const QString &text, qint64 *number = nullptr)
{
    static const QRegularExpression digits(QStringLiteral("^[+-]?[0-9]{1,12}$"));
    if (!digits.match(text.trimmed()).hasMatch())
        return false;
    if (number)
        *number = text.trimmed().toLongLong();
    return true;
}

// Both bounds are inclusive, and text that is not a whole number fails whatever the range is.
bool inRange(const SettingInfo &info, const QString &text)
{
    qint64 n = 0;
    return isWholeNumber(text, &n) && n >= info.min && n <= info.max;
}

// "HH:MM" as the business day compares it with the clock.
bool isClockTime(const QString &text)
{
    // The length test refuses one-digit hours that QTime would otherwise accept, so "6:00" is
    // refused and "06:00" passes; "24:00" fails because QTime does not accept that hour.
    return text.size() == 5 && QTime::fromString(text, QStringLiteral("HH:mm")).isValid();
}

// Puts the key's caption in double quotes for the messages built by problemOf.
QString quoted(const SettingInfo &info)
{
    return QStringLiteral("\"%1\"").arg(info.caption);
}

// Case-insensitive, so a file value written in a different case still counts as an entry of the
// list.
bool isChoice(const SettingInfo &info, const QString &value)
{
    for (const SettingChoice &choice : SettingCatalogue::choices(info.list)) {
        if (choice.value.compare(value, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

// A number with decimals as typed: a decimal comma counts as a point.
QString decimalText(const QString &value)
{
    // "3,5" becomes "3.5"; both validation and writing go through this, so they read the typed
    // number the same way.
    return value.trimmed().replace(QLatin1Char(','), QLatin1Char('.'));
}

// Why the value cannot be saved; empty when it can.
QString problemOf(const SettingInfo &info, const QString &value)
{
    // Only Text keys fall out of this switch to the SettingCheck rules below; every other type
    // returns here, and its check field is never consulted.
    switch (info.type) {
    case SettingType::Bool:
        return value == Ticked || value == Unticked ? QString()
                                                    : QCoreApplication::translate("SettingsForm", "%1 phải là bật hoặc tắt.").arg(quoted(info));
    case SettingType::Choice:
        return isChoice(info, value) ? QString() : QCoreApplication::translate("SettingsForm", "Hãy chọn %1 trong danh sách.").arg(quoted(info));
    case SettingType::Number:
    case SettingType::Colour:
        if (!inRange(info, value))
            return QCoreApplication::translate("SettingsForm", "%1 phải là số nguyên từ %2 đến %3.").arg(quoted(info)).arg(info.min).arg(info.max);
        return {};
    case SettingType::Decimal: {
        bool ok = false;
        // Compares the double with the integer min and max, so a Decimal key's range is limited to
        // whole-number bounds.
        const double d = decimalText(value).toDouble(&ok);
        if (!ok || d < info.min || d > info.max)
            return QCoreApplication::translate("SettingsForm", "%1 phải là số từ %2 đến %3.")
                .arg(quoted(info))
                .arg(info.min)
                .arg(info.max);
        return {};
    }
    case SettingType::Text:
        break;
    }
    switch (info.check) {
    case SettingCheck::None:
        return {};
    case SettingCheck::ClockTime:
        return isClockTime(value) ? QString()
                                  : QCoreApplication::translate("SettingsForm", "%1 phải là giờ dạng GG:PP, ví dụ 06:00.").arg(quoted(info));
    case SettingCheck::TerminalNumber: {
        static const QRegularExpression terminal(QStringLiteral("^[0-9]{1,4}$"));
        // The value is not trimmed and must be one to four digits with a value of at least 1, so
        // "0042" passes while "0000", " 42" and "12345" are refused.
        if (terminal.match(value).hasMatch() && value.toInt() >= 1)
            return {};
        return QCoreApplication::translate("SettingsForm", "%1 phải là số nguyên từ 1 đến 9999.").arg(quoted(info));
    }
    case SettingCheck::NumberOrEmpty:
        // Blank or whitespace-only text is accepted here; fileText writes it unchanged.
        if (value.trimmed().isEmpty() || inRange(info, value))
            return {};
        return QCoreApplication::translate("SettingsForm", "%1 phải để trống hoặc là số nguyên từ %2 đến %3.")
            .arg(quoted(info))
            .arg(info.min)
            .arg(info.max);
    }
    return {};
}

} // namespace

// Cuts only at grapheme boundaries, so a character with combining marks is never split. Example:
// "ab€c" is 6 UTF-8 bytes; with maxBytes 4, the first boundaries give "a" (1 byte) and "ab" (2
// bytes), then "ab€" needs 5 bytes and the loop stops, so the result is "ab". Text that already
// fits is returned untouched.
QString cutToUtf8Bytes(const QString &text, int maxBytes)
{
    if (text.toUtf8().size() <= maxBytes)
        return text;
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, text);
    qsizetype fits = 0;
    for (qsizetype end = graphemes.toNextBoundary(); end > 0; end = graphemes.toNextBoundary()) {
        if (text.left(end).toUtf8().size() > maxBytes)
            break;
        fits = end;
    }
    return text.left(fits);
}

namespace {

// A points box's amount becomes 1 when it is 0 or not a number.
QString atLeastOne(const QString &amount)
{
    qint64 n = 0;
    // "0", "" or "x" become "1"; a negative number such as "-3" is kept as typed.
    return isWholeNumber(amount, &n) && n != 0 ? amount : QStringLiteral("1");
}

} // namespace

// Built-in values fill every key until FormShow reads the files, so value() never returns an empty
// string for a catalogue key just because the files were not read yet.
SettingsForm::SettingsForm(Terminal &terminal, SystemActions &system) : m_terminal(terminal), m_system(system)
{
    for (const SettingInfo &info : SettingCatalogue::all())
        m_values.insert(info.key, info.defaultValue);
    m_shown = m_values;
}

// Each call builds a new IniFile from the program folder recorded in the running settings.
IniFile SettingsForm::settingsFile() const
{
    return IniFile(settingsFilePath(m_terminal.settings.PG_PATH));
}

IniFile SettingsForm::serversFile() const
{
    return IniFile(serversFilePath(m_terminal.settings.PG_PATH));
}

// The running settings' DB_Name is the section for ORBANA.ini keys. Forced keys always read as
// ticked, whatever the file holds. DBType is reduced to two names: "mssql" reads as "MSSQL", and
// anything else, including a missing key, reads as "INTERBASE". The host is taken from the servers
// file's "address" key rather than HostIP. PosNO falls back to the terminal number the till is
// running with.
QString SettingsForm::readValue(const SettingInfo &info, const IniFile &settings, const IniFile &servers) const
{
    const QString section = m_terminal.settings.DB_Name;
    if (info.forced)
        return Ticked;
    if (info.key == KeyDBType) {
        const QString kind = servers.readString(QString::fromLatin1(ServersSection), info.key, info.defaultValue);
        return kind.compare(QLatin1String("MSSQL"), Qt::CaseInsensitive) == 0 ? QStringLiteral("MSSQL")
                                                                              : QStringLiteral("INTERBASE");
    }
    if (info.key == KeyHost) {
        // The host the till really opens its database on; empty: this machine.
        return servers.readString(QString::fromLatin1(ServersSection), QStringLiteral("address"),
                                  QStringLiteral("127.0.0.1"));
    }
    if (info.key == KeyPosNo)
        return settings.readString(section, info.key, m_terminal.settings.CurPosNo);

    // A value start-up would not take (a switch other than 0/1, text in a
    // number, a time that is none) shows the built-in value the till runs with.
    const QString read = settings.readString(section, info.key, info.defaultValue);
    // Text keys keep their spaces; other types are trimmed, so " 1 " for a switch still reads as
    // ticked.
    const QString value = info.type == SettingType::Text ? read : read.trimmed();
    if (info.type == SettingType::Choice) {
        for (const SettingChoice &choice : SettingCatalogue::choices(info.list)) {
            if (choice.value.compare(value, Qt::CaseInsensitive) == 0)
                return choice.value;
        }
        return info.defaultValue;
    }
    return problemOf(info, value).isEmpty() ? value : info.defaultValue;
}

void SettingsForm::FormShow()
{
    const IniFile settings = settingsFile();
    const IniFile servers = serversFile();
    for (const SettingInfo &info : SettingCatalogue::all())
        m_values.insert(info.key, readValue(info, settings, servers));
    // m_shown is the baseline SpeedButton1Click compares against to decide which restart-only keys
    // really changed.
    m_shown = m_values;
    m_message.clear();
    // The colours and the customer display's greeting take effect when the
    // screen opens.
    applyFileToRecord({QStringLiteral("TableTitleColor"), QStringLiteral("SelectColor"),
                       QStringLiteral("NoSelectColor"), QStringLiteral("cspMenuColor"),
                       QStringLiteral("cCraimColor"), QStringLiteral("iniDispStr"), QStringLiteral("iniDispStr2"),
                       QStringLiteral("useAdvance")});
}

// Copies the fields of `keys` as start-up would read them from the file now.
void SettingsForm::applyFileToRecord(const QStringList &keys)
{
    // The copy is reloaded so the running record gets exactly what start-up would produce from the
    // file. If GetiniInfo returns anything, no field is copied. TitleColor is always recomputed
    // from TableTitleColor afterwards, so the two stay in step.
    Settings &running = m_terminal.settings;
    Settings fresh = running;
    // Start-up has logged the values it could not take already.
    if (!GetiniInfo(fresh, settingsFile(), DayLog::discarding()).isEmpty())
        return;
    for (const QString &key : keys)
        copyLoadedSetting(running, fresh, key);
    running.TitleColor = DeviceTables::TitleColorOf(running.TableTitleColor);
}

// The key is looked up case-insensitively but stored under the catalogue spelling, so "posno"
// finds PosNO; unknown keys give an empty string.
QString SettingsForm::value(const QString &key) const
{
    const SettingInfo *info = SettingCatalogue::find(key);
    return info ? m_values.value(info->key) : QString();
}

// Unknown and forced keys are read-only; TimeOrigin is locked only while UseSaleSel is ticked.
bool SettingsForm::isEditable(const QString &key) const
{
    const SettingInfo *info = SettingCatalogue::find(key);
    if (!info || info->forced)
        return false;
    if (info->key == KeyTimeOrigin)
        return !isChecked(KeyUseSaleSel);
    return true;
}

void SettingsForm::tell(const QString &text, int kind)
{
    PcmsMsg(m_terminal, text, kind);
}

// `changed` must not be null. Setting a value equal to the current one changes nothing and reports
// nothing; a key is listed at most once however many rules touch it.
void SettingsForm::set(const QString &key, const QString &value, QStringList *changed)
{
    const SettingInfo *info = SettingCatalogue::find(key);
    if (!info || m_values.value(info->key) == value)
        return;
    m_values.insert(info->key, value);
    if (!changed->contains(info->key))
        changed->append(info->key);
}

// Returns the keys whose boxes the screen must redraw. A refused or locked edit still returns the
// key so the old value reappears. Example: ticking useAllVAT while vatGB holds "0" shows the
// refusal message and leaves useAllVAT unticked.
QStringList SettingsForm::change(const QString &key, const QString &newValue)
{
    const SettingInfo *info = SettingCatalogue::find(key);
    if (!info)
        return {};
    QStringList changed;
    if (!isEditable(info->key)) {
        changed << info->key; // the screen shows the value again
        return changed;
    }
    if (info->type == SettingType::Bool && newValue == Ticked) {
        for (const Refusal &r : refusals) {
            if (info->key == QLatin1String(r.box) && value(QLatin1String(r.otherBox)) == QLatin1String(r.otherValue)) {
                changed << info->key;
                tell(QCoreApplication::translate("SettingsForm", r.message), MsgKind::Ok);
                return changed;
            }
        }
    }
    set(info->key, newValue, &changed);
    // Follow-ups run only when the value really changed, so re-sending the same value triggers no
    // side effects.
    if (!changed.isEmpty())
        applyFollowUps(info->key, &changed);
    return changed;
}

// What a change does to other boxes.
void SettingsForm::applyFollowUps(const QString &key, QStringList *changed)
{
    // Values changed here go through set() and never come back into this method, so a follow-up
    // does not start further follow-ups. Example: ticking useOrderPoint with intOrderPoint "0"
    // ticks useStockPoint, unticks useQtyPoint, and sets intOrderPoint to "1".
    const bool ticked = isChecked(key);
    if (key == QLatin1String("vatGB") && value(key) == QLatin1String("0")) {
        if (isChecked(QStringLiteral("useAllVAT"))) {
            set(QStringLiteral("useAllVAT"), Unticked, changed);
            tell(QCoreApplication::translate("SettingsForm", "부가세 적용안함 모드에서는 모든상품과세적용 기능을 사용할 수 없습니다."), MsgKind::Ok);
        }
        if (isChecked(QStringLiteral("DspCalcGubun"))) {
            set(QStringLiteral("DspCalcGubun"), Unticked, changed);
            tell(QCoreApplication::translate("SettingsForm", "부가세 적용안함 모드에서는 계산창 대분류 표시 가능을 사용할 수 없습니다."), MsgKind::Ok);
        }
    } else if (key == KeyUseSaleSel) {
        // Ticked: the day starts at midnight and the box is locked; unticked:
        // the box is free again and starts from midnight.
        set(KeyTimeOrigin, QStringLiteral("00:00"), changed);
        // Listed even when TimeOrigin already held "00:00", because its editability flips with
        // UseSaleSel and the screen must redraw it.
        if (!changed->contains(KeyTimeOrigin))
            changed->append(KeyTimeOrigin); // its lock changed
    } else if (key == QLatin1String("UseSale24") && !ticked) {
        set(KeyUseSaleSel, Unticked, changed);
    } else if (key == QLatin1String("UseCraimColor") && !ticked) {
        set(QStringLiteral("useSpecItem"), Unticked, changed);
    } else if (key == QLatin1String("useSpecItem") && ticked) {
        set(QStringLiteral("UseCraimColor"), Ticked, changed);
    } else if (key == QLatin1String("useOrderPoint") && ticked) {
        set(QStringLiteral("useStockPoint"), Ticked, changed);
        set(QStringLiteral("useQtyPoint"), Unticked, changed);
        set(QStringLiteral("intOrderPoint"), atLeastOne(value(QStringLiteral("intOrderPoint"))), changed);
    } else if (key == QLatin1String("useQtyPoint") && ticked) {
        set(QStringLiteral("useStockPoint"), Ticked, changed);
        set(QStringLiteral("useOrderPoint"), Unticked, changed);
        set(QStringLiteral("intQtyPoint"), atLeastOne(value(QStringLiteral("intQtyPoint"))), changed);
    } else if (key == QLatin1String("useNewGGPoint") && ticked) {
        set(QStringLiteral("useStockPoint"), Ticked, changed);
        set(QStringLiteral("intNewGGPoint"), atLeastOne(value(QStringLiteral("intNewGGPoint"))), changed);
    }
}

// Sets the explanatory text the screen shows, then flips the box through change(), so refusals and
// follow-ups still apply.
QStringList SettingsForm::MenuGaksuPictureClick()
{
    m_message = QCoreApplication::translate("SettingsForm", "객수 입력창 없이 주메뉴로 설정된 메뉴들의 갯수로 인원수 자동세팅");
    return change(QStringLiteral("MenuGaksu"), isChecked(QStringLiteral("MenuGaksu")) ? Unticked : Ticked);
}

// Changes only m_values and writes nothing; the file changes only when SpeedButton1Click saves.
// m_shown is left alone, so a later save still lists restart-only keys against the values the
// screen opened with. Returns false when the user cancels.
bool SettingsForm::SpeedButton9Click()
{
    const QString question = QCoreApplication::translate("SettingsForm", "기본설정으로 변경하시겠습니까?") + QLatin1Char('\r')
        + QCoreApplication::translate("SettingsForm", "(주의)설정하셨던 옵션들이 모두 해제됩니다.");
    if (PcmsMsg(m_terminal, question, MsgKind::OkCancel) != ModalResult::mrOK)
        return false;
    // The terminal number, host and database kind keep their current values; forced keys stay
    // ticked.
    for (const SettingInfo &info : SettingCatalogue::all()) {
        if (!keptByReset(info.key))
            m_values.insert(info.key, info.forced ? Ticked : info.defaultValue);
    }
    // Applied after the loop so these texts override the built-in values. They are stored
    // untranslated, as the source strings are written.
    for (const auto &[key, text] : resetValues)
        m_values.insert(QString::fromLatin1(key), QString::fromUtf8(text));
    return true;
}

// Stops at the first failing key in catalogue order, which is page order; the key goes out through
// `key` when it is given so the screen can open its page.
QString SettingsForm::validate(QString *key) const
{
    for (const SettingInfo &info : SettingCatalogue::all()) {
        const QString problem = problemOf(info, m_values.value(info.key));
        if (!problem.isEmpty()) {
            if (key)
                *key = info.key;
            return problem;
        }
    }
    return {};
}

// Normalises what is written: a switch becomes exactly "1" or "0", " 042 " becomes "42", and "3,5"
// becomes "3.5" (format 'g' with 15 significant digits). Choice values are written as held; Text
// keys are cut to utf8Bytes when a limit is set.
QString SettingsForm::fileText(const SettingInfo &info, const QString &value)
{
    switch (info.type) {
    case SettingType::Bool:
        return value == Ticked ? Ticked : Unticked;
    case SettingType::Number:
    case SettingType::Colour:
        return QString::number(value.trimmed().toLongLong());
    case SettingType::Decimal:
        return QString::number(decimalText(value).toDouble(), 'g', 15);
    case SettingType::Choice:
        return value;
    case SettingType::Text:
        break;
    }
    if (info.check == SettingCheck::NumberOrEmpty && !value.trimmed().isEmpty())
        return QString::number(value.trimmed().toLongLong());
    if (info.utf8Bytes > 0)
        return cutToUtf8Bytes(value, info.utf8Bytes);
    return value;
}

QString SettingsForm::restartText()
{
    return QCoreApplication::translate("SettingsForm", "Một số thiết lập sẽ có hiệu lực sau khi khởi động lại chương trình.");
}

// All values must pass validation before either file is touched. The settings file is written
// first, and the servers file only if that write succeeded. Every AtOnce key is then reloaded into
// the running record, changed or not. Restart keys are listed only when they differ from m_shown.
bool SettingsForm::SpeedButton1Click()
{
    m_restartKeys.clear();
    QString badKey;
    if (const QString problem = validate(&badKey); !problem.isEmpty()) {
        tell(problem, MsgKind::Ok);
        return false;
    }

    QList<std::pair<QString, QString>> settingsValues;
    QList<std::pair<QString, QString>> serversValues;
    for (const SettingInfo &info : SettingCatalogue::all()) {
        const QString text = fileText(info, m_values.value(info.key));
        (info.serversFile ? serversValues : settingsValues) << std::pair {info.key, text};
    }
    // The host box is stored under the servers file's "address" key, the key readValue and the
    // till's database connection use.
    serversValues << std::pair {QStringLiteral("address"), m_values.value(KeyHost).trimmed()};

    IniFile settings = settingsFile();
    if (!settings.writeStrings(m_terminal.settings.DB_Name, settingsValues)) {
        tell(QCoreApplication::translate("SettingsForm", "Không ghi được tệp %1. Thiết lập chưa được lưu.").arg(settings.path()), MsgKind::Ok);
        return false;
    }
    IniFile servers = serversFile();
    if (!servers.writeStrings(QString::fromLatin1(ServersSection), serversValues)) {
        tell(QCoreApplication::translate("SettingsForm", "Không ghi được tệp %1. Vị trí cơ sở dữ liệu chưa được lưu.").arg(servers.path()),
             MsgKind::Ok);
        return false;
    }

    QStringList atOnce;
    QStringList restartNames;
    for (const SettingInfo &info : SettingCatalogue::all()) {
        if (info.effect == SettingEffect::AtOnce) {
            atOnce << info.key;
        } else if (info.effect == SettingEffect::Restart && m_values.value(info.key) != m_shown.value(info.key)) {
            m_restartKeys << info.key;
            restartNames << QStringLiteral("- %1 (%2)").arg(info.caption, info.key);
        }
    }
    applyFileToRecord(atOnce);
    // Taking the saved values as the new baseline keeps a second save from listing the same
    // restart keys again.
    m_shown = m_values;
    if (!m_restartKeys.isEmpty())
        tell(restartText() + QLatin1Char('\r') + restartNames.join(QLatin1Char('\r')), MsgKind::Ok);
    return true;
}

// Empties the host box in m_values only; the file keeps its address until the next save. The key
// is returned only if the box was not empty already.
QStringList SettingsForm::SpeedButton25Click()
{
    QStringList changed;
    set(KeyHost, QString(), &changed);
    return changed;
}

// The GMZNO key is written to the file at once, independent of the save button; a write failure is
// reported but the program is still launched. The optional address reset goes only into m_values
// and is written on the next save.
QStringList SettingsForm::BitBtnClick(bool resetWebOrderAddress)
{
    QStringList changed;
    IniFile settings = settingsFile();
    if (!settings.writeString(m_terminal.settings.DB_Name, QStringLiteral("GMZNO"), value(QStringLiteral("gmzno"))))
        tell(QCoreApplication::translate("SettingsForm", "Không ghi được tệp %1.").arg(settings.path()), MsgKind::Ok);
    if (resetWebOrderAddress)
        set(QStringLiteral("RazUraIP"), SettingCatalogue::find(QStringLiteral("RazUraIP"))->defaultValue, &changed);
    // The program is looked up in the till's own folder.
    const QString program = m_terminal.settings.PG_PATH + QStringLiteral("/DEZoz.exe");
    if (!m_system.startProgram(program))
        tell(QCoreApplication::translate("SettingsForm", "Không chạy được chương trình %1.").arg(program), MsgKind::Ok);
    return changed;
}

void SettingsForm::SpeedButton6Click()
{
    const QString program = m_terminal.settings.PG_PATH + QStringLiteral("/VozOvar.exe");
    if (!m_system.startProgram(program))
        tell(QCoreApplication::translate("SettingsForm", "Không chạy được chương trình %1.").arg(program), MsgKind::Ok);
}

bool SettingsForm::giftVoucherCodesAllowed()
{
    return checkRight(m_terminal, Right::GiftVoucherCodes);
}

// Index order matters: SpeedButton36Click takes its argument as an index into this list.
QStringList SettingsForm::tablePictureSets()
{
    return {QStringLiteral("TBN20"),  QStringLiteral("TBN10"),  QStringLiteral("TBM20"),  QStringLiteral("TBM10"),
            QStringLiteral("_TBN20"), QStringLiteral("_TBN10"), QStringLiteral("_TBM20"), QStringLiteral("_TBM10")};
}

// Example: set 4 is "_TBN20", whose target name is "TBN20". It has three pictures, so
// tableimage/_TBN20-0.jpg to -2.jpg are copied over image/TBN20-0.jpg to -2.jpg. A "TBM" set has
// only picture 0, and an index outside the list is refused.
bool SettingsForm::SpeedButton36Click(int set)
{
    const QStringList sets = tablePictureSets();
    if (set < 0 || set >= sets.size()) {
        tell(QCoreApplication::translate("SettingsForm", "Hãy chọn một bộ ảnh bàn trước."), MsgKind::Ok);
        return false;
    }
    const QString source = sets.at(set);
    QString name = source;
    if (name.startsWith(QLatin1Char('_')))
        name.remove(0, 1);
    const int pictures = name.startsWith(QLatin1String("TBN")) ? 3 : 1;
    const QString image = m_terminal.settings.PG_PATH + QStringLiteral("/image/");

    // Every picture of the set must be there before any is replaced, so the
    // table screens never show half of one set and half of another.
    QStringList missing;
    for (int n = 0; n < pictures; ++n) {
        const QString from = image + QStringLiteral("tableimage/%1-%2.jpg").arg(source).arg(n);
        if (!QFileInfo::exists(from))
            missing << from;
    }
    if (!missing.isEmpty()) {
        tell(QCoreApplication::translate("SettingsForm", "Không tìm thấy ảnh bàn:") + QLatin1Char('\r') + missing.join(QLatin1Char('\r')),
             MsgKind::Ok);
        return false;
    }
    for (int n = 0; n < pictures; ++n) {
        const QString from = image + QStringLiteral("tableimage/%1-%2.jpg").arg(source).arg(n);
        const QString to = image + QStringLiteral("%1-%2.jpg").arg(name).arg(n);
        // QFile::copy does not overwrite an existing file, so the target is removed first.
        QFile::remove(to);
        // Stops at the first failed copy; pictures copied before it stay in place.
        if (!QFile::copy(from, to)) {
            tell(QCoreApplication::translate("SettingsForm", "Không chép được ảnh %1.").arg(to), MsgKind::Ok);
            return false;
        }
    }
    tell(QCoreApplication::translate("SettingsForm", "적용되었습니다."), MsgKind::Ok);
    return true;
}

// Empty when a master password is stored; otherwise a warning for the screen to show.
QString SettingsForm::masterPasswordWarning() const
{
    if (!m_terminal.settings.MasterPW.isEmpty())
        return {};
    return QCoreApplication::translate("SettingsForm", "Chưa đặt mật khẩu quản trị: mã đăng nhập 9999 với mật khẩu mặc định vẫn vào được.");
}

// Requires 4 to 8 digits entered identically twice. The value is coded by GetPW, and if coding
// fails it is reported the same way as a failed file write. The running record is updated only
// after the file was written, so the file and the running till agree.
bool SettingsForm::setMasterPassword(const QString &first, const QString &second)
{
    static const QRegularExpression digits(QStringLiteral("^[0-9]{4,8}$"));
    if (!digits.match(first).hasMatch()) {
        tell(QCoreApplication::translate("SettingsForm", "Mật khẩu quản trị phải gồm 4 đến 8 chữ số. Mật khẩu chưa được đặt."), MsgKind::Ok);
        return false;
    }
    if (first != second) {
        tell(QCoreApplication::translate("SettingsForm", "Hai lần nhập không giống nhau. Mật khẩu chưa được đặt."), MsgKind::Ok);
        return false;
    }
    const std::optional<QString> code = GetPW(first);
    IniFile settings = settingsFile();
    if (!code || !settings.writeString(m_terminal.settings.DB_Name, QStringLiteral("MasterPW"), *code)) {
        tell(QCoreApplication::translate("SettingsForm", "Không ghi được tệp %1. Mật khẩu chưa được đặt.").arg(settings.path()), MsgKind::Ok);
        return false;
    }
    m_terminal.settings.MasterPW = *code;
    tell(QCoreApplication::translate("SettingsForm", "Đã đặt mật khẩu quản trị. Mật khẩu mặc định của mã 9999 không còn dùng được."), MsgKind::Ok);
    return true;
}

// Reads the central settings again on each call and masks any password in the connection string
// before it is shown.
QString SettingsForm::centralService() const
{
    const QString dsn = CentralSettings::read(m_terminal.settings.PG_PATH).dsn;
    if (dsn.isEmpty())
        return QCoreApplication::translate("SettingsForm", "(chưa đặt: không tải hàng về)");
    return hidePassword(dsn);
}

// Keeps the original spelling of the name. Example: "Server=a;pwd={x;y};UID=b" becomes
// "Server=a;pwd=***;UID=b"; a braced value may contain semicolons, and an unbraced one ends at the
// next semicolon.
QString SettingsForm::hidePassword(const QString &connection)
{
    static const QRegularExpression password(QStringLiteral("\\b(PWD|PASSWORD)\\s*=\\s*(\\{[^}]*\\}|[^;]*)"),
                                             QRegularExpression::CaseInsensitiveOption);
    QString shown = connection;
    return shown.replace(password, QStringLiteral("\\1=***"));
}
