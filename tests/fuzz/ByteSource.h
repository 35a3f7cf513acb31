#pragma once
// The bytes of one fuzz input, read front to back. Once they run out every
// read gives 0, so any byte string, even an empty one, decodes to some input.
#include <cstddef>
#include <cstdint>
#include <cstring>

class ByteSource {
public:
    ByteSource(const std::uint8_t* data, std::size_t size) : m_data(data), m_size(size) {}

    bool Exhausted() const { return m_position >= m_size; }

    std::uint8_t Byte() { return Exhausted() ? 0 : m_data[m_position++]; }

    std::uint32_t Word()
    {
        std::uint32_t w = 0;
        for (int i = 0; i < 4; ++i)
            w = (w << 8) | Byte();
        return w;
    }

    std::uint64_t Wide() { return (std::uint64_t{Word()} << 32) | Word(); }

    // Uniform in [0, 1).
    double Fraction() { return Word() / 4294967296.0; }

    // Any double, NaN, infinities and subnormals included.
    double AnyDouble()
    {
        const std::uint64_t bits = Wide();
        double x;
        std::memcpy(&x, &bits, sizeof x);
        return x;
    }

    template <class T, std::size_t N>
    const T& Pick(const T (&items)[N])
    {
        return items[Byte() % N];
    }

private:
    const std::uint8_t* m_data;
    std::size_t m_size;
    std::size_t m_position = 0;
};
