#include "core/fretfit.h"

#include "core/frets.h"
#include "core/frettemplate.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>

namespace mensurio {

namespace {

constexpr long double MaxDistanceMm = 100000.0L;  // 100 m: beyond any instrument
constexpr long double MaxAccuracyMm = 1000.0L;
constexpr double MaxNutOffsetFraction = 0.1;

// Positions of frets 1..24 for scale length 1; index 0 unused.
using Coefficients = std::array<long double, FretTotal + 1>;

Coefficients coefficientsOf(const Temperament& t)
{
    // fretDistance(1, t, n), with each degree's ratio computed once.
    Coefficients c{};
    for (int k = 0; k < 12; ++k) {
        const double ratio = fretRatio(t, k);
        c[static_cast<std::size_t>(k + 1)] = fretPosition(1.0L, ratio, k);
        c[static_cast<std::size_t>(k + 13)] = fretPosition(1.0L, ratio, k + 12);
    }
    return c;
}

struct Line {
    long double L = 0;
    long double o = 0;
};

// Least squares of d = o + L c over the points; at least two distinct c.
Line fitLine(const long double* c, const long double* d, std::size_t n)
{
    long double mc = 0, md = 0;
    for (std::size_t i = 0; i < n; ++i) {
        mc += c[i];
        md += d[i];
    }
    mc /= static_cast<long double>(n);
    md /= static_cast<long double>(n);
    long double scc = 0, scd = 0;
    for (std::size_t i = 0; i < n; ++i) {
        scc += (c[i] - mc) * (c[i] - mc);
        scd += (c[i] - mc) * (d[i] - md);
    }
    Line line;
    line.L = scd / scc;
    line.o = md - line.L * mc;
    return line;
}

// The fit of given fret numbers, with the deviations.
CandidateFit fitAssigned(const FitInput& input, const Temperament& t, const Coefficients& coef,
                         const std::vector<int>& frets)
{
    const std::size_t m = input.frets.size();
    std::array<long double, FretTotal + 1> c{}, d{};
    for (std::size_t i = 0; i < m; ++i) {
        c[i] = coef[static_cast<std::size_t>(frets[i])];
        d[i] = input.frets[i].mm;
    }
    std::size_t n = m;
    if (input.scaleLengthMm) {
        c[n] = 1.0L;
        d[n] = *input.scaleLengthMm;
        ++n;
    }
    const Line line = fitLine(c.data(), d.data(), n);

    CandidateFit fit;
    fit.temperament = t;
    fit.scaleLengthMm = line.L;
    fit.nutOffsetMm = line.o;
    long double fretSquares = 0, centSquares = 0;
    for (std::size_t i = 0; i < m; ++i) {
        FretDeviation f;
        f.fret = frets[i];
        f.measuredMm = d[i];
        f.fittedMm = line.o + line.L * c[i];
        f.deviationMm = d[i] - f.fittedMm;
        // Remaining string lengths behind the measured and the planned fret.
        const long double planned = line.L - line.L * c[i];
        const long double measured = line.L - (d[i] - line.o);
        if (planned > 0 && measured > 0)
            f.deviationCents = 1200.0L * std::log2(planned / measured);
        else if (planned != 0)  // only for absurd data: the slope at the planned fret
            f.deviationCents = 1200.0L / std::log(2.0L) * f.deviationMm / std::fabs(planned);
        fretSquares += f.deviationMm * f.deviationMm;
        centSquares += f.deviationCents * f.deviationCents;
        fit.maxMm = std::max(fit.maxMm, std::fabs(f.deviationMm));
        fit.maxCents = std::max(fit.maxCents, std::fabs(f.deviationCents));
        fit.frets.push_back(f);
    }
    fit.sumSquaresMm2 = fretSquares;
    if (input.scaleLengthMm) {
        const long double r = *input.scaleLengthMm - (line.o + line.L);
        fit.sumSquaresMm2 += r * r;
    }
    std::stable_sort(fit.frets.begin(), fit.frets.end(),
                     [](const FretDeviation& a, const FretDeviation& b) { return a.fret < b.fret; });
    fit.rmsMm = std::sqrt(fretSquares / static_cast<long double>(m));
    fit.rankRmsMm =
        std::sqrt(fit.sumSquaresMm2 / static_cast<long double>(m + (input.scaleLengthMm ? 1 : 0)));
    fit.rmsCents = std::sqrt(centSquares / static_cast<long double>(m));
    return fit;
}

// Unnumbered frets. For a fixed line (L, o) the best increasing fret numbers
// follow exactly from a dynamic programme over (measurement, fret); for fixed
// fret numbers the best line is the closed form. Alternating the two never
// raises the sum of squares, so it stops at a fixed point. That point is a
// local optimum; to find the global one it is started from the exact line
// through the first and last measurement for every possible pair of their
// fret numbers (and, with a single fret, from every fret number). The true
// assignment is among those starts, which in practice lands on the global
// optimum, but this is not a proof.
// Frets of the first octave alone fit the second octave of a string twice as
// long just as well, with the nut a whole scale length off: fret numbers are
// therefore only accepted with a nut offset of at most a tenth of the scale
// length (unless none qualifies).
struct Search {
    std::array<double, FretTotal + 1> c{};  // doubles: the search is the hot loop
    std::vector<double> d;
    bool saddle = false;
    double S = 0;

    // Best increasing fret numbers for the line; returns their bit set.
    std::uint32_t assign(double L, double o, std::vector<int>& frets) const
    {
        const int m = static_cast<int>(d.size());
        constexpr int N = FretTotal;
        // best[i][n]: least cost of measurements 0..i with measurement i on fret n.
        double best[FretTotal][N + 1];
        int from[FretTotal][N + 1];
        for (int i = 0; i < m; ++i) {
            double runMin = INFINITY;
            int runArg = 0;
            for (int n = 1; n <= N; ++n) {
                // Measurement i needs i frets below and m - 1 - i above.
                if (i > 0 && n - 1 >= i) {
                    const double prev = best[i - 1][n - 1];
                    if (prev < runMin) {
                        runMin = prev;
                        runArg = n - 1;
                    }
                }
                if (n < i + 1 || n > N - (m - 1 - i)) {
                    best[i][n] = INFINITY;
                    continue;
                }
                const double r = d[static_cast<std::size_t>(i)] - o - L * c[static_cast<std::size_t>(n)];
                best[i][n] = r * r + (i > 0 ? runMin : 0.0);
                from[i][n] = runArg;
            }
        }
        int n = 1;
        for (int k = 2; k <= N; ++k)
            if (best[m - 1][k] < best[m - 1][n])
                n = k;
        frets.assign(static_cast<std::size_t>(m), 0);
        std::uint32_t mask = 0;
        for (int i = m - 1; i >= 0; --i) {
            frets[static_cast<std::size_t>(i)] = n;
            mask |= 1u << n;
            n = from[i][n];
        }
        return mask;
    }

    void refit(const std::vector<int>& frets, double& L, double& o, double& ss) const
    {
        long double cs[FretTotal + 1], ds[FretTotal + 1];
        std::size_t k = 0;
        for (std::size_t i = 0; i < d.size(); ++i) {
            cs[k] = c[static_cast<std::size_t>(frets[i])];
            ds[k++] = d[i];
        }
        if (saddle) {
            cs[k] = 1;
            ds[k++] = S;
        }
        const Line line = fitLine(cs, ds, k);
        L = static_cast<double>(line.L);
        o = static_cast<double>(line.o);
        ss = 0;
        for (std::size_t i = 0; i < k; ++i) {
            const double r = static_cast<double>(ds[i] - line.o - line.L * cs[i]);
            ss += r * r;
        }
    }
};

std::vector<int> findFretNumbers(const FitInput& input, const Coefficients& coef)
{
    Search s;
    for (int n = 1; n <= FretTotal; ++n)
        s.c[static_cast<std::size_t>(n)] = static_cast<double>(coef[static_cast<std::size_t>(n)]);
    for (const Measurement& m : input.frets)
        s.d.push_back(static_cast<double>(m.mm));
    s.saddle = input.scaleLengthMm.has_value();
    s.S = s.saddle ? static_cast<double>(*input.scaleLengthMm) : 0.0;
    const int m = static_cast<int>(s.d.size());

    std::vector<int> bestFrets, frets, anyFrets;
    double bestSs = INFINITY, anySs = INFINITY;
    std::vector<std::uint32_t> seen;  // assignments already followed to their end
    auto follow = [&](std::vector<int> start) {
        double L = 0, o = 0, ss = 0;
        s.refit(start, L, o, ss);
        for (int iteration = 0; iteration < 50; ++iteration) {
            const std::uint32_t mask = s.assign(L, o, frets);
            if (frets == start)
                break;
            if (std::find(seen.begin(), seen.end(), mask) != seen.end())
                break;  // followed before (or a cycle of ties): keep what we have
            seen.push_back(mask);
            start = frets;
            s.refit(start, L, o, ss);
        }
        if (ss < anySs) {
            anySs = ss;
            anyFrets = start;
        }
        if (ss < bestSs && std::fabs(o) <= MaxNutOffsetFraction * std::fabs(L)) {
            bestSs = ss;
            bestFrets = start;
        }
    };
    if (m == 1) {
        for (int n = 1; n <= FretTotal; ++n)
            follow({n});
        return bestFrets.empty() ? anyFrets : bestFrets;
    }
    const double first = s.d.front(), last = s.d.back();
    // Starts with the nut far off rarely end near it, so they come only when
    // no other start gave an answer.
    for (const bool nearOnly : {true, false}) {
        for (int a = 1; a + m - 1 <= FretTotal; ++a) {
            for (int b = a + m - 1; b <= FretTotal; ++b) {
                const double L =
                    (last - first) / (s.c[static_cast<std::size_t>(b)] - s.c[static_cast<std::size_t>(a)]);
                const double o = first - L * s.c[static_cast<std::size_t>(a)];
                if (nearOnly && std::fabs(o) > 2 * MaxNutOffsetFraction * L)
                    continue;
                const std::uint32_t mask = s.assign(L, o, frets);
                if (std::find(seen.begin(), seen.end(), mask) != seen.end())
                    continue;
                seen.push_back(mask);
                follow(frets);
            }
        }
        if (!bestFrets.empty())
            break;
    }
    return bestFrets.empty() ? anyFrets : bestFrets;
}

}  // namespace

void validateFitInput(const FitInput& input)
{
    const std::size_t m = input.frets.size();
    if (m == 0)
        throw FitError("Geen metingen: geef de afstanden van de frets tot de topkam.");
    if (m + (input.scaleLengthMm ? 1 : 0) < 2)
        throw FitError("Te weinig metingen: geef minstens twee fretafstanden, of één en de mensuur.");
    if (!(std::isfinite(input.accuracyMm) && input.accuracyMm > 0 && input.accuracyMm <= MaxAccuracyMm))
        throw FitError("De nauwkeurigheid moet groter dan 0 en hoogstens 1000 mm zijn.");
    const bool numbered = input.frets[0].fret != 0;
    if (!numbered && m > static_cast<std::size_t>(FretTotal))
        throw FitError("Meer dan 24 ongenummerde frets: een toets heeft er hoogstens 24.");
    std::array<int, FretTotal + 1> seenAt{};  // 1-based measurement per fret
    for (std::size_t i = 0; i < m; ++i) {
        const Measurement& x = input.frets[i];
        const std::string which = "Meting " + std::to_string(i + 1) + ": ";
        if ((x.fret != 0) != numbered)
            throw FitError(which + "meng geen genummerde en ongenummerde metingen.");
        if (numbered && (x.fret < 1 || x.fret > FretTotal))
            throw FitError(which + "fret " + std::to_string(x.fret) + " bestaat niet (1 tot en met 24).");
        if (!(std::isfinite(x.mm) && x.mm > 0 && x.mm < MaxDistanceMm))
            throw FitError(which + "de afstand moet groter dan 0 en kleiner dan 100 m zijn.");
        if (numbered) {
            int& at = seenAt[static_cast<std::size_t>(x.fret)];
            if (at != 0)
                throw FitError(which + "fret " + std::to_string(x.fret) + " is al gemeten (meting " +
                               std::to_string(at) + ").");
            at = static_cast<int>(i + 1);
        } else if (i > 0 && !(x.mm > input.frets[i - 1].mm)) {
            throw FitError(which +
                           "ongenummerde frets staan op volgorde vanaf de topkam; deze ligt niet verder "
                           "dan de vorige.");
        }
    }
    if (numbered) {
        int previous = 0;
        for (int n = 1; n <= FretTotal; ++n) {
            const int at = seenAt[static_cast<std::size_t>(n)];
            if (at == 0)
                continue;
            if (previous != 0) {
                const Measurement& a = input.frets[static_cast<std::size_t>(previous - 1)];
                const Measurement& b = input.frets[static_cast<std::size_t>(at - 1)];
                if (!(b.mm > a.mm))
                    throw FitError("Meting " + std::to_string(at) + ": fret " + std::to_string(n) +
                                   " ligt niet verder van de topkam dan fret " + std::to_string(a.fret) +
                                   ".");
            }
            previous = at;
        }
    }
    if (input.scaleLengthMm) {
        const long double S = *input.scaleLengthMm;
        // The lengths a template can be drawn for, so a fit can go on to Fretmal.
        if (!(std::isfinite(S) && S >= MinScaleLengthMm && S <= MaxScaleLengthMm))
            throw FitError("De mensuur moet tussen 10 en 2000 mm liggen.");
        for (const Measurement& x : input.frets)
            if (!(S > x.mm))
                throw FitError("De mensuur moet langer zijn dan de afstand van elke fret tot de topkam.");
    }
}

CandidateFit fitCandidate(const FitInput& input, const Temperament& t)
{
    const Coefficients coef = coefficientsOf(t);
    std::vector<int> frets;
    if (input.frets.empty())
        return {};
    if (input.frets[0].fret != 0) {
        for (const Measurement& x : input.frets)
            frets.push_back(x.fret);
    } else {
        frets = findFretNumbers(input, coef);
        if (frets.size() != input.frets.size())
            throw FitError("Geen fretnummers gevonden voor deze metingen.");
    }
    return fitAssigned(input, t, coef, frets);
}

Identification identify(const FitInput& input, const std::vector<Temperament>& candidates)
{
    validateFitInput(input);
    if (candidates.empty())
        throw FitError("Geen stemmingen om mee te vergelijken.");
    Identification result;
    for (const Temperament& t : candidates)
        result.ranking.push_back(fitCandidate(input, t));
    std::stable_sort(
        result.ranking.begin(), result.ranking.end(),
        [](const CandidateFit& a, const CandidateFit& b) { return a.sumSquaresMm2 < b.sumSquaresMm2; });
    const long double s2 = input.accuracyMm * input.accuracyMm;
    const long double best = result.ranking[0].sumSquaresMm2;
    for (const CandidateFit& f : result.ranking)
        if ((f.sumSquaresMm2 - best) / s2 <= TieThreshold)
            result.tied.push_back(f.temperament.id);
    result.margin = result.ranking.size() > 1 ? (result.ranking[1].sumSquaresMm2 - best) / s2 : 0;
    result.decided = result.tied.size() == 1;
    if (result.decided)
        result.tied.clear();
    return result;
}

std::optional<long double> parseDecimal(const std::string& text)
{
    std::size_t a = 0, b = text.size();
    while (a < b && (text[a] == ' ' || text[a] == '\t'))
        ++a;
    while (b > a && (text[b - 1] == ' ' || text[b - 1] == '\t'))
        --b;
    std::string s = text.substr(a, b - a);
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '-' || s[i] == '+'))
        ++i;
    std::size_t digits = 0;
    bool mark = false;
    for (; i < s.size(); ++i) {
        if (s[i] >= '0' && s[i] <= '9') {
            ++digits;
        } else if ((s[i] == ',' || s[i] == '.') && !mark) {
            mark = true;
            s[i] = '.';
        } else {
            return std::nullopt;
        }
    }
    if (digits == 0)
        return std::nullopt;
    const std::size_t start = (!s.empty() && s[0] == '+') ? 1 : 0;
    long double v = 0;
    const auto r = std::from_chars(s.data() + start, s.data() + s.size(), v);
    if (r.ec != std::errc() || r.ptr != s.data() + s.size() || !std::isfinite(v))
        return std::nullopt;
    return v;
}

// A text as messages quote it: without the blanks around it.
static std::string quotedTrimmed(const std::string& text)
{
    const std::size_t a = text.find_first_not_of(" \t");
    const std::size_t b = text.find_last_not_of(" \t");
    return "'" + (a == std::string::npos ? std::string() : text.substr(a, b - a + 1)) + "'";
}

std::optional<Measurement> parseMeasurement(const std::string& text, LengthUnit unit)
{
    std::string s = text;
    if (!s.empty() && s.back() == '\r')
        s.pop_back();
    if (s.find_first_not_of(" \t") == std::string::npos)
        return std::nullopt;
    Measurement m;
    std::string distance = s;
    const std::size_t sep = s.find_first_of(":=\t");
    // A tab is a separator only when text stands on both sides of it.
    if (sep != std::string::npos &&
        (s[sep] != '\t' ||
         (s.find_first_not_of(" \t") < sep && s.find_first_not_of(" \t", sep) != std::string::npos))) {
        const std::string fret = s.substr(0, sep);
        distance = s.substr(sep + 1);
        const auto n = parseDecimal(fret);
        if (!n || *n != std::floor(*n) || fret.find_first_of(",.") != std::string::npos || *n < 1 ||
            *n > FretTotal)
            throw FitError(quotedTrimmed(fret) + " is geen fretnummer (1 tot en met 24).");
        m.fret = static_cast<int>(*n);
    }
    const auto v = parseDecimal(distance);
    if (!v)
        throw FitError(quotedTrimmed(distance) + " is geen afstand (een getal, zoals 104,2).");
    if (!(*v > 0))
        throw FitError("de afstand moet groter dan 0 zijn.");
    m.mm = *v * millimetresPer(unit);
    return m;
}

}  // namespace mensurio
