#pragma once

#include <QString>

#include <optional>
#include <utility>

// What a store call gives back: the value it read or wrote, or the text of
// what went wrong. Every store of the till reports failure this way, so a
// caller never has to know whether a store uses a flag, an empty optional or
// a -1 to say "failed".
//
//     StoreResult<int> n = store.countOlderSales(date, posNo);
//     if (!n)
//         log(n.error());
//     else
//         use(*n);
//
// "Found nothing" is not a failure: a lookup returns StoreResult<std::optional<Row>>.
template<typename T = void>
class [[nodiscard]] StoreResult
{
public:
    StoreResult(T value) : m_value(std::move(value)) {}

    static StoreResult failure(QString error)
    {
        StoreResult result;
        result.m_error = error.isEmpty() ? QStringLiteral("unknown database error") : std::move(error);
        return result;
    }

    bool ok() const { return m_value.has_value(); }
    explicit operator bool() const { return ok(); }

    // The value; only valid when ok().
    const T &value() const { return *m_value; }
    T &value() { return *m_value; }
    const T &operator*() const { return *m_value; }
    T &operator*() { return *m_value; }
    const T *operator->() const { return &*m_value; }
    T *operator->() { return &*m_value; }
    // The value, or `fallback` after a failure.
    T valueOr(T fallback) const { return m_value ? *m_value : std::move(fallback); }

    // Why it failed; empty when ok().
    const QString &error() const { return m_error; }

private:
    StoreResult() = default;

    std::optional<T> m_value;
    QString m_error;
};

// A store call that gives back nothing but success or the reason it failed.
template<>
class [[nodiscard]] StoreResult<void>
{
public:
    static StoreResult success() { return StoreResult(); }
    static StoreResult failure(QString error)
    {
        StoreResult result;
        result.m_failed = true;
        result.m_error = error.isEmpty() ? QStringLiteral("unknown database error") : std::move(error);
        return result;
    }

    bool ok() const { return !m_failed; }
    explicit operator bool() const { return ok(); }
    const QString &error() const { return m_error; }

private:
    StoreResult() = default;

    bool m_failed = false;
    QString m_error;
};
