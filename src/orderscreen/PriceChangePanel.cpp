/*
 * Provides a hidden panel of discount, price-change and coupon keys. buildKeys creates the buttons
 * under fixed object names, and registerActions puts each behaviour into the terminal's actions
 * table under those same names; each action hides the panel first and then calls the session's
 * Discounts or Coupons. When ordFuncType is 1, sbC2 to sbC5 run the shop's functions instead,
 * chosen by each button's Tag property, which setupButtons writes from the LetsGoordID settings.
 * setupButtons finds the keys through findChild, so it runs after buildKeys. The "store price"
 * check box is also toggled by touches on its label and frame through eventFilter.
 */
#include "orderscreen/PriceChangePanel.h"

#include <QCoreApplication>

#include "core/Terminal.h"
#include "order/Coupons.h"
#include "order/Discounts.h"
#include "order/OrderFunctionTable.h"
#include "orderscreen/CouponKeys.h"
#include "orderscreen/ScreenActions.h"
#include "session/OrderSession.h"
#include "ui/Cursor.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Spacing in pixels between the grid's keys.
constexpr int Gap = 6;

// The coupon keys of the panel and the coupon each stands for.
struct CouponKey
{
    const char *name;
    int tag;
};
// Four coupon keys, sbC3 to sbC6, paired with tags 2 to 5; setupButtons and registerActions both
// walk this table.
constexpr CouponKey CouponKeyTags[] = {{"sbC3", 2}, {"sbC4", 3}, {"sbC5", 4}, {"sbC6", 5}};

// The keys that run the shop's functions when ordFuncType is 1.
constexpr const char *FunctionKeys[] = {"sbC2", "sbC3", "sbC4", "sbC5"};

// The caption sbC2 was designed with, shown when it is not a function key.
const char WholeOrderCaption[] = QT_TRANSLATE_NOOP("PriceChangePanel", "tất cả %DC");

// Only sbC2 to sbC5 can be function keys; sbC6 never matches here.
bool isFunctionKey(const QString &name)
{
    return std::any_of(std::begin(FunctionKeys), std::end(FunctionKeys),
                       [&](const char *key) { return name == QLatin1String(key); });
}

} // namespace

PriceChangePanel::PriceChangePanel(Terminal &terminal, OrderSession &session, QWidget *parent)
    : QFrame(parent), m_terminal(terminal), m_session(session), m_actions(terminal.actions)
{
    setObjectName(QStringLiteral("pDC"));
    buildKeys();
    hide();
    registerActions();
    setupButtons();
}

void PriceChangePanel::buildKeys()
{
    auto *title = new QLabel(QCoreApplication::translate("PriceChangePanel", "Giảm giá và đổi giá"), this);
    QPushButton *close =
        actionButton(m_terminal, QStringLiteral("SpeedButton22"), QStringLiteral("✕"), "panel", this);
    // The close key has a fixed size, while the grid keys expand to fill their cells.
    close->setFixedSize(56, 48);
    auto *grid = new QGridLayout;
    grid->setSpacing(Gap);
    const struct
    {
        const char *name;
        const char *caption;
        int row, column;
    } keys[] = {
        {"SpeedButton21", QT_TRANSLATE_NOOP("PriceChangePanel", "Giảm %\nmón"), 0, 0},      {"SpeedButton20", QT_TRANSLATE_NOOP("PriceChangePanel", "Giảm tiền\nmón"), 0, 1},
        {"SpeedButton18", QT_TRANSLATE_NOOP("PriceChangePanel", "Miễn phí\nmón"), 0, 2},    {"SpeedButton25", QT_TRANSLATE_NOOP("PriceChangePanel", "Đổi\nđơn giá"), 0, 3},
        {"sbC2", WholeOrderCaption, 2, 0},           {"sbC3", QT_TRANSLATE_NOOP("PriceChangePanel", "Phiếu 3"), 2, 1},
        {"sbC4", QT_TRANSLATE_NOOP("PriceChangePanel", "Phiếu 4"), 2, 2},                   {"sbC5", QT_TRANSLATE_NOOP("PriceChangePanel", "Phiếu 5"), 2, 3},
        {"sbC6", QT_TRANSLATE_NOOP("PriceChangePanel", "Phiếu 6"), 3, 0},                   {"SpeedButton27", QT_TRANSLATE_NOOP("PriceChangePanel", "In tạm tính"), 3, 1},
        {"SpeedButton34", QT_TRANSLATE_NOOP("PriceChangePanel", "Mang đi"), 3, 2},
    };
    // Grid row 1 is left free for the store-price switch added further down.
    for (const auto &k : keys) {
        QPushButton *key = actionButton(m_terminal, QLatin1String(k.name), QCoreApplication::translate("PriceChangePanel", k.caption),
                                        "panel", this);
        key->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        grid->addWidget(key, k.row, k.column);
        // The printed bill closes the panel.
        if (qstrcmp(k.name, "SpeedButton27") == 0)
            connect(key, &QPushButton::clicked, this, &QWidget::hide);
    }
    // The "store as the product's price" switch, also toggled by its label and frame.
    m_storePriceFrame = new QFrame(this);
    m_storePriceFrame->setObjectName(QStringLiteral("Shape7"));
    m_storePrice = new QCheckBox(m_storePriceFrame);
    m_storePrice->setObjectName(QStringLiteral("CheckBox1"));
    m_storePrice->setFocusPolicy(Qt::NoFocus);
    m_storePriceLabel = new QLabel(QCoreApplication::translate("PriceChangePanel", "Lưu đơn giá mới vào sản phẩm"), m_storePriceFrame);
    m_storePriceLabel->setObjectName(QStringLiteral("Label2"));
    auto *switchLayout = new QHBoxLayout(m_storePriceFrame);
    switchLayout->setContentsMargins(12, 4, 12, 4);
    switchLayout->addWidget(m_storePrice);
    switchLayout->addWidget(m_storePriceLabel, 1);
    // With these filters, a touch on the label or anywhere on the frame toggles the check box.
    m_storePriceLabel->installEventFilter(this);
    m_storePriceFrame->installEventFilter(this);
    grid->addWidget(m_storePriceFrame, 1, 0, 1, 4);
    QPushButton *closeBottom =
        actionButton(m_terminal, QStringLiteral("SpeedButton29"), QCoreApplication::translate("PriceChangePanel", "Đóng"), "bar", this);
    closeBottom->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    grid->addWidget(closeBottom, 3, 3);
    // Rows get stretch 2, 1, 2, 2, so the switch row is half as tall as a key row.
    for (int r = 0; r < 4; ++r)
        grid->setRowStretch(r, r == 1 ? 1 : 2);
    connect(close, &QPushButton::clicked, this, &QWidget::hide);
    connect(closeBottom, &QPushButton::clicked, this, &QWidget::hide);

    auto *head = new QHBoxLayout;
    head->addWidget(title, 1);
    head->addWidget(close);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 8, 12, 12);
    layout->addLayout(head);
    layout->addLayout(grid, 1);
}

void PriceChangePanel::registerActions()
{
    // The line operations close the panel first.
    auto onPanel = [this](void (Discounts::*operation)()) {
        return [this, operation] {
            hide();
            (m_session.discounts().*operation)();
        };
    };
    m_actions.set(QStringLiteral("SpeedButton21"), onPanel(&Discounts::SpeedButton14Click));
    m_actions.set(QStringLiteral("SpeedButton20"), onPanel(&Discounts::SpeedButton20Click));
    m_actions.set(QStringLiteral("SpeedButton18"), onPanel(&Discounts::SpeedButton18Click));
    m_actions.set(QStringLiteral("SpeedButton34"), onPanel(&Discounts::SpeedButton34Click));
    m_actions.set(QStringLiteral("SpeedButton25"), [this] {
        hide();
        // The check box is cleared only when the price change reports true; otherwise the tick
        // stays for the next try.
        if (m_session.discounts().SpeedButton25Click(m_storePrice->isChecked()))
            m_storePrice->setChecked(false);
    });
    m_actions.set(QStringLiteral("sbC2"), [this] {
        hide();
        // In function mode sbC2 runs the function in its Tag, which setupButtons set from
        // LetsGoordID1; otherwise it gives the whole-order discount.
        if (m_terminal.settings.ordFuncType == 1) {
            if (auto *key = findChild<QPushButton *>(QStringLiteral("sbC2")))
                runScreenFunction(m_terminal, key->property("Tag").toInt());
            return;
        }
        m_session.discounts().sbC2Click();
    });
    for (const CouponKey &key : CouponKeyTags) {
        const QString name = QLatin1String(key.name);
        // Each lambda keeps its own copy of the key's name.
        m_actions.set(name, [this, name] { couponKeyTouched(name); });
    }
}

void PriceChangePanel::couponKeyTouched(const QString &name)
{
    auto *key = findChild<QPushButton *>(name);
    // A key that is not found does nothing, and the panel stays open.
    if (!key)
        return;
    hide();
    const int tag = key->property("Tag").toInt();
    // sbC3 to sbC5 run functions when ordFuncType is 1, while sbC6 runs one only when
    // CouponKeys::functionMode says so; both cases use the key's Tag.
    const bool runsFunction = (m_terminal.settings.ordFuncType == 1 && isFunctionKey(name))
                              || CouponKeys::functionMode(m_terminal.settings);
    if (runsFunction) {
        runScreenFunction(m_terminal, tag);
        return;
    }
    m_session.coupons().couponClick(tag);
}

void PriceChangePanel::setupButtons()
{
    // The coupon captions are set first, so in function mode the loop below overwrites them on
    // sbC3 to sbC5.
    for (const CouponKey &coupon : CouponKeyTags) {
        if (auto *key = findChild<QPushButton *>(QLatin1String(coupon.name)))
            CouponKeys::show(*key, coupon.tag, m_terminal);
    }

    // With ordFuncType 1 the first four keys run the shop's functions.
    const Settings &s = m_terminal.settings;
    const int ids[] = {s.LetsGoordID1, s.LetsGoordID2, s.LetsGoordID3, s.LetsGoordID4};
    for (int i = 0; i < 4; ++i) {
        auto *key = findChild<QPushButton *>(QLatin1String(FunctionKeys[i]));
        if (!key)
            continue;
        // Outside function mode only sbC2 gets the whole-order caption and Tag 0 back; sbC3 to
        // sbC5 keep what CouponKeys::show set.
        if (s.ordFuncType != 1) {
            if (i == 0) {
                key->setProperty("Tag", 0);
                key->setText(QCoreApplication::translate("PriceChangePanel", WholeOrderCaption));
                key->setEnabled(true);
            }
            continue;
        }
        // A non-positive id leaves the key blank and disabled; for example, LetsGoordID2 = -1
        // gives sbC3 Tag 0, no text and no touch.
        const int id = ids[i] > 0 ? ids[i] : 0;
        key->setProperty("Tag", id);
        key->setIcon(QIcon());
        key->setText(id > 0 ? OrderFunctionTable::ordProgramNM(id) : QString());
        key->setEnabled(id > 0);
    }
}

bool PriceChangePanel::eventFilter(QObject *watched, QEvent *event)
{
    // The release is consumed, so the label and the frame do not handle it themselves.
    if (event->type() == QEvent::MouseButtonRelease
        && (watched == m_storePriceLabel || watched == m_storePriceFrame)) {
        SetCurpos();
        m_storePrice->toggle();
        return true;
    }
    return QFrame::eventFilter(watched, event);
}
