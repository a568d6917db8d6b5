#pragma once

#include "core/CustomerDisplay.h"
#include "display/PoleDisplayBytes.h"

#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>

class OrderLines;
class QIODevice;

// The pole display on a serial port (DspType): the greeting between orders,
// the line just rung up with the running total, the amount to pay, then the
// amount paid and the change. Its bytes go to `port` without waiting for the
// device: a slow or unplugged display never holds up a touch. A burst of
// order changes within one touch is written once.
class PoleDisplay : public QObject, public CustomerDisplay
{
    Q_OBJECT

public:
    struct Texts
    {
        QString greeting1; // iniDispStr
        QString greeting2; // iniDispStr2
    };

    // `greeting` gives the greeting lines each time they are shown, so a
    // greeting changed on the settings screen shows at the next idle.
    PoleDisplay(int dspType, std::function<Texts()> greeting, QIODevice &port, OrderLines &order,
                QObject *parent = nullptr);

    bool isUsed() const { return m_family != PoleDisplayBytes::Family::None; }

    void DualDisplay(const QString &tenderWord) override;
    void DualDisplay2(const QString &received, const QString &change) override;
    void DualClear() override;
    void DualHide() override;

    // The rows the text display shows now (for the price display: its amount).
    QString shownUpper() const { return m_upper; }
    QString shownLower() const { return m_lower; }

    // Writes what the order shows now: the greeting when it is empty, else
    // the line touched last and the total.
    void refresh();

private:
    void touched(int row);
    void scheduleRefresh();
    void showIdle();
    void showRows(const QString &upper, const QString &lower);
    void send(const QByteArray &frame);
    void write(const QByteArray &bytes);

    PoleDisplayBytes::Family m_family;
    std::function<Texts()> m_greeting;
    QIODevice &m_port;
    OrderLines &m_order;
    QTimer m_refresh;
    int m_touchedRow = -1;
    bool m_paying = false;
    QString m_upper;
    QString m_lower;
    QByteArray m_lastFrame;
};
