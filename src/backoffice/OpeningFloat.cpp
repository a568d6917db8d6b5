/*
 * Handles a terminal's opening float. atLogin uses InputReadyAmt to decide whether a login records
 * a fixed float, asks for the dialog or does nothing. The dialog side loads staff and the day's
 * entries, builds a right-aligned amount from typed keys, saves entries and cancels them after a
 * separate login. Each write goes to BackOfficeStore with a journal row, and the local list
 * changes only after the store succeeds.
 */
#include "backoffice/OpeningFloat.h"

#include "core/JournalRow.h"

#include "core/ShownText.h"

#include <QCoreApplication>

#include "core/Clock.h"
#include "core/Database.h"
#include "core/DayLog.h"
#include "core/Messages.h"
#include "core/Rounding.h"
#include "core/Terminal.h"
#include "core/TextFormat.h"

const QString OpeningFloat::PromptText = QString::fromUtf8(QT_TRANSLATE_NOOP("OpeningFloat", "nhập Chuẩn bị tiền mặt "));
const QString OpeningFloat::SavedText = QString::fromUtf8(QT_TRANSLATE_NOOP("OpeningFloat", "Đã được nhập."));
const QString OpeningFloat::CancelledText = QString::fromUtf8(QT_TRANSLATE_NOOP("OpeningFloat", "Đã bị hủy."));

OpeningFloat::OpeningFloat(Terminal &terminal) : m_terminal(terminal), m_message(shownText("OpeningFloat", PromptText)) {}

OpeningFloat::AtLogin OpeningFloat::atLogin()
{
    const Settings &settings = m_terminal.settings;
    // A setting of 3 or more turns the float off before the database is touched.
    if (settings.InputReadyAmt >= 3)
        return AtLogin::Nothing;
    BackOfficeStore store(m_terminal.db->handle());
    const int posNo = settings.CurPosNo.toInt();
    // A failed look counts as no float yet.
    if (store.floatCount(m_terminal.day.SaleOrigin, posNo).valueOr(0) > 0)
        return AtLogin::Nothing;
    // A setting of 2 asks for the dialog and 1 records StaticReadyAmt below; any other value under
    // 3 does nothing.
    if (settings.InputReadyAmt == 2)
        return AtLogin::AskDialog;
    if (settings.InputReadyAmt != 1)
        return AtLogin::Nothing;

    // The fixed float must be a positive amount; anything else would mark the
    // day as having a float without any cash behind it.
    const qint64 amount = roundUpward(NoComma(settings.StaticReadyAmt));
    const auto note = [this](const QString &text) { m_terminal.log->SetErrorLog(text); };
    if (amount <= 0) {
        note(QStringLiteral("Opening float not recorded: StaticReadyAmt '%1' is no amount")
                 .arg(settings.StaticReadyAmt));
        return AtLogin::Nothing;
    }
    const QDateTime now = m_terminal.clock->now();
    NewFloat entry;
    // InputDT is the clock's date while SaleDT is the business date, and the two differ once the
    // clock has passed the business date.
    entry.InputDT = now.toString(QStringLiteral("yyyyMMdd"));
    entry.InputTM = now.toString(QStringLiteral("HHmm"));
    entry.PosNo = posNo;
    // The login writes the user ID into USERID, while save writes it into SMAN.
    entry.userColumn = QStringLiteral("USERID");
    entry.user = m_terminal.user.UserID;
    entry.Amount = amount;
    entry.SaleDT = m_terminal.day.SaleOrigin;
    if (const StoreResult<int> inserted =
            store.insertFloat(entry, journalRow(m_terminal, JournalKind::FloatEntered, QStringLiteral("login"), amount));
        !inserted) {
        note(QStringLiteral("Opening float not recorded: ") + inserted.error());
        // A failed insert is only logged: the user sees no message, and Nothing is returned, so no
        // dialog follows.
        return AtLogin::Nothing;
    }
    return AtLogin::Recorded;
}

void OpeningFloat::FormShow()
{
    BackOfficeStore store(m_terminal.db->handle());
    // A staff list that cannot be read leaves the staff box empty; only the
    // entries' failure is shown.
    m_staff = store.activeStaff().valueOr({});
    const Settings &settings = m_terminal.settings;
    // With optUserInOut only the logged-in user's entries are requested; otherwise an empty user
    // is passed.
    const QString onlyUser = settings.optUserInOut ? m_terminal.user.UserID : QString();
    const StoreResult<QList<FloatEntry>> entries =
        store.floatEntries(m_terminal.day.SaleOrigin, settings.CurPosNo.toInt(), onlyUser);
    m_entries = entries.valueOr({});
    if (!entries)
        PcmsMsg(m_terminal, QCoreApplication::translate("OpeningFloat", "Có bất kỳ lỗi") + entries.error(), MsgKind::Ok);
}

int OpeningFloat::currentStaffIndex() const
{
    for (int i = 0; i < m_staff.size(); ++i) {
        if (m_staff[i].UserID == m_terminal.user.UserID)
            return i;
    }
    return -1;
}

void OpeningFloat::keyPress(const QString &key)
{
    const QString typed = TypeAmountKey(m_amountText, key, MaxAmountLength);
    // The field shows the amount right-aligned in its width.
    m_amountText = typed.isEmpty() ? typed : typed.rightJustified(MaxAmountLength, QLatin1Char(' '));
}

qint64 OpeningFloat::amount() const
{
    return roundUpward(NoComma(m_amountText.trimmed()));
}

bool OpeningFloat::save(const QDate &date, const QTime &time)
{
    const qint64 value = amount();
    // A zero amount writes nothing and brings the prompt back.
    if (value == 0) {
        m_message = shownText("OpeningFloat", PromptText);
        return false;
    }
    NewFloat entry;
    entry.InputDT = date.toString(QStringLiteral("yyyyMMdd"));
    entry.InputTM = time.toString(QStringLiteral("HHmm"));
    entry.PosNo = m_terminal.settings.CurPosNo.toInt();
    entry.userColumn = QStringLiteral("SMAN");
    entry.user = m_terminal.user.UserID;
    entry.Amount = value;
    entry.SaleDT = m_terminal.day.SaleOrigin;
    BackOfficeStore store(m_terminal.db->handle());
    const StoreResult<int> iSeq =
        store.insertFloat(entry, journalRow(m_terminal, JournalKind::FloatEntered, QStringLiteral("dialog"), value));
    // On failure the typed amount and the list stay as they were, so the user can try again.
    if (!iSeq) {
        m_message = QCoreApplication::translate("OpeningFloat", "Có bất kỳ lỗi : ") + iSeq.error();
        return false;
    }
    // The saved entry is added with the iSeq the insert returned, so the list matches the store
    // without being read again.
    FloatEntry shown;
    shown.iSeq = *iSeq;
    shown.InputDT = entry.InputDT;
    shown.InputTM = entry.InputTM;
    shown.SMAN = entry.user;
    shown.staffName = m_terminal.user.UserNM;
    shown.Amount = value;
    m_entries << shown;
    m_amountText.clear();
    m_message = shownText("OpeningFloat", SavedText);
    return true;
}

bool OpeningFloat::cancelEntry(int iSeq, const std::function<bool()> &login)
{
    // The login callback may replace the terminal's user; the old user is put back on both paths,
    // and only the confirming user's ID is kept.
    const LoggedInUser kept = m_terminal.user;
    if (!login()) {
        m_terminal.user = kept;
        return false;
    }
    const QString cancelledBy = m_terminal.user.UserID;
    m_terminal.user = kept;
    // The journal names the user who confirmed the cancel.
    JournalEntry journal = journalRow(m_terminal, JournalKind::FloatCancelled);
    journal.UserID = cancelledBy;

    BackOfficeStore store(m_terminal.db->handle());
    // The cancel is dated by the clock, not by the business date.
    const QString today = m_terminal.clock->now().toString(QStringLiteral("yyyyMMdd"));
    const StoreResult<> cancelled =
        store.cancelFloat(iSeq, m_terminal.settings.CurPosNo.toInt(), today, cancelledBy, journal);
    if (!cancelled) {
        m_message = cancelled.error();
        return false;
    }
    m_message = shownText("OpeningFloat", CancelledText);
    // Only the first local entry with that iSeq is removed; an iSeq that is not in the list
    // removes nothing, and true is still returned.
    for (int i = 0; i < m_entries.size(); ++i) {
        if (m_entries[i].iSeq == iSeq) {
            m_entries.removeAt(i);
            break;
        }
    }
    return true;
}
