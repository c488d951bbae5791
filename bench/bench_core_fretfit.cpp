// Identifying a temperament from measured frets, against every candidate of
// the catalogue. Targets: 24 numbered frets within 100 us, 14 unnumbered
// (the diatonic pattern) within 2 ms.
#include "core/fretfit.h"

#include <benchmark/benchmark.h>

#include <vector>

using namespace mensurio;

namespace {

// Pythagorean frets at 650 mm, a little off as real measurements are.
FitInput measured(const std::vector<int>& frets, bool numbered)
{
    static const long double wobble[] = {0.08L, -0.12L, 0.03L, 0.15L, -0.05L, -0.1L, 0.02L, 0.11L};
    FitInput in;
    for (size_t i = 0; i < frets.size(); ++i)
        in.frets.push_back(
            {numbered ? frets[i] : 0,
             1.2L + fretDistance(650, *findTemperament("pythagoras"), frets[i]) + wobble[i % 8]});
    return in;
}

void IdentifyNumbered24(benchmark::State& state)
{
    std::vector<int> frets;
    for (int n = 1; n <= 24; ++n)
        frets.push_back(n);
    const FitInput in = measured(frets, true);
    for (auto _ : state)
        benchmark::DoNotOptimize(identify(in, temperamentCatalogue()));
}
BENCHMARK(IdentifyNumbered24)->Unit(benchmark::kMicrosecond);

void IdentifyUnnumbered14(benchmark::State& state)
{
    const FitInput in = measured({2, 4, 5, 7, 9, 10, 12, 14, 16, 17, 19, 21, 22, 24}, false);
    for (auto _ : state)
        benchmark::DoNotOptimize(identify(in, temperamentCatalogue()));
}
BENCHMARK(IdentifyUnnumbered14)->Unit(benchmark::kMicrosecond);

// The worst case for the search: 24 unnumbered frets leave one start only,
// 7 leave the most.
void IdentifyUnnumbered7(benchmark::State& state)
{
    const FitInput in = measured({2, 4, 5, 7, 9, 10, 12}, false);
    for (auto _ : state)
        benchmark::DoNotOptimize(identify(in, temperamentCatalogue()));
}
BENCHMARK(IdentifyUnnumbered7)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
