/*
 * Runs a set-menu choice as a touch dialog over a SetMenuSteps object, which holds all the state.
 * The constructor builds the fixed widgets once and then calls showStep. Each button handler asks
 * m_steps for a change and redraws through showStep only when the call returns true. showStep
 * repaints the choice grid, the step label and the picks list from m_steps, so the widgets keep no
 * state of their own. A choice that finishes the steps accepts the dialog by itself, and the OK
 * button accepts it at any point.
 */
#include "orderscreen/TfmSetMenu.h"

#include <QCoreApplication>

#include "core/Terminal.h"
#include "core/TextFormat.h"
#include "orderscreen/EntryDialogLook.h"
#include "ui/Cursor.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QString shownCaption(QString caption)
{
    // Captions break lines with '\r'; trailing breaks only pad the button.
    caption.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    // Example: "Soup\r\rSmall\r\r" becomes "Soup\n\nSmall\n\n" after the replace, and this loop
    // chops it to "Soup\n\nSmall"; breaks inside the caption are kept.
    while (caption.endsWith(QLatin1Char('\n')))
        caption.chop(1);
    return caption;
}

}

TfmSetMenu::TfmSetMenu(Terminal &terminal, const Catalog &catalog, const SetMenuRequest &request,
                       QWidget *parent)
    : TouchDialog(parent), m_steps(catalog, request, !terminal.settings.EnglishMode.isEmpty())
{
    setObjectName(QStringLiteral("TfmSetMenu"));
    setStyleSheet(EntryDialogLook::styleSheet());
    setFixedSize(900, 600);

    lTitle = new QLabel(this);
    lTitle->setObjectName(QStringLiteral("lTitle"));
    // A set without a name gets a translated generic title instead.
    lTitle->setText(m_steps.setName().isEmpty() ? QCoreApplication::translate("TfmSetMenu", "Chọn món trong combo")
                                                : m_steps.setName());
    lStep = new QLabel(this);
    lStep->setObjectName(QStringLiteral("lStep"));
    lStep->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    auto *grid = new QGridLayout;
    grid->setSpacing(8);
    for (int i = 0; i < SetMenuSteps::MaxChoices; ++i) {
        // The names run sbS01, sbS02 and so on: the index is made 1-based and zero-padded to two
        // digits.
        QPushButton *button = touchButton(QStringLiteral("sbS%1").arg(i + 1, 2, 10, QLatin1Char('0')), QString());
        EntryDialogLook::setRole(button, "choice");
        button->setMinimumSize(112, 96);
        // Each lambda captures its own index, so a touch on button i always asks m_steps for
        // choice i, whatever caption that button shows at the moment.
        connect(button, &QPushButton::clicked, this, [this, i] { choiceClick(i); });
        // Five buttons per row: for example i = 7 goes to row 1, column 2.
        grid->addWidget(button, i / 5, i % 5);
        choiceButtons << button;
    }

    auto *picksTitle = new QLabel(QCoreApplication::translate("TfmSetMenu", "Đã chọn"), this);
    picksTitle->setObjectName(QStringLiteral("lCount"));
    lbPicks = new QListWidget(this);
    lbPicks->setObjectName(QStringLiteral("lbPicks"));
    lbPicks->setFocusPolicy(Qt::NoFocus);

    sbUndo = touchButton(QStringLiteral("sbUndo"), QCoreApplication::translate("TfmSetMenu", "Bỏ món chọn"));
    sbBack = touchButton(QStringLiteral("sbBack"), QCoreApplication::translate("TfmSetMenu", "◀ Quay lại"));
    sbPrev = touchButton(QStringLiteral("sbPrev"), QCoreApplication::translate("TfmSetMenu", "◀ Nhóm trước"));
    sbNext = touchButton(QStringLiteral("sbNext"), QCoreApplication::translate("TfmSetMenu", "Nhóm sau ▶"));
    sbOK = touchButton(QStringLiteral("sbOK"), QStringLiteral("Xong"));
    for (QPushButton *b : {sbUndo, sbBack, sbPrev, sbNext}) {
        EntryDialogLook::setRole(b, "nav");
        b->setMinimumWidth(100);
    }
    EntryDialogLook::setRole(sbOK, "ok");
    connect(sbUndo, &QPushButton::clicked, this, &TfmSetMenu::sbUndoClick);
    connect(sbBack, &QPushButton::clicked, this, &TfmSetMenu::sbBackClick);
    connect(sbPrev, &QPushButton::clicked, this, &TfmSetMenu::sbPrevClick);
    connect(sbNext, &QPushButton::clicked, this, &TfmSetMenu::sbNextClick);
    connect(sbOK, &QPushButton::clicked, this, &TfmSetMenu::sbOKClick);
    // The row arrows belong to kind "2", which picks from rows.
    sbPrev->setVisible(m_steps.picksFromRows());
    sbNext->setVisible(m_steps.picksFromRows());

    auto *side = new QVBoxLayout;
    side->setSpacing(8);
    side->addWidget(picksTitle);
    side->addWidget(lbPicks, 1);
    side->addWidget(sbUndo);

    auto *middle = new QHBoxLayout;
    middle->setSpacing(16);
    middle->addLayout(grid, 3);
    middle->addLayout(side, 1);

    auto *header = new QHBoxLayout;
    header->addWidget(lTitle, 1);
    header->addWidget(lStep);

    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(8);
    buttons->addWidget(sbBack);
    buttons->addWidget(sbPrev);
    buttons->addWidget(sbNext);
    buttons->addStretch();
    buttons->addWidget(sbOK);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 16, 20, 16);
    layout->setSpacing(12);
    layout->addLayout(header);
    layout->addLayout(middle, 1);
    layout->addLayout(buttons);

    // This is the first paint; until it runs every button is blank.
    showStep();
}

void TfmSetMenu::showStep()
{
    const auto &choices = m_steps.choices();
    for (int i = 0; i < choiceButtons.size(); ++i) {
        QPushButton *button = choiceButtons[i];
        // Buttons beyond the step's choice count are blanked, have their Hint emptied and are
        // disabled, so nothing left over from an earlier step can be touched.
        if (i < static_cast<int>(choices.size())) {
            const SetMenuChoice &choice = choices[static_cast<size_t>(i)];
            QString caption = shownCaption(choice.caption);
            // A component with a price gets a second line: "+" followed by the formatted amount.
            if (choice.component.Amount != 0)
                caption += QLatin1Char('\n') + QStringLiteral("+") + FormatAmount(choice.component.Amount);
            button->setText(caption);
            button->setProperty("Hint", choice.record);
            button->setEnabled(true);
        } else {
            button->setText(QString());
            button->setProperty("Hint", QString());
            button->setEnabled(false);
        }
    }

    const SetMenuRequest &request = m_steps.request();
    if (m_steps.picksFromRows()) {
        // With a maximum, for example 2 of 3 picked shows "Đã chọn 2 / 3"; a MaxCnt of 0 or less
        // shows the count alone.
        lStep->setText(request.MaxCnt > 0
                           ? QCoreApplication::translate("TfmSetMenu", "Đã chọn %1 / %2").arg(m_steps.cMaxCnt()).arg(request.MaxCnt)
                           : QCoreApplication::translate("TfmSetMenu", "Đã chọn %1").arg(m_steps.cMaxCnt()));
    } else {
        lStep->setText(QCoreApplication::translate("TfmSetMenu", "Bước %1").arg(m_steps.iCnt()));
    }

    // The list is rebuilt from m_steps each time so that it matches after a choice, back or undo;
    // clearing it also drops any selected row.
    lbPicks->clear();
    for (const SetMenuPick &pick : m_steps.picks())
        lbPicks->addItem(pick.component.SetName);
    // Undo is offered only while at least one pick exists.
    sbUndo->setEnabled(!m_steps.picks().empty());
}

void TfmSetMenu::choiceClick(int index)
{
    SetCurpos();
    // When choose refuses the index, the screen stays exactly as it was.
    if (!m_steps.choose(index))
        return;
    showStep();
    // The redraw comes first, so the last pick shows in the list even though the dialog closes
    // right after it.
    if (m_steps.finished())
        accept();
}

void TfmSetMenu::sbBackClick()
{
    SetCurpos();
    if (m_steps.back())
        showStep();
}

void TfmSetMenu::sbUndoClick()
{
    SetCurpos();
    // The selected pick, or the last one when none is selected.
    int index = lbPicks->currentRow();
    if (index < 0)
        index = static_cast<int>(m_steps.picks().size()) - 1;
    if (m_steps.undo(index))
        showStep();
}

void TfmSetMenu::sbPrevClick()
{
    SetCurpos();
    if (m_steps.previousRow())
        showStep();
}

void TfmSetMenu::sbNextClick()
{
    SetCurpos();
    if (m_steps.nextRow())
        showStep();
}

void TfmSetMenu::sbOKClick()
{
    SetCurpos();
    // OK does not check finished(), so the picks taken so far stand as they are.
    accept();
}
