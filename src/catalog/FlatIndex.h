#pragma once

#include <QHash>
#include <QString>

#include <vector>

// A hash index from texts to entries (positive numbers, such as positions in
// one of the catalog's lists) that holds only the entries: the texts stay in
// the list and the caller's `keyOf(entry)` reads them back while probing.
// Four bytes a slot instead of a hash node with its own copy of the text,
// which for 50,000 products is the difference between megabytes and
// hundreds of kilobytes. Open addressing with linear probing, at most half
// full.
class FlatIndex
{
public:
    void clear()
    {
        m_slots.clear();
        m_count = 0;
    }

    // Makes room for `count` entries without growing on the way.
    template <typename KeyOf>
    void reserve(int count, KeyOf keyOf)
    {
        size_t capacity = 16;
        while (capacity < size_t(count) * 2)
            capacity *= 2;
        if (capacity > m_slots.size())
            rehash(capacity, keyOf);
    }

    // The entry held for `key`; 0 when none.
    template <typename KeyOf>
    int find(const QString &key, KeyOf keyOf) const
    {
        if (m_slots.empty())
            return 0;
        const size_t mask = m_slots.size() - 1;
        for (size_t i = qHash(key) & mask;; i = (i + 1) & mask) {
            const int entry = m_slots[i];
            if (entry == 0 || keyOf(entry) == key)
                return entry;
        }
    }

    // The slot of `key`: it holds the entry of an equal key, or 0 when the
    // key is new; the caller then puts an entry there (and must, since the
    // key is counted).
    template <typename KeyOf>
    int &claim(const QString &key, KeyOf keyOf)
    {
        if (size_t(m_count + 1) * 2 > m_slots.size())
            rehash(m_slots.empty() ? 16 : m_slots.size() * 2, keyOf);
        const size_t mask = m_slots.size() - 1;
        for (size_t i = qHash(key) & mask;; i = (i + 1) & mask) {
            int &entry = m_slots[i];
            if (entry == 0) {
                ++m_count;
                return entry;
            }
            if (keyOf(entry) == key)
                return entry;
        }
    }

private:
    template <typename KeyOf>
    void rehash(size_t capacity, KeyOf keyOf)
    {
        std::vector<int> old(capacity, 0);
        old.swap(m_slots);
        const size_t mask = capacity - 1;
        for (int entry : old) {
            if (entry == 0)
                continue;
            size_t i = qHash(keyOf(entry)) & mask;
            while (m_slots[i] != 0)
                i = (i + 1) & mask;
            m_slots[i] = entry;
        }
    }

    std::vector<int> m_slots;
    int m_count = 0;
};
