// String physics: material data and the five numeric cores of the string
// calculator. Pure functions of numbers, extended precision, with the
// evaluation order and the roundings to double fixed (see the .cpp).
#pragma once
#include "core/mathguard.h"
#include "core/units.h"

namespace mensurio {

constexpr int MaterialCount = 5;
// Indexed by the string-type list: Staal, Nylon, Darm, Messing, Carbon.
extern const double MaterialDensities[MaterialCount];  // kg/m3
extern const double BreakingStrengths[MaterialCount];  // kg per cm2

struct TensionResult {
    double tensionKg;       // T
    long double tensionLb;  // Tlb, extended
    double breakingKg;      // B
    double loadPercent;     // P
};
struct DiameterResult {
    double mm;
    long double inch;
};
struct LengthResult {
    double cm;
    long double inch;
};

// All of these throw MathError on an invalid operation, a division of a
// non-zero number by zero or a result too large for a double.
TensionResult SolveTension(long double f, long double Lm, long double dmm, long double rho, long double S);

// SolveTension in its two stages, for a caller that shows the tension, the
// pounds and the breaking load before it computes the percentage: with a
// zero diameter only the second stage fails (0 / 0). SolveTension is exactly
// LoadPercent applied to the result of SolveTensionLoad.
struct TensionLoad {
    double tensionKg;       // T
    long double tensionLb;  // Tlb, extended
    double breakingKg;      // B
};
TensionLoad SolveTensionLoad(long double f, long double Lm, long double dmm, long double rho, long double S);
double LoadPercent(double tensionKg, double breakingKg);  // P = T / B * 100

DiameterResult SolveDiameter(long double f, long double Lm, long double Tkg, long double rho);
double SolveFrequency(long double Lm, long double dmm, long double Tkg, long double rho);
LengthResult SolveLength(long double f, long double dmm, long double Tkg, long double rho);
double SolveDensity(long double f, long double Lm, long double dmm, long double Tkg);

}  // namespace mensurio
