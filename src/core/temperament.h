// Temperaments as data: twelve fret intervals in cents from the open string.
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
};

// Every temperament the program knows, the fret window's five first.
const std::vector<Temperament>& temperamentCatalogue();

// The catalogue entry with this id, or nullptr.
const Temperament* findTemperament(const std::string& id);

// The fret window's temperament t (0..4) as catalogue entry.
const Temperament& fretWindowTemperament(int t);

// Frequency ratio of fret k + 1 (k = 0..11), rounded to a double exactly as
// the fret list rounds it, so positions agree with the fret window bit for bit.
double fretRatio(const Temperament& t, int k);

// Position of fret n (1..24) in the unit of L from the nut, by the fret
// list's own arithmetic (second octave: half of the string beyond fret 12
// divided like the first octave).
long double fretDistance(long double L, const Temperament& t, int n);

}  // namespace mensurio
