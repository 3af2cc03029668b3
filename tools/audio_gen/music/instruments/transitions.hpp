#pragma once
// The sounds between sections: a rising noise sweep before a drop and a boom on it.
#include "music/instruments/instrument.hpp"

namespace audiogen {

void playRiser(const NoteEvent& note, const Automation& brightness, AudioBuffer& stem);
void playImpact(const NoteEvent& note, const Automation& brightness, AudioBuffer& stem);

}  // namespace audiogen
