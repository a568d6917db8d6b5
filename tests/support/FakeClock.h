#pragma once

#include "core/Clock.h"

// A clock that stands where the test puts it.
class FakeClock : public Clock
{
public:
    explicit FakeClock(QDateTime at = QDateTime(QDate(2026, 3, 2), QTime(12, 0))) : m_now(at) {}
    QDateTime now() const override { return m_now; }
    void set(const QDateTime &at) { m_now = at; }
    void advanceSecs(int secs) { m_now = m_now.addSecs(secs); }

private:
    QDateTime m_now;
};
