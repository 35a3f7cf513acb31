#pragma once
// Remembered values of one computing call: a fixed number of entries found by
// up to three doubles compared bit for bit. An entry never moves and is never
// replaced; when the table is full the caller computes without remembering.
// Nothing is allocated.
#include <bit>
#include <cstdint>
#include <new>
#include <type_traits>
#include <utility>

// Left unset until a key is stored, so that an empty table costs nothing to make.
struct MemoKey {
    std::uint64_t a;
    std::uint64_t b;
    std::uint64_t c;
    int kind;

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
    static_assert(std::is_trivially_destructible_v<Entry>);

public:
    CallMemo() {}
    CallMemo(const CallMemo&) = delete;
    CallMemo& operator=(const CallMemo&) = delete;

    Entry* Find(const MemoKey& key)
    {
        for (int i = 0; i < m_count; ++i)
            if (m_keys[i] == key)
                return At(i);
        return nullptr;
    }

    // A new entry made from the arguments, or null when the table is full.
    template <class... Args>
    Entry* Add(const MemoKey& key, Args&&... args)
    {
        if (m_count == N)
            return nullptr;
        m_keys[m_count] = key;
        Entry* entry = new (m_storage[m_count]) Entry(std::forward<Args>(args)...);
        ++m_count;
        return entry;
    }

private:
    Entry* At(int i) { return std::launder(reinterpret_cast<Entry*>(m_storage[i])); }

    MemoKey m_keys[N];
    alignas(Entry) unsigned char m_storage[N][sizeof(Entry)];
    int m_count = 0;
};

// Remembered numbers: the value for a key, computed by compute() the first
// time; an open-addressed table of N slots (a power of two), of which at most
// three quarters are filled.
template <int N>
class NumberMemo {
    static_assert((N & (N - 1)) == 0);

public:
    NumberMemo()
    {
        for (bool& used : m_used)
            used = false;
    }

    template <class Compute>
    double Get(const MemoKey& key, Compute compute)
    {
        const std::uint64_t mixed = (key.a * 0x9E3779B97F4A7C15ull) ^ (key.b * 0xC2B2AE3D27D4EB4Full) ^
                                    (key.c * 0x165667B19E3779F9ull) ^ static_cast<std::uint64_t>(key.kind);
        unsigned slot = static_cast<unsigned>((mixed ^ (mixed >> 29)) & (N - 1));
        while (m_used[slot]) {
            if (m_keys[slot] == key)
                return m_values[slot];
            slot = (slot + 1) & (N - 1);
        }
        const double value = compute();
        // compute() may have filled slots meanwhile: look for a free one again.
        if (m_storing && m_count < N * 3 / 4) {
            while (m_used[slot])
                slot = (slot + 1) & (N - 1);
            m_used[slot] = true;
            m_keys[slot] = key;
            m_values[slot] = value;
            ++m_count;
        }
        return value;
    }

    // While off, values are computed and read but none is remembered.
    void SetStoring(bool storing) { m_storing = storing; }

private:
    bool m_used[N];
    MemoKey m_keys[N];
    double m_values[N];
    int m_count = 0;
    bool m_storing = true;
};
