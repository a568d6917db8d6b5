/*
 * Edits the customer display's keys in the section named by DB_Name in the settings file under
 * PG_PATH. FormCreate loads the members, and select and the button handlers change them only in
 * memory. SpeedButton3Click writes every key in one call, rereads the file through GetiniInfo into
 * a copy of the running settings, and copies the four display fields back. previewOf and the
 * message helpers are static and need no terminal.
 */
#include "settings/DualMonitorSettings.h"

#include "core/DayLog.h"
#include "core/IniFile.h"
#include "core/Messages.h"
#include "core/SettingsLoader.h"
#include "core/Terminal.h"
#include "settings/SettingsForm.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QImageReader>

namespace {
const QString KeyUse = QStringLiteral("useDualMonitor");
const QString KeyText = QStringLiteral("DualDisplayText");
const QString KeyScreen = QStringLiteral("DualScreenName");

// n = 3 gives "DualDisplayFile3". Callers pass 1..FileCount, so files[0] is never read or written.
QString fileKey(int n)
{
    return QStringLiteral("DualDisplayFile%1").arg(n);
}
}

DualMonitorSettings::DualMonitorSettings(Terminal &terminal) : m_terminal(terminal)
{
}

QString DualMonitorSettings::selectBoxText()
{
    return QCoreApplication::translate("DualMonitorSettings", "먼저 입력란을 하나 선택하십시요.");
}

QString DualMonitorSettings::previewErrorText(const QString &error)
{
    return QCoreApplication::translate("DualMonitorSettings", "미디어 읽기오류(지원하지않는 파일일 수 있습니다.)")
        + QLatin1Char('\r') + QCoreApplication::translate("DualMonitorSettings", "플래쉬 파일또는 MediaPlayer지원 파일")
        + QLatin1Char('\r') + error;
}

void DualMonitorSettings::FormCreate()
{
    const IniFile ini(settingsFilePath(m_terminal.settings.PG_PATH));
    const QString section = m_terminal.settings.DB_Name;
    useDualMonitor = ini.readBool(section, KeyUse, false);
    for (int n = 1; n <= FileCount; ++n)
        files[n] = ini.readString(section, fileKey(n));
    text = ini.readString(section, KeyText);
    screenName = ini.readString(section, KeyScreen);
}

QString DualMonitorSettings::selectedText() const
{
    // Box 0 and boxes 6 to 10 match neither branch and give an empty text.
    if (m_selected == TextBox)
        return text;
    return m_selected >= 1 && m_selected <= FileCount ? files[m_selected] : QString();
}

void DualMonitorSettings::setSelectedText(const QString &value)
{
    if (m_selected == TextBox)
        text = value;
    else if (m_selected >= 1 && m_selected <= FileCount)
        files[m_selected] = value;
}

bool DualMonitorSettings::SpeedButton1Click()
{
    // The text box is refused as well: only boxes 1..FileCount may open the file chooser.
    if (m_selected >= 1 && m_selected <= FileCount)
        return true;
    PcmsMsg(m_terminal, selectBoxText(), MsgKind::Ok);
    return false;
}

void DualMonitorSettings::SpeedButton5Click()
{
    useDualMonitor = false;
    for (int n = 1; n <= FileCount; ++n)
        files[n].clear();
}

bool DualMonitorSettings::SpeedButton3Click()
{
    QList<std::pair<QString, QString>> values;
    values << std::pair {KeyUse, QString::fromLatin1(useDualMonitor ? "1" : "0")};
    for (int n = 1; n <= FileCount; ++n)
        values << std::pair {fileKey(n), files[n]};
    // Trimmed again after the cut because the cut can end just after a space. text itself takes
    // the result, so the screen shows what is stored, even when the write below fails.
    text = cutToUtf8Bytes(text.trimmed(), TextBytes).trimmed();
    values << std::pair {KeyText, text};
    // Only the stored value is trimmed; screenName keeps its spaces in memory.
    values << std::pair {KeyScreen, screenName.trimmed()};

    Settings &running = m_terminal.settings;
    IniFile ini(settingsFilePath(running.PG_PATH));
    // A file that cannot be written is told, not passed over: the shop
    // would believe the display set up.
    if (!ini.writeStrings(running.DB_Name, values)) {
        PcmsMsg(m_terminal,
                QCoreApplication::translate("DualMonitorSettings", "Không ghi được tệp %1. Thiết lập chưa được lưu.")
                    .arg(ini.path()),
                MsgKind::Ok);
        return false;
    }
    // The running record takes the keys as start-up reads them (an empty
    // first file, for one, as start-up fills it in).
    Settings fresh = running;
    // A non-empty result from GetiniInfo leaves the running record as it was, while the keys stay
    // written and the call still reports true.
    if (!GetiniInfo(fresh, ini, DayLog::discarding()).isEmpty())
        return true;
    // Only the display fields are taken over; anything else the reread picked up stays as the
    // running record had it.
    running.useDualMonitor = fresh.useDualMonitor;
    running.DualDisplayFiles = fresh.DualDisplayFiles;
    running.DualDisplayText = fresh.DualDisplayText;
    running.DualScreenName = fresh.DualScreenName;
    return true;
}

DualMonitorSettings::Preview DualMonitorSettings::previewOf(const QString &path)
{
    const QString file = path.trimmed();
    if (file.isEmpty())
        return Preview::Nothing;
    // Matched anywhere in the trimmed path and ignoring case, so "Intro.SWF" gives Flash.
    if (file.contains(QLatin1String(".swf"), Qt::CaseInsensitive))
        return Preview::Flash;
    if (QFileInfo::exists(file) && QImageReader(file).canRead())
        return Preview::Picture;
    // Anything else goes to the movie player, including a path that does not exist: "clip.mp4" or
    // a missing "a.png" both give Movie.
    return Preview::Movie;
}
