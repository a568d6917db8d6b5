#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class PrintJobSink;
struct Terminal;

// One hand-written item of a simple receipt.
struct SimpleItem
{
    QString name;
    qint64 amount = 0;
};

// The rules of the simple receipt screen: items typed by hand (a name and an
// amount) printed under the shop's receipt header as one print job. Nothing
// is recorded as a sale.
class SimpleReceipt
{
public:
    explicit SimpleReceipt(Terminal &terminal);

    QString Edit1;       // item name, first the setting useSimpleTxt
    QString Edit2;       // amount as shown, with thousands separators
    static constexpr int AmountLength = 11;

    // A key of the amount keypad: digits and "00" are added, "CLEAR" empties.
    void keyPress(const QString &key);
    qint64 amount() const;

    const QList<SimpleItem> &items() const { return m_items; }
    // Adds the item of the two fields when both are filled (SpeedButton4).
    bool add();
    // Removes item `row` (SpeedButton5).
    void remove(int row);

    // The print job of the items.
    QStringList compose() const;
    // Prints (SpeedButton2): with no items yet, the item of the fields is
    // added first when its amount is above 0; with none at all nothing
    // happens. False when nothing was printed; a printer error is in *error.
    bool print(PrintJobSink &printer, QString *error);

private:
    Terminal &m_terminal;
    QList<SimpleItem> m_items;
};
