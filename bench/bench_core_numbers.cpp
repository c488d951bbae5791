// Times field-text conversion and number formatting, in ns per call.
#include "core/numbertext.h"
#include "core/numericfield.h"

#include "benchtime.h"

#include <clocale>
#include <cstdio>
#include <string>
#include <vector>

using namespace mensurio;

int main()
{
    std::setlocale(LC_ALL, "");

    const std::vector<std::string> texts = {"64,8",  "329,56", "0,011",   "7830,000", " 12,5 ",
                                            "1e4",   "-,5",    "440",     "41,195",   "0,000254",
                                            "1,5e-7", "8,21533387478622E19", "27,5", "98,6", "1200"};
    std::vector<long double> values;
    for (const auto& t : texts)
        values.push_back(parseNumber(t, ','));

    const int rounds = 20000;
    const std::size_t calls = texts.size() * rounds;
    volatile std::size_t sink = 0;
    volatile long double vsink = 0;

    const double parse = nsPerCall(calls, [&] {
        long double acc = 0;
        for (int r = 0; r < rounds; ++r)
            for (const auto& t : texts)
                acc += parseNumber(t, ',');
        vsink = acc;
    });
    const double fixed = nsPerCall(calls, [&] {
        std::size_t n = 0;
        for (int r = 0; r < rounds; ++r)
            for (long double v : values)
                n += formatFixed(v, 3, ',').size();
        sink = n;
    });
    const double general = nsPerCall(calls, [&] {
        std::size_t n = 0;
        for (int r = 0; r < rounds; ++r)
            for (long double v : values)
                n += formatGeneral(v, ',').size();
        sink = n;
    });
    const double both = nsPerCall(calls, [&] {
        std::size_t n = 0;
        for (int r = 0; r < rounds; ++r)
            for (const auto& t : texts)
                n += formatNumber("%.3f", parseNumber(t, ','), ',').size();
        sink = n;
    });

    const std::string longText = "0," + std::string(1000000, '0') + "1e1000001";
    const double longParse = nsPerCall(1, [&] { vsink = parseNumber(longText, ','); });

    std::printf("parseNumber                %8.1f ns/call\n", parse);
    std::printf("formatFixed %%.3f           %8.1f ns/call\n", fixed);
    std::printf("formatGeneral              %8.1f ns/call\n", general);
    std::printf("parse + formatNumber %%.3f  %8.1f ns/call\n", both);
    std::printf("parseNumber, 1 MB text     %8.3f ms\n", longParse / 1e6);
    (void)sink;
    (void)vsink;
    return 0;
}
