#pragma once

#include "backoffice/CashCount.h"
#include "backoffice/DayCloseStore.h"
#include "printing/TfmQRtype1.h"

#include <QString>

#include <functional>
#include <optional>

struct Terminal;

// The day close screen's rules: the settlement figures of the business date,
// the counted cash (one amount, or note by note), the settlement printout,
// the cashier change, the day close and the close cancel. Each write is one
// transaction with its journal row; questions and messages go through the
// terminal's message box.
class DayClose
{
public:
    explicit DayClose(Terminal &terminal);

    // Prints a settlement; false with the reason when it could not.
    using Printer = std::function<bool(const TfmQRtype1 &form, QString *error)>;
    void setPrinter(Printer printer) { m_printer = std::move(printer); }
    // The next cashier's login (the login dialog in its confirmation mode):
    // true when someone logged in, who is then the terminal's user.
    void setLogin(std::function<bool()> login) { m_login = std::move(login); }

    // Settles an earlier business date that was never closed instead of the
    // business date (the login offers it); it closes only that date's sales
    // and leaves the open business day as it is.
    void setForgottenDay(const QString &date);
    // The date this screen settles: the business date, or the forgotten day.
    QString closingDate() const;

    // ---- State as on showing ----------------------------------------------------

    // The day is closed already: only the close cancel is offered.
    bool dayClosed() const;
    // The date the picker shows on opening: the closing date, or the closed
    // date when the day is closed.
    QString initialDate() const;
    void setPickedDate(const QString &date) { m_picked = date; }
    QString pickedDate() const { return m_picked; }
    // Look-up, both closes and the close cancel work on the date settled only.
    bool onClosingDate() const;

    // ---- Counted cash -------------------------------------------------------------

    static constexpr int MaxCountedLength = 15;
    // A key of the counted-cash keypad: a digit, "00" or "CLEAR". Typing
    // drops a note-by-note count.
    void keyPress(const QString &key);
    QString countedText() const { return m_countedText; }
    qint64 counted() const;
    // The drawer counted note by note; its total becomes the counted cash.
    void setNoteCount(const CashCount &count);
    const std::optional<CashCount> &noteCount() const { return m_noteCount; }

    // ---- Look-up (SpeedButton1) ----------------------------------------------------

    // Reads the figures of the closing date; false with the error on the
    // message line.
    bool lookup();
    const Settlement &figures() const { return m_figures; }
    qint64 expectedCash() const { return m_figures.expectedCash(); }
    qint64 overShort() const { return counted() - expectedCash(); }

    // The settlement printout: the figures, the counted cash and the
    // difference, the note counts, then the journal's summary of the day.
    TfmQRtype1 printout() const;
    // Prints it (SpeedButton7); false with the reason on the message line.
    bool print();

    // ---- Closes --------------------------------------------------------------------

    // The day close (cbZ). Asks first when orders are still open; prints the
    // settlement; writes. False when stopped or not written (told).
    bool closeDay();
    // The cashier change (sbC): prints, the next cashier logs in, writes.
    bool changeCashier();
    // The close cancel: the close screen's (BitBtn1) takes back the latest
    // close of the picked date; the management menu's asks first and takes
    // back the latest close whatever its date.
    bool cancelClose();
    bool cancelCloseFromMenu();

    QString message() const { return m_message; }

    static QString startText();
    static QString closedText();

private:
    SalesScope salesScope() const;
    std::optional<int> closeTerminal() const;
    CloseRecord record(const QString &saleGB, const QString &time) const;
    bool printSettlement();
    bool askAboutOpenOrders();
    bool cancel(bool fromMenu);
    void failed(const QString &lead, const QString &error);

    Terminal &m_terminal;
    DayCloseStore m_store;
    Printer m_printer;
    std::function<bool()> m_login;
    QString m_forgottenDay;
    QString m_picked;
    QString m_countedText;
    std::optional<CashCount> m_noteCount;
    Settlement m_figures;
    QString m_message;
};
