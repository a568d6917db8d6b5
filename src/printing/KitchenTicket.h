#pragma once

#include "printing/PrintLine.h"

#include <QCoreApplication>

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>

class PrintJobSink;
struct Settings;

// The kitchen ticket text of one table, per kitchen printer number.
struct KitchenTickets
{
    // Entry 0 holds the head (and the lines of products without a kitchen
    // printer); entries 1..12 hold the text for kitchen printers 1..12.
    std::array<QString, 13> entries;
    // The head and the foot of a ticket on their own.
    QString head;
    QString foot;
    // Stored lines whose printer number lies beyond 12: no entry holds them.
    QList<PrintLine> outOfRange;
};

// Composes the kitchen tickets of the stored lines of an order, with the
// command vocabulary of print jobs in the text, and prints them on the
// kitchen printers that have an output.
class KitchenTicket
{
public:
    // What the ticket tells the kitchen: an order (titled PrnTitle3) or a
    // cancellation (titled ordTitle3).
    enum class Kind { Order, Cancel };

    explicit KitchenTicket(const Settings &settings);

    void setKind(Kind kind) { m_kind = kind; }
    // Marks the ticket "<in lại>" under its title: a reprint, or lines that
    // may have printed before.
    void setReprint(bool reprint) { m_reprint = reprint; }

    // The takeaway tag in front of a takeaway line's name.
    static QString takeawayTag() { return QCoreApplication::translate("KitchenTicket", "Mang về "); }

    // The ticket text of the order list. Only stored lines (SavedMark "*")
    // are printed; a line goes to its kitchen printer number (1 when the
    // number cannot be read). With KitPrtOpt 0 an entry holds only lines;
    // with 1 every line is a whole ticket, with 2 one ticket per unit.
    KitchenTickets reKitPrn(const QList<PrintLine> &LV, const QString &OrdNO, const QString &CurPosNo,
                            const QString &oUserNM, const QDateTime &now) const;

    // The text printed on kitchen printer n (1..12): for KitPrtOpt 0 the head,
    // the lines and the foot; otherwise the entry as composed. Empty when the
    // printer has nothing to print.
    QString ticketFor(const KitchenTickets &tickets, int n) const;

    // Prints each kitchen printer's ticket where `printerFor(n)` gives a
    // printer; the others are only composed. Returns one message per printer
    // that failed.
    QStringList print(const KitchenTickets &tickets, const std::function<PrintJobSink *(int n)> &printerFor) const;

    // The separator line of the ticket: 21 dashes, as many as a double-width
    // row holds (16 on 58 mm paper).
    QString rule() const;

private:
    QString title() const;
    QString fontSelector(bool useFont) const;
    QString composeHead(const QString &OrdNO, const QString &CurPosNo) const;
    QString composeFoot(const QString &oUserNM, const QDateTime &now) const;

    const Settings &m_settings;
    Kind m_kind = Kind::Order;
    bool m_reprint = false;
};
