/*
 * Binds the session's open-order table to widgets it finds by object name on the main screen. The
 * constructor looks up the recovery and sbDelay1..4 buttons, adds an order-number label beside
 * lBillNo and registers its keys in the terminal's action table. It then connects tableShown and
 * slotsChanged to showTable and showSlots, and only after that asks the table to load its slots,
 * so the first slotsChanged already finds the buttons. The destructor removes exactly the keys
 * recorded while registering.
 */
#include "orderscreen/TableScreenBinding.h"

#include "core/ActionTable.h"
#include "core/Terminal.h"
#include "tables/OpenOrderTable.h"
#include "session/OrderSession.h"
#include "orderscreen/TfmMain.h"

#include <QBoxLayout>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTreeWidget>

TableScreenBinding::TableScreenBinding(Terminal &terminal, OrderSession &session, TfmMain &screen, QObject *parent)
    : QObject(parent), m_terminal(terminal), m_screen(screen), m_table(&session.table())
{
    // May be null; showTable checks it before use.
    m_recovery = screen.findChild<QPushButton *>(QStringLiteral("SpeedButton15"));
    for (int n = 1; n <= 4; ++n) {
        // Only buttons that exist are kept, so m_slotButtons can hold fewer than four.
        if (QPushButton *slot = screen.findChild<QPushButton *>(QStringLiteral("sbDelay%1").arg(n)))
            m_slotButtons << slot;
    }
    // The label must exist before the connections below, because showTable sets its text without a
    // check.
    buildOrderNumber();
    registerActions();

    connect(m_table, &OpenOrderTable::tableShown, this, &TableScreenBinding::showTable);
    connect(m_table, &OpenOrderTable::slotsChanged, this, &TableScreenBinding::showSlots);
    screen.installEventFilter(this);

    // The held orders are the tables of this terminal that have lines.
    m_table->loadSlots();
}

TableScreenBinding::~TableScreenBinding()
{
    // When the terminal had no action table at construction, nothing was registered and nothing is
    // removed.
    if (m_actions) {
        for (const QString &key : m_actionKeys)
            m_actions->remove(key);
    }
}

void TableScreenBinding::buildOrderNumber()
{
    // The order number stands beside the bill number in the bottom bar.
    m_ordNo = new QLabel(&m_screen);
    m_ordNo->setObjectName(QStringLiteral("lOrdNo"));
    auto *bar = m_screen.findChild<QFrame *>(QStringLiteral("pBottom"));
    auto *billNo = m_screen.findChild<QLabel *>(QStringLiteral("lBillNo"));
    auto *layout = bar ? qobject_cast<QBoxLayout *>(bar->layout()) : nullptr;
    // Without a box layout on pBottom or without lBillNo, the label stays a hidden child of the
    // screen; showTable can still set its text.
    if (layout && billNo) {
        m_ordNo->setParent(bar);
        layout->insertWidget(layout->indexOf(billNo) + 1, m_ordNo);
    } else {
        m_ordNo->hide();
    }
}

void TableScreenBinding::registerActions()
{
    m_actions = m_terminal.actions;
    // With no table, m_actionKeys stays empty, so the destructor removes nothing.
    if (!m_actions)
        return;
    auto set = [this](const QString &key, ActionTable::Action action) {
        m_actions->set(key, std::move(action));
        m_actionKeys << key;
    };
    set(QStringLiteral("SpeedButton26"), [this] { m_table->SpeedButton26Click(); });
    set(QStringLiteral("SpeedButton15"), [this] { m_table->SpeedButton26Click(); });
    for (QPushButton *slot : m_slotButtons) {
        set(slot->objectName(), [this, slot] { m_table->sbDelay1Click(slot->property("Tag").toInt()); });
    }
    set(QStringLiteral("SpeedButton35"), [this] { SpeedButton35Click(); });
}

void TableScreenBinding::showTable()
{
    const TableSession &s = m_table->session();
    m_ordNo->setText(QStringLiteral("Số đơn %1").arg(s.TableInfo.OrdNO));
    if (m_recovery) {
        m_recovery->setVisible(s.recoveryVisible);
        if (s.recoveryVisible)
            m_recovery->raise();
    }
    m_screen.refreshHeader();
    m_screen.LV->scrollToBottom();
    m_screen.setFocus();
}

void TableScreenBinding::showSlots()
{
    const HeldOrders &held = m_table->held();
    // Stops at whichever is smaller: the buttons found or HeldOrders::SlotButtons.
    for (int i = 0; i < m_slotButtons.size() && i < HeldOrders::SlotButtons; ++i) {
        const HeldOrders::SlotButton &state = held.buttons()[size_t(i)];
        QPushButton *button = m_slotButtons[i];
        button->setText(state.caption);
        button->setProperty("Tag", state.Tag);
        // A free slot looks empty rather than like a hold button.
        const QString role = state.Tag > 0 ? QStringLiteral("hold") : QStringLiteral("panel");
        if (button->property("role").toString() != role) {
            button->setProperty("role", role);
            // Setting the property alone does not re-evaluate the style sheet's [role=...] rules;
            // unpolish and polish do. This is skipped when the role is unchanged.
            button->style()->unpolish(button);
            button->style()->polish(button);
        }
    }
    if (QFrame *panel = m_screen.pnlDelay) {
        panel->setVisible(held.panelVisible());
        if (held.panelVisible())
            panel->raise();
    }
}

void TableScreenBinding::SpeedButton35Click()
{
    QFrame *panel = m_screen.pnlDelay;
    if (!panel)
        return;
    // Only the top changes. HeldOrders::SpeedButton35Top computes it from the current top, the
    // screen height and the panel height.
    panel->move(panel->x(), HeldOrders::SpeedButton35Top(panel->y(), m_screen.height(), panel->height()));
}

bool TableScreenBinding::eventFilter(QObject *watched, QEvent *event)
{
    // Showing the screen loads the current order; a window restored by the
    // window system (a spontaneous show) keeps what is on the screen.
    if (watched == &m_screen && event->type() == QEvent::Show && !event->spontaneous())
        m_table->FormShow();
    return QObject::eventFilter(watched, event);
}
