#pragma once

#include "catalog/CatalogRecords.h"

#include <QString>

#include <vector>

struct Catalog;

// What the order screen asks the set-menu dialog: the set product, the set's
// quantity, its hSet index, its kind and the maximum number of picks.
struct SetMenuRequest
{
    QString SetCode;
    int Qty = 1;
    int GrNo = 0;     // index into hSet
    QString Gubun;    // "1" one pick per step, "5" the same from step 2, "2" picks from rows
    int MaxCnt = 0;   // kind "2": picks that end the dialog; 0 or less: no limit
};

// One component the cashier picked, in the order of picking; the order screen
// adds a set-component line for each.
struct SetMenuPick
{
    int step = 0;         // the step (1..10) it was picked in
    TSetMenu component;   // the SetMenu entry as the catalog holds it
};

// One choice button of a step.
struct SetMenuChoice
{
    QString caption;      // four-line caption of the component name
    QString record;       // the button's fixed-width record (its Hint)
    TSetMenu component;
};

// The set-menu choices behind TfmSetMenu. Step k shows the named components
// of the SetMenu row in slot iSeq<k> of the set. Kinds "1" and "5" take one
// pick per step and finish at the first empty slot ("5" starts at step 2);
// kind "2" takes picks from one row, the arrows moving between rows, until
// MaxCnt picks are made. Back removes the last pick and goes one step back;
// undo removes any pick.
class SetMenuSteps
{
public:
    static constexpr int MaxChoices = 20;
    static constexpr int MaxSteps = 10;

    SetMenuSteps(const Catalog &catalog, SetMenuRequest request, bool englishNames = false);

    const SetMenuRequest &request() const { return m_request; }
    // The set's name, for the dialog's title.
    QString setName() const;
    bool picksFromRows() const { return m_request.Gubun == QLatin1String("2"); }

    int iCnt() const { return m_step; }            // the current step (row slot) 1..10
    int cMaxCnt() const { return static_cast<int>(m_picks.size()); } // picks made
    bool finished() const { return m_finished; }

    const std::vector<SetMenuChoice> &choices() const { return m_choices; }
    const std::vector<SetMenuPick> &picks() const { return m_picks; }

    // Picks choice `index` (from 0) of the current step. False when finished
    // or out of range.
    bool choose(int index);
    // The back button: removes the last pick and returns one step (never
    // before the first step of the kind).
    bool back();
    // The undo button: removes pick `index` (from 0) of the picks made.
    bool undo(int index);
    // Kind "2": the next or previous row that has choices.
    bool nextRow();
    bool previousRow();

    // The fixed-width record "%-12s %-30s %0.9d %0.2d %4s %-30s" of a component:
    // columns 1-12 SetCode, 14-43 SetName, 45-53 Amount, 55-56 KitPrn,
    // 58-61 VatGB, 63-92 EngName. Longer texts are cut to their column.
    static QString buttonRecord(const TSetMenu &component);
    static TSetMenu parseRecord(const QString &record);

private:
    int firstStep() const;
    int rowOfStep(int step) const;
    std::vector<SetMenuChoice> choicesOfStep(int step) const;
    void enterStep(int step);

    const Catalog &m_catalog;
    SetMenuRequest m_request;
    bool m_englishNames;
    int m_step = 1;
    bool m_finished = false;
    std::vector<SetMenuChoice> m_choices;
    std::vector<SetMenuPick> m_picks;
};
