#pragma once
// A RandR server whose answers a test picks, for the display-mode rules: a screen with outputs,
// CRTCs and modes that accepted requests really change, checked as the real servers check them,
// with chosen requests refused. Every change request is logged.

#include "platform/x11/RandrRequests.h"

#include <set>
#include <vector>

namespace tarnvale::test {

class ScriptedRandr final : public platform::x11::RandrRequests {
public:
    enum class Server {
        Xorg,      // a CRTC covers its mode; the screen follows requests
        Xwayland,  // mode changes are emulated for the client: the CRTC keeps covering the
                   // output's own size and the screen never changes size
    };

    struct Request {
        enum class Kind { Crtc, Screen } kind;
        platform::x11::CrtcConfig crtc;   // Kind::Crtc
        platform::x11::ScreenSize screen;  // Kind::Screen
        bool accepted = false;
    };

    ScriptedRandr(platform::x11::RandrState initial, Server server = Server::Xorg)
        : state(std::move(initial)), server(server)
    {
    }

    platform::x11::RandrState state;
    Server server;
    platform::x11::ScreenSize maxScreen{8192, 8192};
    std::set<std::size_t> refused;  // positions in `log` of change requests to refuse
    bool unreadable = false;        // read() answers nothing
    std::vector<Request> log;

    std::optional<platform::x11::RandrState> read() override;
    bool setCrtc(const platform::x11::CrtcConfig& config) override;
    bool setScreenSize(const platform::x11::ScreenSize& size) override;

    // The logged CRTC requests' modes, in order (0 for one that turns a CRTC off).
    std::vector<platform::x11::RandrId> crtcModesAsked() const;
    std::size_t screenRequests() const;
    const platform::x11::CrtcInfo& crtc(platform::x11::RandrId id) const;
};

} // namespace tarnvale::test
