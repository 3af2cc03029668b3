#pragma once
// Note names, MIDI numbers and frequencies.
#include <string_view>

namespace audiogen {

double midiToHz(double note);

// "A4" is 69, "C#5" 73, "Bb2" 46. Throws on anything else.
int noteNumber(std::string_view name);

}  // namespace audiogen
