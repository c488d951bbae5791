#include "core/units.h"

namespace mensurio {

std::optional<LengthUnit> unitFromName(const std::string& name)
{
    for (LengthUnit u : {LengthUnit::Millimetre, LengthUnit::Centimetre, LengthUnit::Inch})
        if (name == unitName(u))
            return u;
    return std::nullopt;
}

}  // namespace mensurio
