/*
 * Keeps the lines of one table's order and turns pad touches, scans, typed codes, searches and the
 * quantity and cancel keys into line changes. Entry runs through addTouched to addProduct, which
 * grows a matching line or appends a new one, then adds a set's components right after its main
 * line. Stored lines are never simply rewritten: the quantity keys give them a new quantity plus
 * an appended reduction line, and cancelling negates them in place, while unsaved lines are
 * changed or removed outright. Single-line changes to the shown list go through replaceLine,
 * insertLine, appendLine and removeLine, which keep the selection on the same line and emit one
 * signal per row. Most changes end with afterChange, which clears the entry field, recomputes the
 * totals and may refresh the customer display.
 */
#include "order/OrderLines.h"

#include "catalog/Catalog.h"
#include "core/Clock.h"
#include "core/DayLog.h"
#include "core/Messages.h"
#include "core/Privileges.h"
#include "core/Rounding.h"
#include "core/SupervisorCheck.h"
#include "core/Terminal.h"
#include "order/EntryDialogs.h"
#include "order/OrderLineHooks.h"

#include <QDateTime>

#include <algorithm>
#include <cmath>

namespace {

// The VatGB text that marks a product as an add-on option to the selected line rather than a line
// of its own; it is built once and shared.
const QString &optionWord()
{
    static const QString word = QStringLiteral("Thêm");
    return word;
}

} // namespace

// Starts with the shared fallback dialogs, hooks and supervisor check, so each pointer is usable
// before any setter is called.
OrderLines::OrderLines(Terminal &terminal, QObject *parent)
    : QObject(parent),
      m_terminal(terminal),
      m_dialogs(&EntryDialogs::cancelled()),
      m_hooks(&OrderLineHooks::none()),
      m_supervisor(&SupervisorCheck::refusing())
{
}

void OrderLines::setEntryDialogs(EntryDialogs *dialogs)
{
    // A null pointer brings back the shared cancelled() dialogs, so m_dialogs is never null.
    m_dialogs = dialogs ? dialogs : &EntryDialogs::cancelled();
}

void OrderLines::setHooks(OrderLineHooks *hooks)
{
    // Same rule for the hooks: null means the shared do-nothing hooks.
    m_hooks = hooks ? hooks : &OrderLineHooks::none();
}

void OrderLines::setSupervisorCheck(SupervisorCheck *check)
{
    // Same rule for the supervisor check: null means the shared refusing() check.
    m_supervisor = check ? check : &SupervisorCheck::refusing();
}

// ---- Lines -----------------------------------------------------------------------------

void OrderLines::setLines(QList<OrderLine> lines, QList<OrderLine> hidden)
{
    // Both lists are taken whole; the selection is dropped because row numbers of the old lists
    // name nothing in the new ones, and linesReset lets views rebuild instead of following per-row
    // signals.
    m_lines = std::move(lines);
    m_hidden = std::move(hidden);
    m_selected = -1;
    emit linesReset();
    emit selectionChanged(m_selected);
}

void OrderLines::clear()
{
    setLines({}, {});
}

// Prepares for the next table visit: empties the typed code and entry field, leaves barcode mode,
// forgets the supervisor recorded by authorise so it is asked again, and makes the logged-in user
// the order taker again.
void OrderLines::resetVisit()
{
    setKeyCode(QString());
    clearCalc();
    if (m_barActive) {
        m_barActive = false;
        emit barActiveChanged(false);
    }
    m_form.dUserID.clear();
    m_form.dUserNM.clear();
    m_form.oUserID = m_terminal.user.UserID;
    m_form.oUserNM = m_terminal.user.UserNM;
}

void OrderLines::replaceLine(int row, const OrderLine &line)
{
    // Rows out of range are ignored without a message.
    if (row < 0 || row >= count())
        return;
    m_lines[row] = line;
    emit lineChanged(row);
}

void OrderLines::insertLine(int row, const OrderLine &line)
{
    // Clamping lets callers pass count() to append; a negative row inserts at the top.
    row = std::clamp(row, 0, count());
    m_lines.insert(row, line);
    // A selection at or after the insertion point moves down one so it still names the same line:
    // selected 3, insert at 2, selected becomes 4.
    if (m_selected >= row)
        ++m_selected;
    emit lineInserted(row);
}

void OrderLines::appendLine(const OrderLine &line)
{
    insertLine(count(), line);
}

void OrderLines::removeLine(int row)
{
    if (row < 0 || row >= count())
        return;
    m_lines.removeAt(row);
    // Removing the selected line clears the selection; a selection below it moves up one.
    if (m_selected == row)
        m_selected = -1;
    else if (m_selected > row)
        --m_selected;
    emit lineRemoved(row);
}

// ---- Selection --------------------------------------------------------------------------

void OrderLines::select(int row)
{
    // Any row out of range, -1 included, means no selection; selectionChanged is emitted even when
    // the row did not change.
    m_selected = (row >= 0 && row < count()) ? row : -1;
    emit selectionChanged(m_selected);
    if (m_selected < 0)
        return;
    const OrderLine &line = m_lines.at(m_selected);
    // With the vatGB setting on, selecting a line read from the store or a cancelled line shows
    // its VatGB text on the message line.
    if (m_terminal.settings.vatGB > 0
        && (line.state == OrderLine::Loaded || line.state == OrderLine::Cancelled))
        setMessage(line.VatGB);
}

void OrderLines::moveSelection(int delta)
{
    if (count() == 0)
        return;
    // With no selection a forward move starts at the first line and a backward move at the last;
    // otherwise the row is clamped, so with 5 lines, row 4 selected and delta +1, the selection
    // stays at 4.
    int row = hasSelection() ? m_selected + delta : (delta > 0 ? 0 : count() - 1);
    select(std::clamp(row, 0, count() - 1));
}

// ---- Entry field, message line, keyboard input -------------------------------------------

void OrderLines::setCalcText(const QString &text)
{
    // No signal when the text is the same, so views are not redrawn for nothing.
    if (m_calc.text() == text)
        return;
    m_calc.setText(text);
    emit calcChanged(text);
}

void OrderLines::setMessage(const QString &text)
{
    // Unlike the entry field, the message is set and emitted even when the text is unchanged.
    m_message = text;
    emit messageChanged(text);
}

void OrderLines::setKeyCode(const QString &text)
{
    if (m_form.FormKeyCode == text)
        return;
    m_form.FormKeyCode = text;
    emit keyCodeChanged(text);
}

// ---- Item entry ------------------------------------------------------------------------------

bool OrderLines::checkDayOpen()
{
    // Only OpenStatus "1" counts as an open day; any other value shows the not-open message and
    // refuses the entry.
    if (m_terminal.day.OpenStatus == QLatin1String("1"))
        return true;
    setMessage(msgDayNotOpen());
    return false;
}

// Copies the catalog fields a line needs; KitPrn becomes its decimal text, the form lines store.
OrderLines::Product OrderLines::productOf(const TStock &entry)
{
    Product p;
    p.StockCode = entry.StockCode;
    p.StockName = entry.StockName;
    p.Amount = entry.Amount;
    p.KitPrn = QString::number(entry.KitPrn);
    p.SetCode = entry.SetCode;
    p.VatGB = entry.VatGB;
    p.SaleRate = entry.SaleRate;
    p.MenuGaksu = entry.MenuGaksu;
    p.Close = entry.Close;
    return p;
}

// A menu pad touch at group and slot; a closed day, a missing catalog, a position out of range or
// a button with no product adds nothing.
void OrderLines::sbM01Click(int group, int slot)
{
    if (!checkDayOpen())
        return;
    const Catalog *catalog = m_terminal.catalog;
    if (!catalog || !catalog->Menus.inBounds(group) || !catalog->Menus[group].inBounds(slot))
        return;
    const TStock *stock = catalog->productOf(catalog->Menus[group][slot]);
    if (!stock)
        return;
    trace(QStringLiteral("Button:"), stock->StockCode, stock->StockName);

    addTouched(productOf(*stock), Entry::MenuButton);
}

void OrderLines::orderbarcode()
{
    orderCode(m_form.FormKeyCode);
}

void OrderLines::orderCode(const QString &typed)
{
    // The typed code is cleared before anything else, so the bar is empty whatever follows.
    const QString code = typed.trimmed();
    setKeyCode(QString());
    if (code.isEmpty())
        return;
    trace(QStringLiteral("Barcode :"), code, QString());

    const Settings &s = m_terminal.settings;
    // A staff card is recognised by its prefix anywhere in the code and handed over before the
    // day-open check, so cards are read on a closed day too.
    if (s.useStaffRead && !s.StaffPrefix.isEmpty() && code.contains(s.StaffPrefix)) {
        m_hooks->SearchingCardNo(code);
        return;
    }
    if (!checkDayOpen())
        return;

    Catalog *catalog = m_terminal.catalog;
    // Position 0 means not found; catalog positions start at 1.
    int position = catalog ? catalog->findStockByKey(code) : 0;
    if (position == 0) {
        if (s.DirectStockReg) {
            // With direct registration the hook registers the code; a result of 0 or any position
            // outside StockInfo beeps and adds nothing.
            position = m_hooks->registerProduct(code);
            if (!catalog || !catalog->StockInfo.inBounds(position)) {
                m_hooks->beep();
                return;
            }
        } else {
            m_hooks->beep();
            setMessage(msgNoBarcode());
            return;
        }
    }

    addTouched(productOf(catalog->StockInfo[position]), Entry::Code);
}

void OrderLines::addTouched(const Product &product, Entry entry)
{
    // A stopped product asks whether to take the mark off; an add-on option
    // joins the selected line; anything else becomes or merges into a line.
    if (product.Close) {
        // The question differs for a pad touch and for a typed or scanned code.
        askStopMark(product, entry == Entry::MenuButton ? msgStoppedAsk() : msgStoppedCodeAsk());
        return;
    }
    if (product.VatGB == optionWord()) {
        addOption(product);
        return;
    }
    addProduct(product, entry);
}

void OrderLines::askStopMark(const Product &product, const QString &question)
{
    // OK lifts the stop in the product table, for every terminal: say so.
    const QString asked = question + QLatin1Char('\r') + product.StockName + QLatin1Char('\r') + msgStopLiftExplained();
    // Anything but OK leaves the product stopped and adds nothing.
    if (PcmsMsg(m_terminal, asked, MsgKind::OkCancel) != ModalResult::mrOK)
        return;
    // The hook toggles the mark in the product table; when it returns nothing the catalog in
    // memory is left as it was.
    const std::optional<bool> stopped = m_hooks->StockClose(product.StockCode, product.StockName);
    Catalog *catalog = m_terminal.catalog;
    if (!stopped || !catalog)
        return;
    // Keep the catalog in step with the product table, so the next touch sees
    // the new mark instead of toggling it back.
    if (const int position = catalog->findStock(product.StockCode))
        catalog->StockInfo[position].Close = *stopped;
    // Views are told to show products again even when the code was not found in the catalog.
    m_hooks->catalogChanged();
}

void OrderLines::addOption(const Product &option)
{
    // An add-on needs a selected line; while subtotaling, the missing line gives no message.
    if (!hasSelection()) {
        if (!m_form.SubTotaling)
            setMessage(msgNoOptionLine());
        return;
    }
    const int row = m_selected;
    OrderLine line = m_lines.at(row);
    // A cancelled line takes no add-on.
    if (line.isCancelled()) {
        setMessage(msgNotAllowed());
        return;
    }
    // A free line first loses its free mark and the DspSvcMenu caption prefix, so the option name
    // goes in front of the plain caption.
    if (line.hasServiceMark())
        line.takeOffService(m_terminal.settings.DspSvcMenu);

    // The add-on's name goes in front of the line's name with a space between;
    // touching it again takes it off (a name stored without the space too).
    const QString name = option.StockName.trimmed();
    const QString word = name + QLatin1Char(' ');
    // Example: option "Cheese" on caption "Burger" gives "Cheese Burger" and adds the option's
    // Amount to Danga; touching it again finds "Cheese " and takes both off, and a caption
    // "CheeseBurger" is matched by the name alone.
    qsizetype at = name.isEmpty() ? -1 : line.caption.indexOf(word);
    qsizetype length = word.size();
    if (at < 0 && !name.isEmpty()) {
        at = line.caption.indexOf(name);
        length = name.size();
    }
    if (at < 0) {
        line.caption = word + line.caption;
        line.Danga += option.Amount;
    } else {
        line.caption.remove(at, length);
        line.Danga -= option.Amount;
    }
    // The amount is rebuilt from quantity and the new price with no discount, since a discount
    // figured on the old price no longer fits; the line is marked changed and totals are
    // recomputed.
    line.grossAmount = line.Qty * line.Danga;
    line.Amount = line.grossAmount;
    line.DCAmt = 0;
    // Set main lines and components keep their set marks.
    if (!line.isSetLine())
        line.setService(OrderLine::Service::None);
    line.setDiscount(OrderLine::Discount::None);
    line.markChanged();
    replaceLine(row, line);
    afterChange();
}

// Returns the row a further quantity of the product joins, or -1; a line of another Chasu, a
// cancelled line or a takeaway line never takes more.
int OrderLines::findMergeLine(const Product &product, Entry entry) const
{
    const Settings &s = m_terminal.settings;
    auto qualifies = [&](const OrderLine &line) {
        if (line.StockCode != product.StockCode || line.Chasu != m_form.Chasu
            || line.state == OrderLine::Cancelled || line.state == OrderLine::Takeaway)
            return false;
        // A code entry joins only a plain line; a pad entry needs the same price and caption, so a
        // line carrying an add-on or another price stays apart.
        if (entry == Entry::Code)
            return line.isPlain();
        if (line.Danga != product.Amount || line.caption != product.StockName)
            return false;
        // A set main line never takes more of its product, nor does a line
        // with a rate off or a free line; looking at the last line only, an
        // amount off blocks too but a line free other than by the service key does not.
        if (s.LastOrdSrchOnly)
            return !line.hasPercentDiscount() && !line.hasAmountDiscount() && !line.hasServiceMark()
                && !line.isSetMain();
        return !line.hasPercentDiscount() && !line.isFree() && !line.isSetMain();
    };

    // With LastOrdSrchOnly only the last line is tried; otherwise the search runs from the end, so
    // the most recent matching line grows.
    if (s.LastOrdSrchOnly)
        return (!m_lines.isEmpty() && qualifies(m_lines.last())) ? count() - 1 : -1;
    for (int row = count() - 1; row >= 0; --row) {
        if (qualifies(m_lines.at(row)))
            return row;
    }
    return -1;
}

void OrderLines::applyDiscount(OrderLine &line, double rate) const
{
    // Gross, discount and net are always recomputed from price and quantity; without AutoSaleRate
    // the discount is 0 and the line carries no discount mark.
    const qint64 gross = line.Danga * line.Qty;
    qint64 discount = 0;
    if (m_terminal.settings.AutoSaleRate) {
        // Rates come from whole numbers in the product table; they are used
        // in integers so a discount that is whole stays whole.
        const bool whole = std::floor(rate) == rate && std::fabs(rate) < 1e12;
        // A rate above 100 is an amount per unit: rate 150 and Qty 2 take 300 off. Otherwise it is
        // a percent of gross: rate 10 on Danga 1250 and Qty 3 gives gross 3750 and ceilDiv(37500,
        // 100) = 375 off.
        if (rate > 100)
            discount = whole ? qint64(rate) * line.Qty : roundUpward(rate * double(line.Qty));
        else
            discount = whole ? ceilDiv(qint64(rate) * gross, 100) : roundUpward(rate * double(gross) / 100.0);
    }
    line.grossAmount = gross;
    line.DCAmt = discount;
    line.Amount = gross - discount;
    // A discount below 1 leaves no mark; a rate of exactly 100 is a percent, not an amount.
    line.setDiscount(discount < 1 ? OrderLine::Discount::None
                     : rate > 100 ? OrderLine::Discount::Amount : OrderLine::Discount::Percent);
}

double OrderLines::stockSaleRate(const QString &code) const
{
    const Catalog *catalog = m_terminal.catalog;
    const int position = catalog ? catalog->findStock(code) : 0;
    // A product no longer in the catalog gets rate 0, so applyDiscount leaves it undiscounted.
    return position ? catalog->StockInfo[position].SaleRate : 0.0;
}

QString OrderLines::kitPrnOf(const QString &code) const
{
    const Catalog *catalog = m_terminal.catalog;
    const int position = catalog ? catalog->findStock(code) : 0;
    // A line whose product is no longer in the catalog goes to no kitchen printer.
    return position ? QString::number(catalog->StockInfo[position].KitPrn) : LineCode::noKitchenPrinter();
}

void OrderLines::addProduct(const Product &touched, Entry entry)
{
    const Settings &s = m_terminal.settings;
    // The entry field gives the quantity; empty, zero or negative means 1.
    qint64 quantity = m_calc.value(0);
    if (quantity <= 0)
        quantity = 1;

    // A product priced at AppOpenDanga, with open prices in use, asks its price and never merges,
    // since each such line may carry its own price.
    const bool openPrice = s.useOpenDanga && touched.Amount == s.AppOpenDanga;
    int mergeRow = -1;
    // A code entry of a set product never merges, so each scanned set gets a main line and
    // components of its own.
    if (!openPrice && (entry == Entry::MenuButton || touched.SetCode.isEmpty()))
        mergeRow = findMergeLine(touched, entry);

    qint64 price = touched.Amount;
    if (openPrice) {
        const std::optional<qint64> asked = m_dialogs->askOpenPrice();
        // Cancelling the price dialog drops the entry together with the typed quantity.
        if (!asked) {
            clearCalc();
            return;
        }
        price = *asked;
    }
    setKeyCode(QString());

    int mainRow = mergeRow;
    Product product = touched;
    if (mergeRow >= 0) {
        OrderLine line = m_lines.at(mergeRow);
        // A merged line adds the quantity, keeps UNIT equal to Qty and gets its discount figured
        // again on the whole quantity with the touched product's rate.
        line.Qty += quantity;
        line.UNIT = line.Qty;
        applyDiscount(line, touched.SaleRate);
        // The entry mark records how the latest quantity came in.
        line.setEntry(entry == Entry::Code ? OrderLine::Entry::Code : OrderLine::Entry::Pad);
        line.VatGB = touched.VatGB;
        line.markChanged();
        replaceLine(mergeRow, line);
    } else {
        // A button entry takes the product of the first button that holds
        // its code, in group and button order, as the catalog has it now.
        const Catalog *catalog = m_terminal.catalog;
        int group = 0;
        int button = 0;
        if (entry == Entry::MenuButton && catalog && catalog->findButton(touched.StockCode, &group, &button)) {
            if (const TStock *stock = catalog->productOf(catalog->Menus[group][button]))
                product = productOf(*stock);
        }

        OrderLine::Item item;
        item.StockCode = product.StockCode;
        item.StockName = product.StockName;
        item.Danga = openPrice ? price : product.Amount;
        item.KitPrn = product.KitPrn;
        item.VatGB = product.VatGB;
        item.MenuGaksu = product.MenuGaksu;
        // The line takes Chasu, check-in, order taker and time from entered().
        OrderLine line = OrderLine::fromProduct(item, quantity, entered());
        applyDiscount(line, product.SaleRate);
        // The set-main mark is what findMergeLine, the quantity keys and the cancel key look for.
        if (!product.SetCode.isEmpty())
            line.setService(OrderLine::Service::SetMain);
        if (entry == Entry::Code)
            line.setEntry(OrderLine::Entry::Code);
        appendLine(line);
        mainRow = count() - 1;
    }
    // The main line is selected before its components go in; they are inserted below it, so the
    // selection stays on it.
    select(mainRow);

    // A merged set gets components for the added quantity too.
    if (!product.SetCode.isEmpty())
        addSetComponents(product, mainRow, quantity);
    afterChange();
}

void OrderLines::addSetComponents(const Product &product, int mainRow, qint64 quantity)
{
    const Catalog *catalog = m_terminal.catalog;
    if (!catalog)
        return;
    int setIndex = 0;
    // The first set group, from 1 to SetBound, with the product's SetCode and a first component
    // row; with none, the set has no components.
    for (int i = 1; i <= Catalog::SetBound; ++i) {
        const TSet &set = catalog->hSet[i];
        if (set.Code == product.SetCode && set.iSeq[1] > 0) {
            setIndex = i;
            break;
        }
    }
    if (setIndex == 0)
        return;
    const TSet &set = catalog->hSet[setIndex];

    // The components follow the main line; `last` is the last of them so far.
    int last = mainRow;
    // Adds every named component of the set's first row: one already in the run below the main
    // line, uncancelled and of this Chasu, grows by the quantity at its full price; any other goes
    // in after the last component so far, keeping catalog order.
    const auto addFixed = [&] {
        const int row = set.iSeq[1];
        if (!catalog->SetMenu.inBounds(row))
            return;
        const int components = std::min(set.Cnt, Catalog::SetComponentBound);
        for (int k = 1; k <= components; ++k) {
            const TSetMenu &component = catalog->SetMenu[row][k];
            if (component.SetName.isEmpty())
                continue;
            int existing = -1;
            // Only the unbroken run of component lines right after the main line is searched; the
            // first line of another kind ends it.
            for (int j = mainRow + 1; j < count() && m_lines.at(j).isSetComponent(); ++j) {
                const OrderLine &other = m_lines.at(j);
                if (other.StockCode == component.SetCode && other.Chasu == m_form.Chasu
                    && other.state != OrderLine::Cancelled) {
                    existing = j;
                    break;
                }
            }
            if (existing >= 0) {
                OrderLine line = m_lines.at(existing);
                line.Qty += quantity;
                line.UNIT += quantity;
                line.grossAmount = line.Danga * line.Qty;
                line.Amount = line.grossAmount;
                line.markChanged();
                replaceLine(existing, line);
                continue;
            }
            last = insertSetComponent(last, component, quantity, OrderLine::Entry::Pad);
        }
    };

    SetMenuRequest request;
    request.SetCode = product.SetCode;
    request.Qty = int(quantity);
    request.GrNo = setIndex;
    request.Gubun = set.Gubun;
    // Gubun "3" adds the first-row components only; "4" adds none; "5" adds them and then asks for
    // picks, at most as many as the positive iSeq entries from index 1; any other Gubun asks for
    // up to Cnt picks.
    if (set.Gubun == QLatin1String("3")) {
        addFixed();
        return;
    }
    if (set.Gubun == QLatin1String("4"))
        return;
    if (set.Gubun == QLatin1String("5")) {
        addFixed();
        request.MaxCnt = int(std::count_if(set.iSeq.begin() + 1, set.iSeq.end(), [](int s) { return s > 0; }));
    } else {
        request.MaxCnt = set.Cnt;
    }
    // Each pick goes in after the previous one and is marked as a code entry.
    for (const SetMenuPick &pick : m_dialogs->askSetMenu(request))
        last = insertSetComponent(last, pick.component, quantity, OrderLine::Entry::Code);
}

int OrderLines::insertSetComponent(int afterRow, const TSetMenu &component, qint64 quantity,
                                   OrderLine::Entry entry)
{
    OrderLine::Item item;
    item.StockCode = component.SetCode;
    item.StockName = component.SetName;
    item.Danga = component.Amount;
    item.KitPrn = QString::number(component.KitPrn);
    item.VatGB = component.VatGB;
    OrderLine line = OrderLine::fromProduct(item, quantity, entered());
    // A component's caption is its name behind the DspSetMenu prefix.
    line.caption = m_terminal.settings.DspSetMenu + component.SetName;
    line.setService(OrderLine::Service::SetComponent);
    line.setEntry(entry);
    insertLine(afterRow + 1, line);
    // The new row is returned so the caller chains the next component after it.
    return afterRow + 1;
}

// ---- Numeric pad, barcode bar, keyboard --------------------------------------------------------

void OrderLines::SpeedButton1Click(const QString &key)
{
    // Only a single character from 0 to 9 counts as a digit; in barcode mode digits extend the
    // typed code, and every other key goes to the entry field.
    const bool digit = key.size() == 1 && key.at(0).unicode() >= '0' && key.at(0).unicode() <= '9';
    if (m_barActive && digit) {
        setKeyCode(m_form.FormKeyCode + key);
        return;
    }
    // Clear and back also empty the typed code.
    if (key == CalcPad::clearKey() || key == CalcPad::backKey())
        setKeyCode(QString());
    const QString before = m_calc.text();
    m_calc.press(key);
    // calcChanged is emitted only when the press changed the field.
    if (m_calc.text() != before)
        emit calcChanged(m_calc.text());
}

void OrderLines::barTouched()
{
    if (m_barActive)
        return;
    m_barActive = true;
    emit barActiveChanged(true);
}

void OrderLines::barEnter()
{
    // The code is read before leaving barcode mode; orderCode then clears it.
    const QString code = m_form.FormKeyCode;
    if (m_barActive) {
        m_barActive = false;
        emit barActiveChanged(false);
    }
    orderCode(code);
}

void OrderLines::barClear()
{
    setKeyCode(QString());
    if (m_barActive) {
        m_barActive = false;
        emit barActiveChanged(false);
    }
}

void OrderLines::FormKeyPress(const QString &text)
{
    // Each CR or LF ends a code and other characters are appended one at a time, so a scanner that
    // sends the code and a CR enters the product.
    for (const QChar c : text) {
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n'))
            FormKeyEnter();
        else
            setKeyCode(m_form.FormKeyCode + c);
    }
}

void OrderLines::FormKeyEnter()
{
    // A code that starts with a high surrogate is dropped without a lookup.
    if (!m_form.FormKeyCode.isEmpty() && m_form.FormKeyCode.at(0).isHighSurrogate()) {
        setKeyCode(QString());
        return;
    }
    // Without useOrdBarCode, Enter leaves the typed code in place.
    if (m_terminal.settings.useOrdBarCode)
        orderbarcode();
}

// ---- Product search ---------------------------------------------------------------------------------

QList<int> OrderLines::Edit1Search(const QString &text)
{
    // Walks the catalog from position 1 to the first empty code; a name containing the text
    // (case-sensitive) matches, and so does a code or second name equal to it ignoring case.
    const QString typed = text.trimmed();
    const Catalog *catalog = m_terminal.catalog;
    if (typed.isEmpty() || !catalog)
        return {};
    const QString upper = typed.toUpper();
    QList<int> found;
    for (int position = 1; position <= Catalog::StockBound; ++position) {
        const TStock &stock = catalog->StockInfo[position];
        if (stock.StockCode.isEmpty())
            break;
        if (!stock.StockName.contains(typed) && stock.StockCode.toUpper() != upper
            && stock.StockName2.toUpper() != upper)
            continue;
        // At MaxSearchResults the search stops with a message and the positions found so far are
        // returned.
        if (found.size() == MaxSearchResults) {
            setMessage(msgTooManyFound());
            break;
        }
        found << position;
    }
    if (found.isEmpty()) {
        setMessage(msgNotRegistered());
        return {};
    }
    // A single match is ordered at once through orderCode and the list comes back empty, so an
    // empty result means there is nothing to choose.
    if (found.size() == 1) {
        orderCode(catalog->StockInfo[found.first()].StockCode);
        return {};
    }
    return found;
}

// ---- Quantity ------------------------------------------------------------------------------------------

void OrderLines::SpeedButton13Click(QuantityKey key)
{
    const Settings &s = m_terminal.settings;
    // With OrdAllDelete the minus key cancels the whole order instead.
    if (key == QuantityKey::Minus && s.OrdAllDelete) {
        Deleteall();
        return;
    }
    if (!hasSelection()) {
        setMessage(msgNoSelection());
        return;
    }
    const int row = m_selected;
    // Cancelled lines and lines of quantity 0 cannot change.
    if (m_lines.at(row).isCancelled() || m_lines.at(row).Qty == 0) {
        setMessage(msgNotAllowed());
        return;
    }
    // Plus and minus always step by one; Set takes the typed quantity, and an empty or zero field
    // does nothing.
    if (key != QuantityKey::Set)
        setCalcText(QStringLiteral("1"));
    const qint64 n = m_calc.value(0);
    if (n == 0)
        return;
    trace(key == QuantityKey::Minus ? QStringLiteral("-1 Button:")
          : key == QuantityKey::Plus ? QStringLiteral("+1 Button:") : QStringLiteral("Button:"),
          m_lines.at(row).StockCode, m_lines.at(row).caption);
    // Only stored lines need the cancel right or a supervisor.
    if (!authorise(m_lines.at(row).isStored(), msgNoRight()))
        return;

    OrderLine line = m_lines.at(row);
    const qint64 q = line.Qty;
    // A typed quantity above a stored line's quantity is refused, so a stored line can only be set
    // lower.
    if (line.isStored() && n > q) {
        setMessage(msgNotAllowed());
        clearCalc();
        return;
    }

    // A stored line cannot grow: one more is a new line of its own, and the
    // stored line itself is left as it is.
    if (line.isStored() && key == QuantityKey::Plus) {
        OrderLine added = OrderLine::oneMoreOf(line, s.DspSvcMenu, kitPrnOf(line.StockCode), entered());
        // The new line's iSeq is one past the row count.
        added.iSeq = count() + 1;
        if (line.isSetMain())
            added.setService(OrderLine::Service::SetMain);
        appendLine(added);
        const int addedRow = count() - 1;
        // One more set brings its components, as a touch of the set would.
        if (line.isSetMain())
            addSetComponents(setProductOf(line), addedRow, 1);
        select(addedRow);
        afterChange();
        return;
    }

    // Changing the quantity takes off the free mark and any discount.
    if (line.hasServiceMark())
        line.takeOffService(s.DspSvcMenu);
    if (LineCode::isDiscountMark(line.DCgb))
        line.setDiscount(OrderLine::Discount::None);
    line.DCAmt = 0;

    // An unsaved line changes only in the New, Changed or Takeaway state. Minus gives q - n, Plus
    // q + n and Set n: quantity 3 with minus gives 2, with Set 5 gives 5.
    if (!line.isStored()) {
        if (line.state != OrderLine::New && line.state != OrderLine::Changed
            && line.state != OrderLine::Takeaway)
            return;
        const qint64 m = key == QuantityKey::Minus ? q - n : key == QuantityKey::Plus ? q + n : n;
        // The components are scaled from the old quantity q to m before the main line changes.
        if (line.isSetMain())
            scaleSetComponents(row, q, m);
        line.Qty = m;
        line.UNIT = m;
        applyDiscount(line, stockSaleRate(line.StockCode));
        line.markChanged();
        if (m <= 0) {
            // An unsaved line that reaches 0 is gone; the selection stays at
            // its position (the previous line at the end).
            removeLine(row);
            select(std::min(row, count() - 1));
        } else {
            replaceLine(row, line);
        }
        afterChange();
        return;
    }

    // A stored line goes down one with minus or to the typed quantity with Set.
    const qint64 m = key == QuantityKey::Minus ? q - 1 : n;
    // Setting a stored line to the quantity it has changes nothing.
    if (m == q && line.SVCgb == m_lines.at(row).SVCgb && line.DCgb == m_lines.at(row).DCgb
        && m_lines.at(row).DCAmt == 0) {
        clearCalc();
        return;
    }
    line.Qty = m;
    line.UNIT = m;
    applyDiscount(line, stockSaleRate(line.StockCode));
    line.setChange(OrderLine::Change::Changed);
    // A takeaway line keeps its state, so it is still saved as takeaway.
    if (line.state != OrderLine::Takeaway)
        line.state = OrderLine::Changed;
    replaceLine(row, line);

    // The reduction line records the drop as a negative quantity: stored 4 set to 1 keeps the row
    // at 1 and appends a line of -3.
    if (m != q) {
        OrderLine reduction = OrderLine::reductionOf(line, m - q, kitPrnOf(line.StockCode), entered());
        reduction.iSeq = count() + 1;
        appendLine(reduction);
        if (line.isSetMain())
            scaleSetComponents(row, q, m);
    }
    select(row);
    afterChange();
}

namespace {

// A component's quantity when its set goes from `sets` to `newSets`: each set
// holds the same share of it.
qint64 componentQuantity(qint64 quantity, qint64 sets, qint64 newSets)
{
    // No sets leaves no component; a base of zero or fewer sets keeps the quantity as it was.
    if (newSets <= 0)
        return 0;
    if (sets <= 0)
        return quantity;
    const qint64 scaled = quantity * newSets;
    // The share is rounded up: 3 of a component for 2 sets, going to 1 set, is 3 / 2 = 1 remainder
    // 1, so 2.
    return scaled / sets + (scaled % sets != 0 ? 1 : 0);
}

}

// Only code and SetCode are filled, all addSetComponents reads; a product no longer in the catalog
// keeps an empty SetCode.
OrderLines::Product OrderLines::setProductOf(const OrderLine &main) const
{
    Product product;
    product.StockCode = main.StockCode;
    const Catalog *catalog = m_terminal.catalog;
    if (const int position = catalog ? catalog->findStock(main.StockCode) : 0)
        product.SetCode = catalog->StockInfo[position].SetCode;
    return product;
}

void OrderLines::scaleSetComponents(int mainRow, qint64 sets, qint64 newSets)
{
    // Walks the run of component lines after the main line; cancelled and reduction lines keep
    // their quantity.
    for (int j = mainRow + 1; j < count() && m_lines.at(j).isSetComponent();) {
        OrderLine component = m_lines.at(j);
        if (component.isCancelled() || component.isReduction()) {
            ++j;
            continue;
        }
        const qint64 was = component.Qty;
        const qint64 now = componentQuantity(was, sets, newSets);
        if (now == was) {
            ++j;
            continue;
        }
        if (!component.isStored()) {
            // An unsaved component falling to 0 is removed and j stays, since the next component
            // has moved up into row j.
            if (now <= 0) {
                removeLine(j);
                continue;
            }
            component.Qty = now;
            component.UNIT = now;
            component.grossAmount = component.Danga * now;
            component.Amount = component.grossAmount;
            component.markChanged();
            replaceLine(j, component);
            ++j;
            continue;
        }
        // A stored component is reduced the way its set is: the stored row
        // takes the new quantity and a reduction line records the difference.
        component.Qty = now;
        component.UNIT = now;
        component.grossAmount = component.Danga * now;
        component.Amount = component.grossAmount;
        component.setChange(OrderLine::Change::Changed);
        if (component.state != OrderLine::Takeaway)
            component.state = OrderLine::Changed;
        replaceLine(j, component);
        // The reduction line keeps the component mark but is appended at the end of the list,
        // outside the run this loop walks.
        OrderLine reduction = OrderLine::reductionOf(component, now - was, kitPrnOf(component.StockCode), entered());
        reduction.setService(OrderLine::Service::SetComponent);
        reduction.iSeq = count() + 1;
        appendLine(reduction);
        ++j;
    }
}

void OrderLines::removeService(int row)
{
    // Only a line carrying a free or set mark is touched; other rows and rows out of range are
    // left.
    if (row < 0 || row >= count() || !m_lines.at(row).hasServiceMark())
        return;
    OrderLine line = m_lines.at(row);
    line.takeOffService(m_terminal.settings.DspSvcMenu);
    line.markChanged();
    replaceLine(row, line);
}

// ---- Authorisation and cancelling ------------------------------------------------------------------------

bool OrderLines::authorise(bool storedLine, const QString &refusal)
{
    const Settings &s = m_terminal.settings;
    // With OrdDelLogin, a stored line and no supervisor recorded for this visit, a supervisor
    // confirms once; a failed login refuses without a message, a login lacking the right refuses
    // with the message.
    if (s.OrdDelLogin && storedLine && m_form.dUserID.isEmpty()) {
        const SupervisorConfirmation answer = m_supervisor->confirm(m_terminal, Right::OrderCancel);
        if (!answer.loggedIn)
            return false;
        if (!answer.granted) {
            PcmsMsg(m_terminal, refusal, MsgKind::Ok);
            return false;
        }
        // The supervisor is kept until resetVisit; later calls then fall through to the logged-in
        // user's own right check below.
        m_form.dUserID = answer.user.UserID;
        m_form.dUserNM = answer.user.UserNM;
        return true;
    }
    // A line not yet stored was never sent anywhere: taking it off is a
    // correction, not a cancellation, and needs no right.
    if (storedLine && !PrivilProc(m_terminal.user, Right::OrderCancel)) {
        PcmsMsg(m_terminal, msgNoRight(), MsgKind::Ok);
        return false;
    }
    return true;
}

void OrderLines::chooseCanceller(QString *id, QString *name)
{
    // Without useCanOrder the logged-in user is recorded as the canceller.
    if (!m_terminal.settings.useCanOrder) {
        *id = m_terminal.user.UserID;
        *name = m_terminal.user.UserNM;
        return;
    }
    // A chosen order taker replaces the form's, so lines entered afterwards carry it too;
    // cancelling the dialog keeps the previous one.
    if (const std::optional<OrderTaker> taker = m_dialogs->askOrderTaker(OrderTakerRequest{})) {
        m_form.oUserID = taker->UserID;
        m_form.oUserNM = taker->UserNM;
    }
    *id = m_form.oUserID;
    *name = m_form.oUserNM;
}

void OrderLines::cancelStoredLine(OrderLine &line, const QString &id, const QString &name) const
{
    // The line stays in the list with quantity and amount negated, Qty 2 and Amount 9000 giving -2
    // and -9000, and names the canceller.
    line.state = OrderLine::Cancelled;
    line.Qty = -line.Qty;
    line.Amount = -line.Amount;
    line.staffName = name;
    line.sMan = id;
}

void OrderLines::cancelSetComponents(int mainRow, const QString &id, const QString &name)
{
    const OrderLine &main = m_lines.at(mainRow);
    // With set components not shown and a stored main line, the components live in the hidden list
    // after the hidden copy of the main line, found by iSeq and code.
    if (!m_terminal.settings.SetMenuDsp && main.isStored()) {
        const auto at = std::find_if(m_hidden.begin(), m_hidden.end(), [&](const OrderLine &h) {
            return h.isStored() && h.iSeq == main.iSeq && h.StockCode == main.StockCode;
        });
        if (at == m_hidden.end())
            return;
        for (int j = int(at - m_hidden.begin()) + 1;
             j < m_hidden.size() && m_hidden.at(j).isSetComponent();) {
            // Unsaved components are removed and j stays on the line that moved up; stored ones
            // are cancelled once, cancelled ones are passed.
            if (!m_hidden.at(j).isStored()) {
                m_hidden.removeAt(j);
                continue;
            }
            if (!m_hidden.at(j).isCancelled())
                cancelStoredLine(m_hidden[j], id, name);
            ++j;
        }
        return;
    }
    // Otherwise the shown components after the main line follow the same rules, through removeLine
    // and replaceLine.
    for (int j = mainRow + 1; j < count() && m_lines.at(j).isSetComponent();) {
        if (!m_lines.at(j).isStored()) {
            removeLine(j);
            continue;
        }
        if (!m_lines.at(j).isCancelled()) {
            OrderLine component = m_lines.at(j);
            cancelStoredLine(component, id, name);
            replaceLine(j, component);
        }
        ++j;
    }
}

bool OrderLines::onlyCancelledLeft() const
{
    // An empty list counts as holding only cancelled lines.
    return std::all_of(m_lines.begin(), m_lines.end(), [](const OrderLine &l) { return l.isCancelled(); });
}

void OrderLines::SpeedButton19Click()
{
    const Settings &s = m_terminal.settings;
    // With useDelButton set, this key does nothing here.
    if (s.useDelButton)
        return;
    if (!hasSelection()) {
        setMessage(msgNoSelection());
        return;
    }
    const int row = m_selected;
    if (m_lines.at(row).isCancelled()) {
        setMessage(msgNotAllowed());
        return;
    }
    trace(QStringLiteral("Delete Button:"), m_lines.at(row).StockCode, m_lines.at(row).caption);

    QString cancellerId;
    QString cancellerName;
    // The canceller is chosen before authorisation, so the order-taker dialog comes first.
    chooseCanceller(&cancellerId, &cancellerName);
    if (!authorise(m_lines.at(row).isStored(), msgNoRight()))
        return;

    if (m_lines.at(row).isSetMain()) {
        // A set asks for confirmation, then its components are cancelled first; they lie below the
        // main line, so its row does not move.
        if (PcmsMsg(m_terminal, msgCancelAsk(), MsgKind::OkCancel) != ModalResult::mrOK)
            return;
        cancelSetComponents(row, cancellerId, cancellerName);
    }

    OrderLine line = m_lines.at(row);
    int next = row;
    if (line.isStored()) {
        cancelStoredLine(line, cancellerId, cancellerName);
        replaceLine(row, line);
        // A cancelled stored line stays, so the selection moves on to the line below it.
        next = row + 1;
    } else {
        // In counter mode the removed unsaved line is kept in the hidden list as a cancelled line
        // with its ScaleMark, name, ORDNO, gross and MenuGaksu emptied.
        if (s.useAdvance) {
            OrderLine kept = line;
            kept.setService(OrderLine::Service::SetComponent);
            kept.ScaleMark.clear();
            kept.StockName.clear();
            kept.ORDNO.clear();
            kept.grossAmount = 0;
            kept.MenuGaksu = 0;
            kept.state = OrderLine::Cancelled;
            m_hidden.append(kept);
        }
        removeLine(row);
    }
    // After a removal the row now holds the following line; past the end, the last line is
    // selected, and an empty list selects none.
    select(count() == 0 ? -1 : std::min(next, count() - 1));

    // In counter mode an order left with nothing but cancelled lines, or nothing at all, goes to
    // the owner of the table store.
    if (s.useAdvance && onlyCancelledLeft())
        m_hooks->orderEmptied();
    afterChange();
}

void OrderLines::Deleteall()
{
    const Settings &s = m_terminal.settings;
    // Cancelling the whole order cancels every stored line, so the login
    // asked for stored lines is asked whenever the order holds one.
    const bool anyStored = std::any_of(m_lines.begin(), m_lines.end(), [](const OrderLine &l) {
        return l.isStored() && !l.isCancelled();
    });
    if (!authorise(anyStored, s.OrdDelLogin ? msgNoRightKorean() : msgNoRight()))
        return;
    if (PcmsMsg(m_terminal, msgCancelAsk(), MsgKind::OkCancel) != ModalResult::mrOK)
        return;
    QString cancellerId;
    QString cancellerName;
    chooseCanceller(&cancellerId, &cancellerName);

    // Rows run from the end so a removal never shifts a row still to be visited; unsaved lines are
    // removed, stored ones cancelled and flagged orderCancelled in the journal.
    for (int row = count() - 1; row >= 0; --row) {
        if (m_lines.at(row).isCancelled())
            continue;
        if (m_lines.at(row).isStored()) {
            OrderLine line = m_lines.at(row);
            cancelStoredLine(line, cancellerId, cancellerName);
            line.journal.orderCancelled = true;
            replaceLine(row, line);
        } else {
            removeLine(row);
        }
    }
    // The last line is selected, or none when nothing is left.
    select(count() - 1);

    if (s.useAdvance && onlyCancelledLeft())
        m_hooks->orderEmptied();
    afterChange();
}

// ---- Totals ---------------------------------------------------------------------------------------

void OrderLines::GetTableTotal()
{
    // Totals are recomputed from every shown line; in dual mode 2 the customer display is
    // refreshed on each recompute.
    m_totals = OrderTotals::GetTableTotal(m_terminal.settings, m_lines);
    emit totalsChanged();
    const Settings &s = m_terminal.settings;
    if (s.useDualMonitor && s.useDualMode2)
        m_hooks->DualDisplay();
}

void OrderLines::afterChange()
{
    clearCalc();
    GetTableTotal();
    const Settings &s = m_terminal.settings;
    // Outside mode 2 the counter-mode display is refreshed here instead, so each change refreshes
    // it once.
    if (s.useAdvance && s.useDualMonitor && !s.useDualMode2)
        m_hooks->DualDisplay();
}

// ---- Helpers ---------------------------------------------------------------------------------------

OrderLine::Entered OrderLines::entered() const
{
    // The stamp of a new line: current Chasu, check-in, current order taker and time.
    OrderLine::Entered e;
    e.Chasu = m_form.Chasu;
    e.CheckIn = m_form.sCheckIN;
    e.sMan = m_form.oUserID;
    e.staffName = m_form.oUserNM;
    e.oTime = nowStamp();
    return e;
}

QString OrderLines::nowStamp() const
{
    // Fourteen digits, year first down to seconds, from the terminal's clock.
    return m_terminal.clock->now().toString(QStringLiteral("yyyyMMddHHmmss"));
}

void OrderLines::trace(const QString &prefix, const QString &code, const QString &caption) const
{
    // Logs the prefix, table label, PosNo, table number, code and caption, separated by slashes
    // except between code and caption.
    m_terminal.log->SetProcessLog(QStringLiteral("1"),
                                  prefix + m_form.tableLabel + QLatin1Char('/') + m_terminal.settings.PosNo
                                      + QLatin1Char('/') + QString::number(m_form.SelectedTableNo)
                                      + QLatin1Char('/') + code + caption);
}
