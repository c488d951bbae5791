#include "core/pitch.h"

#include "core/numbertext.h"

#include <stdexcept>

namespace mensurio {

const char* const NoteNames[NoteCount] = {"A ", "G#", "G ", "F#", "F ", "E ", "D#",
                                          "D ", "C#", "C ", "B ", "A#", "A "};

// As listed, not derived from a tuning rule.
const double BaseNoteFrequencies[NoteCount] = {440,    415.36, 392,   370,    349.36, 329.56, 311,
                                               293.92, 277.2,  261.8, 246.84, 233.2,  220};

const char* const TensionPresetNames[PresetCount] = {"Extra light", "Light", "Medium/Light", "Medium",
                                                     "Hard"};

const double TensionPresets[PresetCount] = {6.025, 7.43, 8.945, 10.712, 12.571};

void NoteTable::setUp()
{
    for (int i = 0; i < NoteCount; ++i)
        noteFrequencies[i] = BaseNoteFrequencies[i];
    octaveCounter = 1;
}

// Doubling and halving are exact for these magnitudes, so the table always
// equals the base table scaled by a power of two.
bool NoteTable::octaveUp()
{
    if (octaveCounter >= MaxOctave)
        return false;
    for (double& f : noteFrequencies)
        f = f * 2;
    ++octaveCounter;
    return true;
}

bool NoteTable::octaveDown()
{
    if (octaveCounter <= MinOctave)
        return false;
    for (double& f : noteFrequencies)
        f = f / 2;
    --octaveCounter;
    return true;
}

std::vector<std::string> NoteTable::itemTexts(char sep) const
{
    std::vector<std::string> items;
    items.reserve(NoteCount);
    for (int i = 0; i < NoteCount; ++i)
        items.push_back(std::string(NoteNames[i]) + ": " + formatFixed(noteFrequencies[i], 2, sep));
    return items;
}

std::string NoteTable::frequencyText(int i, char sep) const
{
    if (i < 0 || i >= NoteCount)
        throw std::out_of_range("no note " + std::to_string(i));
    return formatGeneral(noteFrequencies[i], sep);
}

}  // namespace mensurio
