/*
 * Holds the fields of the registration form for a code that matched no product and turns keypad
 * and button presses into edits of them. focusedText picks the field the keypad writes to, and
 * keypadEnter moves that focus round a cycle. confirm checks the code, hands code, name, price and
 * tax word to DirectProductStore in one call, then appends the stored product to the in-memory
 * catalog so the order screen can sell it.
 */
#include "masterdata/DirectProductRegistration.h"

#include "catalog/Catalog.h"
#include "core/Database.h"
#include "core/DayLog.h"
#include "core/Messages.h"
#include "core/Terminal.h"
#include "masterdata/DirectProductStore.h"

#include <QCoreApplication>

// The name starts as the new-product word and the tax word as taxed; the focus defaults to Name,
// so the first keypad digits go to the name.
DirectProductRegistration::DirectProductRegistration(Terminal &terminal, const QString &code)
    : m_terminal(terminal), m_code(code), m_name(newProductName()), m_taxWord(taxedWord())
{
}

QString DirectProductRegistration::taxedWord()
{
    return QStringLiteral("과세");
}

QString DirectProductRegistration::taxFreeWord()
{
    return QStringLiteral("면세");
}

QString DirectProductRegistration::newProductName()
{
    return QCoreApplication::translate("TfmDirStockReg", "신규상품");
}

// Surrounding spaces are ignored and anything toLongLong rejects gives 0: " 1500 " is 1500, "15a"
// and "" are 0, "-5" is -5.
qint64 DirectProductRegistration::priceOf(const QString &text)
{
    bool ok = false;
    const qint64 price = text.trimmed().toLongLong(&ok);
    return ok ? price : 0;
}

QString *DirectProductRegistration::focusedText()
{
    switch (m_focus) {
    case Field::Name:
        return &m_name;
    case Field::Price:
        return &m_price;
    case Field::Code:
        break;
    }
    return nullptr; // the code is read-only
}

void DirectProductRegistration::keypadDigit(int digit)
{
    // Digits outside 0 .. 9, and a focus on the code (no text pointer), leave every field as it
    // is.
    if (QString *text = focusedText(); text && digit >= 0 && digit <= 9)
        text->append(QChar(u'0' + digit));
}

void DirectProductRegistration::keypadBack()
{
    if (QString *text = focusedText(); text && !text->isEmpty())
        text->chop(1);
}

void DirectProductRegistration::keypadEnter()
{
    switch (m_focus) {
    case Field::Code:
        m_focus = Field::Name;
        break;
    case Field::Name:
        m_focus = Field::Price;
        break;
    case Field::Price:
        m_focus = Field::Code;
        break;
    }
}

void DirectProductRegistration::toggleTax()
{
    // Any word other than the taxed one becomes taxed, so a word of another spelling is pulled
    // back into the two-word cycle.
    m_taxWord = m_taxWord == taxedWord() ? taxFreeWord() : taxedWord();
}

bool DirectProductRegistration::confirm()
{
    const QString code = m_code.trimmed();
    if (code.isEmpty()) {
        PcmsMsg(m_terminal, QCoreApplication::translate("TfmDirStockReg", "상품코드를 입력하십시요."), MsgKind::Ok);
        return false;
    }
    // An empty or non-numeric price is stored as 0 rather than refusing the registration.
    const qint64 price = priceOf(m_price);
    const StoreResult<DirectProductStore::Outcome> stored =
        DirectProductStore(m_terminal.db->handle()).registerProduct(code, m_name, price, m_taxWord);
    if (!stored) {
        if (m_terminal.log)
            m_terminal.log->SetErrorLog(QStringLiteral("Direct product registration of %1: %2").arg(code, stored.error()));
        PcmsMsg(m_terminal, QCoreApplication::translate("TfmDirStockReg", "새상품등록중 오류 입력중인 자료를 확인하십시요."), MsgKind::Ok);
        return false;
    }
    if (*stored == DirectProductStore::Outcome::AlreadyRegistered) {
        PcmsMsg(m_terminal, QCoreApplication::translate("TfmDirStockReg", "이미등록되어있는 코드입니다."), MsgKind::Ok);
        return false;
    }

    // Into the catalog in memory, so it sells now; the next catalog load
    // reads it from HSTOCK.
    TStock stock;
    stock.StockCode = code;
    stock.StockName = m_name.trimmed();
    stock.Amount = price;
    stock.VatGB = m_taxWord;
    // Position 0 means there is no catalog or its table is full; the product is already in HSTOCK,
    // so confirm still returns true and only the log records it.
    m_position = m_terminal.catalog ? m_terminal.catalog->appendStock(stock) : 0;
    if (m_position == 0 && m_terminal.log)
        m_terminal.log->SetErrorLog(QStringLiteral("Direct product registration of %1: the product table in memory is full")
                                        .arg(code));
    return true;
}
