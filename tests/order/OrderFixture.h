/*
 * Builds a test world for the order-line tests: a terminal holding a small cafe catalog, and an
 * OrderLines wired to fake entry dialogs, recording hooks and a fake supervisor check. Each fake
 * answers from public fields the test sets beforehand and records what it was asked. A test
 * therefore sets the answers first, drives the order through touch or type, and then reads the
 * recorded lists and counters. OrderWorld also builds lines shaped like those a table load
 * produces, for tests that start from a stored order.
 */
#pragma once

#include "catalog/Catalog.h"
#include "core/SupervisorCheck.h"
#include "core/Terminal.h"
#include "order/EntryDialogs.h"
#include "order/OrderLineHooks.h"
#include "order/OrderLines.h"
#include "support/FakeClock.h"
#include "support/FakePrompter.h"
#include "support/TestTerminal.h"

#include <QList>
#include <QStringList>

#include <memory>
#include <optional>

// Entry dialogs answered from queues; every request is recorded.
class FakeEntryDialogs : public EntryDialogs
{
public:
    std::optional<qint64> askOpenPrice() override
    {
        ++openPriceAsked;
        // Each call takes the front of the queue. Once the queue is empty, every further call
        // answers std::nullopt while the counter still rises.
        return openPrices.isEmpty() ? std::nullopt : openPrices.takeFirst();
    }
    std::vector<SetMenuPick> askSetMenu(const SetMenuRequest &request) override
    {
        // Every request is kept for inspection. The same setPicks vector is returned on each call
        // rather than taken from a queue.
        setRequests << request;
        return setPicks;
    }
    std::optional<OrderTaker> askOrderTaker(const OrderTakerRequest &) override
    {
        ++orderTakerAsked;
        // Answers the same value on every call, which is std::nullopt unless the test sets
        // orderTaker.
        return orderTaker;
    }

    QList<std::optional<qint64>> openPrices;
    int openPriceAsked = 0;
    QList<SetMenuRequest> setRequests;
    std::vector<SetMenuPick> setPicks;
    std::optional<OrderTaker> orderTaker;
    int orderTakerAsked = 0;
};

// Records what the order lines hand on.
class RecordingHooks : public OrderLineHooks
{
public:
    std::optional<bool> StockClose(const QString &code, const QString &) override
    {
        // Each toggled code is recorded in call order. The result defaults to false, and a test
        // can set it to std::nullopt or true.
        stopToggled << code;
        return stopResult;
    }
    void SearchingCardNo(const QString &cardNo) override { cards << cardNo; }
    int registerProduct(const QString &code) override
    {
        registered << code;
        // Every code gets the same registerResult, which is 0 unless the test changes it.
        return registerResult;
    }
    void beep() override { ++beeps; }
    void orderEmptied() override { ++emptied; }
    void DualDisplay() override { ++dualDisplays; }

    QStringList stopToggled;
    std::optional<bool> stopResult = false;
    QStringList cards;
    QStringList registered;
    int registerResult = 0;
    int beeps = 0;
    int emptied = 0;
    int dualDisplays = 0;
};

// A supervisor login that answers as told and counts its calls.
class FakeSupervisor : public SupervisorCheck
{
public:
    SupervisorConfirmation confirm(Terminal &, const QString &code) override
    {
        codes << code;
        // Hands back whatever the test stored in answer, a default-constructed
        // SupervisorConfirmation if nothing was set.
        return answer;
    }
    SupervisorConfirmation answer;
    QStringList codes;
};

// A small cafe catalog. Group 1 holds, by slot: 1 coffee 25.000, 2 peach tea
// 30.000, 3 an open-price item, 4 the add-on "Trân châu" 5.000, 5 a fixed set
// (two components), 6 a stopped product, 7 a set chosen in the dialog, 8 a set
// of kind "5", 9 a fixed set with the same component twice. The products also
// hold a barcode item with a second name.
inline std::unique_ptr<Catalog> makeCafeCatalog()
{
    auto catalog = std::make_unique<Catalog>();
    // Slot 0 only appends the stock without placing a menu button, which is how the set components
    // C1 and C2 enter the catalog. VAT defaults to "thuế", and the add-on passes "Thêm" instead.
    auto product = [&](int slot, const char *code, const char *name, qint64 price,
                       const char *setCode = "", bool closed = false, const char *vat = "thuế") {
        TStock stock;
        stock.StockCode = QString::fromUtf8(code);
        stock.StockName = QString::fromUtf8(name);
        stock.Amount = price;
        stock.KitPrn = 1;
        stock.SetCode = QString::fromUtf8(setCode);
        stock.VatGB = QString::fromUtf8(vat);
        stock.Close = closed;
        catalog->appendStock(stock);
        if (slot == 0)
            return;
        // Menus[1][slot] puts the product on group 1 at the given slot, matching the group touch()
        // always presses.
        TMenus &menu = catalog->Menus[1][slot];
        menu.iSeq = 1;
        menu.MenuNo = slot;
        menu.StockCode = stock.StockCode;
    };
    product(1, "CF01", "Cà phê sữa", 25000);
    product(2, "TR01", "Trà đào", 30000);
    product(3, "OP01", "Món tự chọn", 0);
    product(4, "AD01", "Trân châu", 5000, "", false, "Thêm");
    product(5, "SET1", "Combo sáng", 50000, "S1");
    product(6, "ST01", "Bánh flan", 15000, "", true);
    product(7, "SET2", "Combo chọn", 60000, "S2");
    product(8, "SET5", "Combo năm", 70000, "S5");
    product(9, "SET9", "Combo đôi", 40000, "S9");
    product(0, "C1", "Bánh mì", 0);
    product(0, "C2", "Nước cam", 0);
    // Not placed on any menu slot, so touch() cannot reach this item. Its second name holds the
    // barcode text instead of a display name.
    TStock barcode;
    barcode.StockCode = QStringLiteral("BC01");
    barcode.StockName = QStringLiteral("Sữa chua");
    barcode.StockName2 = QStringLiteral("8934567890123");
    barcode.Amount = 12000;
    barcode.VatGB = QStringLiteral("thuế");
    catalog->appendStock(barcode);

    // Fills SetMenu[row][k] and copies the row into iSeq. Row 7 holds C1 and C2 at 0, row 8 holds
    // C1 twice, and row 9 holds C2 alone at 5.000. Components print to kitchen printer 2, while
    // products print to 1.
    auto component = [&](int row, int k, const char *code, const char *name, qint64 price) {
        TSetMenu &c = catalog->SetMenu[row][k];
        c.iSeq = row;
        c.SetCode = QString::fromUtf8(code);
        c.SetName = QString::fromUtf8(name);
        c.Qty = 1;
        c.Amount = price;
        c.KitPrn = 2;
        c.VatGB = QStringLiteral("thuế");
    };
    component(7, 1, "C1", "Bánh mì", 0);
    component(7, 2, "C2", "Nước cam", 0);
    component(8, 1, "C1", "Bánh mì", 0);
    component(8, 2, "C1", "Bánh mì", 0);
    component(9, 1, "C2", "Nước cam", 5000);

    // hSet[i].Code matches a product's SetCode, and the listed rows fill iSeq from index 1. For
    // example, S5 lists {7, 9, 9}, giving iSeq[1]=7, iSeq[2]=9 and iSeq[3]=9.
    auto set = [&](int i, const char *code, const char *gubun, int cnt, std::initializer_list<int> rows) {
        TSet &s = catalog->hSet[i];
        s.Code = QString::fromUtf8(code);
        s.Gubun = QString::fromUtf8(gubun);
        s.Cnt = cnt;
        int k = 1;
        for (int row : rows)
            s.iSeq[k++] = row;
    };
    set(1, "S1", "3", 2, {7});
    set(2, "S2", "1", 3, {9, 9});
    set(3, "S5", "5", 2, {7, 9, 9});
    set(4, "S9", "3", 2, {8});
    // Runs after every stock, menu, component and set write, so whatever it indexes sees the
    // finished catalog.
    catalog->rebuildIndexes();
    return catalog;
}

// A terminal with the cafe catalog and the order lines wired to fakes.
struct OrderWorld : TestTerminal
{
    OrderWorld()
        : catalog(makeCafeCatalog())
    {
        // The terminal borrows a raw pointer, while the catalog stays owned by this world.
        terminal.catalog = catalog.get();
        terminal.day.OpenStatus = QStringLiteral("1");
        terminal.settings.useAdvance = false;
        terminal.user.UserID = QStringLiteral("1001");
        terminal.user.UserNM = QStringLiteral("Lan");
        // OrderLines is created only after the terminal's catalog, day, settings and user are
        // filled in. The fakes are then attached by address, which stays valid because they are
        // members of this same object.
        order = std::make_unique<OrderLines>(terminal);
        order->setEntryDialogs(&dialogs);
        order->setHooks(&hooks);
        order->setSupervisorCheck(&supervisor);
        order->form().oUserID = terminal.user.UserID;
        order->form().oUserNM = terminal.user.UserNM;
        order->form().sCheckIN = QStringLiteral("115500");
    }

    // Always presses group 1, so slot numbers are those listed in makeCafeCatalog.
    void touch(int slot) { order->sbM01Click(1, slot); }
    void type(const QString &keys)
    {
        // Sends one keypad press per character, so "12" becomes "1" followed by "2".
        for (const QChar c : keys)
            order->SpeedButton1Click(QString(c));
    }

    // A line as the table load makes it: stored, unchanged.
    static OrderLine stored(const QString &code, const QString &name, qint64 qty, qint64 price, int iSeq,
                            int state = OrderLine::Loaded)
    {
        OrderLine line;
        line.caption = name;
        line.StockName = name;
        line.StockCode = code;
        line.Qty = qty;
        line.UNIT = qty;
        line.Danga = price;
        // Amount and grossAmount are both qty × price, for example 2 × 25000 = 50000. No discount
        // is applied.
        line.Amount = qty * price;
        line.grossAmount = line.Amount;
        line.Chasu = 1;
        line.SavedMark = QStringLiteral("*");
        line.iSeq = iSeq;
        line.ChangeFlag = QStringLiteral("0");
        line.ScaleMark = QStringLiteral("1");
        line.oTime = QStringLiteral("20260302113000");
        line.orderTime = QStringLiteral("11:30");
        line.VatGB = QStringLiteral("thuế");
        // ORDNO is "1" only for the Takeaway state and "0" for every other state.
        line.ORDNO = state == OrderLine::Takeaway ? QStringLiteral("1") : QStringLiteral("0");
        line.state = state;
        return line;
    }

    // Members are destroyed in reverse order, so order goes before the fakes and the catalog it
    // points to.
    std::unique_ptr<Catalog> catalog;
    FakeEntryDialogs dialogs;
    RecordingHooks hooks;
    FakeSupervisor supervisor;
    std::unique_ptr<OrderLines> order;
};
