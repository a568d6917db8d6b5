#pragma once

#include <QObject>
#include <QStringList>

#include <functional>
#include <memory>

class Attendance;
class Coupons;
class Discounts;
class OrderFunctions;
class OrderSession;
class QPushButton;
class SystemActions;
class TfmMain;
struct Terminal;

// Puts the price operations, the coupons, the numbered functions and the staff
// card on the main screen, over the session's logic. It registers in the terminal's action table what
// the discount panels' buttons run (the panel button SpeedButton14, the line
// keys, the coupon keys) and the numbered functions this screen carries out
// ("func:<id>"), sets up the coupon and function buttons of the panels from
// the catalog and the settings, and answers staff cards read by the code
// entry. The rules live in Discounts, Coupons, OrderFunctions and Attendance.
class DiscountScreenBinding : public QObject
{
    Q_OBJECT

public:
    DiscountScreenBinding(Terminal &terminal, OrderSession &session, TfmMain &screen, QObject *parent = nullptr);
    ~DiscountScreenBinding() override;

    // Captions, tags and pictures of the coupon and function buttons of the
    // panels; run at creation and after every catalog reload.
    void setupButtons();

    // The coupon number a coupon button stands for (its Tag when the panel
    // shows coupons).
    static int couponTagOf(const QString &buttonName);
    // A coupon name as a button shows it: blanks become line breaks when the
    // name is longer than 13 characters.
    static QString couponCaption(const QString &name);

private:
    void registerActions();
    void set(const QString &key, std::function<void()> action);
    void openPanel();
    void closePanels();
    void couponButton(const QString &name);
    bool functionMode() const;
    QPushButton *button(const QString &name) const;

    Terminal &m_terminal;
    OrderSession &m_session;
    TfmMain &m_screen;
    QStringList m_keys; // action keys registered here
};
