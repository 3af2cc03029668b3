#pragma once
// Synthesised drum kit: every hit is built from sines, squares and noise.
#include "music/instruments/instrument.hpp"

namespace audiogen {

void playKick(const NoteEvent& note, const Automation& brightness, AudioBuffer& stem);
void playSnare(const NoteEvent& note, const Automation& brightness, AudioBuffer& stem);
void playClap(const NoteEvent& note, const Automation& brightness, AudioBuffer& stem);
void playClosedHat(const NoteEvent& note, const Automation& brightness, AudioBuffer& stem);
void playOpenHat(const NoteEvent& note, const Automation& brightness, AudioBuffer& stem);
void playCrash(const NoteEvent& note, const Automation& brightness, AudioBuffer& stem);

}  // namespace audiogen
