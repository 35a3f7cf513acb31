#pragma once
// Remembered values of one computing call: a fixed number of entries found by
// up to three doubles compared bit for bit. An entry never moves and is never
// replaced; when the table is full the caller computes without remembering.
// Nothing is allocated.
#include <bit>
#include <cstdint>
#include <optional>
#include <utility>

struct MemoKey {
    std::uint64_t a = 0;
    std::uint64_t b = 0;
    std::uint64_t c = 0;
    int kind = 0;

    MemoKey() = default;
    MemoKey(int what, double x, double y = 0.0, double z = 0.0)
        : a(std::bit_cast<std::uint64_t>(x)), b(std::bit_cast<std::uint64_t>(y)), c(std::bit_cast<std::uint64_t>(z)),
          kind(what)
    {
    }
    bool operator==(const MemoKey&) const = default;
};

template <class Entry, int N>
class CallMemo {
public:
    CallMemo() = default;
    CallMemo(const CallMemo&) = delete;
    CallMemo& operator=(const CallMemo&) = delete;

    Entry* Find(const MemoKey& key)
    {
        for (int i = 0; i < m_count; ++i)
            if (m_keys[i] == key)
                return &*m_entries[i];
        return nullptr;
    }

    // A new entry made from the arguments, or null when the table is full.
    template <class... Args>
    Entry* Add(const MemoKey& key, Args&&... args)
    {
        if (m_count == N)
            return nullptr;
        m_keys[m_count] = key;
        m_entries[m_count].emplace(std::forward<Args>(args)...);
        return &*m_entries[m_count++];
    }

private:
    MemoKey m_keys[N];
    std::optional<Entry> m_entries[N];
    int m_count = 0;
};

// A remembered number: the value for the key, computed by compute() the first time.
template <int N>
class NumberMemo {
public:
    template <class Compute>
    double Get(const MemoKey& key, Compute compute)
    {
        for (int i = 0; i < m_count; ++i)
            if (m_keys[i] == key)
                return m_values[i];
        const double value = compute();
        if (m_count < N) {
            m_keys[m_count] = key;
            m_values[m_count++] = value;
        }
        return value;
    }

private:
    MemoKey m_keys[N];
    double m_values[N];
    int m_count = 0;
};
