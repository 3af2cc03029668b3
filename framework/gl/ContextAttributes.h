#pragma once

namespace fw::gl {

// The attributes of the next context SDL makes: OpenGL 2.1 compatibility profile, 32-bit colour,
// 16-bit depth, double buffered, `samples`-fold multisampling (0: none), not shared.
void requestContextAttributes(int samples);

} // namespace fw::gl
