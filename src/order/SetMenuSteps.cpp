/*
 * Drives the set-menu dialog as a small state machine over the catalog. Each step maps through the
 * set's hSet iSeq slot to a SetMenu row, and that row's named components become up to 20 choices.
 * The constructor enters the kind's first step. choose records a pick and, except for kind "2",
 * moves on a step; kind "2" stays on its row until MaxCnt picks. back, undo and the row arrows
 * edit the picks or move between rows. buttonRecord and parseRecord turn a component into its
 * fixed-width button record and back.
 */
#include "order/SetMenuSteps.h"

#include "catalog/Catalog.h"
#include "core/TextFormat.h"

namespace {

// Text cut or padded to exactly `width` characters.
QString column(const QString &text, int width, bool alignLeft)
{
    const QString cut = text.left(width);
    return alignLeft ? cut.leftJustified(width, QLatin1Char(' ')) : cut.rightJustified(width, QLatin1Char(' '));
}

// A number zero-filled to `width` characters, kept within the column.
QString zeroFilled(qint64 value, int width)
{
    // limit is 10 to the power of width, so for width 9 it is 1,000,000,000.
    qint64 limit = 1;
    for (int i = 0; i < width; ++i)
        limit *= 10;
    if (value < 0) {
        // A negative value keeps one character for the sign, so width 2 allows -9 at most: -42
        // becomes "-9".
        const qint64 magnitude = qMin(-value, limit / 10 - 1);
        return QLatin1Char('-') + QString::number(magnitude).rightJustified(width - 1, QLatin1Char('0'));
    }
    // Values above the column are capped: with width 2, 123 becomes "99".
    return QString::number(qMin(value, limit - 1)).rightJustified(width, QLatin1Char('0'));
}

}

SetMenuSteps::SetMenuSteps(const Catalog &catalog, SetMenuRequest request, bool englishNames)
    : m_catalog(catalog), m_request(std::move(request)), m_englishNames(englishNames)
{
    enterStep(firstStep());
}

QString SetMenuSteps::setName() const
{
    if (m_request.GrNo < 1 || m_request.GrNo > Catalog::SetBound)
        return QString();
    return m_catalog.hSet[m_request.GrNo].MenuName;
}

int SetMenuSteps::firstStep() const
{
    // Kind "5" skips step 1; every other kind starts at step 1.
    return m_request.Gubun == QLatin1String("5") ? 2 : 1;
}

int SetMenuSteps::rowOfStep(int step) const
{
    if (step < 1 || step > MaxSteps || m_request.GrNo < 1 || m_request.GrNo > Catalog::SetBound)
        return 0;
    // iSeq is indexed by step number; a slot outside 1..SetBound yields 0, which callers treat as
    // no row.
    const int row = m_catalog.hSet[m_request.GrNo].iSeq[static_cast<size_t>(step)];
    return row >= 1 && row <= Catalog::SetBound ? row : 0;
}

std::vector<SetMenuChoice> SetMenuSteps::choicesOfStep(int step) const
{
    std::vector<SetMenuChoice> choices;
    const int row = rowOfStep(step);
    if (row == 0)
        return choices;
    // Components with an empty SetName are skipped. The English name is used only when it is asked
    // for and present, and the list stops at MaxChoices.
    for (const TSetMenu &component : m_catalog.SetMenu[row]) {
        if (component.SetName.isEmpty())
            continue;
        const QString name = m_englishNames && !component.EngName.isEmpty() ? component.EngName
                                                                            : component.SetName;
        choices.push_back({GetMeneName(name), buttonRecord(component), component});
        if (static_cast<int>(choices.size()) == MaxChoices)
            break;
    }
    return choices;
}

void SetMenuSteps::enterStep(int step)
{
    m_step = step;
    m_choices = choicesOfStep(step);
    // A step without anything to choose ends the dialog: an empty slot, or a
    // row whose components all lack a name.
    m_finished = m_choices.empty();
}

bool SetMenuSteps::choose(int index)
{
    if (m_finished || index < 0 || index >= static_cast<int>(m_choices.size()))
        return false;
    m_picks.push_back({m_step, m_choices[static_cast<size_t>(index)].component});
    // Kind "2" stays on the current row, so picks accumulate; a MaxCnt of 0 or less never finishes
    // here.
    if (picksFromRows()) {
        if (m_request.MaxCnt > 0 && cMaxCnt() >= m_request.MaxCnt)
            m_finished = true;
        return true;
    }
    // Other kinds take one pick per step and finish after step 10.
    if (m_step >= MaxSteps)
        m_finished = true;
    else
        enterStep(m_step + 1);
    return true;
}

bool SetMenuSteps::back()
{
    // In kind "2" back only drops the last pick. It reopens the dialog unless the current row has
    // no choices.
    if (picksFromRows()) {
        if (m_picks.empty())
            return false;
        m_picks.pop_back();
        m_finished = m_choices.empty();
        return true;
    }
    // The kind's first step is the floor, so kind "5" never goes back to step 1.
    if (m_step <= firstStep())
        return false;
    if (!m_picks.empty())
        m_picks.pop_back();
    enterStep(m_step - 1);
    return true;
}

bool SetMenuSteps::undo(int index)
{
    if (index < 0 || index >= static_cast<int>(m_picks.size()))
        return false;
    // Removes the pick wherever it is, without changing the step or the finished flag.
    m_picks.erase(m_picks.begin() + index);
    return true;
}

bool SetMenuSteps::nextRow()
{
    if (!picksFromRows())
        return false;
    // Rows with no named components are skipped; when none follows, the step stays where it is.
    for (int step = m_step + 1; step <= MaxSteps; ++step) {
        if (!choicesOfStep(step).empty()) {
            enterStep(step);
            return true;
        }
    }
    return false;
}

bool SetMenuSteps::previousRow()
{
    if (!picksFromRows())
        return false;
    for (int step = m_step - 1; step >= 1; --step) {
        if (!choicesOfStep(step).empty()) {
            enterStep(step);
            return true;
        }
    }
    return false;
}

QString SetMenuSteps::buttonRecord(const TSetMenu &component)
{
    // The single spaces fall at offsets 12, 43, 53, 56 and 61. parseRecord reads the columns
    // between them.
    return column(component.SetCode, 12, true) + QLatin1Char(' ')
        + column(component.SetName, 30, true) + QLatin1Char(' ')
        + zeroFilled(component.Amount, 9) + QLatin1Char(' ')
        + zeroFilled(component.KitPrn, 2) + QLatin1Char(' ')
        + column(component.VatGB, 4, false) + QLatin1Char(' ')
        + column(component.EngName, 30, true);
}

TSetMenu SetMenuSteps::parseRecord(const QString &record)
{
    TSetMenu component;
    component.SetCode = record.mid(0, 12).trimmed();
    component.SetName = record.mid(13, 30).trimmed();
    // A negative amount is written as, for example, "-00000042", and toLongLong turns it back into
    // -42.
    component.Amount = record.mid(44, 9).toLongLong();
    component.KitPrn = record.mid(54, 2).toInt();
    component.VatGB = record.mid(57, 4).trimmed();
    component.EngName = record.mid(62, 30).trimmed();
    return component;
}
