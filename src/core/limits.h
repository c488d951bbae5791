// The ranges Mensurio accepts, in one place: a window's field, a file and
// mensurio-cli refuse the same values.
#pragma once
#include "core/frets.h"

namespace mensurio {

// --- Fret templates and measured boards --------------------------------------

// The scale lengths a template is drawn for and a measured board may give,
// in mm.
constexpr long double MinScaleLengthMm = 10, MaxScaleLengthMm = 2000;
// The board's width at the nut and at the last fret, in mm.
constexpr double MinBoardWidthMm = 5, MaxBoardWidthMm = 300;
// Frets on a template: 1 up to the fret window's 24.
constexpr int MinFretCount = 1, MaxFretCount = FretTotal;
// Frets for a division other than twelve notes: two octaves of edo-72.
constexpr int MaxDivisionFretCount = 144;
// Equal divisions of the octave, edo-N.
constexpr int MinEdoSteps = 5, MaxEdoSteps = 72;
// Strings and fan frets on a template. Spacings are between the outer
// strings' centres, square to the centre line.
constexpr int MinStringCount = 1, MaxStringCount = 18;
constexpr double MaxStringSpacingMm = MaxBoardWidthMm;
constexpr double MaxOverhangMm = 50;
constexpr double MaxSlotWidthMm = 5;  // a saw kerf or a router bit, 0 = lines only

// --- String sets ---------------------------------------------------------------

constexpr int MaxSetStrings = 24;

// What a set holds, the same for the table, the gauge chooser and set
// files: each value lies within its limit (units as in messages).
struct SetLimit {
    double low, high;
    const char* unit;
};
constexpr SetLimit ReferencePitchLimit{100, 1000, " Hz"};
constexpr SetLimit SetLengthLimit{1, 500, " cm"};
constexpr SetLimit FrequencyLimit{1, 20000, " Hz"};
constexpr SetLimit DensityLimit{100, 30000, " kg/m³"};
constexpr SetLimit DiameterMmLimit{0.01, 20, " mm"};
constexpr SetLimit DiameterInchLimit{0.0005, 0.8, " inch"};
constexpr int MaxCourseCount = 4;
// A published mass per length, from the finest treble to a piano bass, and
// the breaking load a maker gives with it.
constexpr SetLimit UnitWeightGmLimit{0.001, 1000, " g/m"};
constexpr SetLimit UnitWeightLbInLimit{0.00000005, 0.05, " lb/in"};
constexpr SetLimit BreakingLoadLimit{0.01, 10000, " kg"};

}  // namespace mensurio
