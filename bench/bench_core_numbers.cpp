// Field-text conversion and number formatting; per_call is the time of one
// conversion.
#include "core/numbertext.h"
#include "core/numericfield.h"

#include "percall.h"

#include <clocale>
#include <string>
#include <vector>

using namespace mensurio;

namespace {

const std::vector<std::string>& texts()
{
    static const std::vector<std::string> t = {"64,8",   "329,56",   "0,011",  "7830,000",
                                               " 12,5 ", "1e4",      "-,5",    "440",
                                               "41,195", "0,000254", "1,5e-7", "8,21533387478622E19",
                                               "27,5",   "98,6",     "1200"};
    return t;
}

const std::vector<long double>& values()
{
    static const std::vector<long double> v = [] {
        std::vector<long double> out;
        for (const auto& t : texts())
            out.push_back(parseNumber(t, ','));
        return out;
    }();
    return v;
}

void ParseNumber(benchmark::State& state)
{
    for (auto _ : state)
        for (const auto& t : texts())
            benchmark::DoNotOptimize(parseNumber(t, ','));
    state.counters["per_call"] = perCall(texts().size());
}
BENCHMARK(ParseNumber);

void FormatFixed3(benchmark::State& state)
{
    for (auto _ : state)
        for (long double v : values())
            benchmark::DoNotOptimize(formatFixed(v, 3, ','));
    state.counters["per_call"] = perCall(values().size());
}
BENCHMARK(FormatFixed3);

void FormatGeneral(benchmark::State& state)
{
    for (auto _ : state)
        for (long double v : values())
            benchmark::DoNotOptimize(formatGeneral(v, ','));
    state.counters["per_call"] = perCall(values().size());
}
BENCHMARK(FormatGeneral);

void ParseThenFormatNumber3(benchmark::State& state)
{
    for (auto _ : state)
        for (const auto& t : texts())
            benchmark::DoNotOptimize(formatNumber("%.3f", parseNumber(t, ','), ','));
    state.counters["per_call"] = perCall(texts().size());
}
BENCHMARK(ParseThenFormatNumber3);

// A pasted megabyte of digits must stay a matter of milliseconds.
void ParseNumberOneMegabyte(benchmark::State& state)
{
    const std::string longText = "0," + std::string(1000000, '0') + "1e1000001";
    for (auto _ : state)
        benchmark::DoNotOptimize(parseNumber(longText, ','));
}
BENCHMARK(ParseNumberOneMegabyte)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    // As the program runs: in the user's locale. Set after the flags are read,
    // which the C library would otherwise parse with a decimal comma.
    std::setlocale(LC_ALL, "");
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
