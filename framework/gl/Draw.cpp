#include "framework/gl/Draw.h"

#include "framework/gl/WindowTarget.h"

#include <SDL.h>
#include <epoxy/gl.h>

namespace fw::gl {

void clear(const ColorA& color, bool clearDepth)
{
    glClearColor(color.r, color.g, color.b, color.a);
    GLbitfield mask = GL_COLOR_BUFFER_BIT;
    if (clearDepth) {
        glDepthMask(GL_TRUE);
        mask |= GL_DEPTH_BUFFER_BIT;
    }
    glClear(mask);
    noteDrawing();
}

namespace {

// The rectangle as a strip (x2,y1) (x1,y1) (x2,y2) (x1,y2), texture coordinate t1 on the y1
// edge and t2 on the y2 edge.
void drawRectStrip(const Rectf& r, GLfloat t1, GLfloat t2)
{
    const GLfloat vertices[] = {r.x2, r.y1, r.x1, r.y1, r.x2, r.y2, r.x1, r.y2};
    const GLfloat texCoords[] = {1, t1, 0, t1, 1, t2, 0, t2};
    glEnableClientState(GL_VERTEX_ARRAY);
    glVertexPointer(2, GL_FLOAT, 0, vertices);
    glClientActiveTexture(GL_TEXTURE0);
    glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    glTexCoordPointer(2, GL_FLOAT, 0, texCoords);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    glDisableClientState(GL_TEXTURE_COORD_ARRAY);
    glDisableClientState(GL_VERTEX_ARRAY);
    noteDrawing();
}

} // namespace

void drawSolidRect(const Rectf& r, bool)
{
    drawRectStrip(r, 0.0f, 1.0f);
}

void draw(const TextureRef& texture, const Rectf& r)
{
    if (!texture)
        return;
    GLint previousTexture = 0;
    glActiveTexture(GL_TEXTURE0);
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &previousTexture);
    const GLboolean wasEnabled = glIsEnabled(GL_TEXTURE_2D);

    glEnable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, texture->getId());
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
    // y1 edge: first row (t = 0), or the last row (t = 1) when flipped.
    const GLfloat t1 = texture->isFlipped() ? 1.0f : 0.0f;
    drawRectStrip(r, t1, 1.0f - t1);

    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    glBindTexture(GL_TEXTURE_2D, GLuint(previousTexture));
    if (!wasEnabled)
        glDisable(GL_TEXTURE_2D);
}

void setMatricesWindow(int width, int height)
{
    glViewport(0, 0, width, height);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(0, width, height, 0, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
}

void enableVerticalSync(bool enable)
{
    if (SDL_GL_GetCurrentContext() == nullptr)
        return;  // no context, no extension list: the request is dropped
    SDL_GL_SetSwapInterval(enable ? 1 : 0);
}

} // namespace fw::gl
