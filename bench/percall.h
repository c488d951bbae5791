// Reports time per call when one benchmark iteration makes `calls` calls.
#pragma once
#include <benchmark/benchmark.h>

#include <cstddef>

inline benchmark::Counter perCall(std::size_t calls)
{
    return benchmark::Counter(static_cast<double>(calls),
                              benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
