// Lengths in millimetres, centimetres and inches: the units a user may pick
// and the constants that convert between them. Each constant keeps the type
// its arithmetic has always had, so every result stays the same bits.
#pragma once
#include <optional>
#include <string>

namespace mensurio {

// Millimetres in an inch as the string calculator and the set files hold a
// diameter: a double (widened, it is not 25.4L).
constexpr double MmPerInch = 25.4;
// The same in extended precision, for lengths and fret positions.
constexpr long double MmPerInchL = 25.4L;
constexpr long double CmPerInch = 2.54L;

// A unit weight of 1 lb/in in kg/m: the avoirdupois pound over the inch,
// 17.85797 kg/m (string makers' charts give unit weights in lb/in).
constexpr long double KgPerMPerLbPerIn = 0.45359237L / 0.0254L;

// In the order of every unit list: mm, cm, inch.
enum class LengthUnit { Millimetre, Centimetre, Inch };
constexpr int LengthUnitCount = 3;

// Millimetres per unit: 1, 10 and MmPerInchL.
constexpr long double millimetresPer(LengthUnit unit)
{
    return unit == LengthUnit::Centimetre ? 10.0L : unit == LengthUnit::Inch ? MmPerInchL : 1.0L;
}

// "mm", "cm", "inch"; and back (nullopt for another text).
constexpr const char* unitName(LengthUnit unit)
{
    return unit == LengthUnit::Centimetre ? "cm" : unit == LengthUnit::Inch ? "inch" : "mm";
}
std::optional<LengthUnit> unitFromName(const std::string& name);

}  // namespace mensurio
