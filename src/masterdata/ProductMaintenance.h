#pragma once

#include "masterdata/Product.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class LabelOutput;
struct Terminal;

// What the product panel's fields hold, as typed.
struct ProductEntry
{
    QString code;
    QString name;
    QString name2;     // second name / alternative barcode
    QString standard;
    QString unit;
    QString buyPrice;  // purchase price
    QString salePrice;
    QString nowCost;   // current cost
    int kitchenIndex = 0;   // ComboBox8: 0 no printing, 1-6 printers, 7-11 special menus
    int categoryIndex = -1; // position in categoryChoices(); -1 none
    int taxIndex = 0;       // 0 taxed, 1 tax-exempt
    int setIndex = 0;       // 0 none, else position + 1 in setChoices()
};

// What the category panel's fields hold.
struct CategoryEntry
{
    QString code;
    QString name;
    QString name1;
    QString name2;
};

// The rules of the product screen: the next free product and category codes,
// taking a product into the panel by its code, saving it (category, tax kind,
// set and kitchen printer as chosen; the stock quantity of an existing
// product stays), deleting it, saving categories and printing price labels.
// Refusals are told in the message box; database errors go to message() with
// their reason and change nothing.
class ProductMaintenance
{
public:
    explicit ProductMaintenance(Terminal &terminal);

    enum class SaveResult { Refused, Failed, Inserted, Updated };
    enum class Field { None, Code, Name };

    // Reads the category and set choices again.
    bool loadChoices();
    const QList<CodeName> &categoryChoices() const { return m_categories; }
    const QList<CodeName> &setChoices() const { return m_sets; }
    // A choice as the lists show it: the name left-aligned in 20 positions,
    // then the code.
    static QString choiceText(const CodeName &choice);

    ProductEntry &entry() { return m_entry; }
    const ProductEntry &entry() const { return m_entry; }
    CategoryEntry &categoryEntry() { return m_category; }
    // An existing product is in the panel: its code is locked and saving
    // changes it.
    bool isEditing() const { return m_editing; }
    // The database error of the last step; empty when it went through.
    QString message() const { return m_message; }
    // The field a refused save points at.
    Field refusedField() const { return m_refusedField; }

    // Empties the panel, keeping the code when asked, and leaves edit mode.
    void clearEntry(bool keepCode = false);

    // F7: puts the next free code of the till's own range into the entry.
    bool nextFreeCode();
    // The code has been entered: an existing product is taken into the panel
    // (true); otherwise the panel is emptied but for the code (false).
    bool lookUpCode();
    // Takes the product of `code` into the panel; false when there is none.
    bool open(const QString &code);

    // Saves the panel. After a save, savedProduct() is what was written.
    SaveResult save();
    const Product &savedProduct() const { return m_saved; }

    // Asks, then deletes the product. True when deleted.
    bool remove(const QString &code, const QString &name);

    // Empties the category panel and proposes the next category code.
    bool newCategory();
    // Saves the category panel (code in upper case) and reads the choices
    // again; true when written.
    bool saveCategory();

    // Prints `count` labels of `product` on `output`: the barcode is the
    // second name when `secondName` is on and there is one, else the code.
    // False with the reason in message() when the output failed.
    bool printLabel(const std::optional<Product> &product, bool secondName, int count, LabelOutput &output);

    // The product as the entry describes it (texts trimmed and cut to their
    // columns, numbers read, choices turned into their codes).
    Product productOfEntry() const;

    // The next free code after the highest one of the till's own range;
    // "99900001" when the range is empty.
    static QString nextProductCode(const std::optional<QString> &highest);
    // The code after the highest two-digit category code, "01" when there is
    // none; after "99" the lowest free two-digit code, empty when all are used.
    static QString nextCategoryCode(const QStringList &codes);
    // A name the product table may hold: not empty, no single quote, no comma.
    static bool nameAllowed(const QString &name);
    // The stored kitchen printer of a choice position, and back.
    static QString kitchenCode(int index);
    static int kitchenIndexOf(const QString &kitPrn);
    static QStringList kitchenChoices();
    static QStringList taxChoices();
    // The price as the product list shows it.
    static QString priceText(qint64 amount);

    // Field and column limits.
    static constexpr int MaxCodeLength = 20;
    static constexpr int MaxNameLength = 30;
    static constexpr int MaxStandardLength = 18;
    static constexpr int MaxUnitLength = 6;
    static constexpr int MaxPriceLength = 10;
    static constexpr int MaxNowCostLength = 6;
    static constexpr int MaxNameBytes = 79;
    static constexpr int MaxStandardBytes = 39;
    static constexpr int MaxUnitBytes = 39;
    static constexpr int MaxCategoryCodeLength = 2;
    static constexpr int MaxCategoryNameLength = 20;
    static constexpr int MaxCategoryName2Length = 10;

    static const QString EnterCodeText;  // save without a code
    static const QString EnterNameText;  // save without a name
    static const QString BadNameText;    // a quote or comma in the name
    static const QString DeleteText;     // " có muốn xóa " + name + "?"
    static const QString ChooseText;     // label without a product
    static const QString ErrorText;      // before the database's text

private:
    QString today() const;
    void fail(const QString &error);

    Terminal &m_terminal;
    QList<CodeName> m_categories;
    QList<CodeName> m_sets;
    ProductEntry m_entry;
    CategoryEntry m_category;
    Product m_saved;
    bool m_editing = false;
    QString m_message;
    Field m_refusedField = Field::None;
};
