/*
 * Holds the staff screen's logic between its entry fields and StaffStore: the active staff list,
 * the entry being typed and whether edit mode is on. An action clears the message line, checks its
 * input, then calls a fresh StaffStore on the terminal's database handle. After a successful write
 * it reloads the list and sets the done message. Database failures put the error text after
 * ErrorText in the message line; missing or taken input is told through PcmsMsg instead. Edit mode
 * starts only through editRow or lookUpId, and save works only in it.
 */
#include "masterdata/StaffMaintenance.h"

#include "backoffice/CashInOut.h"
#include "core/Clock.h"
#include "core/Database.h"
#include "core/Messages.h"
#include "core/ShownText.h"
#include "core/StaffPassword.h"
#include "core/Terminal.h"
#include "masterdata/StaffStore.h"

#include <QCoreApplication>

// QT_TRANSLATE_NOOP only marks the text for translation under the StaffMaintenance context. The
// constants hold the source text, and shown() passes them through shownText with that same context
// when they are displayed.
const QString StaffMaintenance::EnterText = QString::fromUtf8(QT_TRANSLATE_NOOP("StaffMaintenance", "Xin vui lòng nhập"));
const QString StaffMaintenance::TakenText = QString::fromUtf8(QT_TRANSLATE_NOOP("StaffMaintenance", "đã Được quy định"));
const QString StaffMaintenance::DoneText = QString::fromUtf8(QT_TRANSLATE_NOOP("StaffMaintenance", "Đã được xử lý."));
const QString StaffMaintenance::ChooseText = QString::fromUtf8(QT_TRANSLATE_NOOP("StaffMaintenance", "lựa chọn"));
const QString StaffMaintenance::ReuseText =
    QString::fromUtf8(QT_TRANSLATE_NOOP("StaffMaintenance", "ID đã bị xóa., Tái sử dụng Bạn có chắc chắn bạn muốn?"));
const QString StaffMaintenance::EditActiveText =
    QString::fromUtf8(QT_TRANSLATE_NOOP("StaffMaintenance", "ID đã được đăng ký. Sửa người dùng này?"));
const QString StaffMaintenance::ErrorText = QString::fromUtf8(QT_TRANSLATE_NOOP("StaffMaintenance", "Có bất kỳ lỗi"));

namespace {

QString shown(const QString &text)
{
    return shownText("StaffMaintenance", text);
}

}

StaffMaintenance::StaffMaintenance(Terminal &terminal) : m_terminal(terminal) {}

void StaffMaintenance::load()
{
    const StoreResult<QList<StaffMember>> rows = StaffStore(m_terminal.db->handle()).activeStaff();
    // On failure the previous list stays as it was and only the message line changes.
    if (!rows) {
        m_message = shown(ErrorText) + rows.error();
        return;
    }
    m_staff = *rows;
}

int StaffMaintenance::levelIndexOf(const QVariant &lvl)
{
    bool numeric = false;
    // A NULL LVL reads as an empty string, which is not a number, so it gives 4. "3" gives 2,
    // while "0" or "7" gives -1.
    const int level = lvl.toString().trimmed().toInt(&numeric);
    if (!numeric)
        return LevelCount - 1;
    return level >= 1 && level <= LevelCount ? level - 1 : -1;
}

QString StaffMaintenance::now() const
{
    return m_terminal.clock->now().toString(QStringLiteral("yyyyMMddHHmmss"));
}

bool StaffMaintenance::fieldsComplete(bool passwordNeeded)
{
    // Tested in the order of the fields; the first one missing is told.
    if (m_entry.id.trimmed().isEmpty() || m_entry.name.trimmed().isEmpty()
        || (passwordNeeded && m_entry.password.isEmpty()) || m_entry.levelIndex < 0
        || m_entry.levelIndex >= LevelCount) {
        PcmsMsg(m_terminal, shown(EnterText), MsgKind::Ok);
        return false;
    }
    return true;
}

bool StaffMaintenance::registerUser()
{
    m_message.clear();
    if (!fieldsComplete(true))
        return false;
    // The ID is trimmed and cut to 8 characters before the lookup, so the existence check and the
    // insert use the same key.
    const QString id = m_entry.id.trimmed().left(MaxIdLength);
    StaffStore store(m_terminal.db->handle());
    const StoreResult<std::optional<StaffMember>> found = store.find(id);
    if (!found) {
        m_message = shown(ErrorText) + found.error();
        return false;
    }
    // find does not leave out cancelled rows, so the ID of a deleted user is refused here too;
    // such an ID can only be taken back through lookUpId and save.
    if (*found) {
        PcmsMsg(m_terminal, shown(TakenText), MsgKind::Ok);
        m_entry.id.clear();
        return false;
    }
    // The name is fitted to 29 UTF-8 bytes and the password is cut to 4 characters before hashing.
    // The stored level is the index plus one, so index 0 stores level 1.
    const QString name = CashInOut::fitBytes(m_entry.name.trimmed(), MaxNameBytes);
    const StoreResult<int> userNo = store.add(id, name, StaffPassword::hash(m_entry.password.left(MaxPasswordLength)),
                                              m_entry.levelIndex + 1, now());
    if (!userNo) {
        m_message = shown(ErrorText) + userNo.error();
        return false;
    }
    // The new staff number is shown in the entry. The entry is not cleared and edit mode is not
    // entered.
    m_entry.userNo = QString::number(*userNo);
    load();
    m_message = shown(DoneText);
    return true;
}

void StaffMaintenance::takeUp(const StaffMember &member)
{
    m_entry.id = member.UserID;
    m_entry.name = member.UserName;
    // The stored password is a hash: the field stays empty, and an empty
    // field keeps it.
    m_entry.password.clear();
    m_entry.levelIndex = levelIndexOf(member.LVL);
    m_entry.userNo = member.USERNO;
    m_editing = true;
}

bool StaffMaintenance::editRow(int row)
{
    m_message.clear();
    if (row < 0 || row >= m_staff.size()) {
        m_message = shown(ChooseText);
        return false;
    }
    takeUp(m_staff.at(row));
    return true;
}

bool StaffMaintenance::lookUpId()
{
    m_message.clear();
    const QString id = m_entry.id.trimmed();
    // Nothing is looked up for an empty ID or while editing, since the ID is locked then. An
    // unknown ID leaves the entry as typed.
    if (id.isEmpty() || m_editing)
        return false;
    const StoreResult<std::optional<StaffMember>> found = StaffStore(m_terminal.db->handle()).find(id);
    if (!found) {
        m_message = shown(ErrorText) + found.error();
        return false;
    }
    if (!*found)
        return false;
    const StaffMember &member = **found;
    // A deleted user is offered for reuse and an active one for editing. In both cases OK leads to
    // the same edit mode, and save() later clears the cancel mark.
    if (PcmsMsg(m_terminal, shown(member.deleted ? ReuseText : EditActiveText), MsgKind::OkCancel)
        != ModalResult::mrOK) {
        m_entry.id.clear();
        return false;
    }
    takeUp(member);
    return true;
}

bool StaffMaintenance::save()
{
    m_message.clear();
    if (!m_editing || !fieldsComplete(false))
        return false;
    const QString name = CashInOut::fitBytes(m_entry.name.trimmed(), MaxNameBytes);
    const QString hashed =
        m_entry.password.isEmpty() ? QString() : StaffPassword::hash(m_entry.password.left(MaxPasswordLength));
    const StoreResult<> saved =
        StaffStore(m_terminal.db->handle()).save(m_entry.id.trimmed(), name, hashed, m_entry.levelIndex + 1, now());
    if (!saved) {
        m_message = shown(ErrorText) + saved.error();
        return false;
    }
    load();
    // clear() empties the message line, so the done message has to be set after it.
    clear();
    m_message = shown(DoneText);
    return true;
}

void StaffMaintenance::clear()
{
    m_message.clear();
    m_entry = StaffEntry {};
    m_editing = false;
}

bool StaffMaintenance::deleteRow(int row)
{
    m_message.clear();
    if (row < 0 || row >= m_staff.size()) {
        m_message = shown(ChooseText);
        return false;
    }
    // The cancel date is the day as yyyyMMdd, and the logged-in user's ID is stored as the one who
    // cancelled. The reload then drops the row from the active list.
    const QString cancelDate = m_terminal.clock->now().toString(QStringLiteral("yyyyMMdd"));
    const StoreResult<> removed =
        StaffStore(m_terminal.db->handle()).remove(m_staff.at(row).UserID, cancelDate, m_terminal.user.UserID);
    if (!removed) {
        m_message = shown(ErrorText) + removed.error();
        return false;
    }
    load();
    m_message = shown(DoneText);
    return true;
}
