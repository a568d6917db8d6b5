/*
 * Drives the cash in/out screen for one Terminal. load() reads the accounts, the active staff and
 * the business day's movements, then adds each movement's Amount to the in or out total according
 * to its InOutGB word. Each action (add, cancelMovement, saveAccount, deleteAccount) validates its
 * input and writes through InOutStore. On success it calls load() again, so the lists and totals
 * match the database. Every outcome leaves its text in m_message, and amount() parses the keypad
 * text back into a number.
 */
#include "backoffice/CashInOut.h"

#include "core/JournalRow.h"
#include "core/Clock.h"
#include "core/Database.h"
#include "core/Terminal.h"
#include "core/TextFormat.h"
#include "core/Messages.h"
#include "core/VietnameseWords.h"

#include <QCoreApplication>
#include <QDateTime>

CashInOut::CashInOut(Terminal &terminal) : m_terminal(terminal) {}

void CashInOut::load()
{
    // valueOr({}) leaves an empty list when a read fails, so the screen still fills; the error
    // itself is reported further down.
    InOutStore store(m_terminal.db->handle());
    const StoreResult<QList<Account>> accounts = store.accounts();
    m_accounts = accounts.valueOr({});
    m_staff = BackOfficeStore(m_terminal.db->handle()).activeStaff().valueOr({});
    const Settings &settings = m_terminal.settings;
    const StoreResult<QList<Movement>> rows = store.movements(
        m_terminal.day.SaleOrigin, settings.CurPosNo.toInt(), settings.optUserInOut ? m_terminal.user.UserID : QString());
    m_movements = rows.valueOr({});
    // The totals are rebuilt from zero on every load. A movement whose InOutGB matches neither
    // word counts in neither total.
    m_in = 0;
    m_out = 0;
    const VietnameseWords &words = GetVietnam();
    for (const Movement &m : std::as_const(m_movements)) {
        if (m.InOutGB == words.V_IN_AMT)
            m_in += m.Amount;
        else if (m.InOutGB == words.V_OUT_AMT)
            m_out += m.Amount;
    }
    // The lists were already replaced before this check, so the error shows alongside whatever was
    // read. When both reads fail, the accounts' error is the one shown.
    if (!accounts || !rows) {
        m_message = QCoreApplication::translate("CashInOut", "Có bất kỳ lỗi : ")
                    + (!accounts ? accounts.error() : rows.error());
        return;
    }
    m_message = m_accounts.isEmpty()
                    ? QCoreApplication::translate("CashInOut", "Xin vui lòng đăng ký một tài khoản.")
                    : QCoreApplication::translate("CashInOut", "Xin vui lòng nhập số tiền và chọn tài khoản.");
}

int CashInOut::currentStaffIndex() const
{
    for (int i = 0; i < m_staff.size(); ++i)
        if (m_staff.at(i).UserID == m_terminal.user.UserID)
            return i;
    return -1;
}

void CashInOut::keyPress(const QString &key)
{
    // An empty result stays empty rather than being padded, so an emptied field stays blank and
    // amount() reads 0.
    const QString typed = TypeAmountKey(m_amountText, key, MaxAmountLength);
    // The field shows the amount right-aligned in its width.
    m_amountText = typed.isEmpty() ? typed : typed.rightJustified(MaxAmountLength, QLatin1Char(' '));
}

qint64 CashInOut::amount() const
{
    // UnComma's result is parsed with toLongLong, which gives 0 for text that does not parse;
    // add() refuses 0.
    return UnComma(m_amountText.trimmed()).toLongLong();
}

bool CashInOut::add(int accountIndex, const QString &remark)
{
    // The checks run in this order and stop at the first failure, each setting its own message:
    // account chosen, amount in range, remark free of quotes.
    if (accountIndex < 0 || accountIndex >= m_accounts.size()) {
        m_message = QCoreApplication::translate("CashInOut", "Chọn tài khoản");
        return false;
    }
    const qint64 value = amount();
    // Only 1 to MaxAmount (99,999,999) is accepted; for example, a typed 100,000,000 is refused
    // before anything is written.
    if (value <= 0 || value > MaxAmount) {
        m_message = QCoreApplication::translate("CashInOut", "nhập số tiền");
        return false;
    }
    if (remark.contains(QLatin1Char('\'')) || remark.contains(QLatin1Char('"'))) {
        m_message = QCoreApplication::translate("CashInOut", "Có bất kỳ lỗi");
        return false;
    }
    const Account &account = m_accounts[accountIndex];
    const QDateTime now = m_terminal.clock->now();
    Movement m;
    // Date and time are stored separately, as yyyyMMdd and HHmmss text taken from the terminal's
    // clock.
    m.InOutDT = now.toString(QStringLiteral("yyyyMMdd"));
    m.inoutTM = now.toString(QStringLiteral("HHmmss"));
    m.PosNo = m_terminal.settings.CurPosNo.toInt();
    m.AccCode = account.AccCode;
    // The name, direction word and remark are cut to whole characters that fit 19, 9 and 19 UTF-8
    // bytes.
    m.AccName = fitBytes(account.AccName, 19);
    m.InOutGB = fitBytes(account.InOutGB, 9);
    m.Amount = value;
    m.JukYo = fitBytes(remark.trimmed(), 19);
    m.SMan = m_terminal.user.UserID;
    m.SaleDT = m_terminal.day.SaleOrigin;

    // The movement counts as money in only when the copied InOutGB equals the in word; any other
    // direction is journalled as cash out.
    const bool moneyIn = m.InOutGB == GetVietnam().V_IN_AMT;
    const QString what = m.AccCode + QLatin1Char(' ') + m.AccName
                         + (m.JukYo.isEmpty() ? QString() : QStringLiteral(" / ") + m.JukYo);
    const JournalEntry journal =
        journalRow(m_terminal, moneyIn ? JournalKind::CashIn : JournalKind::CashOut, what, value);
    // book() receives both the movement and its journal row. On failure the amount text is kept,
    // so it stays typed.
    const StoreResult<int> booked = InOutStore(m_terminal.db->handle()).book(m, journal);
    if (!booked) {
        m_message = QCoreApplication::translate("CashInOut", "Có bất kỳ lỗi, thực hiện đã bị hủy. : ") + booked.error();
        return false;
    }
    // Reload first, then clear and set the message, so the success text overwrites the message
    // load() set.
    load();
    m_amountText.clear();
    m_message = QCoreApplication::translate("CashInOut", "Đã được nhập.");
    return true;
}

bool CashInOut::cancelMovement(int row, const std::function<bool()> &login)
{
    if (row < 0 || row >= m_movements.size()) {
        m_message = QCoreApplication::translate("CashInOut", "Chọn để xóa");
        return false;
    }
    const Movement movement = m_movements.at(row);
    const QString question = description(movement) + QLatin1Char('\r')
                             + QCoreApplication::translate("CashInOut", "bạn muốn xóa?");
    if (PcmsMsg(m_terminal, question, MsgKind::OkCancel) != ModalResult::mrOK)
        return false;

    // The confirming login stands in for the logged-in user only while it
    // answers; the user is back before anything can fail.
    const LoggedInUser kept = m_terminal.user;
    // login() may replace m_terminal.user. Its UserID is taken before the kept user is put back,
    // whatever login returned.
    const bool confirmed = login();
    const QString cancelledBy = m_terminal.user.UserID;
    m_terminal.user = kept;
    if (!confirmed)
        return false;
    // A non-positive iSeq is refused only after the question and the login, and before any journal
    // row is built.
    if (movement.iSeq <= 0) {
        m_message = QCoreApplication::translate("CashInOut", "Có bất kỳ lỗi");
        return false;
    }

    JournalEntry journal = journalRow(m_terminal, JournalKind::CashMoveCancelled,
                                      movement.AccCode + QLatin1Char(' ') + movement.InOutGB + QLatin1Char(' ')
                                          + movement.AccName
                                          + (movement.JukYo.isEmpty() ? QString() : QStringLiteral(" / ") + movement.JukYo),
                                      movement.Amount);
    // The journal names the confirming user and keeps the movement's iSeq in Before.
    journal.UserID = cancelledBy;
    journal.Before = QString::number(movement.iSeq);
    const QString today = m_terminal.clock->now().toString(QStringLiteral("yyyyMMdd"));
    const StoreResult<> cancelled = InOutStore(m_terminal.db->handle())
                                        .cancel(movement.iSeq, today, cancelledBy, journal,
                                                QStringLiteral("movement %1 is cancelled already").arg(movement.iSeq));
    if (!cancelled) {
        m_message = QCoreApplication::translate("CashInOut", "Có bất kỳ lỗi : ") + cancelled.error();
        return false;
    }
    load();
    m_message = QCoreApplication::translate("CashInOut", "Đã bị xóa.");
    return true;
}

bool CashInOut::saveAccount(const QString &code, const QString &name, int direction)
{
    const QString accCode = code.trimmed();
    // The name is cut to 19 UTF-8 bytes before the empty check, so a name of only spaces is
    // refused.
    const QString accName = fitBytes(name.trimmed(), 19);
    if (accCode.isEmpty()) {
        m_message = QCoreApplication::translate("CashInOut", "Tài khoản đã nhập mã");
        return false;
    }
    if (accName.isEmpty()) {
        m_message = QCoreApplication::translate("CashInOut", "Nhập tên tài khoản");
        return false;
    }
    // -1 (none chosen) and any other value are refused; 0 maps to the in word and 1 to the out
    // word.
    if (direction != 0 && direction != 1) {
        m_message = QCoreApplication::translate("CashInOut", "Nhập loại tài khoản");
        return false;
    }
    // Reserved codes are checked after trimming, so " 9A" is refused just like "9A".
    if (isReservedCode(accCode)) {
        m_message = QCoreApplication::translate("CashInOut", "Mã không thể được sử dụng");
        return false;
    }
    const VietnameseWords &words = GetVietnam();
    const Account account {accCode, accName, direction == 0 ? words.V_IN_AMT : words.V_OUT_AMT};
    const StoreResult<> saved = InOutStore(m_terminal.db->handle()).saveAccount(account);
    if (!saved) {
        m_message = QCoreApplication::translate("CashInOut", "Có bất kỳ lỗi : ") + saved.error();
        return false;
    }
    load();
    m_message = QCoreApplication::translate("CashInOut", "Đã được nhập.");
    return true;
}

bool CashInOut::deleteAccount(int index)
{
    if (index < 0 || index >= m_accounts.size()) {
        m_message = QCoreApplication::translate("CashInOut", "Để xóa chọn.");
        return false;
    }
    const Account account = m_accounts.at(index);
    if (isReservedCode(account.AccCode)) {
        m_message = QCoreApplication::translate("CashInOut", "Mã không thể được sử dụng.");
        return false;
    }
    const QString question = accountLine(account) + QLatin1Char('\r')
                             + QCoreApplication::translate("CashInOut", "bạn muốn xóa?");
    if (PcmsMsg(m_terminal, question, MsgKind::OkCancel) != ModalResult::mrOK)
        return false;
    bool number = false;
    // Only a code that parses as a nonzero integer is deleted: "12" passes, while "0", "00" and
    // "A1" are refused. This check comes after the question was answered OK.
    if (account.AccCode.toInt(&number) == 0 || !number) {
        m_message = QCoreApplication::translate("CashInOut", "Có bất kỳ lỗi");
        return false;
    }
    const StoreResult<> removed = InOutStore(m_terminal.db->handle()).deleteAccount(account.AccCode);
    if (!removed) {
        m_message = QCoreApplication::translate("CashInOut", "Có bất kỳ lỗi : ") + removed.error();
        return false;
    }
    load();
    m_message = QCoreApplication::translate("CashInOut", "Đã bị xóa.");
    return true;
}

QString CashInOut::description(const Movement &movement)
{
    // leftJustified pads to the width but does not truncate, so a longer field pushes the
    // following ones to the right.
    return movement.AccCode.trimmed().leftJustified(3, QLatin1Char(' '))
           + movement.InOutGB.trimmed().leftJustified(4, QLatin1Char(' '))
           + movement.AccName.trimmed().leftJustified(20, QLatin1Char(' '));
}

QString CashInOut::accountLine(const Account &account)
{
    return account.AccCode.trimmed().leftJustified(3, QLatin1Char(' '))
           + account.AccName.trimmed().leftJustified(20, QLatin1Char(' '))
           + account.InOutGB.trimmed().leftJustified(4, QLatin1Char(' '));
}

QString CashInOut::fitBytes(const QString &text, int bytes)
{
    QString result;
    int used = 0;
    // Whole characters (surrogate pairs together) until the next would not fit.
    for (int i = 0; i < text.size();) {
        // A high surrogate followed by another unit is taken as a pair; one at the very end is
        // taken alone.
        const int len = (text[i].isHighSurrogate() && i + 1 < text.size()) ? 2 : 1;
        const QString ch = text.mid(i, len);
        const int size = int(ch.toUtf8().size());
        // Stops at the first character that does not fit and tries nothing after it. For example,
        // "Tiền" in 4 bytes: T and i take 2, ề needs 3 more, so the result is "Ti".
        if (used + size > bytes)
            break;
        result += ch;
        used += size;
        i += len;
    }
    return result;
}

TfmQRtype1_2 CashInOut::slip() const
{
    TfmQRtype1_2 form;
    form.Title = QCoreApplication::translate("CashInOut", "Rút / gửi Lịch sử ");
    const QString day = m_terminal.day.SaleOrigin;
    form.sDT = day.left(4) + QLatin1Char('-') + day.mid(4, 2) + QLatin1Char('-') + day.mid(6, 2);
    form.T1 = QCoreApplication::translate("CashInOut", "tên phân biệt");
    form.T2 = QCoreApplication::translate("CashInOut", "Số tiền");
    form.ShowCols = {0, 0, 1};
    for (const Movement &m : m_movements)
        form.LV << ListReportItem {{}, {description(m), FormatAmount(m.Amount), m.JukYo}};
    form.LV << ListReportItem {{}, {QString(), QString()}};
    form.LV << ListReportItem {{}, {QCoreApplication::translate("CashInOut", "Số lượng"), QString::number(count())}};
    form.LV << ListReportItem {{}, {QCoreApplication::translate("CashInOut", "tiền gửi"), FormatAmount(m_in)}};
    form.LV << ListReportItem {{}, {QCoreApplication::translate("CashInOut", "tiền rút"), FormatAmount(m_out)}};
    form.LV << ListReportItem {{}, {QCoreApplication::translate("CashInOut", "Tính lượng"), FormatAmount(balance())}};
    // The height is 18 per row plus 130; for example, 3 movements give 3 + 5 = 8 rows and a height
    // of 274.
    form.reportHeight = 18 * int(form.LV.size()) + 130;
    return form;
}
