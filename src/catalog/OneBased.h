#pragma once

#include <QtGlobal>

#include <algorithm>
#include <vector>

// A fixed-size list numbered from 1 to Bound, as the till's catalog arrays are.
// Slot 0 exists but is never used. The storage lives on the heap, so even the
// largest arrays can be members of an ordinary object.
template <typename T, int Bound>
class OneBased
{
public:
    OneBased() : m_items(Bound + 1) {}

    static constexpr int bound() { return Bound; }
    static constexpr bool inBounds(int i) { return i >= 1 && i <= Bound; }

    T &operator[](int i)
    {
        Q_ASSERT(inBounds(i));
        return m_items[static_cast<size_t>(i)];
    }
    const T &operator[](int i) const
    {
        Q_ASSERT(inBounds(i));
        return m_items[static_cast<size_t>(i)];
    }

    // Sets every slot back to its empty value.
    void clear() { std::fill(m_items.begin(), m_items.end(), T{}); }

    // Iteration over positions 1..Bound.
    auto begin() { return m_items.begin() + 1; }
    auto end() { return m_items.end(); }
    auto begin() const { return m_items.begin() + 1; }
    auto end() const { return m_items.end(); }

private:
    std::vector<T> m_items;
};
