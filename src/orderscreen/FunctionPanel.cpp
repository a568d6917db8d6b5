/*
 * Builds the pop-up function panel and wires its keys: nine function keys, four numbered coupon
 * keys, a discount-coupon key and a close key share one grid. The constructor builds the widgets,
 * hides the panel, registers actions for the coupon key names, then fills captions and tags,
 * because setupButtons and couponKeyTouched find keys by object name. Each function key carries
 * its function id in a Tag property; a click hides the panel and runs that id, or the key's named
 * action when the tag is zero. Coupon keys reach couponKeyTouched through the terminal's action
 * registry.
 */
#include "orderscreen/FunctionPanel.h"

#include <QCoreApplication>

#include "core/Terminal.h"
#include "order/Coupons.h"
#include "order/OrderFunctionTable.h"
#include "orderscreen/CouponKeys.h"
#include "orderscreen/ScreenActions.h"
#include "session/OrderSession.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int Gap = 6;

// The coupon keys of the panel and the coupon each stands for.
struct CouponKey
{
    const char *name;
    int tag;
};
// Object names looked up later with findChild, each paired with the tag handed to
// CouponKeys::show; the names must match the ones given to the buttons in buildKeys.
constexpr CouponKey CouponKeyTags[] = {
    {"sbE1", 2}, {"sbE2", 3}, {"sbE3", 4}, {"sbE4", 5}, {"SpeedButton37", 6},
};

} // namespace

FunctionPanel::FunctionPanel(Terminal &terminal, OrderSession &session, QWidget *parent)
    : QFrame(parent), m_terminal(terminal), m_session(session), m_actions(terminal.actions)
{
    setObjectName(QStringLiteral("pDC2"));
    buildKeys();
    hide();
    registerActions();
    setupButtons();
}

void FunctionPanel::buildKeys()
{
    auto *title = new QLabel(QCoreApplication::translate("FunctionPanel", "Chức năng"), this);
    auto *grid = new QGridLayout;
    grid->setSpacing(Gap);
    // n runs 2..10, so key sbDn lands at row (n-2)/4, column (n-2)%4: sbD2..sbD5 fill row 0,
    // sbD6..sbD9 fill row 1, and sbD10 sits alone at row 2, column 0.
    for (int n = 2; n <= 10; ++n) {
        const QString name = QStringLiteral("sbD%1").arg(n);
        auto *key = new QPushButton(this);
        key->setObjectName(name);
        key->setProperty("role", QStringLiteral("panel"));
        key->setFocusPolicy(Qt::NoFocus);
        key->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        // The panel closes, then the function runs.
        connect(key, &QPushButton::clicked, this, [this, key, name] {
            hide();
            // The Tag is read at click time rather than captured, so setupButtons can reassign the
            // function after the lambda was made; an unassigned key has Tag 0 and falls back to
            // the action registered under its own name.
            const int id = key->property("Tag").toInt();
            if (id > 0)
                runScreenFunction(m_terminal, id);
            else
                runScreenAction(m_terminal, name);
        });
        grid->addWidget(key, (n - 2) / 4, (n - 2) % 4);
        m_functionKeys << key;
    }
    for (int n = 1; n <= 4; ++n) {
        QPushButton *coupon = actionButton(m_terminal, QStringLiteral("sbE%1").arg(n),
                                           QCoreApplication::translate("FunctionPanel", "Phiếu E%1").arg(n), "panel", this);
        coupon->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        // The four numbered coupon keys take the whole of row 3, below the function keys.
        grid->addWidget(coupon, 3, n - 1);
    }
    QPushButton *coupons =
        actionButton(m_terminal, QStringLiteral("SpeedButton37"), QCoreApplication::translate("FunctionPanel", "Phiếu giảm giá"), "panel", this);
    coupons->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // Spans columns 1 and 2 of row 2, between sbD10 in column 0 and the close key in column 3.
    grid->addWidget(coupons, 2, 1, 1, 2);
    QPushButton *close =
        actionButton(m_terminal, QStringLiteral("SpeedButton23"), QCoreApplication::translate("FunctionPanel", "Đóng"), "bar", this);
    close->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    grid->addWidget(close, 2, 3);
    // Apart from anything actionButton wires to this key, the click itself hides the panel.
    connect(close, &QPushButton::clicked, this, &QWidget::hide);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 8, 12, 12);
    layout->addWidget(title);
    layout->addLayout(grid, 1);
}

void FunctionPanel::registerActions()
{
    for (const CouponKey &key : CouponKeyTags) {
        const QString name = QLatin1String(key.name);
        m_actions.set(name, [this, name] { couponKeyTouched(name); });
    }
}

void FunctionPanel::couponKeyTouched(const QString &name)
{
    // The key is looked up by name at touch time, so its Tag reflects the latest setupButtons; a
    // name with no matching child does nothing.
    auto *key = findChild<QPushButton *>(name);
    if (!key)
        return;
    hide();
    const int tag = key->property("Tag").toInt();
    // In function mode the coupon's tag is run as a function id; otherwise it goes to the
    // session's coupon handling.
    if (CouponKeys::functionMode(m_terminal.settings)) {
        runScreenFunction(m_terminal, tag);
        return;
    }
    m_session.coupons().couponClick(tag);
}

void FunctionPanel::setupButtons()
{
    // With ordFuncAll 1 the function keys show the shop's assigned functions:
    // sbD2..sbD5 LetsGoordID1..4, sbD6..sbD10 LetsGoordID5..9.
    const Settings &s = m_terminal.settings;
    // Indexed by key position: m_functionKeys[i] is sbD(i+2), so ids[0] belongs to sbD2 and ids[8]
    // to sbD10; there is one entry for each key built in buildKeys.
    const int ids[] = {s.LetsGoordID1, s.LetsGoordID2, s.LetsGoordID3, s.LetsGoordID4, s.LetsGoordID5,
                       s.LetsGoordID6, s.LetsGoordID7, s.LetsGoordID8, s.LetsGoordID9};
    for (int i = 0; i < m_functionKeys.size(); ++i) {
        // When ordFuncAll is not 1, every key gets id 0, shows no caption and is disabled; a
        // non-positive assigned id is stored as 0 too. Example: ordFuncAll 1 and LetsGoordID3 = 12
        // make sbD4 show the name of function 12 and run it.
        const int id = s.ordFuncAll == 1 ? ids[i] : 0;
        QPushButton *key = m_functionKeys[i];
        key->setProperty("Tag", id > 0 ? id : 0);
        key->setText(id > 0 ? OrderFunctionTable::ordProgramNM(id) : QString());
        key->setEnabled(id > 0);
    }

    for (const CouponKey &coupon : CouponKeyTags) {
        if (auto *key = findChild<QPushButton *>(QLatin1String(coupon.name)))
            CouponKeys::show(*key, coupon.tag, m_terminal);
    }
}
