// Process entry: one application object and one renderer, handed to the framework's launcher.
#include "app/AbnormalEnd.h"
#include "app/ZuzudiZezOri.h"

#include <memory>

int main(int argc, char** argv)
{
    // The framework owns the object from the launch on and deletes it after shutdown.
    auto* app = new ZuzudiZezOri;
    restoreDisplayOnAbnormalEnd(app);
    fw::app::RendererRef renderer = std::make_shared<fw::app::RendererGl>(0);
    fw::app::AppBasic::executeLaunch(app, renderer, "ZuzudiZezOri", argc, argv);
    renderer.reset();
    return 0;
}
