// Turning fuzz input bytes into the values the program can meet.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstring>

// An x87 extended value from 10 bytes, with the explicit integer bit set as
// arithmetic would leave it (no pseudo-denormals or unnormals, which no
// conversion or computation of the program produces).
inline long double canonicalLongDouble(const uint8_t* p)
{
    unsigned char bytes[sizeof(long double)] = {};
    std::memcpy(bytes, p, 10);
    const bool normal = (bytes[8] | (bytes[9] & 0x7f)) != 0;
    if (normal)
        bytes[7] |= 0x80;
    else
        bytes[7] &= 0x7f;
    long double v;
    std::memcpy(&v, bytes, sizeof v);
    return v;
}

// Reads the fuzz input front to back as the values a target needs; bytes past
// the end read as zero, so every input decodes to something.
class FuzzReader {
public:
    FuzzReader(const uint8_t* data, size_t size) : m_data(data), m_size(size) {}

    bool atEnd() const { return m_pos >= m_size; }
    uint8_t byte() { return m_pos < m_size ? m_data[m_pos++] : 0; }
    bool flag() { return (byte() & 1) != 0; }
    int16_t int16()
    {
        uint16_t v = 0;
        bytes(&v, sizeof v);
        return static_cast<int16_t>(v);
    }
    int32_t int32()
    {
        uint32_t v = 0;
        bytes(&v, sizeof v);
        return static_cast<int32_t>(v);
    }
    double real()
    {
        double v = 0;
        bytes(&v, sizeof v);
        return v;
    }
    long double extended()
    {
        uint8_t raw[10] = {};
        bytes(raw, sizeof raw);
        return canonicalLongDouble(raw);
    }

private:
    void bytes(void* out, size_t n)
    {
        unsigned char* p = static_cast<unsigned char*>(out);
        for (size_t i = 0; i < n; ++i)
            p[i] = byte();
    }
    const uint8_t* m_data;
    size_t m_size;
    size_t m_pos = 0;
};
