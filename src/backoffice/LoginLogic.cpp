/*
 * Drives the login screen. With tag 0 it prepares the business day when the form shows. It then
 * checks an ID and password against the master login or the staff list, and makes the match the
 * terminal's current user. A non-zero tag is the supervisor confirmation, which skips the day
 * setup and the opening float. FormShow() comes before sbLoginClick(). archiveAfterLogin() runs
 * the archive that FormShow() held back when the user chose to close forgotten days.
 */
#include "backoffice/LoginLogic.h"

#include "core/ShownText.h"

#include "backoffice/BackOfficeStore.h"
#include "backoffice/DayCloseStore.h"
#include "core/JournalRow.h"
#include "backoffice/OpeningFloat.h"
#include "backoffice/SaleArchive.h"
#include "core/BusinessDay.h"
#include "core/Clock.h"
#include "core/Database.h"
#include "core/Messages.h"
#include "core/PasswordCode.h"
#include "core/StaffPassword.h"
#include "core/Privileges.h"
#include "core/Terminal.h"
#include "core/TextFormat.h"

#include <QCoreApplication>

// The service staff's way in when no staff member can log in (see the README).
const QString LoginLogic::MasterID = QStringLiteral("9999");
// This password is checked only while the settings hold no MasterPW; otherwise isMasterLogin
// compares the coded form of the typed password instead.
const QString LoginLogic::MasterPassword = QStringLiteral("2580");

// The texts are marked for translation but stored untranslated; shownText() is given their context
// at display time.
const QString LoginLogic::UnknownUserText = QString::fromUtf8(QT_TRANSLATE_NOOP("LoginLogic", "Không có người dùng nào như vậy."));
const QString LoginLogic::WrongPasswordText = QString::fromUtf8(QT_TRANSLATE_NOOP("LoginLogic", "Mật khẩu không phù hợp."));
const QString LoginLogic::DeletedUserText = QString::fromUtf8(QT_TRANSLATE_NOOP("LoginLogic", "người dùng là Xóa."));
// The two sentences are joined by '\r' so sbLoginClick can pass each one through shownText on its
// own.
const QString LoginLogic::MasterText = QString::fromUtf8(QT_TRANSLATE_NOOP("LoginLogic", "Đã đăng nhập như một quản trị.."))
    + QLatin1Char('\r') + QString::fromUtf8(QT_TRANSLATE_NOOP("LoginLogic", "Người dùng không thể được sử dụng trong việc bán hàng."));

QString programVersion()
{
    QString version = QCoreApplication::applicationVersion();
#ifdef TAV_VERSION
    if (version.isEmpty())
        version = QStringLiteral(TAV_VERSION);
#endif
    QStringList parts = version.split(QLatin1Char('.'), Qt::SkipEmptyParts);
    while (parts.size() < 4)
        parts << QStringLiteral("0");
    return parts.mid(0, 4).join(QLatin1Char('.'));
}

LoginLogic::LoginLogic(Terminal &terminal, SystemActions &system, int tag)
    : m_terminal(terminal), m_system(&system), m_tag(tag)
{
}

void LoginLogic::setProgress(const QString &text)
{
    // Keeps the text for the label and forwards it to the callback FormShow() was given, if there
    // is one.
    m_label5 = text;
    if (m_progress)
        m_progress(text);
}

void LoginLogic::FormShow(const std::function<void(const QString &)> &progress)
{
    m_progress = progress;
    // Supervisor confirmation only clears the labels and enables the buttons; the business day is
    // left as it is.
    if (m_tag != 0) {
        m_label1.clear();
        m_label3.clear();
        setProgress(QString());
        m_buttonsEnabled = true;
        return;
    }

    BusinessDay &day = m_terminal.day;
    // The day starts open ("1") on the date derived from the clock; only the check below can close
    // it.
    day.OpenStatus = QStringLiteral("1");
    day.SaleOrigin = GetSaleDayByOrigin(m_terminal, m_terminal.clock->now());
    // Without 24-hour selling a closed day stays closed across a log-out or a
    // restart, until it is opened from the management menu.
    if (!m_terminal.settings.UseSale24) {
        BackOfficeStore store(m_terminal.db->handle());
        // The read must succeed and hold a date: a failed read or no closed day leaves the day
        // open.
        if (const auto closed = store.closedDay(m_terminal.settings.CurPosNo.toInt()); closed && *closed) {
            day.OpenStatus = QStringLiteral("0");
            day.CloseDate = **closed;
        }
    }
    day.OriginStatus = true;
    m_label1 = InMask(day.SaleOrigin, QStringLiteral("@@@@-@@-@@"));
    m_label3.clear();
    setProgress(QStringLiteral("Sale Moveing.."));
    m_forgottenDays.clear();
    // The archive runs now unless UseSaleSel is set, or unless the user accepted closing forgotten
    // days; in that case archiveAfterLogin() runs it instead.
    if (!m_terminal.settings.UseSaleSel && !offerForgottenClose())
        SaleArchive(m_terminal, *m_system).SaleMove([this](const QString &text) { setProgress(text); });
    setProgress(QCoreApplication::translate("LoginLogic", "Sale Move Complete"));
    day.oSaleOrigin = day.SaleOrigin;
    m_buttonsEnabled = true;
}

bool LoginLogic::offerForgottenClose()
{
    const Settings &s = m_terminal.settings;
    // With optCloseSale only this terminal's dates count; otherwise unclosedDates gets no terminal
    // number.
    const std::optional<int> posNo = s.optCloseSale ? std::optional<int>(s.CurPosNo.toInt()) : std::nullopt;
    const StoreResult<QStringList> dates = DayCloseStore(m_terminal.db->handle()).unclosedDates(m_terminal.day.SaleOrigin, posNo);
    // A failed look is left to the archive step, which looks again and says so.
    if (!dates || dates->isEmpty())
        return false;
    QStringList shown;
    for (const QString &date : *dates)
        shown << InMask(date, QStringLiteral("@@@@-@@-@@"));
    const QString question =
        QCoreApplication::translate("LoginLogic", "Ngày bán hàng %1 chưa được kết thúc.").arg(shown.join(QStringLiteral(", ")))
        + QLatin1Char('\r') + QCoreApplication::translate("LoginLogic", "Kết thúc ngày đó bây giờ?");
    // Accepting keeps the dates for archiveAfterLogin() and returns true, so FormShow() skips the
    // archive. Declining logs the dates and lets the archive run now.
    if (PcmsMsg(m_terminal, question, MsgKind::OkCancel) == ModalResult::mrOK) {
        m_forgottenDays = *dates;
        return true;
    }
    logUnclosedArchive(*dates);
    return false;
}

void LoginLogic::logUnclosedArchive(const QStringList &dates)
{
    m_terminal.log->SetErrorLog(QStringLiteral("Business date(s) %1 archived at login without a day close.")
                                    .arg(dates.join(QStringLiteral(", "))));
}

void LoginLogic::archiveAfterLogin()
{
    // This does nothing unless an offer was accepted, and it clears the dates first, so a second
    // call also does nothing.
    if (m_forgottenDays.isEmpty())
        return;
    m_forgottenDays.clear();
    const Settings &s = m_terminal.settings;
    const std::optional<int> posNo = s.optCloseSale ? std::optional<int>(s.CurPosNo.toInt()) : std::nullopt;
    const StoreResult<QStringList> left = DayCloseStore(m_terminal.db->handle()).unclosedDates(m_terminal.day.SaleOrigin, posNo);
    // Dates still unclosed at this point are logged as archived without a close, the same as for a
    // declined offer.
    if (left && !left->isEmpty())
        logUnclosedArchive(*left);
    SaleArchive(m_terminal, *m_system).SaleMove();
}

void LoginLogic::hashPlainPassword(BackOfficeStore &store, const StaffRow &row, const QString &password)
{
    // Only a plain stored password is replaced, with a hash of the password just typed, which
    // matches() has already accepted.
    if (StaffPassword::isHashed(row.PWD))
        return;
    // A failed write leaves the plain password, which still logs in and is
    // tried again next time; the login itself goes on.
    const StoreResult<> replaced = store.replacePlainPassword(row.UserID, row.PWD, StaffPassword::hash(password));
    if (!replaced)
        m_terminal.log->SetErrorLog(QStringLiteral("Password of %1 not stored as a hash: %2")
                                        .arg(row.UserID.trimmed(), replaced.error()));
}

bool LoginLogic::isMasterLogin(const QString &id, const QString &password) const
{
    // Only the master ID qualifies. With no MasterPW stored, the built-in password is compared.
    // Otherwise GetPW's code for the typed password must equal MasterPW, and a password GetPW
    // cannot code fails.
    if (id != MasterID)
        return false;
    const QString &stored = m_terminal.settings.MasterPW;
    if (stored.isEmpty())
        return password == MasterPassword;
    const std::optional<QString> code = GetPW(password);
    return code && *code == stored;
}

LoginLogic::Result LoginLogic::sbLoginClick(const QString &id, const QString &password)
{
    // The master path sets the user without reading the staff list and returns LoggedIn even at
    // tag 0, so it never asks for the opening float.
    if (isMasterLogin(id, password)) {
        LoggedInUser master;
        master.UserNO = 9999;
        master.UserID = QStringLiteral("admin");
        master.Privil = 1;
        master.UserNM = QCoreApplication::translate("LoginLogic", "Quản trị viên");
        master.grantedCodes = allFunctionCodes();
        // The master login holds every right and bypasses the staff list, so
        // each use is kept in the day's log, with whether the built-in
        // password was the one used.
        m_terminal.log->SetErrorLog(
            QStringLiteral("Master login on terminal %1 (%2)%3.")
                .arg(m_terminal.settings.CurPosNo,
                     m_tag == 0 ? QStringLiteral("login") : QStringLiteral("supervisor confirmation"),
                     m_terminal.settings.MasterPW.isEmpty() ? QStringLiteral(", built-in password")
                                                            : QString()));
        PcmsMsg(m_terminal,
                shownText("LoginLogic", MasterText.section(QLatin1Char('\r'), 0, 0)) + QLatin1Char('\r')
                    + shownText("LoginLogic", MasterText.section(QLatin1Char('\r'), 1)), MsgKind::Ok);
        m_terminal.user = master;
        // The owner's journal keeps every master login too; a failed write
        // is logged and does not stop the login.
        if (m_terminal.db) {
            const StoreResult<int> written = JournalStore(m_terminal.db->handle()).appendAlone(journalRow(
                m_terminal, JournalKind::MasterLogin,
                m_tag == 0 ? QStringLiteral("login") : QStringLiteral("supervisor confirmation")));
            if (!written)
                m_terminal.log->SetErrorLog(QStringLiteral("Journal not written: ") + written.error());
        }
        return Result::LoggedIn;
    }

    // The checks run in this order, each refusing with its own message: read failure, unknown ID,
    // wrong password, then the deletion mark. A deleted member who types a wrong password
    // therefore sees the password message.
    BackOfficeStore store(m_terminal.db->handle());
    const StoreResult<std::optional<StaffRow>> found = store.findStaff(id);
    if (!found) {
        PcmsMsg(m_terminal, found.error(), MsgKind::Ok);
        return Result::Refused;
    }
    const std::optional<StaffRow> &row = *found;
    if (!row) {
        PcmsMsg(m_terminal, shownText("LoginLogic", UnknownUserText), MsgKind::Ok);
        return Result::Refused;
    }
    if (!StaffPassword::matches(row->PWD, password)) {
        PcmsMsg(m_terminal, shownText("LoginLogic", WrongPasswordText), MsgKind::Ok);
        return Result::Refused;
    }
    if (row->CANGB.trimmed() == QLatin1String("1")) {
        PcmsMsg(m_terminal, shownText("LoginLogic", DeletedUserText), MsgKind::Ok);
        return Result::Refused;
    }

    // The privileges are read before anything is changed or written, so a
    // level that cannot be read leaves the previous user and no float behind.
    const QString levelText = row->LVL.isNull() ? QString() : row->LVL.toString().trimmed();
    bool numeric = false;
    const int level = levelText.toInt(&numeric);
    if (!numeric) {
        PcmsMsg(m_terminal, QStringLiteral("'%1' is not a valid integer value").arg(levelText), MsgKind::Ok);
        return Result::Refused;
    }
    const StoreResult<std::optional<QString>> privileges = store.privilegeList(level);
    if (!privileges) {
        PcmsMsg(m_terminal, privileges.error(), MsgKind::Ok);
        return Result::Refused;
    }
    // An absent list grants no codes but does not refuse the login.
    const std::optional<QString> &list = *privileges;

    LoggedInUser user;
    user.UserNO = row->UserNO.toInt();
    user.UserID = row->UserID.trimmed();
    user.UserNM = row->UserName;
    user.Privil = level;
    // Up to 100 codes, each item of the comma-terminated list trimmed.
    for (int i = 1; list && i <= 100; ++i) {
        const QString code = CutString_st(*list, i).trimmed();
        // Empty items are skipped rather than granted.
        if (!code.isEmpty())
            user.grantedCodes << code;
    }
    // The user is set before the hash is written, so a failed write does not undo the login.
    m_terminal.user = user;
    hashPlainPassword(store, *row, password);

    // Only a real login (tag 0) consults the opening float, and only the AskDialog answer changes
    // the result.
    if (m_tag == 0 && OpeningFloat(m_terminal).atLogin() == OpeningFloat::AtLogin::AskDialog)
        return Result::LoggedInAskFloat;
    return Result::LoggedIn;
}
