#pragma once
// The handful of RandR requests the display-mode layer makes, behind an interface: XcbRandr sends
// them on the program's own X connection; tests answer them with a server they script.

#include <cstdint>
#include <optional>
#include <vector>

namespace platform::x11 {

using RandrId = std::uint32_t;  // outputs, CRTCs and modes; 0 is "none"

// Rotation bits as RandR numbers them.
enum Rotation : std::uint16_t { kRotate0 = 1, kRotate90 = 2, kRotate180 = 4, kRotate270 = 8 };

struct ModeInfo {
    RandrId id = 0;
    int width = 0, height = 0;
    bool interlaced = false;
};

struct OutputInfo {
    RandrId id = 0;
    bool connected = false;
    RandrId crtc = 0;             // 0: the output is not lit
    std::vector<RandrId> modes;   // in the output's order of preference
};

// What a CRTC shows and where: the request that sets it and the answer that reads it back.
struct CrtcConfig {
    RandrId crtc = 0;
    int x = 0, y = 0;
    RandrId mode = 0;             // 0: off
    std::uint16_t rotation = kRotate0;
    std::vector<RandrId> outputs;

    bool operator==(const CrtcConfig&) const = default;
};

struct CrtcInfo {
    CrtcConfig config;
    // The area the server says the CRTC covers on the screen. On Xorg it follows the mode (sides
    // swapped when rotated); Xwayland keeps the output's own size while a client's mode change
    // is emulated.
    int width = 0, height = 0;
};

// The screen's size in pixels; its physical size is the sender's business (it keeps the DPI).
struct ScreenSize {
    int width = 0, height = 0;

    bool operator==(const ScreenSize&) const = default;
};

// One reading of the screen's RandR state.
struct RandrState {
    ScreenSize screen;
    RandrId primary = 0;  // 0 when no primary output is set
    std::vector<OutputInfo> outputs;
    std::vector<CrtcInfo> crtcs;
    std::vector<ModeInfo> modes;
};

class RandrRequests {
public:
    virtual ~RandrRequests() = default;

    // A fresh reading; nothing when the server has no RandR 1.3 or does not answer.
    virtual std::optional<RandrState> read() = 0;
    // Each change is one checked request: false when the server refused it or answered it with
    // an X error. Nothing else is affected by a refusal.
    virtual bool setCrtc(const CrtcConfig& config) = 0;
    virtual bool setScreenSize(const ScreenSize& size) = 0;
};

} // namespace platform::x11
