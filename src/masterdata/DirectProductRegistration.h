#pragma once

#include <QString>
#include <QtGlobal>

struct Terminal;

// The rules of registering, at the order screen, a code that matched no
// product: the code (read-only), a name that starts as the new-product word,
// a price typed in digits and a tax word that the tax button switches
// between taxed and tax-free. Confirming stores the product (with its zero
// stock-count line) in one transaction and puts it into the catalog in
// memory, so the order screen sells it at once; it has no menu button.
class DirectProductRegistration
{
public:
    enum class Field
    {
        Code,
        Name,
        Price,
    };

    DirectProductRegistration(Terminal &terminal, const QString &code);

    // The stored tax words: taxed (the first shown) and tax-free. They are
    // written as they are, whatever language the till shows.
    static QString taxedWord();
    static QString taxFreeWord();
    // The name a new product starts with, in the till's language.
    static QString newProductName();
    // The price typed: its whole number, 0 when it is empty or not a number.
    static qint64 priceOf(const QString &text);

    const QString &code() const { return m_code; }
    const QString &name() const { return m_name; }
    const QString &price() const { return m_price; }
    const QString &taxWord() const { return m_taxWord; }
    Field focus() const { return m_focus; }

    void setName(const QString &name) { m_name = name; }
    void setPrice(const QString &price) { m_price = price; }
    void setFocus(Field field) { m_focus = field; }

    // The keypad: a digit is added to the name or price field that last had
    // the focus, BACK removes its last character, ENTER moves the focus on
    // (code, name, price, then the code again).
    void keypadDigit(int digit);
    void keypadBack();
    void keypadEnter();
    // The tax button: taxed, tax-free, taxed ...
    void toggleTax();

    // Registers the product. An empty code, a code HSTOCK has already and a
    // database error are told in the message box and leave nothing written;
    // true when the product is stored.
    bool confirm();
    // After confirm(): the product's position in the catalog's StockInfo
    // (iiTag), 0 when the product table in memory is full.
    int position() const { return m_position; }

private:
    QString *focusedText();

    Terminal &m_terminal;
    QString m_code;
    QString m_name;
    QString m_price;
    QString m_taxWord;
    Field m_focus = Field::Name;
    int m_position = 0;
};
