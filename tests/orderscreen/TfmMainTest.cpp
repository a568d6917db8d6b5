#include "catalog/Catalog.h"
#include "catalog/CatalogLoader.h"
#include "core/ActionTable.h"
#include "core/KitchenDispatch.h"
#include "core/Terminal.h"
#include "orderscreen/TfmMain.h"
#include "session/OrderSession.h"
#include "support/FakeClock.h"
#include "support/TestDatabase.h"
#include "support/TestTerminal.h"

#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <memory>

namespace {

// The main screen over the demo shop's catalog. The database is made once for
// all tests of the screen; they only read it.
class TfmMainTest : public ::testing::Test, protected TestTerminal
{
protected:
    static void SetUpTestSuite() { s_db = new TestDatabase(true); }
    static void TearDownTestSuite()
    {
        delete s_db;
        s_db = nullptr;
    }

    void SetUp() override
    {
        ASSERT_TRUE(s_db->ok()) << s_db->error().toStdString();
        terminal.db = &s_db->db();
        clock.set(QDateTime(QDate(2026, 3, 2), QTime(9, 15, 30)));
        terminal.catalog = catalog.get();
        terminal.day.SaleOrigin = QStringLiteral("20260302");
        terminal.user.UserNM = QStringLiteral("Trần Thị Mai");
        const CatalogLoadResult loaded = CatalogLoader::load(terminal);
        ASSERT_TRUE(loaded.ok) << loaded.error.toStdString();
    }

    TfmMain &screen()
    {
        m_screen.reset();
        m_session = std::make_unique<OrderSession>(terminal);
        m_screen = std::make_unique<TfmMain>(terminal, *m_session);
        return *m_screen;
    }

    template <typename T = QPushButton>
    T *find(const char *name)
    {
        T *widget = m_screen->findChild<T *>(QLatin1String(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }

    QString hint(const char *name) { return find(name)->property("Hint").toString(); }

    static TestDatabase *s_db;
    std::unique_ptr<Catalog> catalog = std::make_unique<Catalog>();
    std::unique_ptr<OrderSession> m_session;
    std::unique_ptr<TfmMain> m_screen;
};

TestDatabase *TfmMainTest::s_db = nullptr;

// A kitchen delivery whose printer 1 stops printing when the test says so.
class FailingKitchen : public KitchenDispatch
{
public:
    void fail()
    {
        failing = true;
        emit statusChanged();
    }
    void deliverQueued() override {}
    QList<int> failingPrinters() const override { return failing ? QList<int>{1} : QList<int>{}; }
    QString problem(int) const override { return QStringLiteral("Máy in /dev/usb/lp0 hết giấy."); }
    QList<int> printers() const override { return {1, 2}; }
    void retry(int) override {}
    void redirect(int, int) override {}

    bool failing = false;
};

}

TEST_F(TfmMainTest, PadPagesThroughTheDemoMenu)
{
    TfmMain &s = screen();
    EXPECT_EQ(find("sbG1")->text(), QStringLiteral("Cà phê"));
    EXPECT_EQ(find("sbG5")->text(), QStringLiteral("Combo"));
    EXPECT_EQ(find("sbG6")->text(), QString());
    EXPECT_EQ(find("sbM01")->text(), QStringLiteral("Cà phê đen đá\r\r\r25.000"));
    EXPECT_EQ(hint("sbM01"), QStringLiteral("1001"));
    EXPECT_EQ(hint("sbM07"), QString());

    find("sbG2")->click();
    EXPECT_EQ(s.pad().Flag(), 2);
    EXPECT_EQ(hint("sbM01"), QStringLiteral("2001"));
    EXPECT_EQ(find("sbM05")->text(), QStringLiteral("Trà đá\r\r\r5.000"));

    // The next group page holds no group: empty captions, a second sbRight is refused.
    find("sbRight")->click();
    EXPECT_EQ(find("sbG1")->text(), QString());
    EXPECT_EQ(hint("sbM01"), QString());
    EXPECT_TRUE(s.pad().RightEnd());
    find("sbRight")->click();
    EXPECT_EQ(s.pad().firstGroupOnPage(), 10);
    find("sbLeft")->click();
    EXPECT_EQ(find("sbG1")->text(), QStringLiteral("Cà phê"));
    EXPECT_EQ(s.pad().Flag(), 2);
    EXPECT_EQ(hint("sbM01"), QStringLiteral("2001"));

    // Item paging lives on pGRLayer over the 25th slot, shown only when set.
    EXPECT_FALSE(find<QFrame>("pGRLayer")->isVisibleTo(&s));
    terminal.settings.useGRProdLayer = true;
    s.layoutMenuPad();
    QFrame *layer = find<QFrame>("pGRLayer");
    EXPECT_TRUE(layer->isVisibleTo(&s));
    EXPECT_EQ(layer->geometry(), find("sbM25")->geometry());
    find("sbORight")->click();
    EXPECT_EQ(s.pad().itemPage(), 2);
    find("sbOleft")->click();
    find("sbOleft")->click();
    EXPECT_EQ(s.pad().itemPage(), 1);
}

TEST_F(TfmMainTest, RectanglesShowCatalogColoursOnlyWithMenuColor)
{
    catalog->Menus[1][1].BackColor = QStringLiteral("255"); // red as stored
    catalog->MenuGubun[1].BackColor = QStringLiteral("65280");

    TfmMain &s = screen();
    EXPECT_FALSE(find<QFrame>("shM01")->isVisibleTo(&s));
    EXPECT_FALSE(find<QFrame>("shG01")->isVisibleTo(&s));

    terminal.settings.MenuColor = 1;
    s.layoutMenuPad();
    EXPECT_TRUE(find<QFrame>("shM01")->isVisibleTo(&s));
    EXPECT_EQ(find<QFrame>("shM01")->property("Color").toInt(), 0xFF0000);
    EXPECT_EQ(find<QFrame>("shM02")->property("Color").toInt(), 0xFFFFFF);
    EXPECT_EQ(find<QFrame>("shG01")->property("Color").toInt(), 0x00FF00);
}

TEST_F(TfmMainTest, ItemTouchesGoToTheOrderAndFunctionSlotsToTheActionTable)
{
    terminal.settings.ordFuncMenu = true;
    terminal.settings.LetsGoordID5 = 26;
    TfmMain &s = screen();
    QSignalSpy touched(&s, &TfmMain::menuItemTouched);
    int function26 = 0;
    actions.set(ActionTable::functionKey(26), [&] { ++function26; });

    find("sbM02")->click();
    ASSERT_EQ(touched.size(), 1);
    const int tag = touched.at(0).at(0).toInt();
    EXPECT_EQ(tag, 2);
    EXPECT_EQ(s.pad().entryAt(tag)->StockCode, QStringLiteral("1002"));

    find("sbM10")->click(); // empty slot: nothing
    EXPECT_EQ(touched.size(), 1);

    find("sbM21")->click(); // function slot
    EXPECT_EQ(function26, 1);
    EXPECT_EQ(touched.size(), 1);
    EXPECT_FALSE(find("sbM21")->text().isEmpty());
}

TEST_F(TfmMainTest, ControlsRunTheirActionsByName)
{
    TfmMain &s = screen();
    QStringList ran;
    const QStringList names = {
        QStringLiteral("sbCalc"),        QStringLiteral("SpeedButton26"), QStringLiteral("SpeedButton16"),
        QStringLiteral("sbMinus"),       QStringLiteral("SpeedButton19"), QStringLiteral("SpeedButton13"),
        QStringLiteral("SpeedButton30"), QStringLiteral("SpeedButton31"), QStringLiteral("SpeedButton14"),
        QStringLiteral("sbKitPrnEx"),    QStringLiteral("SpeedButton1"),  QStringLiteral("SpeedButton12"),
        QStringLiteral("SpeedButton17"), QStringLiteral("SpeedButton21"), QStringLiteral("sbC2"),
        QStringLiteral("SpeedButton37"), QStringLiteral("SpeedButton36"), QStringLiteral("sbDelay1"),
    };
    for (const QString &name : names)
        actions.set(name, [&ran, name] { ran << name; });
    for (const QString &name : names) {
        QPushButton *button = s.findChild<QPushButton *>(name);
        ASSERT_NE(button, nullptr) << name.toStdString();
        button->click();
    }
    EXPECT_EQ(ran, names);

    // A control without a registered action does nothing, and says so.
    EXPECT_FALSE(s.runAction(QStringLiteral("SpeedButton31x")));
    terminal.actions = nullptr;
    find("sbCalc")->click();
    EXPECT_EQ(ran.size(), names.size());

    // The close buttons of the panels close them.
    find<QFrame>("pDC")->show();
    find("SpeedButton29")->click();
    EXPECT_FALSE(find<QFrame>("pDC")->isVisibleTo(&s));
    find<QFrame>("pDC2")->show();
    find("SpeedButton23")->click();
    EXPECT_FALSE(find<QFrame>("pDC2")->isVisibleTo(&s));

    // Exit and the clock keep their names.
    QSignalSpy exits(&s, &TfmMain::exitRequested);
    find("SpeedButton28")->click();
    EXPECT_EQ(exits.size(), 1);
    EXPECT_EQ(find<QLabel>("Label3")->text(), QStringLiteral("09:15:30"));
    EXPECT_EQ(find<QLabel>("lSaleDate")->text(), QStringLiteral("2026-03-02"));
    EXPECT_EQ(find<QLabel>("lUserNm")->text(), QStringLiteral("Trần Thị Mai"));
}

TEST_F(TfmMainTest, EveryControlIsThereAndNothingVisibleOverlaps)
{
    TfmMain &s = screen();
    for (const char *name :
         {"LV", "Edit1", "lAccept", "lCount", "edCalc", "lMsg", "pnlDelay", "pDC", "pDC2", "Panel4", "LV6",
          "CheckBox1", "Label2", "Shape7", "SpeedButton35", "sbDelay4", "sbE4", "sbD10", "sbC6",
          "SpeedButton15", "SpeedButton24", "SpeedButton22", "SpeedButton27", "SpeedButton34", "SpeedButton38",
          "sbClose", "Timer2"}) {
        EXPECT_NE(s.findChild<QObject *>(QLatin1String(name)), nullptr) << name;
    }
    for (const char *hidden : {"pnlDelay", "pDC", "pDC2", "Panel4", "sbClose", "SpeedButton15"})
        EXPECT_FALSE(find<QWidget>(hidden)->isVisibleTo(&s)) << hidden;

    // The screen's own visible controls, except each pad rectangle, which lies
    // exactly behind its button. The numeric pad places its keys by hand: they
    // are checked one by one, in the screen's coordinates.
    struct Shown
    {
        QString name;
        QRect geometry;
    };
    QList<Shown> shown;
    for (QWidget *w : s.findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (!w->isVisibleTo(&s) || w->objectName().startsWith(QLatin1String("sh")))
            continue;
        if (w->objectName() != QLatin1String("pCalc")) {
            shown.append({w->objectName(), w->geometry()});
            continue;
        }
        for (QWidget *key : w->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
            if (key->isVisibleTo(&s))
                shown.append({key->objectName(), key->geometry().translated(w->pos())});
        }
    }
    ASSERT_GT(shown.size(), 60);
    const QRect screenRect(0, 0, 1024, 768);
    for (int i = 0; i < shown.size(); ++i) {
        EXPECT_TRUE(screenRect.contains(shown[i].geometry)) << shown[i].name.toStdString();
        for (int j = i + 1; j < shown.size(); ++j) {
            EXPECT_FALSE(shown[i].geometry.intersects(shown[j].geometry))
                << shown[i].name.toStdString() << " / " << shown[j].name.toStdString();
        }
    }
}

// The order list at 1024 x 768 with every strip of the order column shown in
// turn: no held-orders panel, kitchen banner, hidden totals or barcode bar
// lies over the list's rows, and with orders held at least ten rows of the
// list's own height still fit.
TEST_F(TfmMainTest, OrderListRowsStayInViewBesideEveryStrip)
{
    FailingKitchen kitchen;
    terminal.kitchen = &kitchen;
    TfmMain &s = screen();
    s.show();
    auto *list = find<QTreeWidget>("LV");
    auto *row = new QTreeWidgetItem(list, {QStringLiteral("Cà phê sữa đá")});
    const int rowHeight = list->visualItemRect(row).height();
    ASSERT_GT(rowHeight, 20); // touch-sized rows
    // A name too long for its column is wrapped onto a second line, not cut.
    auto *longRow = new QTreeWidgetItem(list, {QStringLiteral("Bánh mì chảo trứng ốp la xúc xích pate thêm phô mai")});
    EXPECT_GT(list->visualItemRect(longRow).height(), rowHeight + 10);
    delete longRow;
    auto rowsThatFit = [&] { return list->viewport()->height() / rowHeight; };
    // The list's rows in the screen's coordinates.
    auto rowArea = [&] { return QRect(list->viewport()->mapTo(&s, QPoint(0, 0)), list->viewport()->size()); };
    auto strip = [&](const char *name) { return find<QWidget>(name); };

    // The name column gets the width the numbers leave: about thirty characters.
    EXPECT_GE(list->columnWidth(0), 200);
    EXPECT_GE(rowsThatFit(), 12);

    struct Case
    {
        const char *shown;
        int minimumRows;
    };
    // Each case adds a strip to those shown before it.
    const Case cases[] = {{"pnlDelay", 10}, {"pHiddenTotals", 8}, {"pnlKitchen", 5}};
    for (const Case &c : cases) {
        if (QLatin1String(c.shown) == QLatin1String("pnlKitchen"))
            kitchen.fail();
        else
            strip(c.shown)->show();
        ASSERT_TRUE(strip(c.shown)->isVisible()) << c.shown;
        EXPECT_GE(rowsThatFit(), c.minimumRows) << c.shown;
        for (QWidget *w : s.findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
            if (w == list || !w->isVisible())
                continue;
            EXPECT_FALSE(w->geometry().intersects(rowArea()))
                << c.shown << ": " << w->objectName().toStdString() << " over the list";
        }
    }
    // The tall list reaches over the numeric pad and takes the strips along,
    // still clear of its rows.
    find("sbBarToggle")->click();
    EXPECT_GE(rowsThatFit(), 12);
    for (const char *name : {"pnlDelay", "pHiddenTotals", "pnlKitchen", "TfrmBarKey"}) {
        EXPECT_FALSE(strip(name)->geometry().intersects(rowArea())) << name;
        EXPECT_LE(strip(name)->geometry().bottom(), find<QWidget>("pCalc")->geometry().bottom()) << name;
    }
    // SpeedButton35 moves the held orders back with the list.
    EXPECT_TRUE(s.runAction(QStringLiteral("SpeedButton35")));
    EXPECT_LT(strip("pnlDelay")->geometry().bottom(), find<QWidget>("pCalc")->y());
    m_screen.reset(); // before the kitchen it shows
}

// Scripts and the action table reach the controls by their object names from
// the main window: every name must still be found there, and only once.
TEST_F(TfmMainTest, NamesScriptsAndActionsUseAreFoundOnce)
{
    TfmMain &s = screen();
    const char *const names[] = {
        // the panels and what they show
        "LV", "pTotal", "lAccept", "lCount", "pHiddenTotals", "lSaleTotal", "lCash", "lCredit", "lMsg", "edCalc",
        "pnlDelay", "sbDelay1", "sbDelay2", "sbDelay3", "sbDelay4", "SpeedButton35", "pDC", "CheckBox1", "Label2",
        "Shape7", "SpeedButton21", "SpeedButton20", "SpeedButton18", "SpeedButton25", "SpeedButton22", "SpeedButton27",
        "SpeedButton29", "SpeedButton34", "sbC2", "sbC3", "sbC4", "sbC5", "sbC6", "pDC2", "sbD2", "sbD10", "sbE1",
        "sbE4", "SpeedButton37", "SpeedButton23", "Panel4", "LV6", "SpeedButton36", "SpeedButton38",
        // the numeric pad
        "SpeedButton1", "SpeedButton2", "SpeedButton3", "SpeedButton4", "SpeedButton5", "SpeedButton6",
        "SpeedButton7", "SpeedButton8", "SpeedButton9", "SpeedButton10", "SpeedButton11", "SpeedButton12",
        "SpeedButton17",
        // the top row
        "sbCalc", "SpeedButton26", "SpeedButton16", "sbMinus", "SpeedButton19", "SpeedButton13", "SpeedButton30",
        "SpeedButton31", "SpeedButton14", "sbKitPrnEx", "SpeedButton15",
        // the bottom row, the header and the clock
        "Edit1", "SpeedButton24", "SpeedButton28", "sbClose", "lSaleDate", "lBillNo", "lOrdNo", "lUserNm", "Label3",
        "Timer2",
    };
    for (const char *name : names)
        EXPECT_EQ(s.findChildren<QObject *>(QLatin1String(name)).size(), 1) << name;
}

// Writes the screen as a picture when TAV_SCREENSHOT_DIR names a folder, so
// that a person can look at it.
TEST_F(TfmMainTest, Screenshot)
{
    const QString folder = qEnvironmentVariable("TAV_SCREENSHOT_DIR");
    if (folder.isEmpty())
        GTEST_SKIP() << "TAV_SCREENSHOT_DIR not set";
    terminal.settings.ordFuncMenu = true;
    terminal.settings.LetsGoordID9 = 17;
    catalog->StockInfo[catalog->findStock(catalog->Menus[1][4].StockCode)].Close = true;
    // Two long names, to show how they wrap.
    auto longName = [&](int slot, const QString &code, const QString &name) {
        TStock product = *catalog->productOf(catalog->Menus[1][6]);
        product.StockCode = code;
        product.StockName = name;
        catalog->appendStock(product);
        catalog->Menus[1][slot] = catalog->Menus[1][6];
        catalog->Menus[1][slot].MenuNo = slot;
        catalog->Menus[1][slot].StockCode = code;
    };
    longName(7, QStringLiteral("LONG1"), QStringLiteral("Caramel macchiato đá xay kem tươi"));
    longName(8, QStringLiteral("LONG2"), QStringLiteral("Caramelmacchiato"));
    FailingKitchen kitchen;
    terminal.kitchen = &kitchen;
    TfmMain &s = screen();
    find<QLabel>("lMsg")->setText(QStringLiteral("Không có sản phẩm được lựa chọn."));
    find<QLineEdit>("edCalc")->setText(QStringLiteral("2"));
    auto *item = new QTreeWidgetItem(find<QTreeWidget>("LV"));
    item->setText(0, QStringLiteral("Cà phê sữa đá"));
    item->setText(1, QStringLiteral("2"));
    item->setText(2, QStringLiteral("58.000"));
    item->setText(3, QStringLiteral("0"));
    item->setText(4, QStringLiteral("09:14"));
    item->setText(8, QStringLiteral("29.000"));
    find<QLabel>("lAccept")->setText(QStringLiteral("58.000"));
    find<QLabel>("lCount")->setText(QStringLiteral("2"));
    ASSERT_TRUE(s.grab().save(QDir(folder).filePath(QStringLiteral("main-screen.png"))));
    terminal.settings.MenuColor = 2;
    catalog->MenuGubun[1].BackColor = QStringLiteral("13434828"); // light green
    catalog->MenuGubun[1].FontColor = QStringLiteral("0");
    s.layoutMenuPad();
    s.findChild<QPushButton *>(QStringLiteral("sbG1"))->click();
    find<QFrame>("pDC")->show();
    ASSERT_TRUE(s.grab().save(QDir(folder).filePath(QStringLiteral("main-screen-colours.png"))));
    find<QFrame>("pDC")->hide();
    terminal.settings.MenuColor = 0;
    terminal.settings.MenuLock = QStringLiteral(",2,");
    s.layoutMenuPad();
    ASSERT_TRUE(s.grab().save(QDir(folder).filePath(QStringLiteral("main-screen-locked.png"))));
    // Every strip of the order column at once.
    s.show();
    find<QFrame>("pnlDelay")->show();
    find<QFrame>("pHiddenTotals")->show();
    kitchen.fail();
    ASSERT_TRUE(s.grab().save(QDir(folder).filePath(QStringLiteral("main-screen-strips.png"))));
    m_screen.reset(); // before the kitchen it shows
}
