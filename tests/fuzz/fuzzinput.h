// Turning fuzz input bytes into the values the program can meet.
#pragma once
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
