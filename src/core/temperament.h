// Temperaments as data: twelve fret intervals in cents from the open string,
// or any other division (an equal division edo-N, a Scala scale of any size).
// The first five are the fret window's (the rows of CentsTable, in its
// order); more can be added to the catalogue or read from a Scala file.
#pragma once
#include <array>
#include <string>
#include <vector>

namespace mensurio {

struct Temperament {
    std::string id;                       // command-line and file name: "pythagoras", "meantone-1/4"
    std::string label;                    // Dutch name shown in the windows
    std::array<long double, 12> cents{};  // fret k + 1, k = 0..11; fret 12 is the octave
    std::string source;                   // where the figures come from, for the help
    // Another division than twelve notes to the octave: the cents of steps
    // 1..N, the last one the period at which the steps repeat (not
    // necessarily an octave). Empty: the twelve of `cents` are the division.
    std::vector<long double> steps;
};

// Whether the frets follow the twelve notes of `cents` (and so diatonic
// fretting and the fret window's 24 frets apply).
inline bool isTwelveNote(const Temperament& t) { return t.steps.empty(); }

// The steps N of an id "edo-N" (any digits), or -1 for another id. A number
// too long to hold gives INT_MAX.
int edoSteps(const std::string& id);

// The equal division of the octave into `n` steps (MinEdoSteps..MaxEdoSteps),
// id "edo-N": fret k at 1 - 2^(-k/N) of the scale. edo-12 has the twelve
// notes of "equal" and so gives its positions bit for bit.
Temperament edoTemperament(int n);

// Cents of fret n (n >= 1) above the open string.
long double fretCents(const Temperament& t, int n);

// Every temperament the program knows, the fret window's five first.
const std::vector<Temperament>& temperamentCatalogue();

// The catalogue entry with this id, or nullptr.
const Temperament* findTemperament(const std::string& id);

// The fret window's temperament t (0..4) as catalogue entry.
const Temperament& fretWindowTemperament(int t);

// Frequency ratio of fret k + 1 (k = 0..11), rounded to a double exactly as
// the fret list rounds it, so positions agree with the fret window bit for bit.
double fretRatio(const Temperament& t, int k);

// Position of fret n in the unit of L from the nut. Twelve notes (n 1..24):
// by the fret list's own arithmetic (second octave: half of the string
// beyond fret 12 divided like the first octave). Another division (n 1..
// MaxDivisionFretCount): L (1 - 2^(-cents/1200)).
long double fretDistance(long double L, const Temperament& t, int n);

}  // namespace mensurio
