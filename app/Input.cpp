// Mouse state for the effects, and Escape.
#include "app/ZuzudiZezOri.h"

void ZuzudiZezOri::mouseDown(fw::app::MouseEvent event)
{
    // A press puts the press point in all four components.
    const float x = static_cast<float>(event.getX());
    const float y = static_cast<float>(event.getY());
    mMouse = {x, y, x, y};
}

void ZuzudiZezOri::mouseDrag(fw::app::MouseEvent event)
{
    // A drag moves only x and y, so z and w keep the press point.
    mMouse.x = static_cast<float>(event.getX());
    mMouse.y = static_cast<float>(event.getY());
}

void ZuzudiZezOri::keyDown(fw::app::KeyEvent event)
{
    if (event.getCode() == fw::app::KeyEvent::KEY_ESCAPE)
        quit();
}
