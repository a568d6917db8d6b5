/*
 * Builds the lines of the cash-check reports for one date and the current terminal, then turns
 * them into a printable list form. show() resets m_lines and m_message and fixes the date. It then
 * picks the open-day or history tables by comparing that date with the terminal's SaleOrigin, adds
 * a terminal header line and hands over to one report builder. Each builder reads its figures
 * through CashCheckStore (the summary also uses JournalStore) and appends CashCheckLine rows via
 * line, figureLine and emptyLine. On a store error a builder calls failed(), which keeps the
 * message and returns false. printForm reads m_report and m_lines, so it belongs after show().
 */
#include "backoffice/CashCheck.h"

#include "core/JournalStore.h"
#include "backoffice/JournalSummary.h"
#include "core/BusinessDay.h"
#include "core/Clock.h"
#include "core/Database.h"
#include "core/Terminal.h"
#include "core/TextFormat.h"
#include "core/VietnameseWords.h"
#include "printing/TfmQRtype1.h"
#include "printing/TfmQRtype2.h"

#include <QCoreApplication>
#include <QDateTime>

namespace {

// Whole part of a / b; 0 when there is nothing to divide by.
qint64 average(qint64 amount, qint64 by)
{
    // Integer division truncates, so 1000 over 3 gives 333. A zero divisor, such as a day without
    // bills, gives 0 instead of dividing by zero.
    return by != 0 ? amount / by : 0;
}

// "HHNN..." as "HH:NN".
QString shownTime(const QString &time)
{
    // "1435" becomes "14:35"; text shorter than four characters is returned unchanged.
    return time.size() >= 4 ? time.left(2) + QLatin1Char(':') + time.mid(2, 2) : time;
}

} // namespace

CashCheck::CashCheck(Terminal &terminal) : m_terminal(terminal) {}

QString CashCheck::reportName(int report)
{
    // Maps a report number to its translated title. Any other number, including the -1 that show()
    // sets on a bad choice, gives an empty title.
    switch (report) {
    case Summary: return QCoreApplication::translate("CashCheck", " Lịch sử bán hàng ");
    case SalesDetail: return QCoreApplication::translate("CashCheck", "Chi tiết bán hàng ");
    case ShortSummary: return QCoreApplication::translate("CashCheck", "Tóm tắt bán hàng ");
    case ProductQuantities: return QCoreApplication::translate("CashCheck", "Số lượng sản phẩm");
    case PerCashier: return QCoreApplication::translate("CashCheck", "Người tính tiền");
    case PerCategory: return QCoreApplication::translate("CashCheck", "Loại sản phẩm ");
    case PerHour: return QCoreApplication::translate("CashCheck", "Thời gian bán hàng");
    default: return {};
    }
}

QString CashCheck::openingDate()
{
    // The business date that applies now, derived from the terminal clock by GetSaleDayByOrigin.
    return GetSaleDayByOrigin(m_terminal, m_terminal.clock->now());
}

QString CashCheck::typeKey(const QString &dateText, const QString &key)
{
    // Edits a date typed key by key. CLEAR empties it, a full-length text ignores further keys,
    // and otherwise the key is appended and the result cut to DateLength, so the text never grows
    // past that length.
    if (key == QLatin1String("CLEAR"))
        return {};
    if (dateText.size() >= DateLength)
        return dateText;
    return (dateText + key).left(DateLength);
}

std::array<int, 4> CashCheck::columnWidths() const
{
    // Four column widths per report; reports without their own case share the default set.
    switch (m_report) {
    case SalesDetail: return {180, 50, 100, 70};
    case ProductQuantities: return {80, 200, 60, 60};
    case PerCategory: return {140, 40, 90, 90};
    default: return {80, 150, 60, 150};
    }
}

bool CashCheck::show(int report, const QString &date)
{
    m_lines.clear();
    m_message.clear();
    // A blank date means today's calendar date on the terminal clock, formatted as "yyyyMMdd".
    m_date = date.trimmed().isEmpty() ? m_terminal.clock->now().toString(QStringLiteral("yyyyMMdd")) : date.trimmed();
    // The check comes before m_report is set, so an invalid choice leaves m_report at -1 and
    // m_lines empty for printForm.
    if (report < 0 || report >= ReportCount) {
        m_report = -1; // nothing shown, nothing to print
        m_message = QCoreApplication::translate("CashCheck", "lựa chọn.");
        return false;
    }
    m_report = report;
    // Only a date equal to the terminal's SaleOrigin reads the open-day tables; every other date
    // reads history.
    m_tables = m_date == m_terminal.day.SaleOrigin ? SaleTables::OpenDay : SaleTables::History;
    // m_posNo comes from the CurPosNo text; toInt gives 0 when that text is not a number.
    m_posNo = m_terminal.settings.CurPosNo.toInt();
    m_lines << CashCheckLine {QCoreApplication::translate("CashCheck", "PosNO : ") + m_terminal.settings.CurPosNo, {}};
    switch (report) {
    case Summary: return summary();
    case SalesDetail: return salesDetail();
    case ShortSummary: return shortSummary();
    case ProductQuantities: return productQuantities();
    case PerCashier: return perCashier();
    case PerCategory: return perCategory();
    // Any number in range without its own case goes to perHour.
    default: return perHour();
    }
}

void CashCheck::line(const QString &label, const QString &count, const QString &amount)
{
    // The caption stays empty; label, count and amount fill the three value columns.
    m_lines << CashCheckLine {QString(), {label, count, amount}};
}

void CashCheck::figureLine(const QString &label, const BillFigure &figure)
{
    // Both the count and the amount are formatted with FormatAmount.
    line(label, FormatAmount(figure.count), FormatAmount(figure.amount));
}

void CashCheck::emptyLine()
{
    // A default CashCheckLine is the blank spacer between blocks.
    m_lines << CashCheckLine {};
}

bool CashCheck::failed(const QString &error)
{
    // Returns false so builders can end with return failed(...); the text stays in m_message for
    // the caller.
    m_message = QCoreApplication::translate("CashCheck", "Có bất kỳ lỗi : ") + error;
    return false;
}

bool CashCheck::cashLines(const QString &floatLabel, const std::optional<QString> &sman, qint64 &cash)
{
    // cash is added to, not set, so callers start it at 0. An empty sman reads the entries of all
    // staff.
    CashCheckStore store(m_terminal.db->handle());
    const StoreResult<QList<CashEntry>> floats = store.floats(m_date, m_posNo, sman);
    if (!floats)
        return failed(floats.error());
    for (const CashEntry &entry : *floats) {
        line(floatLabel, shownTime(entry.time), FormatAmount(entry.amount));
        cash += entry.amount;
    }
    const StoreResult<QList<CashEntry>> movements = store.movements(m_date, m_posNo, sman);
    if (!movements)
        return failed(movements.error());
    const VietnameseWords &words = GetVietnam();
    QString previousCode;
    for (int i = 0; i < movements->size(); ++i) {
        const CashEntry &entry = movements->at(i);
        // The account's name heads its first movement only.
        line(i == 0 || entry.accCode != previousCode ? entry.name : QString(), shownTime(entry.time),
             FormatAmount(entry.amount));
        // previousCode lets the next movement tell whether it starts a new account.
        previousCode = entry.accCode;
        // inOutGB signs each movement: the V_IN_AMT word adds, V_OUT_AMT subtracts, and any other
        // value is listed but leaves the total alone. For example, a float of 500000, 100000 in
        // and 30000 out give 570000.
        if (entry.inOutGB == words.V_IN_AMT)
            cash += entry.amount;
        else if (entry.inOutGB == words.V_OUT_AMT)
            cash -= entry.amount;
    }
    return true;
}

void CashCheck::journalLines()
{
    const StoreResult<QList<JournalEntry>> rows = JournalStore(m_terminal.db->handle()).ofDay(m_date, m_posNo);
    // On a read error the message is set and no lines or blank line follow. This method returns
    // nothing, so summary detects the error through m_message.
    if (!rows) {
        failed(rows.error());
        return;
    }
    for (const JournalSummaryLine &summary : journalSummary(*rows))
        line(summary.label, FormatAmount(summary.count), summary.amount != 0 ? FormatAmount(summary.amount) : QString());
    emptyLine();
}

// Report 0: how the day went and the cash the drawer should hold.
bool CashCheck::summary()
{
    const Settings &s = m_terminal.settings;
    CashCheckStore store(m_terminal.db->handle());
    const StoreResult<SummaryFigures> read = store.summary(m_tables, m_date, m_posNo);
    if (!read)
        return failed(read.error());
    const SummaryFigures &f = *read;

    qint64 drawer = 0; // float and net movements
    if (!cashLines(QCoreApplication::translate("CashCheck", "Tiền chuẩn bị"), std::nullopt, drawer))
        return false;
    qint64 vouchers = 0;
    if (s.useGiftGB) {
        const StoreResult<qint64> sold = store.vouchersSold(m_date, m_posNo);
        if (!sold)
            return failed(sold.error());
        vouchers = *sold;
    }
    const StoreResult<BillFigure> registered = store.registeredCash(m_date, m_posNo);
    if (!registered)
        return failed(registered.error());

    // The first figure carries the bill count in its amount and the guest count in its count.
    const qint64 bills = f[0].amount;
    const qint64 guests = f[0].count;
    // Net sales are total sales f[1] less total discounts f[3]. For example, 500000 less 20000
    // gives 480000, which over 12 bills averages 40000.
    const qint64 net = f[1].amount - f[3].amount;

    emptyLine();
    line(QCoreApplication::translate("CashCheck", "trung bình"), FormatAmount(bills), FormatAmount(average(net, bills)));
    if (s.DspTblinwon)
        line(QCoreApplication::translate("CashCheck", "người Giá trung bình"), FormatAmount(guests), FormatAmount(average(net, guests)));
    emptyLine();
    // Expected cash is the drawer (floats and movements) plus cash takings f[6]. A drawer of
    // 570000 with 480000 in cash shows 1050000.
    line(QCoreApplication::translate("CashCheck", "tiền mặt Thay đổi"), {}, FormatAmount(drawer + f[6].amount));
    if (s.useGiftGB)
        line(QCoreApplication::translate("CashCheck", "Phiếu Số lượng"), {}, FormatAmount(vouchers));
    else
        emptyLine();
    emptyLine();
    figureLine(QCoreApplication::translate("CashCheck", "Tổng số tiền"), f[1]);
    emptyLine();
    if (!s.NoAllSale) {
        figureLine(QCoreApplication::translate("CashCheck", "-Giảm giá"), f[2]);
        // The second discount line is what remains of total discounts f[3] after f[2], for both
        // count and amount.
        line(QCoreApplication::translate("CashCheck", "-Giảm giá "), FormatAmount(f[3].count - f[2].count), FormatAmount(f[3].amount - f[2].amount));
        figureLine(QCoreApplication::translate("CashCheck", "Tổng giảm giá"), f[3]);
    }
    emptyLine();
    // The pre-tax amount is f[1] less f[3], f[4] and f[5].
    line(QCoreApplication::translate("CashCheck", "Số tiền trước thuế "), {}, FormatAmount(f[1].amount - f[3].amount - f[4].amount - f[5].amount));
    if (s.vatGB != 0)
        figureLine(QCoreApplication::translate("CashCheck", "Số tiền sau thuế"), f[4]);
    line(QCoreApplication::translate("CashCheck", "Tổng số đơn hàng"), {}, FormatAmount(net));
    emptyLine();
    line(QCoreApplication::translate("CashCheck", "đăng ký thay đổi"), {}, FormatAmount(registered->count));
    line(QCoreApplication::translate("CashCheck", "POS Thay đổi"), {}, FormatAmount(registered->amount));
    // The excess or shortage is the registered count minus the registered amount. For example,
    // 1050000 against 1000000 shows 50000.
    line(QCoreApplication::translate("CashCheck", "tiền dư thừa/ thiếu"), {}, FormatAmount(registered->count - registered->amount));
    emptyLine();
    figureLine(QCoreApplication::translate("CashCheck", "tiền mặt"), f[6]);
    figureLine(QCoreApplication::translate("CashCheck", "Thẻ Card"), f[7]);
    if (s.CalcGift)
        figureLine(QCoreApplication::translate("CashCheck", "Phiếu quà tặng"), f[8]);
    if (s.CalcDiv)
        figureLine(QCoreApplication::translate("CashCheck", "Chấn thương"), f[9]);
    emptyLine();
    // The cancel word as the bills carry it, with the combining hook.
    figureLine(QCoreApplication::translate("CashCheck", "hủy"), f[12]);
    // Return lines appear only when their amount is not zero.
    if (f[13].amount != 0)
        figureLine(QCoreApplication::translate("CashCheck", "tiền mặt trở lại"), f[13]);
    if (f[14].amount != 0)
        figureLine(QCoreApplication::translate("CashCheck", "thẻ trở lại"), f[14]);
    emptyLine();
    journalLines();
    // journalLines reports failure only through m_message, so the result is decided here.
    return m_message.isEmpty();
}

// Report 1: the sales per product, grouped by category with a sum per category.
bool CashCheck::salesDetail()
{
    const StoreResult<QList<ProductFigure>> rows =
        CashCheckStore(m_terminal.db->handle()).salesByProduct(m_tables, m_date, m_posNo);
    if (!rows)
        return failed(rows.error());
    // sumLine fills the caption field as well as three values, whereas line leaves the caption
    // empty.
    const auto sumLine = [this](const QString &caption, qint64 qty, qint64 amount, qint64 discount) {
        m_lines << CashCheckLine {caption, {FormatAmount(qty), FormatAmount(amount), FormatAmount(discount)}};
    };
    const QString groupTotal = QCoreApplication::translate("CashCheck", "==Tổng Phân loại==");
    qint64 groupQty = 0, groupAmount = 0, groupDiscount = 0;
    qint64 qty = 0, amount = 0, discount = 0;
    for (int i = 0; i < rows->size(); ++i) {
        const ProductFigure &row = rows->at(i);
        // Groups are found by comparing each row's groupCode with the previous row's, so rows must
        // arrive ordered by group. A code that reappears later starts a second block.
        if (i == 0 || row.groupCode != rows->at(i - 1).groupCode) {
            if (i > 0) {
                // The running group total is printed before the next group's header, then reset.
                sumLine(groupTotal, groupQty, groupAmount, groupDiscount);
                emptyLine();
            }
            m_lines << CashCheckLine {QLatin1Char('[') + row.groupName + QLatin1Char(']'), {}};
            groupQty = groupAmount = groupDiscount = 0;
        }
        // Product names are cut to 16 characters.
        sumLine(row.name.left(16), row.qty, row.amount, row.discount);
        groupQty += row.qty;
        groupAmount += row.amount;
        groupDiscount += row.discount;
        qty += row.qty;
        amount += row.amount;
        discount += row.discount;
    }
    // The last group's total is printed after the loop. With no rows, only the zero grand total
    // appears.
    if (!rows->isEmpty())
        sumLine(groupTotal, groupQty, groupAmount, groupDiscount);
    emptyLine();
    sumLine(QCoreApplication::translate("CashCheck", "T o t a l"), qty, amount, discount);
    emptyLine();
    return true;
}

// Report 2: the day's sales after discount (and VAT when it is included).
bool CashCheck::shortSummary()
{
    const StoreResult<std::array<qint64, 3>> sums =
        CashCheckStore(m_terminal.db->handle()).shortSummary(m_tables, m_date, m_posNo);
    if (!sums)
        return failed(sums.error());
    const auto [total, discount, vat] = *sums;
    // With vatGB 1 the VAT is removed too: a total of 100000, discount 5000 and VAT 9000 give
    // 86000, otherwise 95000.
    line(QCoreApplication::translate("CashCheck", "tổng Bán hàng"), {}, FormatAmount(m_terminal.settings.vatGB == 1 ? total - discount - vat : total - discount));
    return true;
}

// Report 3: how many of each product went out.
bool CashCheck::productQuantities()
{
    const StoreResult<QList<ProductFigure>> rows =
        CashCheckStore(m_terminal.db->handle()).quantitiesByProduct(m_tables, m_date, m_posNo);
    if (!rows)
        return failed(rows.error());
    qint64 qty = 0;
    for (const ProductFigure &row : *rows) {
        // Names are cut to 30 characters, and only the count column is filled.
        line(row.name.left(30), FormatAmount(row.qty));
        qty += row.qty;
    }
    emptyLine();
    line(QCoreApplication::translate("CashCheck", "T o t a l"), FormatAmount(qty));
    return true;
}

// Report 4: per cashier, on every terminal: floats, movements and the figures
// of the bills the cashier took.
bool CashCheck::perCashier()
{
    const Settings &s = m_terminal.settings;
    CashCheckStore store(m_terminal.db->handle());
    // Cashiers and their figures are read without a terminal number, while cashLines still filters
    // floats and movements by m_posNo.
    const StoreResult<QList<CashierRow>> cashiers = store.cashiers(m_tables, m_date);
    if (!cashiers)
        return failed(cashiers.error());
    for (const CashierRow &cashier : *cashiers) {
        emptyLine();
        // Falls back to the login ID when the cashier's name is empty.
        m_lines << CashCheckLine {cashier.name.isEmpty() ? cashier.userID : cashier.name, {}};
        qint64 drawer = 0;
        if (!cashLines(QCoreApplication::translate("CashCheck", "tiền Chuẩn bị"), cashier.userID, drawer))
            return false;
        const StoreResult<CashierFigures> read = store.cashierFigures(m_tables, m_date, cashier.userID);
        if (!read)
            return failed(read.error());
        const CashierFigures &f = *read;
        // Here the bill count comes from f[2] and the guest count from f[1]; net is f[2] less
        // discounts f[4].
        const qint64 bills = f[2].count;
        const qint64 guests = f[1].count;
        const qint64 net = f[2].amount - f[4].amount;
        line(QCoreApplication::translate("CashCheck", "Trung bình "), FormatAmount(bills), FormatAmount(average(net, bills)));
        if (s.DspTblinwon)
            line(QCoreApplication::translate("CashCheck", "người trung bình"), FormatAmount(guests), FormatAmount(average(net, guests)));
        figureLine(QCoreApplication::translate("CashCheck", "Tổng số tiền"), f[2]);
        figureLine(QCoreApplication::translate("CashCheck", "Tổng Giảm giá"), f[4]);
        if (s.vatGB != 0)
            figureLine(QCoreApplication::translate("CashCheck", "Số tiền sau thuế"), f[5]);
        if (s.CalcSvcPay)
            figureLine(QCoreApplication::translate("CashCheck", "Phí dịch vụ"), f[6]);
        line(QCoreApplication::translate("CashCheck", "Tổng số đơn hàng "), {}, FormatAmount(net));
        figureLine(QCoreApplication::translate("CashCheck", "tiền mặt"), f[7]);
        figureLine(QCoreApplication::translate("CashCheck", "Thẻ Card"), f[8]);
        if (s.CalcGift)
            figureLine(QCoreApplication::translate("CashCheck", "Phiếu quà tặng"), f[9]);
        if (s.CalcDiv)
            figureLine(QCoreApplication::translate("CashCheck", "Chấn thương"), f[10]);
        figureLine(QCoreApplication::translate("CashCheck", "hủy"), f[13]);
    }
    emptyLine();
    return true;
}

// Report 5: the sales per category.
bool CashCheck::perCategory()
{
    const StoreResult<QList<ProductFigure>> rows =
        CashCheckStore(m_terminal.db->handle()).salesByCategory(m_tables, m_date, m_posNo);
    if (!rows)
        return failed(rows.error());
    qint64 qty = 0, amount = 0, discount = 0;
    for (const ProductFigure &row : *rows) {
        // Category names are cut to 16 characters, and the three figures fill the value columns.
        m_lines << CashCheckLine {row.name.left(16),
                                  {FormatAmount(row.qty), FormatAmount(row.amount), FormatAmount(row.discount)}};
        qty += row.qty;
        amount += row.amount;
        discount += row.discount;
    }
    emptyLine();
    m_lines << CashCheckLine {QCoreApplication::translate("CashCheck", "T o t a l"), {FormatAmount(qty), FormatAmount(amount), FormatAmount(discount)}};
    return true;
}

// Report 6: guests and takings per hour, from the hour the business day starts.
bool CashCheck::perHour()
{
    const StoreResult<QList<TimedBill>> bills =
        CashCheckStore(m_terminal.db->handle()).timedBills(m_tables, m_date, m_posNo);
    if (!bills)
        return failed(bills.error());
    std::array<qint64, 24> amounts {};
    std::array<qint64, 24> guests {};
    qint64 totalAmount = 0, totalGuests = 0;
    for (const TimedBill &bill : *bills) {
        bool readable = false;
        // The hour is the two characters at 0-based positions 8 and 9 of oTime. Bills with an
        // unreadable or out-of-range hour are left out of the hour rows but still counted in the
        // totals, so the hour rows can sum to less than the totals.
        const int hour = bill.oTime.mid(8, 2).toInt(&readable);
        if (readable && bill.oTime.mid(8, 2).size() == 2 && hour >= 0 && hour < 24) {
            amounts[hour] += bill.amount;
            guests[hour] += bill.guests;
        }
        totalAmount += bill.amount;
        totalGuests += bill.guests;
    }
    line(QCoreApplication::translate("CashCheck", "Thời gian"), QCoreApplication::translate("CashCheck", "Số người"), QCoreApplication::translate("CashCheck", "Số tiền"));
    bool readable = false;
    // The rows start at the hour in the first two characters of TimeOrigin, or at 0 when that is
    // unreadable or out of range.
    int start = m_terminal.settings.TimeOrigin.left(2).toInt(&readable);
    if (!readable || start < 0 || start > 23)
        start = 0;
    for (int i = 0; i < 24; ++i) {
        // The modulo wraps past midnight: with a start of 6 the rows run 6~7 to 23~24, then 0~1 to
        // 5~6.
        const int hour = (start + i) % 24;
        line(QString::number(hour) + QLatin1Char('~') + QString::number(hour + 1), FormatAmount(guests[hour]),
             FormatAmount(amounts[hour]));
    }
    line(QCoreApplication::translate("CashCheck", "T o t a l"), FormatAmount(totalGuests), FormatAmount(totalAmount));
    return true;
}

std::unique_ptr<ListReportForm> CashCheck::printForm() const
{
    std::unique_ptr<ListReportForm> form;
    QList<ListReportItem> items;
    // Sales detail and per-category reports use the four-column form; all others use the
    // three-column form.
    if (m_report == SalesDetail || m_report == PerCategory) {
        auto four = std::make_unique<TfmQRtype2>();
        four->ShowCols = {0, -1, 0, 1, 2};
        form = std::move(four);
    } else {
        auto three = std::make_unique<TfmQRtype1>();
        three->ShowCols = {0, 0, 1, 2};
        form = std::move(three);
    }
    form->Title = reportName(m_report);
    // The date is formatted through InMask with the mask "@@@@-@@-@@".
    form->sDT = InMask(m_date, QStringLiteral("@@@@-@@-@@"));
    form->T1 = QCoreApplication::translate("CashCheck", "tên phân biệt");
    form->T2 = QCoreApplication::translate("CashCheck", "Số");
    form->T3 = QCoreApplication::translate("CashCheck", "Số tiền");
    for (const CashCheckLine &l : m_lines)
        form->LV << ListReportItem {l.caption, {l.values[0], l.values[1], l.values[2]}};
    // The height allows 18 units per line plus 130, so 40 lines give 850.
    form->reportHeight = 18 * int(m_lines.size()) + 130;
    return form;
}
