// Timing for the benchmarks: one warm-up pass, then the best of `rounds`.
#pragma once
#include <chrono>
#include <cstddef>

template <class F>
double nsPerCall(std::size_t calls, F&& f, int rounds = 5)
{
    using Clock = std::chrono::steady_clock;
    f();
    double best = 1e300;
    for (int r = 0; r < rounds; ++r) {
        const auto t0 = Clock::now();
        f();
        const double ns = std::chrono::duration<double, std::nano>(Clock::now() - t0).count();
        if (ns < best)
            best = ns;
    }
    return best / static_cast<double>(calls);
}
