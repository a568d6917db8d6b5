/*
 * Holds the state behind one code-table screen: the rows last read, the chosen line, the three
 * entry fields and the message line. Keypad keys and choosing a line fill the fields. Save checks
 * them, shapes them into a CodeTableRow and hands it to a fresh CodeTableStore; delete asks first
 * through PcmsMsg. Both report their outcome on the message line.
 */
#include "masterdata/CodeTables.h"

#include "core/Database.h"
#include "core/Messages.h"
#include "core/ShownText.h"
#include "core/Terminal.h"
#include "core/TextFormat.h"
#include "masterdata/CodeTableStore.h"

#include <QCoreApplication>

const QString CodeTables::SavedText = QString::fromUtf8(QT_TRANSLATE_NOOP("CodeTables", "등록되었습니다."));
const QString CodeTables::SaveErrorText = QString::fromUtf8(QT_TRANSLATE_NOOP("CodeTables", "등록중 오류 : "));
const QString CodeTables::ChooseText = QString::fromUtf8(QT_TRANSLATE_NOOP("CodeTables", " 삭제할 자료를 선택하십시요."));
const QString CodeTables::AskDeleteText = QString::fromUtf8(QT_TRANSLATE_NOOP("CodeTables", "를(을) 삭제하시겠습니까?"));
const QString CodeTables::InvalidText = QString::fromUtf8(
    QT_TRANSLATE_NOOP("CodeTables", "삭제할 자료가 올바르지 않습니다. 재조회 하신후 삭제하십시요."));
const QString CodeTables::DeletedText = QString::fromUtf8(QT_TRANSLATE_NOOP("CodeTables", "삭제되었습니다."));
const QString CodeTables::DeleteErrorText = QString::fromUtf8(QT_TRANSLATE_NOOP("CodeTables", "삭제중 오류 : "));
const QString CodeTables::AmountText = QString::fromUtf8(QT_TRANSLATE_NOOP("CodeTables", "금액을 입력하십시요"));

namespace {

// Both lists are indexed by int(m_kind), so their entries must stay in the order of CodeTableKind:
// open price, cancel reason, gift voucher.
const char *const CodeMissing[] = {
    QT_TRANSLATE_NOOP("CodeTables", "포스그룹을 입력하십시요"),
    QT_TRANSLATE_NOOP("CodeTables", "취소코드를 입력하십시요"),
    QT_TRANSLATE_NOOP("CodeTables", "코드를 입력하십시요"),
};
const char *const NameMissing[] = {
    QT_TRANSLATE_NOOP("CodeTables", "가격명을 입력하십시요"),
    QT_TRANSLATE_NOOP("CodeTables", "취소명을 입력하십시요"),
    QT_TRANSLATE_NOOP("CodeTables", "상품권명을 입력하십시요"),
};

// Only ASCII 0 to 9 count and an empty text fails, so keypad words such as CLEAR never pass while
// "00" does.
bool isDigits(const QString &text)
{
    if (text.isEmpty())
        return false;
    for (const QChar c : text)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}

}

CodeTables::CodeTables(Terminal &terminal, CodeTableKind kind) : m_terminal(terminal), m_kind(kind) {}

QString CodeTables::tr(const QString &text) const
{
    return shownText("CodeTables", text);
}

QString CodeTables::codeMissingText() const
{
    return QCoreApplication::translate("CodeTables", CodeMissing[int(m_kind)]);
}

QString CodeTables::nameMissingText() const
{
    return QCoreApplication::translate("CodeTables", NameMissing[int(m_kind)]);
}

void CodeTables::load()
{
    m_chosen = -1;
    // On a failed read the previous rows stay; only the choice is dropped.
    const StoreResult<QList<CodeTableRow>> rows = CodeTableStore(m_terminal.db->handle(), m_kind).rows();
    if (!rows) {
        m_message = tr(SaveErrorText) + rows.error();
        return;
    }
    m_rows = *rows;
}

QString CodeTables::line(const CodeTableRow &row) const
{
    // leftJustified pads without cutting, so columns line up only while codes fit 3 and names 20
    // characters; an open price with running number 7 ends in "007".
    QString text = row.code.leftJustified(3) + row.name.leftJustified(20);
    if (!hasAmount())
        return text;
    // The open price's running number, the voucher's code as a number.
    const int key = m_kind == CodeTableKind::OpenPrice ? row.iSeq : row.code.toInt();
    return text + FormatAmount(row.amount).rightJustified(9) + QStringLiteral("   ")
           + QStringLiteral("%1").arg(key, 3, 10, QLatin1Char('0'));
}

void CodeTables::clearFields()
{
    code.clear();
    name.clear();
    amount.clear();
}

int CodeTables::maxLength(Field field)
{
    switch (field) {
    case CodeField: return MaxCodeLength;
    case NameField: return MaxNameLength;
    case AmountField: return MaxAmountLength;
    }
    return 0;
}

void CodeTables::key(Field field, const QString &keyText)
{
    // A key is appended whole or not at all: with "5" in the two-character code field, "00" would
    // make three and is ignored rather than cut to "0".
    QString &text = field == CodeField ? code : field == NameField ? name : amount;
    if (keyText == QLatin1String("CLEAR"))
        text.clear();
    else if (keyText == QLatin1String("BACK"))
        text.chop(1);
    else if (isDigits(keyText) && text.size() + keyText.size() <= maxLength(field))
        text += keyText;
}

void CodeTables::choose(int index)
{
    // An out-of-range index clears the choice but leaves the fields as they were.
    if (index < 0 || index >= m_rows.size()) {
        m_chosen = -1;
        return;
    }
    m_chosen = index;
    const CodeTableRow &row = m_rows.at(index);
    code = row.code;
    name = row.name;
    amount = hasAmount() ? QString::number(row.amount) : QString();
}

bool CodeTables::save()
{
    m_message.clear();
    CodeTableRow row;
    row.code = code.trimmed();
    // Trimming first means a name of blanks counts as missing; the name is cut to the list's 20
    // characters.
    row.name = name.trimmed().left(MaxNameLength);
    if (row.code.isEmpty()) {
        m_message = codeMissingText();
        return false;
    }
    if (row.name.isEmpty()) {
        m_message = nameMissingText();
        return false;
    }
    if (hasAmount()) {
        bool whole = false;
        // An empty or non-numeric amount fails the conversion and is refused with AmountText.
        row.amount = amount.trimmed().toLongLong(&whole);
        if (!whole || row.amount == -1) {
            m_message = tr(AmountText);
            return false;
        }
    }
    // Voucher codes are two-digit numbers: "5" is kept as "05", as the next
    // code would write it.
    if (m_kind == CodeTableKind::GiftVoucher && isDigits(row.code))
        row.code = QStringLiteral("%1").arg(row.code.toInt(), 2, 10, QLatin1Char('0'));
    if (const StoreResult<> saved = CodeTableStore(m_terminal.db->handle(), m_kind).save(row); !saved) {
        m_message = tr(SaveErrorText) + saved.error();
        return false;
    }
    clearFields();
    // Reading the list again shows the new row with the running number the database gave it.
    load();
    m_message = tr(SavedText);
    return true;
}

bool CodeTables::deleteChosen()
{
    m_message.clear();
    if (m_chosen < 0 || m_chosen >= m_rows.size()) {
        m_message = tr(ChooseText);
        return false;
    }
    const CodeTableRow row = m_rows.at(m_chosen);
    if (PcmsMsg(m_terminal, line(row) + QLatin1Char('\n') + tr(AskDeleteText), MsgKind::OkCancel)
        != ModalResult::mrOK)
        return false;
    const StoreResult<bool> removed = CodeTableStore(m_terminal.db->handle(), m_kind).remove(row);
    if (!removed) {
        m_message = tr(DeleteErrorText) + removed.error();
        return false;
    }
    // Another till may have deleted or renamed it since the list was read.
    if (!*removed) {
        load();
        m_message = tr(InvalidText);
        return false;
    }
    // The row is gone from the database, so it is dropped from the list held here without another
    // read.
    m_rows.removeAt(m_chosen);
    m_chosen = -1;
    clearFields();
    m_message = tr(DeletedText);
    return true;
}

void CodeTables::nextGiftCode()
{
    m_message.clear();
    // Codes come from the database rather than m_rows, so those saved by other tills since the
    // last load count; codes that are not numbers are skipped. For example "01", "09" and "10"
    // give highest 10, and the field receives "11".
    const StoreResult<QList<CodeTableRow>> rows = CodeTableStore(m_terminal.db->handle(), m_kind).rows();
    if (!rows) {
        m_message = tr(SaveErrorText) + rows.error();
        return;
    }
    // The highest code by number: text order would put "9" above "10".
    int highest = 0;
    for (const CodeTableRow &row : *rows) {
        bool numeric = false;
        const int n = row.code.toInt(&numeric);
        if (numeric && n > highest)
            highest = n;
    }
    code = QStringLiteral("%1").arg(highest + 1, 2, 10, QLatin1Char('0'));
}
