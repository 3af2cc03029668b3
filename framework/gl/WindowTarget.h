#pragma once
// Whether the current frame has drawn into the window. A frame that did not is not swapped, so
// the window keeps the last picture it showed instead of an undefined back buffer.

namespace fw::gl {

// Called by the frame-buffer binding helpers: true while drawing goes to the window.
void setWindowIsTarget(bool windowIsTarget);

// Called by every drawing helper.
void noteDrawing();
// Returns whether the window was drawn into since the last call, and clears the mark.
bool takeWindowDrawn();

} // namespace fw::gl
