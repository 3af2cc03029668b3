#pragma once
// Pitched instruments: their filters follow the song's brightness curve.
#include "music/instruments/instrument.hpp"

namespace audiogen {

void playBass(const NoteEvent& note, const Automation& brightness, AudioBuffer& stem);
void playPad(const NoteEvent& note, const Automation& brightness, AudioBuffer& stem);
void playLead(const NoteEvent& note, const Automation& brightness, AudioBuffer& stem);
void playPluck(const NoteEvent& note, const Automation& brightness, AudioBuffer& stem);
void playBell(const NoteEvent& note, const Automation& brightness, AudioBuffer& stem);

}  // namespace audiogen
