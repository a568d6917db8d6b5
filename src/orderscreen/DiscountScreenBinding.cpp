#include "orderscreen/DiscountScreenBinding.h"

#include "catalog/Catalog.h"
#include "core/ActionTable.h"
#include "core/Terminal.h"
#include "order/Attendance.h"
#include "order/Coupons.h"
#include "order/Discounts.h"
#include "order/OrderFunctionTable.h"
#include "order/OrderFunctions.h"
#include "order/OrderLines.h"
#include "orderscreen/OrderScreenBinding.h"
#include "orderscreen/TfmMain.h"
#include "session/OrderSession.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QIcon>
#include <QPushButton>

namespace {

// The coupon buttons of the panels and the coupon each stands for.
struct CouponKey
{
    const char *name;
    int tag;
};
constexpr CouponKey CouponKeys[] = {
    {"sbC3", 2}, {"sbC4", 3}, {"sbC5", 4}, {"sbC6", 5},
    {"sbE1", 2}, {"sbE2", 3}, {"sbE3", 4}, {"sbE4", 5},
    {"SpeedButton37", 6},
};

// The function buttons of pDC when ordFuncType is 1: sbC2..sbC5.
constexpr const char *FunctionKeysOnPdc[] = {"sbC2", "sbC3", "sbC4", "sbC5"};

const char DesignCaption[] = "designCaption";

} // namespace

DiscountScreenBinding::DiscountScreenBinding(Terminal &terminal, OrderSession &session, TfmMain &screen,
                                             QObject *parent)
    : QObject(parent), m_terminal(terminal), m_session(session), m_screen(screen)
{
    OrderFunctions &functions = session.functions();
    functions.setCloseDiscountPanel([this] { closePanels(); });
    functions.setMinimise([this] { m_screen.showMinimized(); });

    // "tất cả %DC" keeps the caption it was designed with, to fall back on
    // when the settings change.
    if (QPushButton *b = button(QStringLiteral("sbC2")))
        b->setProperty(DesignCaption, b->text());

    registerActions();
    setupButtons();
}

DiscountScreenBinding::~DiscountScreenBinding()
{
    // The actions point into this object: they go with it.
    if (m_terminal.actions) {
        for (const QString &key : std::as_const(m_keys))
            m_terminal.actions->remove(key);
    }
}

QPushButton *DiscountScreenBinding::button(const QString &name) const
{
    return m_screen.findChild<QPushButton *>(name);
}

int DiscountScreenBinding::couponTagOf(const QString &buttonName)
{
    for (const CouponKey &key : CouponKeys) {
        if (buttonName == QLatin1String(key.name))
            return key.tag;
    }
    return 0;
}

QString DiscountScreenBinding::couponCaption(const QString &name)
{
    if (name.size() <= 13)
        return name;
    QString caption = name;
    caption.replace(QLatin1Char(' '), QLatin1Char('\n'));
    return caption;
}

bool DiscountScreenBinding::functionMode() const
{
    const Settings &s = m_terminal.settings;
    return s.ordFuncAll == 0 && s.ordFuncType == 1;
}

// ---- Actions -------------------------------------------------------------------------------

void DiscountScreenBinding::set(const QString &key, std::function<void()> action)
{
    if (!m_terminal.actions)
        return;
    m_terminal.actions->set(key, std::move(action));
    if (!m_keys.contains(key))
        m_keys << key;
}

void DiscountScreenBinding::registerActions()
{
    set(QStringLiteral("SpeedButton14"), [this] { openPanel(); });
    // The line operations close the panel first.
    auto onPanel = [this](void (Discounts::*operation)()) {
        return [this, operation] {
            closePanels();
            (m_session.discounts().*operation)();
        };
    };
    set(QStringLiteral("SpeedButton21"), onPanel(&Discounts::SpeedButton14Click));
    set(QStringLiteral("SpeedButton20"), onPanel(&Discounts::SpeedButton20Click));
    set(QStringLiteral("SpeedButton18"), onPanel(&Discounts::SpeedButton18Click));
    set(QStringLiteral("SpeedButton34"), onPanel(&Discounts::SpeedButton34Click));
    set(QStringLiteral("SpeedButton25"), [this] {
        closePanels();
        if (m_session.discounts().SpeedButton25Click(m_screen.CheckBox1->isChecked()))
            m_screen.CheckBox1->setChecked(false);
    });
    set(QStringLiteral("sbC2"), [this] {
        closePanels();
        if (m_terminal.settings.ordFuncType == 1) {
            if (QPushButton *b = button(QStringLiteral("sbC2")))
                m_screen.ordFunc1Run(b->property("Tag").toInt());
            return;
        }
        m_session.discounts().sbC2Click();
    });
    for (const CouponKey &key : CouponKeys) {
        const QString name = QLatin1String(key.name);
        set(name, [this, name] { couponButton(name); });
    }
    for (int id : OrderFunctions::ownIds())
        set(ActionTable::functionKey(id), [this, id] { m_session.functions().run(id); });
}

void DiscountScreenBinding::openPanel()
{
    QFrame *panel = m_terminal.settings.ordFuncAll == 1 ? m_screen.pDC2 : m_screen.pDC;
    QFrame *other = panel == m_screen.pDC ? m_screen.pDC2 : m_screen.pDC;
    other->hide();
    panel->show();
    panel->raise();
}

void DiscountScreenBinding::closePanels()
{
    m_screen.pDC->hide();
    m_screen.pDC2->hide();
}

void DiscountScreenBinding::couponButton(const QString &name)
{
    QPushButton *b = button(name);
    if (!b)
        return;
    closePanels();
    const int tag = b->property("Tag").toInt();
    const bool pdcFunctionKey = m_terminal.settings.ordFuncType == 1
                                && std::find_if(std::begin(FunctionKeysOnPdc), std::end(FunctionKeysOnPdc),
                                                [&](const char *k) { return name == QLatin1String(k); })
                                       != std::end(FunctionKeysOnPdc);
    if (pdcFunctionKey || functionMode()) {
        m_screen.ordFunc1Run(tag);
        return;
    }
    m_session.coupons().couponClick(tag);
}

// ---- Button set-up -----------------------------------------------------------------------------

void DiscountScreenBinding::setupButtons()
{
    const Settings &s = m_terminal.settings;
    const Catalog *catalog = m_terminal.catalog;

    for (const CouponKey &key : CouponKeys) {
        QPushButton *b = button(QLatin1String(key.name));
        if (!b)
            continue;
        const int tag = key.tag;
        b->setProperty("Tag", tag);
        b->setIcon(QIcon());
        b->setText(QStringLiteral("Phiếu %1").arg(tag));
        if (functionMode()) {
            const QString caption = OrderFunctionTable::ordProgramNM(tag);
            if (!caption.isEmpty())
                b->setText(caption);
            b->setEnabled(true);
            continue;
        }
        // A button without its coupon shows the coupon's number; a touch on
        // it does nothing.
        b->setEnabled(true);
        const bool exists = catalog && catalog->Coupon.inBounds(tag) && catalog->Coupon[tag].iSeq > 0
                            && !catalog->Coupon[tag].Gubun.isEmpty();
        if (!exists || !(tag == 2 || tag == 3 || (tag == 4 && s.ButnSaleRate)))
            continue;
        const TCoupon &coupon = catalog->Coupon[tag];
        if (!coupon.CName.isEmpty())
            b->setText(couponCaption(coupon.CName));
        if (!coupon.IPATH.isEmpty()) {
            const QString path = QDir::isAbsolutePath(coupon.IPATH)
                                     ? coupon.IPATH
                                     : s.PG_PATH + QLatin1Char('/') + coupon.IPATH;
            if (QFileInfo::exists(path))
                b->setIcon(QIcon(path));
        }
    }

    // With ordFuncType 1 the first four keys of pDC run the shop's functions.
    const int ids[] = {s.LetsGoordID1, s.LetsGoordID2, s.LetsGoordID3, s.LetsGoordID4};
    for (int i = 0; i < 4; ++i) {
        QPushButton *b = button(QLatin1String(FunctionKeysOnPdc[i]));
        if (!b || s.ordFuncType != 1) {
            if (b && i == 0) {
                b->setProperty("Tag", 0);
                b->setText(b->property(DesignCaption).toString());
                b->setEnabled(true);
            }
            continue;
        }
        const int id = ids[i] > 0 ? ids[i] : 0;
        b->setProperty("Tag", id);
        b->setIcon(QIcon());
        b->setText(id > 0 ? OrderFunctionTable::ordProgramNM(id) : QString());
        b->setEnabled(id > 0);
    }
}
