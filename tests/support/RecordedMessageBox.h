#pragma once
// A message box that shows nothing and records each report, for tests.

#include <string>
#include <vector>

namespace tarnvale::test {

struct RecordedBox {
    std::string text;
    std::string title;
    bool hadOwner;
};

std::vector<RecordedBox>& recordedMessageBoxes();

// Called while the box would be open, to test re-entry; empty by default.
void setMessageBoxHook(void (*hook)());

// Whether a box can be shown (true by default); when not, each report is still recorded and the
// box answers that it could not show it.
void setMessageBoxAvailable(bool available);

} // namespace tarnvale::test
