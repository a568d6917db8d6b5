#pragma once

#include <QList>
#include <QObject>
#include <QString>

// The kitchen delivery as the rest of the till sees it: the table save says
// when it has queued lines, the main screen shows which kitchen printer is
// not printing and lets the cashier retry it or send its tickets to another
// printer. The printing subsystem implements it; a terminal without one
// delivers nothing (the queue keeps the lines).
class KitchenDispatch : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // Lines were queued: deliver them soon.
    virtual void deliverQueued() = 0;
    // Kitchen printers (1..12) that failed and still hold tickets.
    virtual QList<int> failingPrinters() const = 0;
    // Why printer n is not printing, as the cashier reads it.
    virtual QString problem(int n) const = 0;
    // Kitchen printers this terminal prints on.
    virtual QList<int> printers() const = 0;
    // Tries printer n again now.
    virtual void retry(int n) = 0;
    // Sends the waiting tickets of printer `from` to printer `to` and prints them.
    virtual void redirect(int from, int to) = 0;

signals:
    // A printer failed or recovered.
    void statusChanged();
};
