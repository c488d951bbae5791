// Pitch table and tension presets of the string calculator.
#pragma once
#include <string>
#include <vector>

namespace mensurio {

constexpr int NoteCount = 13;
extern const char* const NoteNames[NoteCount];       // two characters each: "A ", "G#", ...
extern const double BaseNoteFrequencies[NoteCount];  // A 440 down to A 220

constexpr int PresetCount = 5;
extern const char* const TensionPresetNames[PresetCount];  // "Extra light" ... "Hard"
extern const double TensionPresets[PresetCount];           // kg

constexpr int MinOctave = -2;
constexpr int MaxOctave = 3;

// The working note table shifted by whole octaves. Starts all zero with
// octaveCounter 0 until setUp() runs, as the main window's creation does.
struct NoteTable {
    double noteFrequencies[NoteCount] = {};
    int octaveCounter = 0;

    void setUp();       // copy the base table and set octaveCounter to 1
    bool octaveUp();    // false (and nothing changes) at the upper limit
    bool octaveDown();  // false (and nothing changes) at the lower limit

    // "A : 440,00" ... one item per note, frequencies written with "%f".
    std::vector<std::string> itemTexts(char sep) const;

    // The frequency of note i as a pick writes it into the frequency field:
    // the general form, "329,56", "440", "41,195". Another i throws
    // std::out_of_range.
    std::string frequencyText(int i, char sep) const;
};

}  // namespace mensurio
