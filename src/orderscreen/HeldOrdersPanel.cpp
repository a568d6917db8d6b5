#include "orderscreen/HeldOrdersPanel.h"

#include "core/Terminal.h"
#include "orderscreen/ScreenActions.h"
#include "session/OrderSession.h"
#include "tables/OpenOrderTable.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

namespace {

constexpr int Gap = 6;

} // namespace

HeldOrdersPanel::HeldOrdersPanel(Terminal &terminal, OrderSession &session, QWidget *parent)
    : QFrame(parent), m_table(session.table()), m_actions(terminal.actions)
{
    setObjectName(QStringLiteral("pnlDelay"));
    auto *wait = new QLabel(QStringLiteral("WAIT"), this);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(10, 6, 6, 6);
    layout->setSpacing(Gap);
    layout->addWidget(wait);
    for (int n = 1; n <= HeldOrders::SlotButtons; ++n) {
        QPushButton *slot = actionButton(terminal, QStringLiteral("sbDelay%1").arg(n), QString(), "hold", this);
        slot->setProperty("Tag", 0);
        slot->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        layout->addWidget(slot);
        m_slotButtons << slot;
    }
    // The panel has a place of its own under the order list, so the button
    // that moved it between two places over the list is not shown; its
    // action asks the screen to move the panel with the list (movePressed).
    QPushButton *move = actionButton(terminal, QStringLiteral("SpeedButton35"), QStringLiteral("⇅"), "bar", this);
    move->hide();
    hide();

    registerActions();
    connect(&m_table, &OpenOrderTable::slotsChanged, this, &HeldOrdersPanel::showSlots);
    // The held orders are the tables of this terminal that have lines.
    m_table.loadSlots();
}

void HeldOrdersPanel::registerActions()
{
    m_actions.set(QStringLiteral("SpeedButton26"), [this] { m_table.SpeedButton26Click(); });
    m_actions.set(QStringLiteral("SpeedButton15"), [this] { m_table.SpeedButton26Click(); });
    for (QPushButton *slot : std::as_const(m_slotButtons))
        m_actions.set(slot->objectName(), [this, slot] { m_table.sbDelay1Click(slot->property("Tag").toInt()); });
    m_actions.set(QStringLiteral("SpeedButton35"), [this] { SpeedButton35Click(); });
}

void HeldOrdersPanel::showSlots()
{
    const HeldOrders &held = m_table.held();
    for (int i = 0; i < m_slotButtons.size(); ++i) {
        const HeldOrders::SlotButton &state = held.buttons()[size_t(i)];
        QPushButton *button = m_slotButtons[i];
        button->setText(state.caption);
        button->setProperty("Tag", state.Tag);
        // A free slot looks empty rather than like a hold button.
        const QString role = state.Tag > 0 ? QStringLiteral("hold") : QStringLiteral("panel");
        if (button->property("role").toString() != role) {
            button->setProperty("role", role);
            button->style()->unpolish(button);
            button->style()->polish(button);
        }
    }
    setVisible(held.panelVisible());
    if (held.panelVisible())
        raise();
}

void HeldOrdersPanel::SpeedButton35Click()
{
    emit movePressed();
}
