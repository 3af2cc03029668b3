// Note names, chord symbols and melody text.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "music/chord.hpp"
#include "music/melody.hpp"
#include "music/pitch.hpp"

namespace audiogen {
namespace {

// Octaves count from C, so C4 is 60 and each octave adds 12.
struct NoteCase {
  const char* name;
  int number;
};

class NoteNames : public testing::TestWithParam<NoteCase> {};

TEST_P(NoteNames, MapToMidiNumbers) { EXPECT_EQ(noteNumber(GetParam().name), GetParam().number); }

// C#5 is C5 (72) plus a sharp, giving 73. Bb2 is B2 (47) less a flat, giving 46.
INSTANTIATE_TEST_SUITE_P(Table, NoteNames,
                         testing::Values(NoteCase{"A4", 69}, NoteCase{"C4", 60}, NoteCase{"C#5", 73},
                                         NoteCase{"Bb2", 46}, NoteCase{"G#5", 80}, NoteCase{"C0", 12},
                                         NoteCase{"B8", 119}));

class BadNoteNames : public testing::TestWithParam<const char*> {};

TEST_P(BadNoteNames, AreRejected) { EXPECT_THROW(noteNumber(GetParam()), std::invalid_argument); }

// H4 has no such letter; A, C# and Cb lack an octave; a4 is lowercase; A9, which would be 129, and
// E55 lie past the accepted octaves.
INSTANTIATE_TEST_SUITE_P(Table, BadNoteNames, testing::Values("H4", "A", "A9", "C#", "a4", "Cb", "E55"));

// Equal temperament anchored at A4 = 440 Hz: twelve steps down from 69 halve it to 220, and C4,
// nine steps below A4, is near 261.63.
TEST(Pitch, A440AndOctaves) {
  EXPECT_DOUBLE_EQ(midiToHz(69), 440.0);
  EXPECT_NEAR(midiToHz(57), 220.0, 1e-9);
  EXPECT_NEAR(midiToHz(60), 261.6256, 1e-4);
}

// low is the bottom of the octave the chord is voiced into, and root is where the root first lands
// at or above low.
struct ChordCase {
  const char* symbol;
  int low;
  std::vector<int> voiced;
  int root;
};

class ChordSymbols : public testing::TestWithParam<ChordCase> {};

TEST_P(ChordSymbols, VoiceInsideTheOctaveAboveLow) {
  const Chord chord = parseChord(GetParam().symbol);
  EXPECT_EQ(chord.voicedFrom(GetParam().low), GetParam().voiced);
  EXPECT_EQ(chord.rootFrom(GetParam().low), GetParam().root);
}

// Am from 60 keeps C and E and puts A above them at 69. Dm9 from 62 brings its ninth, E, down to
// 64.
INSTANTIATE_TEST_SUITE_P(
    Table, ChordSymbols,
    testing::Values(ChordCase{"Am", 60, {60, 64, 69}, 69},          // C4 E4 A4
                    ChordCase{"Bbmaj7", 53, {53, 57, 58, 62}, 58},  // F3 A3 Bb3 D4
                    ChordCase{"F#m", 60, {61, 66, 69}, 66},         // C#4 F#4 A4
                    ChordCase{"Dm9", 62, {62, 64, 65, 69, 72}, 62}, // D4 E4 F4 A4 C5
                    ChordCase{"Asus4", 33, {33, 38, 40}, 33},
                    ChordCase{"C", 36, {36, 40, 43}, 36}));

class BadChordSymbols : public testing::TestWithParam<const char*> {};

TEST_P(BadChordSymbols, AreRejected) { EXPECT_THROW(parseChord(GetParam()), std::invalid_argument); }

INSTANTIATE_TEST_SUITE_P(Table, BadChordSymbols, testing::Values("", "Xm", "Cmaj13", "am", "C#mm"));

// Tokens are pitch/steps and r is a rest, while | and line breaks only separate. A trailing !
// raises velocity from 0.8 to 1.0, and the lengths add to 4+2+8+1 = 15.
TEST(Melody, ReadsNotesRestsLengthsAndAccents) {
  const Melody melody = parseMelody("E5/4 r/2 | A4/8!\nC#5/1");
  ASSERT_EQ(melody.notes.size(), 4u);
  EXPECT_EQ(melody.notes[0].pitch, 76);
  EXPECT_EQ(melody.notes[0].steps, 4);
  EXPECT_FLOAT_EQ(melody.notes[0].velocity, 0.8f);
  EXPECT_EQ(melody.notes[1].pitch, kRest);
  EXPECT_EQ(melody.notes[2].pitch, 69);
  EXPECT_FLOAT_EQ(melody.notes[2].velocity, 1.0f);
  EXPECT_EQ(melody.notes[3].pitch, 73);
  EXPECT_EQ(melody.totalSteps(), 15);
}

class BadMelodies : public testing::TestWithParam<const char*> {};

TEST_P(BadMelodies, AreRejected) { EXPECT_THROW(parseMelody(GetParam()), std::invalid_argument); }

INSTANTIATE_TEST_SUITE_P(Table, BadMelodies, testing::Values("E5", "E5/0", "E5/x", "E5/4x", "Q5/4", "r/-2", "E5/4;"));

TEST(Melody, SplitsIntoPhrasesAtSemicolonsAndDropsEmptyOnes) {
  // The empty phrase between ; ; and the one after the last ; are dropped. That leaves E5 r A4
  // (4+4+8 = 16 steps) and C5 alone.
  const std::vector<Melody> phrases = parsePhrases("E5/4 r/4 | A4/8 ; ; C5/2\n;");
  ASSERT_EQ(phrases.size(), 2u);
  EXPECT_EQ(phrases[0].notes.size(), 3u);
  EXPECT_EQ(phrases[0].totalSteps(), 16);
  EXPECT_EQ(phrases[1].notes.size(), 1u);
  EXPECT_EQ(phrases[1].notes[0].pitch, 72);
  EXPECT_TRUE(parsePhrases("").empty());
  EXPECT_THROW(parsePhrases("A4/4 ; B4"), std::invalid_argument);
}

}  // namespace
}  // namespace audiogen
