#pragma once

#include <QDateTime>

// Where "now" comes from. Logic asks a Clock instead of the system, so tests can
// run the till across midnight or across the start of a business day.
class Clock
{
public:
    virtual ~Clock() = default;
    virtual QDateTime now() const = 0;
};

// The machine's local time.
class SystemClock : public Clock
{
public:
    QDateTime now() const override { return QDateTime::currentDateTime(); }
};
