#pragma once
// The diagnostic text stream. Each thread writes into its own buffer; a flush hands the buffered
// text to standard error in one piece under a lock, so lines of two threads never interleave.
// Text not yet flushed is flushed when the application object goes and when the thread ends.

#include <ostream>

namespace fw::app {

std::ostream& console();

// Flushes the calling thread's buffer.
void flushConsole();

} // namespace fw::app
