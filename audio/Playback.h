#pragma once
// Music and effect playback beside ZuzudiZezOri::playMusic. Files are named relative to the
// working directory; an empty path or one that is not a regular file is skipped silently, and
// the sound layer's results are ignored. Main thread only.

#include <filesystem>

// Stops the current music, if any, and releases its stream; both music handles become null.
void stopMusic();

// Plays the file on the effect channel at `volume`, replacing the effect that played there. The
// stream is kept until the sound system is released; gSound is not touched.
void playSfx(const std::filesystem::path& path, float volume);
