// The five cores of the string calculator. Every step is a checked extended
// operation in the order written, so the results are the same bits on every
// build and the first faulty step decides the error. toDouble marks the steps
// whose result is stored as a 64-bit double.
#include "core/stringphysics.h"

namespace mensurio {

const double MaterialDensities[MaterialCount] = {7830, 940, 1350, 8437, 1791};
const double BreakingStrengths[MaterialCount] = {22850, 3136, 3656, 7734, 3000};

namespace {

using namespace fp;

// Extended constants: the nearest values with a 64-bit significand.
constexpr long double Gravity = 9.81L;  // kg-force to newtons
constexpr long double Pi = 3.14L;       // pi as the calculator has always used it
constexpr long double KgPerPound = 0.4536L;

struct CrossSection {
    double dm;  // diameter in metres
    double A;   // m^2
};

CrossSection crossSection(long double dmm)
{
    CrossSection c;
    c.dm = toDouble(divide(dmm, 1000));
    c.A = toDouble(mul(sqr(divide(c.dm, 2)), Pi));
    return c;
}

}  // namespace

TensionLoad SolveTensionLoad(long double f, long double Lm, long double dmm, long double rho, long double S)
{
    const CrossSection c = crossSection(dmm);
    // f^2 * (Lm^2 * 4) * A * rho / 9.81, with Lm^2 * 4 first
    const long double L4 = mul(sqr(Lm), 4);
    long double t = mul(sqr(f), L4);
    t = mul(t, c.A);
    t = mul(t, rho);
    TensionLoad r;
    r.tensionKg = toDouble(divide(t, Gravity));
    r.tensionLb = divide(r.tensionKg, KgPerPound);
    const double dcm = toDouble(mul(c.dm, 100));
    const double Acm = toDouble(mul(sqr(divide(dcm, 2)), Pi));
    r.breakingKg = toDouble(mul(Acm, S));
    return r;
}

double LoadPercent(double tensionKg, double breakingKg)
{
    return toDouble(mul(divide(tensionKg, breakingKg), 100));
}

TensionResult SolveTension(long double f, long double Lm, long double dmm, long double rho, long double S)
{
    const TensionLoad load = SolveTensionLoad(f, Lm, dmm, rho, S);
    TensionResult r;
    r.tensionKg = load.tensionKg;
    r.tensionLb = load.tensionLb;
    r.breakingKg = load.breakingKg;
    r.loadPercent = LoadPercent(load.tensionKg, load.breakingKg);
    return r;
}

DiameterResult SolveDiameter(long double f, long double Lm, long double Tkg, long double rho)
{
    const long double F = mul(Tkg, Gravity);
    // divisor: Lm^2 * 4, then f^2 times that, then * rho
    const long double L4 = mul(sqr(Lm), 4);
    const long double divisor = mul(mul(sqr(f), L4), rho);
    const double q = toDouble(mul(divide(F, divisor), 1000000));  // mm^2
    DiameterResult r;
    r.mm = toDouble(mul(squareRoot(divide(q, Pi)), 2));
    r.inch = divide(r.mm, MmPerInch);
    return r;
}

double SolveFrequency(long double Lm, long double dmm, long double Tkg, long double rho)
{
    const CrossSection c = crossSection(dmm);
    const long double F = mul(Tkg, Gravity);
    // divisor left to right: Lm^2 * 4 * A * rho
    const long double divisor = mul(mul(mul(sqr(Lm), 4), c.A), rho);
    return toDouble(squareRoot(divide(F, divisor)));
}

LengthResult SolveLength(long double f, long double dmm, long double Tkg, long double rho)
{
    const CrossSection c = crossSection(dmm);
    const long double F = mul(Tkg, Gravity);
    // divisor left to right: f^2 * 4 * A * rho
    const long double divisor = mul(mul(mul(sqr(f), 4), c.A), rho);
    LengthResult r;
    r.cm = toDouble(mul(squareRoot(divide(F, divisor)), 100));
    // from the unrounded length, not from the two decimals shown
    r.inch = divide(r.cm, CmPerInch);
    return r;
}

double SolveDensity(long double f, long double Lm, long double dmm, long double Tkg)
{
    const CrossSection c = crossSection(dmm);
    const long double F = mul(Tkg, Gravity);
    // divisor: Lm^2 * 4, then f^2 times that, then * A
    const long double L4 = mul(sqr(Lm), 4);
    const long double divisor = mul(mul(sqr(f), L4), c.A);
    return toDouble(divide(F, divisor));
}

}  // namespace mensurio
