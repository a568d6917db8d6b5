/*
 * Backs the product screen's entry panel: it loads a product into m_entry, checks the fields and
 * writes them through ProductStore, and it also removes products, adds categories and prints price
 * labels. The category and set choices are read by loadChoices(), and m_entry keeps indices into
 * those lists, so the lists are reloaded before a product is opened and after a category is saved.
 * Each database failure goes through fail(), which puts the reason in m_message and shows it.
 * Callers use m_message to tell a failure from a plain "not found" or "refused".
 */
#include "masterdata/ProductMaintenance.h"

#include "backoffice/CashInOut.h"
#include "core/Clock.h"
#include "core/Database.h"
#include "core/Messages.h"
#include "core/ShownText.h"
#include "core/Terminal.h"
#include "core/TextFormat.h"
#include "core/VietnameseWords.h"
#include "masterdata/PriceLabel.h"
#include "masterdata/ProductStore.h"

#include <QCoreApplication>
#include <QDateTime>

// The untranslated texts are stored here and only translated when shown() passes them through
// shownText with this context.
const QString ProductMaintenance::EnterCodeText =
    QString::fromUtf8(QT_TRANSLATE_NOOP("ProductMaintenance", "dang ky ma sanpham"));
const QString ProductMaintenance::EnterNameText =
    QString::fromUtf8(QT_TRANSLATE_NOOP("ProductMaintenance", "dang ky ten sanpham"));
const QString ProductMaintenance::BadNameText =
    QString::fromUtf8(QT_TRANSLATE_NOOP("ProductMaintenance", "khong duoc ma ten"));
const QString ProductMaintenance::DeleteText =
    QString::fromUtf8(QT_TRANSLATE_NOOP("ProductMaintenance", " có muốn xóa %1?"));
const QString ProductMaintenance::ChooseText =
    QString::fromUtf8(QT_TRANSLATE_NOOP("ProductMaintenance", "Chọn một sản phẩm để in."));
const QString ProductMaintenance::ErrorText =
    QString::fromUtf8(QT_TRANSLATE_NOOP("ProductMaintenance", "Lỗi cơ sở dữ liệu: "));

namespace {

QString shown(const QString &text)
{
    return shownText("ProductMaintenance", text);
}

// An amount field: separators removed, 0 when not a whole number.
qint64 amountOf(const QString &text)
{
    bool ok = false;
    const qint64 value = UnComma(text).trimmed().toLongLong(&ok);
    return ok ? value : 0;
}

constexpr int KitchenPrinters = 6;
constexpr int SpecialMenuPrinters = 5;
const QString NoKitchenCode = QStringLiteral("k");

}

ProductMaintenance::ProductMaintenance(Terminal &terminal) : m_terminal(terminal) {}

// The date stored with saved rows, as eight digits: year, month and day.
QString ProductMaintenance::today() const
{
    return m_terminal.clock->now().toString(QStringLiteral("yyyyMMdd"));
}

void ProductMaintenance::fail(const QString &error)
{
    // Callers check m_message after a false result to see that the database failed.
    m_message = shown(ErrorText) + error;
    PcmsMsg(m_terminal, m_message, MsgKind::Ok);
}

bool ProductMaintenance::loadChoices()
{
    ProductStore store(m_terminal.db->handle());
    const StoreResult<QList<CodeName>> categories = store.categories();
    if (!categories) {
        fail(categories.error());
        return false;
    }
    const StoreResult<QList<CodeName>> sets = store.sets();
    if (!sets) {
        fail(sets.error());
        return false;
    }
    // The chosen entries stay on the same codes when the lists change.
    const QString category = m_entry.categoryIndex >= 0 && m_entry.categoryIndex < m_categories.size()
                                 ? m_categories.at(m_entry.categoryIndex).code
                                 : QString();
    m_categories = *categories;
    m_sets = *sets;
    m_entry.categoryIndex = -1;
    for (int i = 0; i < m_categories.size(); ++i) {
        if (!category.isEmpty() && m_categories.at(i).code == category)
            m_entry.categoryIndex = i;
    }
    // A set index of 0 means no set, and 1 .. m_sets.size() are the sets.
    if (m_entry.setIndex > m_sets.size())
        m_entry.setIndex = 0;
    return true;
}

QString ProductMaintenance::choiceText(const CodeName &choice)
{
    // The name is padded to 20 characters, so the codes line up in a list shown in a fixed-width
    // font.
    return choice.name.leftJustified(20) + choice.code;
}

void ProductMaintenance::clearEntry(bool keepCode)
{
    const QString code = m_entry.code;
    m_entry = ProductEntry {};
    if (keepCode)
        m_entry.code = code;
    m_editing = false;
    m_message.clear();
    m_refusedField = Field::None;
}

// Product codes are numbered after the highest one. No code at all gives "99900001", "99900042"
// gives "99900043", and a highest code that is not a number is treated as 99900000.
QString ProductMaintenance::nextProductCode(const std::optional<QString> &highest)
{
    constexpr qint64 BeforeRange = 99900000;
    if (!highest)
        return QStringLiteral("99900001");
    bool ok = false;
    const qint64 value = highest->trimmed().toLongLong(&ok);
    return QString::number((ok ? value : BeforeRange) + 1);
}

QString ProductMaintenance::nextCategoryCode(const QStringList &codes)
{
    QList<bool> taken(100, false);
    int highest = 0;
    for (const QString &code : codes) {
        const QString c = code.trimmed();
        bool ok = false;
        const int value = c.toInt(&ok);
        // Only two-character codes that are whole numbers count, so every index into taken stays
        // between 0 and 99.
        if (c.size() != 2 || !ok || value < 0)
            continue;
        taken[value] = true;
        highest = qMax(highest, value);
    }
    const auto twoDigits = [](int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); };
    // Normally the next code follows the highest. For codes "01", "02" and "05" that gives "06".
    // Once "99" is taken, the first free code from "01" is used: for "01", "02" and "99" that is
    // "03". An empty text means all 99 are taken.
    if (highest < 99)
        return twoDigits(highest + 1);
    for (int n = 1; n <= 99; ++n) {
        if (!taken[n])
            return twoDigits(n);
    }
    return QString();
}

bool ProductMaintenance::nameAllowed(const QString &name)
{
    // Quotes and commas are refused in a name, and so is a blank one.
    return !name.trimmed().isEmpty() && !name.contains(QLatin1Char('\'')) && !name.contains(QLatin1Char(','));
}

QString ProductMaintenance::kitchenCode(int index)
{
    // Index 0 and anything past the eleven printers mean no kitchen printing. Indices 1-6 are the
    // printers and 7-11 the special menu outputs, the same order as kitchenChoices().
    if (index <= 0 || index > KitchenPrinters + SpecialMenuPrinters)
        return NoKitchenCode;
    return QString::number(index);
}

int ProductMaintenance::kitchenIndexOf(const QString &kitPrn)
{
    bool ok = false;
    const int index = kitPrn.trimmed().toInt(&ok);
    return ok && index >= 1 && index <= KitchenPrinters + SpecialMenuPrinters ? index : 0;
}

QStringList ProductMaintenance::kitchenChoices()
{
    QStringList choices {QCoreApplication::translate("ProductMaintenance", "출력안함")};
    for (int n = 1; n <= KitchenPrinters; ++n)
        choices << QStringLiteral("#Printer%1").arg(n);
    for (int n = 1; n <= SpecialMenuPrinters; ++n)
        choices << QCoreApplication::translate("ProductMaintenance", "#특정메뉴전송%1").arg(n);
    return choices;
}

QStringList ProductMaintenance::taxChoices()
{
    // Index 0 is the taxed word and index 1 the tax-free word, which is how productOfEntry and
    // open read taxIndex.
    return {GetVietnam().V_VAT, GetVietnam().V_NOVAT};
}

QString ProductMaintenance::priceText(qint64 amount)
{
    return FormatAmount(amount);
}

Product ProductMaintenance::productOfEntry() const
{
    Product p;
    // Each field is cut to its column size. Names, standard and unit are cut by bytes through
    // fitBytes, and the code and second name by characters.
    p.StockCode = m_entry.code.trimmed().left(MaxCodeLength);
    p.StockName = CashInOut::fitBytes(m_entry.name.trimmed(), MaxNameBytes);
    p.StockName2 = m_entry.name2.trimmed().left(MaxNameLength);
    p.Standard = CashInOut::fitBytes(m_entry.standard, MaxStandardBytes);
    p.Unit = CashInOut::fitBytes(m_entry.unit, MaxUnitBytes);
    p.MaeipAmt = amountOf(m_entry.buyPrice);
    p.SaleAmt = amountOf(m_entry.salePrice);
    p.NowMaeip = amountOf(m_entry.nowCost);
    p.KitPrn = kitchenCode(m_entry.kitchenIndex);
    if (m_entry.categoryIndex >= 0 && m_entry.categoryIndex < m_categories.size())
        p.GubunCode = m_categories.at(m_entry.categoryIndex).code;
    p.Vat = m_entry.taxIndex == 1 ? GetVietnam().V_NOVAT : GetVietnam().V_VAT;
    // setIndex is 1-based because 0 stands for no set.
    if (m_entry.setIndex > 0 && m_entry.setIndex <= m_sets.size())
        p.SETCODE = m_sets.at(m_entry.setIndex - 1).code;
    return p;
}

bool ProductMaintenance::nextFreeCode()
{
    m_message.clear();
    const StoreResult<std::optional<QString>> highest = ProductStore(m_terminal.db->handle()).highestOwnCode();
    if (!highest) {
        fail(highest.error());
        return false;
    }
    m_entry.code = nextProductCode(*highest);
    return true;
}

bool ProductMaintenance::lookUpCode()
{
    const QString code = m_entry.code.trimmed();
    // open() fails both when the code is unknown and when the database fails, and only a failure
    // sets m_message. An unknown code empties the panel but keeps the code, ready for a new
    // product.
    if (!code.isEmpty() && open(code))
        return true;
    if (!m_message.isEmpty())
        return false;
    clearEntry(true);
    m_entry.code = code;
    return false;
}

bool ProductMaintenance::open(const QString &code)
{
    m_message.clear();
    const StoreResult<std::optional<Product>> found = ProductStore(m_terminal.db->handle()).find(code);
    if (!found) {
        fail(found.error());
        return false;
    }
    if (!*found)
        return false;
    // The choices are read again so that the category and set indices below point into current
    // lists.
    if (!loadChoices())
        return false;
    const Product &p = **found;
    m_entry = ProductEntry {};
    m_entry.code = p.StockCode;
    m_entry.name = p.StockName;
    m_entry.name2 = p.StockName2;
    m_entry.standard = p.Standard;
    m_entry.unit = p.Unit;
    m_entry.buyPrice = QString::number(p.MaeipAmt);
    m_entry.salePrice = QString::number(p.SaleAmt);
    m_entry.nowCost = QString::number(p.NowMaeip);
    // The stored kitchen printer is shown, so that saving keeps it.
    m_entry.kitchenIndex = kitchenIndexOf(p.KitPrn);
    for (int i = 0; i < m_categories.size(); ++i) {
        if (m_categories.at(i).code == p.GubunCode)
            m_entry.categoryIndex = i;
    }
    m_entry.taxIndex = p.Vat == GetVietnam().V_NOVAT ? 1 : 0;
    for (int i = 0; i < m_sets.size(); ++i) {
        // Stored as i + 1 because index 0 means no set.
        if (m_sets.at(i).code == p.SETCODE)
            m_entry.setIndex = i + 1;
    }
    m_editing = true;
    return true;
}

ProductMaintenance::SaveResult ProductMaintenance::save()
{
    m_message.clear();
    m_refusedField = Field::None;
    // The checks run in this order, and m_refusedField names the first field that failed so the
    // screen can return to it.
    if (m_entry.code.trimmed().isEmpty()) {
        m_refusedField = Field::Code;
        PcmsMsg(m_terminal, shown(EnterCodeText), MsgKind::Ok);
        return SaveResult::Refused;
    }
    if (m_entry.name.trimmed().isEmpty()) {
        m_refusedField = Field::Name;
        PcmsMsg(m_terminal, shown(EnterNameText), MsgKind::Ok);
        return SaveResult::Refused;
    }
    if (!nameAllowed(m_entry.name)) {
        m_refusedField = Field::Name;
        PcmsMsg(m_terminal, shown(BadNameText), MsgKind::Ok);
        return SaveResult::Refused;
    }
    Product product = productOfEntry();
    const StoreResult<bool> inserted = ProductStore(m_terminal.db->handle()).save(product, today());
    if (!inserted) {
        fail(inserted.error());
        return SaveResult::Failed;
    }
    m_saved = product;
    // True means a new row was written, and the new product starts with no stock.
    if (*inserted) {
        m_saved.QTY = 0;
        // The panel stays open for the next product, with the same choices.
        const ProductEntry previous = m_entry;
        clearEntry();
        m_entry.kitchenIndex = previous.kitchenIndex;
        m_entry.categoryIndex = previous.categoryIndex;
        m_entry.taxIndex = previous.taxIndex;
        m_entry.setIndex = previous.setIndex;
        return SaveResult::Inserted;
    }
    // After an update the panel is emptied completely, without keeping the previous choices.
    clearEntry();
    return SaveResult::Updated;
}

bool ProductMaintenance::remove(const QString &code, const QString &name)
{
    m_message.clear();
    // An empty code returns false without a message, and so does a cancelled confirmation.
    if (code.isEmpty())
        return false;
    if (PcmsMsg(m_terminal, shown(DeleteText).arg(name), MsgKind::OkCancel) != ModalResult::mrOK)
        return false;
    const StoreResult<> removed = ProductStore(m_terminal.db->handle()).remove(code);
    if (!removed) {
        fail(removed.error());
        return false;
    }
    return true;
}

bool ProductMaintenance::newCategory()
{
    m_message.clear();
    m_category = CategoryEntry {};
    const StoreResult<QStringList> codes = ProductStore(m_terminal.db->handle()).categoryCodesInRange();
    if (!codes) {
        fail(codes.error());
        return false;
    }
    m_category.code = nextCategoryCode(*codes);
    return true;
}

bool ProductMaintenance::saveCategory()
{
    m_message.clear();
    ProductCategory c;
    // Category codes are stored in upper case and cut to the column size.
    c.GubunCode = m_category.code.trimmed().toUpper().left(MaxCategoryCodeLength);
    c.GubunName = m_category.name.trimmed().left(MaxCategoryNameLength);
    c.GubunName1 = m_category.name1.trimmed().left(MaxCategoryNameLength);
    c.GubunName2 = m_category.name2.trimmed().left(MaxCategoryName2Length);
    // A category without a code could never be chosen again.
    if (c.GubunCode.isEmpty()) {
        PcmsMsg(m_terminal, QCoreApplication::translate("ProductMaintenance", "Nhập mã nhóm hàng"), MsgKind::Ok);
        return false;
    }
    const StoreResult<bool> saved = ProductStore(m_terminal.db->handle()).saveCategory(c, today());
    if (!saved) {
        fail(saved.error());
        return false;
    }
    m_category = CategoryEntry {};
    // The lists are read again so the new category can be chosen at once, and the chosen product
    // category stays on its code.
    return loadChoices();
}

bool ProductMaintenance::printLabel(const std::optional<Product> &product, bool secondName, int count,
                                    LabelOutput &output)
{
    m_message.clear();
    if (!product) {
        PcmsMsg(m_terminal, shown(ChooseText), MsgKind::Ok);
        return false;
    }
    PriceLabel label;
    // The second name is used as the barcode only when asked for and not empty, otherwise the
    // product code is used.
    label.barcode = secondName && !product->StockName2.isEmpty() ? product->StockName2 : product->StockCode;
    label.priceText = priceText(product->SaleAmt);
    // A count below 1 still prints one label.
    label.count = qMax(1, count);
    const QString error = output.print(label);
    if (!error.isEmpty()) {
        m_message = QCoreApplication::translate("ProductMaintenance", "Không in được nhãn: ") + error;
        PcmsMsg(m_terminal, m_message, MsgKind::Ok);
        return false;
    }
    return true;
}
