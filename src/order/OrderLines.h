#pragma once

#include "order/CalcPad.h"

#include <QCoreApplication>
#include "order/OrderLine.h"
#include "order/OrderTotals.h"

#include <QList>
#include <QObject>
#include <QString>

class EntryDialogs;
class OrderLineHooks;
class SupervisorCheck;
struct Terminal;
struct TStock;
struct TSetMenu;

// The order being edited on the main screen: its lines (the order list LV and
// the hidden list LV4 of stored set components), the selection, the entry
// field edCalc, the message line lMsg, the form state the lines depend on
// (order round, check-in time, order taker, authorising user, keyboard input),
// and every operation that adds, changes or removes a line. Stored lines are
// never edited destructively: reductions and cancellations become negative or
// cancelled lines that the table save turns into cancellation records.
//
// Every operation that changes the order ends by recomputing the totals.
// Signals tell a view which rows changed, so a list of hundreds of lines is
// not rebuilt on every touch.
class OrderLines : public QObject
{
    Q_OBJECT

public:
    // Form state the line operations read and write.
    struct FormState
    {
        int Chasu = 1;              // current order round
        QString sCheckIN;           // table check-in time
        QString oUserID;            // order taker
        QString oUserNM;
        QString dUserID;            // user who authorised deletions in this visit of the table
        QString dUserNM;
        QString FormKeyCode;        // keyboard or scanner input since the last action
        bool SubTotaling = false;
        QString tableLabel;         // table label of the trace lines
        int SelectedTableNo = 1;
    };

    enum class QuantityKey { Plus, Minus, Set };

    explicit OrderLines(Terminal &terminal, QObject *parent = nullptr);

    // Collaborators; each may be left unset or set to nullptr: then the
    // questions they answer are cancelled (EntryDialogs::cancelled()), the
    // hooks do nothing (OrderLineHooks::none()) and no supervisor can
    // confirm (SupervisorCheck::refusing()).
    void setEntryDialogs(EntryDialogs *dialogs);
    void setHooks(OrderLineHooks *hooks);
    void setSupervisorCheck(SupervisorCheck *check);

    // ---- Lines ------------------------------------------------------------------
    const QList<OrderLine> &lines() const { return m_lines; }
    int count() const { return int(m_lines.size()); }
    const OrderLine &line(int row) const { return m_lines.at(row); }
    // LV4: stored set components kept out of the list, and copies of removed
    // lines in counter mode.
    const QList<OrderLine> &hiddenLines() const { return m_hidden; }

    // Replaces the whole order (the table load): lines, hidden lines, no
    // selection. The totals are not recomputed; the loader calls GetTableTotal.
    void setLines(QList<OrderLine> lines, QList<OrderLine> hidden = {});
    void clear();
    // A table is shown again: the keyboard input, the entry field, the
    // barcode bar and the authorising user of the last visit are forgotten,
    // and the order taker is the logged-in user again.
    void resetVisit();
    // Single-line edits for the other order operations (discounts, takeaway
    // mark, table save writing iSeq back). They notify the view; the caller
    // recomputes the totals.
    void replaceLine(int row, const OrderLine &line);
    void insertLine(int row, const OrderLine &line);
    void appendLine(const OrderLine &line);
    void removeLine(int row);

    // ---- Selection ----------------------------------------------------------------
    int selected() const { return m_selected; }
    bool hasSelection() const { return m_selected >= 0 && m_selected < count(); }
    // Selects a row (-1: none). A stored or cancelled line shows its VAT word
    // in lMsg when the terminal works with VAT.
    void select(int row);
    // Arrow keys: one line up (-1) or down (+1), stopping at the ends.
    void moveSelection(int delta);

    // ---- Form state, entry field, message line -------------------------------------
    FormState &form() { return m_form; }
    const FormState &form() const { return m_form; }
    // Who enters a line now: the form's order round, check-in and order
    // taker, with the clock's time.
    OrderLine::Entered entered() const;
    const CalcPad &edCalc() const { return m_calc; }
    void setCalcText(const QString &text);
    void clearCalc() { setCalcText(QString()); }
    const QString &lMsg() const { return m_message; }
    void setMessage(const QString &text);

    // ---- Item entry ----------------------------------------------------------------
    // False (with the message in lMsg) when the business day is not open.
    bool checkDayOpen();
    // A touch on an item button showing Menus[group][slot] (sbM01Click).
    void sbM01Click(int group, int slot);
    // Orders the code or barcode collected in FormKeyCode (orderbarcode).
    void orderbarcode();
    // Orders a product by code or second name (scanner, barcode bar, search).
    void orderCode(const QString &code);

    // ---- Numeric pad and barcode bar -------------------------------------------------
    // A key of the numeric pad: "0".."9", "CLEAR", "BACK", the ten-thousand key.
    // While the barcode bar is active, digits go to the bar instead.
    void SpeedButton1Click(const QString &key);
    bool barActive() const { return m_barActive; }
    // The barcode bar's text: the input collected in FormKeyCode.
    const QString &barText() const { return m_form.FormKeyCode; }
    void barTouched();
    void barEnter();
    void barClear();

    // ---- Keyboard and scanner -----------------------------------------------------------
    // Characters typed on the main screen (other than Enter).
    void FormKeyPress(const QString &text);
    // Enter: orders the collected input when the barcode bar is in use.
    void FormKeyEnter();

    // ---- Product search (Edit1) ---------------------------------------------------------
    // Searches the products; orders the only match at once. Returns the
    // StockInfo positions of the matches to list when there are two or more.
    QList<int> Edit1Search(const QString &text);

    // ---- Quantity, delete, cancel all ------------------------------------------------------
    void SpeedButton13Click(QuantityKey key);
    void SpeedButton19Click();
    void Deleteall();

    // Takes the free-of-charge mark off a line (caption prefix, amounts, flags).
    void removeService(int row);

    // ---- Totals ---------------------------------------------------------------------
    const OrderTotals &totals() const { return m_totals; }
    void GetTableTotal();
    qint64 RCount() const { return OrderTotals::RCount(m_lines); }

    // Messages of the order lines, as the cashier sees them.
    static QString msgDayNotOpen() { return QCoreApplication::translate("OrderLines", "xin vui lòng.mởBán đăng ký "); }
    static QString msgStoppedAsk() { return QCoreApplication::translate("OrderLines", "Sản phẩm được ngưng"); }
    static QString msgStoppedCodeAsk() { return QCoreApplication::translate("OrderLines", "Sản phẩm được ngưng."); }
    static QString msgStopLiftExplained()
    {
        return QCoreApplication::translate("OrderLines", "Chọn Đồng ý để bán lại sản phẩm này trên mọi máy.");
    }
    static QString msgNoOptionLine() { return QCoreApplication::translate("OrderLines", "không co Sản phẩm Lựa chọn"); }
    static QString msgNoSelection() { return QCoreApplication::translate("OrderLines", "Không có sản phẩm được lựa chọn."); }
    static QString msgNotAllowed() { return QCoreApplication::translate("OrderLines", "Không  được sản phẩm"); }
    static QString msgNoRight() { return QCoreApplication::translate("OrderLines", "không có quyền."); }
    static QString msgNoRightKorean() { return QCoreApplication::translate("OrderLines", "권한이 없습니다."); }
    static QString msgCancelAsk() { return QCoreApplication::translate("OrderLines", "bạn muốn hủy bỏ?"); }
    static QString msgNoBarcode() { return QCoreApplication::translate("OrderLines", "Không có sản phẩm mã vạch tương ứng.."); }
    static QString msgTooManyFound() { return QCoreApplication::translate("OrderLines", "100Nhiều hơn Được tìm thấy."); }
    static QString msgNotRegistered() { return QCoreApplication::translate("OrderLines", "Không được đăng ký"); }

    static constexpr int MaxSearchResults = 100;

signals:
    void linesReset();
    void lineInserted(int row);
    void lineRemoved(int row);
    void lineChanged(int row);
    void selectionChanged(int row);
    void messageChanged(const QString &text);
    void calcChanged(const QString &text);
    void keyCodeChanged(const QString &text);
    void barActiveChanged(bool active);
    void totalsChanged();

private:
    // What a new or merged line takes from the catalog.
    struct Product
    {
        QString StockCode;
        QString StockName;
        qint64 Amount = 0;
        QString KitPrn;
        QString SetCode;
        QString VatGB;
        double SaleRate = 0.0;
        int MenuGaksu = 0;
        bool Close = false;
    };
    enum class Entry { MenuButton, Code };

    // What a line needs of a product.
    static Product productOf(const TStock &entry);

    void addTouched(const Product &product, Entry entry);
    void addProduct(const Product &touched, Entry entry);
    void addOption(const Product &option);
    void askStopMark(const Product &product, const QString &question);
    int findMergeLine(const Product &product, Entry entry) const;
    void addSetComponents(const Product &product, int mainRow, qint64 quantity);
    // The product of a set's main line, enough to add its components again.
    Product setProductOf(const OrderLine &main) const;
    // Brings the components that follow a set's main line from `sets` sets to
    // `newSets`: unsaved ones change or go, stored ones are reduced.
    void scaleSetComponents(int mainRow, qint64 sets, qint64 newSets);
    int insertSetComponent(int afterRow, const TSetMenu &component, qint64 quantity, OrderLine::Entry entry);
    void applyDiscount(OrderLine &line, double saleRate) const;
    double stockSaleRate(const QString &code) const;
    QString kitPrnOf(const QString &code) const;

    bool authorise(bool storedLine, const QString &refusal);
    void chooseCanceller(QString *id, QString *name);
    void cancelStoredLine(OrderLine &line, const QString &id, const QString &name) const;
    void cancelSetComponents(int mainRow, const QString &id, const QString &name);
    bool onlyCancelledLeft() const;
    void afterChange();
    void setKeyCode(const QString &text);

    QString nowStamp() const;
    void trace(const QString &prefix, const QString &code, const QString &caption) const;

    Terminal &m_terminal;
    EntryDialogs *m_dialogs;
    OrderLineHooks *m_hooks;
    SupervisorCheck *m_supervisor;

    QList<OrderLine> m_lines;
    QList<OrderLine> m_hidden;
    int m_selected = -1;
    FormState m_form;
    CalcPad m_calc;
    QString m_message;
    bool m_barActive = false;
    OrderTotals m_totals;
};
