#include "core/temperament.h"

#include "core/frets.h"
#include "core/mathguard.h"

#include <cmath>
#include <stdexcept>

namespace mensurio {

namespace {

Temperament fromCentsTable(int t, const char* id, const char* source)
{
    Temperament result;
    result.id = id;
    result.label = TemperamentNames[t];
    // The list shows "Pythagoras " with its trailing blank; a label does not.
    while (!result.label.empty() && result.label.back() == ' ')
        result.label.pop_back();
    for (int k = 0; k < 12; ++k)
        result.cents[k] = CentsTable[t][k];
    result.source = source;
    return result;
}

std::vector<Temperament> makeCatalogue()
{
    return {
        fromCentsTable(0, "equal", "gelijkzwevend: 100 cent per halve toon"),
        fromCentsTable(1, "dowland-gerle", "Dowland (1610) naar Gerle"),
        fromCentsTable(2, "pythagoras", "reine kwinten 3:2"),
        fromCentsTable(3, "bermudo-1", "Bermudo, Declaración de instrumentos (1555), eerste fretting"),
        fromCentsTable(4, "bermudo-2", "Bermudo (1555), tweede fretting"),
    };
}

}  // namespace

const std::vector<Temperament>& temperamentCatalogue()
{
    static const std::vector<Temperament> catalogue = makeCatalogue();
    return catalogue;
}

const Temperament* findTemperament(const std::string& id)
{
    for (const Temperament& t : temperamentCatalogue())
        if (t.id == id)
            return &t;
    return nullptr;
}

const Temperament& fretWindowTemperament(int t)
{
    return temperamentCatalogue()[static_cast<size_t>(temperamentIndex(t))];
}

double fretRatio(const Temperament& t, int k)
{
    if (k < 0 || k > 11)
        throw std::out_of_range("fretRatio: k buiten 0..11");
    return fp::toDouble(std::exp2(t.cents[static_cast<size_t>(k)] / 1200.0L));
}

long double fretDistance(long double L, const Temperament& t, int n)
{
    if (n < 1 || n > FretTotal)
        throw std::out_of_range("fretDistance: fret buiten 1..24");
    return fretPosition(L, fretRatio(t, (n - 1) % 12), n - 1);
}

}  // namespace mensurio
