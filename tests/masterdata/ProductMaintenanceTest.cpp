/*
 * Tests the product maintenance screen's logic. An entry holding typed fields and choice indexes
 * is opened from HSTOCK, checked, and saved as an insert or an update. Categories are numbered and
 * saved, products are deleted after a question, and price labels are built and sent to an output.
 * Each test sets fields through entry() and then calls save() or another action. It checks the
 * HSTOCK and HSTOCKGOO rows, the SaveResult, the refused field and what the recording prompter
 * showed. loadChoices in SetUp fills the lists that the entry's indexes point into. Two tests
 * without the fixture cover code numbering and the label command text.
 */
#include "core/Database.h"
#include "core/Terminal.h"
#include "core/VietnameseWords.h"
#include "masterdata/LabelPdf.h"
#include "masterdata/PriceLabel.h"
#include "masterdata/ProductMaintenance.h"
#include "support/TestDatabase.h"
#include "support/TestTerminal.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

// Records the labels instead of printing them.
struct RecordingLabelOutput : LabelOutput
{
    // Returns failure as the print result: an empty string reports success, and any other text is
    // an error that printLabel passes on in its message.
    QString print(const PriceLabel &label) override
    {
        labels << label;
        return failure;
    }
    QList<PriceLabel> labels;
    QString failure;
};

// The demo shop (categories 01-03, set S01, products 1001 ...) on the
// product screen at noon of 2 March 2026.
class ProductMaintenanceTest : public ::testing::Test, protected TestTerminal
{
protected:
    // Choices must be loaded before any entry index is set, since categoryIndex and setIndex are
    // positions in those lists.
    void SetUp() override
    {
        ASSERT_TRUE(t.ok()) << t.error().toStdString();
        terminal.db = &t.db();
        ASSERT_TRUE(products.loadChoices());
    }

    // Reads one column of one product as text; a missing product gives an empty string, which the
    // refusal and delete tests rely on.
    QString column(const QString &column, const QString &code)
    {
        return t.scalar(QStringLiteral("SELECT %1 FROM HSTOCK WHERE STOCKCODE = '%2'").arg(column, code)).toString();
    }

    // Maps a category code to its position in categoryChoices(), or -1, so tests need not know the
    // order of the list.
    int categoryIndex(const QString &code) const
    {
        for (int i = 0; i < products.categoryChoices().size(); ++i)
            if (products.categoryChoices().at(i).code == code)
                return i;
        return -1;
    }

    TestDatabase t {true};
    ProductMaintenance products {terminal};
};

}

// Opening and saving a product keeps what the panel shows: the category,
// tax kind, set and kitchen printer chosen, and the stock quantity that
// stock keeping holds.
TEST_F(ProductMaintenanceTest, AnEditedProductKeepsItsCategoryTaxSetKitchenPrinterAndStock)
{
    // QTY is changed outside the panel; the update below is expected to leave it at 7.
    t.exec(QStringLiteral("UPDATE HSTOCK SET QTY = 7 WHERE STOCKCODE = '1001'"));
    ASSERT_TRUE(products.open(QStringLiteral("1001")));
    EXPECT_TRUE(products.isEditing());
    EXPECT_EQ(products.entry().categoryIndex, categoryIndex(QStringLiteral("01")));
    // Tax index 0 is the taxed word and 1 the untaxed one, as the VAT stored after the save shows.
    EXPECT_EQ(products.entry().kitchenIndex, 1);
    EXPECT_EQ(products.entry().taxIndex, 0);
    EXPECT_EQ(products.entry().name, QStringLiteral("Cà phê đen đá"));

    // The price is typed with a dot between thousands and stored as 27000; set index 1 is S01 in
    // the loaded set choices.
    products.entry().salePrice = QStringLiteral("27.000");
    products.entry().taxIndex = 1;
    products.entry().setIndex = 1; // S01
    ASSERT_EQ(products.save(), ProductMaintenance::SaveResult::Updated);
    // A saved update ends editing, and INPUTDT takes the date of the test clock.
    EXPECT_FALSE(products.isEditing());
    EXPECT_EQ(column(QStringLiteral("SALEAMT"), QStringLiteral("1001")), QStringLiteral("27000"));
    EXPECT_EQ(column(QStringLiteral("GUBUNCODE"), QStringLiteral("1001")), QStringLiteral("01"));
    EXPECT_EQ(column(QStringLiteral("VAT"), QStringLiteral("1001")), GetVietnam().V_NOVAT);
    EXPECT_EQ(column(QStringLiteral("SETCODE"), QStringLiteral("1001")), QStringLiteral("S01"));
    EXPECT_EQ(column(QStringLiteral("KITPRN"), QStringLiteral("1001")), QStringLiteral("1"));
    EXPECT_EQ(column(QStringLiteral("QTY"), QStringLiteral("1001")), QStringLiteral("7"));
    EXPECT_EQ(column(QStringLiteral("INPUTDT"), QStringLiteral("1001")), QStringLiteral("20260302"));

    // Opened again, the panel shows what was stored.
    ASSERT_TRUE(products.open(QStringLiteral("1001")));
    EXPECT_EQ(products.entry().taxIndex, 1);
    EXPECT_EQ(products.entry().setIndex, 1);
    EXPECT_EQ(products.entry().categoryIndex, categoryIndex(QStringLiteral("01")));
}

TEST_F(ProductMaintenanceTest, ANewProductIsStoredWithItsChoicesAndNoStock)
{
    // The code is trimmed before storing, a sale price that is no number is stored as 0, and
    // dotted prices become plain numbers, 12.500 as 12500.
    products.entry().code = QStringLiteral("  6101 ");
    products.entry().name = QStringLiteral("Bánh mì");
    products.entry().salePrice = QStringLiteral("abc");
    products.entry().buyPrice = QStringLiteral("12.500");
    products.entry().nowCost = QStringLiteral("1.200");
    products.entry().categoryIndex = categoryIndex(QStringLiteral("02"));
    // Kitchen index 0 is stored as k in KITPRN, while index 1 in the test above was stored as 1.
    products.entry().kitchenIndex = 0;
    ASSERT_EQ(products.save(), ProductMaintenance::SaveResult::Inserted);
    EXPECT_EQ(products.savedProduct().StockCode, QStringLiteral("6101"));
    EXPECT_EQ(column(QStringLiteral("GUBUNCODE"), QStringLiteral("6101")), QStringLiteral("02"));
    EXPECT_EQ(column(QStringLiteral("VAT"), QStringLiteral("6101")), GetVietnam().V_VAT);
    EXPECT_EQ(column(QStringLiteral("KITPRN"), QStringLiteral("6101")), QStringLiteral("k"));
    EXPECT_EQ(column(QStringLiteral("QTY"), QStringLiteral("6101")), QStringLiteral("0"));
    EXPECT_EQ(column(QStringLiteral("SALEAMT"), QStringLiteral("6101")), QStringLiteral("0"));
    EXPECT_EQ(column(QStringLiteral("MAEIPAMT"), QStringLiteral("6101")), QStringLiteral("12500"));
    EXPECT_EQ(column(QStringLiteral("NOWMAEIP"), QStringLiteral("6101")), QStringLiteral("1200"));
    // The panel is emptied for the next product but keeps the choices.
    EXPECT_TRUE(products.entry().code.isEmpty());
    EXPECT_EQ(products.entry().categoryIndex, categoryIndex(QStringLiteral("02")));
}

TEST_F(ProductMaintenanceTest, NamesWithAQuoteOrACommaAndMissingFieldsAreRefused)
{
    struct Case
    {
        QString code;
        QString name;
        QString message; // empty: saved
        ProductMaintenance::Field field;
    };
    // A comma or a single quote in the name is refused, a double quote is not; a blank name or
    // code is refused along with the field to return to. Each case starts from a cleared entry and
    // no prompts.
    const Case cases[] = {
        {QStringLiteral("6001"), QStringLiteral("Cà phê, sữa"), ProductMaintenance::BadNameText,
         ProductMaintenance::Field::Name},
        {QStringLiteral("6002"), QStringLiteral("Bánh O'Neil"), ProductMaintenance::BadNameText,
         ProductMaintenance::Field::Name},
        {QStringLiteral("6003"), QStringLiteral("   "), ProductMaintenance::EnterNameText, ProductMaintenance::Field::Name},
        {QStringLiteral(" "), QStringLiteral("Trà"), ProductMaintenance::EnterCodeText, ProductMaintenance::Field::Code},
        {QStringLiteral("6005"), QStringLiteral("Bánh \"mì\" 12\""), QString(), ProductMaintenance::Field::None},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        prompter.texts.clear();
        products.clearEntry();
        products.entry().code = c.code;
        products.entry().name = c.name;
        const ProductMaintenance::SaveResult result = products.save();
        // The trimmed code is used, so the blank-code case looks up an empty code, which has no
        // row.
        const QString stored = column(QStringLiteral("STOCKNAME"), c.code.trimmed());
        if (c.message.isEmpty()) {
            EXPECT_EQ(result, ProductMaintenance::SaveResult::Inserted);
            EXPECT_EQ(stored, c.name);
            EXPECT_TRUE(prompter.texts.isEmpty());
        } else {
            EXPECT_EQ(result, ProductMaintenance::SaveResult::Refused);
            EXPECT_EQ(products.refusedField(), c.field);
            EXPECT_EQ(prompter.texts, QStringList {c.message});
            EXPECT_TRUE(stored.isEmpty());
        }
    }
}

TEST_F(ProductMaintenanceTest, ALongNameIsCutAtAWholeCharacterWithinItsBytes)
{
    products.entry().code = QStringLiteral("7001");
    // Thirty of these characters take 90 bytes in UTF-8. Twenty-six are kept, 78 bytes, because a
    // 27th would reach 81, so the cut falls between characters.
    products.entry().name = QString(30, QChar(0x1EA1)); // "ạ": 3 bytes each
    ASSERT_EQ(products.save(), ProductMaintenance::SaveResult::Inserted);
    EXPECT_EQ(column(QStringLiteral("STOCKNAME"), QStringLiteral("7001")), QString(26, QChar(0x1EA1)));
}

TEST(ProductCodeRules, NextProductAndCategoryCodes)
{
    // Codes of the range start at 99900001 and go one above the highest; a highest code that is no
    // number starts the range over.
    EXPECT_EQ(ProductMaintenance::nextProductCode(std::nullopt), QStringLiteral("99900001"));
    EXPECT_EQ(ProductMaintenance::nextProductCode(QStringLiteral("99900041")), QStringLiteral("99900042"));
    EXPECT_EQ(ProductMaintenance::nextProductCode(QStringLiteral("9990ABCD")), QStringLiteral("99900001"));

    QStringList all;
    for (int n = 1; n <= 99; ++n)
        if (n != 42)
            all << QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
    // The next category code is one above the highest two-digit number, 09 giving 10, and codes
    // with a letter are ignored. Above 99 the lowest free number is taken instead: 01 beside 99,
    // 42 when only 42 is missing, and an empty string when all 99 are used.
    const struct
    {
        QStringList codes;
        QString next;
    } cases[] = {
        {{}, QStringLiteral("01")},
        {{QStringLiteral("01"), QStringLiteral("09"), QStringLiteral("03")}, QStringLiteral("10")},
        {{QStringLiteral("0A"), QStringLiteral("A1"), QStringLiteral("05")}, QStringLiteral("06")},
        {{QStringLiteral("99")}, QStringLiteral("01")},
        {all, QStringLiteral("42")},
        {all + QStringList {QStringLiteral("42")}, QString()},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.codes.join(QLatin1Char(' ')).toStdString());
        EXPECT_EQ(ProductMaintenance::nextCategoryCode(c.codes), c.next);
    }
}

// Only eight-digit codes of the range count: a longer code or one with a
// letter also sorts into the range as text.
TEST_F(ProductMaintenanceTest, TheNextFreeCodeFollowsTheHighestEightDigitCodeOfTheRange)
{
    // An empty range gives the first code. Of the rows added, 999000091 and 9990000A sort above
    // 99900005 as text and 99800000 lies outside the range, so only 99900005 counts and the next
    // code is 99900006.
    ASSERT_TRUE(products.nextFreeCode());
    EXPECT_EQ(products.entry().code, QStringLiteral("99900001"));
    for (const char *code : {"99900005", "999000091", "9990000A", "99800000"})
        t.exec(QStringLiteral("INSERT INTO HSTOCK (STOCKCODE, STOCKNAME) VALUES ('%1', 'x')").arg(QLatin1String(code)));
    ASSERT_TRUE(products.nextFreeCode());
    EXPECT_EQ(products.entry().code, QStringLiteral("99900006"));
}

TEST_F(ProductMaintenanceTest, CategoriesGetTheNextCodeAndAreSavedInUpperCase)
{
    // The demo categories are 01 to 03 and A1 has a letter, so the next code is 04.
    t.exec(QStringLiteral("INSERT INTO HSTOCKGOO (GUBUNCODE, GUBUNNAME) VALUES ('A1', 'Khác')"));
    ASSERT_TRUE(products.newCategory());
    EXPECT_EQ(products.categoryEntry().code, QStringLiteral("04"));

    products.categoryEntry() = CategoryEntry {QStringLiteral("b2"), QStringLiteral("Bánh"), QStringLiteral("Cake"),
                                              QStringLiteral("Ngọt")};
    // The lower-case code b2 is stored as B2, and INPUTDT takes the date of the test clock.
    ASSERT_TRUE(products.saveCategory());
    EXPECT_EQ(t.scalar(QStringLiteral("SELECT GUBUNNAME || '/' || GUBUNNAME1 || '/' || GUBUNNAME2 || '/' || INPUTDT"
                                      " FROM HSTOCKGOO WHERE GUBUNCODE = 'B2'"))
                  .toString(),
              QStringLiteral("Bánh/Cake/Ngọt/20260302"));
    EXPECT_GE(categoryIndex(QStringLiteral("B2")), 0);

    // The same code again renames it.
    products.categoryEntry() = CategoryEntry {QStringLiteral("B2"), QStringLiteral("Bánh ngọt"), {}, {}};
    // Saving an existing code updates its row; the COUNT grouped by name shows that a single row
    // B2 with the new name remains.
    ASSERT_TRUE(products.saveCategory());
    EXPECT_EQ(t.scalar(QStringLiteral("SELECT COUNT(*) || GUBUNNAME FROM HSTOCKGOO WHERE GUBUNCODE = 'B2'"
                                      " GROUP BY GUBUNNAME"))
                  .toString(),
              QStringLiteral("1Bánh ngọt"));
    // A choice line shows the name padded to a fixed width, then the code.
    EXPECT_EQ(ProductMaintenance::choiceText(CodeName {QStringLiteral("B2"), QStringLiteral("Bánh")}),
              QStringLiteral("Bánh                B2"));
}

TEST_F(ProductMaintenanceTest, DeletingAsksFirst)
{
    // The queued cancel refuses the first delete and the row stays; with no answer queued for the
    // second call, the test expects it to delete.
    prompter.answers << ModalResult::mrCancel;
    EXPECT_FALSE(products.remove(QStringLiteral("1001"), QStringLiteral("Cà phê đen đá")));
    EXPECT_EQ(prompter.texts.value(0), QStringLiteral(" có muốn xóa Cà phê đen đá?"));
    EXPECT_EQ(column(QStringLiteral("STOCKCODE"), QStringLiteral("1001")), QStringLiteral("1001"));
    EXPECT_TRUE(products.remove(QStringLiteral("1001"), QStringLiteral("Cà phê đen đá")));
    EXPECT_TRUE(column(QStringLiteral("STOCKCODE"), QStringLiteral("1001")).isEmpty());
}

// A database refusal is told with its reason, and nothing is changed.
TEST_F(ProductMaintenanceTest, ADatabaseErrorIsToldWithItsReasonAndChangesNothing)
{
    ASSERT_TRUE(products.open(QStringLiteral("1002")));
    products.entry().salePrice = QStringLiteral("99000");
    // A trigger that raises on every HSTOCK update makes the save fail in the database; the
    // message joins ErrorText and the database's reason and is shown through the prompter, while
    // the row keeps its price of 29000.
    t.exec(QStringLiteral("CREATE EXCEPTION E_PRODUCT_TEST 'refused by the test'"));
    t.exec(QStringLiteral("CREATE TRIGGER T_PRODUCT_TEST FOR HSTOCK BEFORE UPDATE AS BEGIN EXCEPTION E_PRODUCT_TEST; END"));
    EXPECT_EQ(products.save(), ProductMaintenance::SaveResult::Failed);
    EXPECT_TRUE(products.message().startsWith(ProductMaintenance::ErrorText));
    EXPECT_TRUE(products.message().contains(QStringLiteral("refused by the test"))) << products.message().toStdString();
    EXPECT_EQ(prompter.texts.value(0), products.message());
    // The panel keeps what was typed, for another try.
    EXPECT_TRUE(products.isEditing());
    EXPECT_EQ(products.entry().salePrice, QStringLiteral("99000"));
    EXPECT_EQ(column(QStringLiteral("SALEAMT"), QStringLiteral("1002")), QStringLiteral("29000"));
}

TEST(PriceLabelTest, TheCommandLinesOfOneLabel)
{
    // A label holds the barcode, the price text and the copy count; the count ends the command as
    // P3.
    PriceLabel label {QStringLiteral("8934563123456"), QStringLiteral("25.000"), 3};
    EXPECT_EQ(label.command(), QByteArray("SS3\r\nSTt\r\nSM0,0\r\nSW220\r\nSL110\r\nSF1,0\r\nSOT\r\n"
                                          "B10,45,1,2,6,65,0,1,'8934563123456'\r\n"
                                          "T10,20,2,1,1,0,0,N,N,F,'25.000'\r\nP3\r\n"));
    // A quote would end the printer's text field early.
    label.barcode = QStringLiteral("AB'C");
    // The quote is dropped from the barcode, not escaped, leaving ABC.
    EXPECT_TRUE(label.command().contains("B10,45,1,2,6,65,0,1,'ABC'\r\n"));
}

TEST_F(ProductMaintenanceTest, TheLabelBarcodeIsTheSecondNameOnlyWhenAskedForAndPresent)
{
    Product product;
    product.StockCode = QStringLiteral("1001");
    // The sale price 1250000 becomes the label text 1.250.000 in every case.
    product.SaleAmt = 1250000;
    // The second name becomes the barcode only when it is asked for and not empty; otherwise the
    // product code is used.
    const struct
    {
        bool secondName;
        QString name2;
        QString barcode;
    } cases[] = {
        {true, QStringLiteral("8934563123456"), QStringLiteral("8934563123456")},
        {true, QString(), QStringLiteral("1001")},
        {false, QStringLiteral("8934563123456"), QStringLiteral("1001")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name2.toStdString());
        product.StockName2 = c.name2;
        RecordingLabelOutput output;
        ASSERT_TRUE(products.printLabel(product, c.secondName, 2, output));
        ASSERT_EQ(output.labels.size(), 1);
        EXPECT_EQ(output.labels.at(0).barcode, c.barcode);
        EXPECT_EQ(output.labels.at(0).priceText, QStringLiteral("1.250.000"));
        EXPECT_EQ(output.labels.at(0).count, 2);
    }

    RecordingLabelOutput output;
    // With no product chosen, printing is refused with ChooseText and nothing reaches the output.
    EXPECT_FALSE(products.printLabel(std::nullopt, true, 1, output));
    EXPECT_EQ(prompter.texts.value(0), ProductMaintenance::ChooseText);
    EXPECT_TRUE(output.labels.isEmpty());

    // A failing output makes printLabel return false, with the output's error text in message().
    output.failure = QStringLiteral("/dev/ttyS9: No such file");
    EXPECT_FALSE(products.printLabel(product, true, 1, output));
    EXPECT_TRUE(products.message().contains(output.failure));
}

TEST_F(ProductMaintenanceTest, LabelsWithoutALabelPrinterBecomeAPdfPagePerCopy)
{
    // LabelPdf writes into a print folder under the test database's folder, names the file from
    // the test clock's date and time, and returns an empty string on success.
    LabelPdf pdf(t.folder() + QStringLiteral("/print"), clock);
    ASSERT_TRUE(pdf.print(PriceLabel {QStringLiteral("99900001"), QStringLiteral("25.000"), 2}).isEmpty());
    EXPECT_EQ(pdf.lastFile(), t.folder() + QStringLiteral("/print/20260302-120000-label.pdf"));
    QFile file(pdf.lastFile());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF"));
    // Each copy is one page; the text /Type /Page also occurs inside /Type /Pages, so the page
    // tree entry is subtracted to count 2 pages.
    EXPECT_EQ(bytes.count("/Type /Page") - bytes.count("/Type /Pages"), 2);
}
