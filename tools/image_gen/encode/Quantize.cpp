/*
 * Converts each canvas pixel to interleaved bytes, working in parallel over rows, each row writing
 * only its own slice of `out`. toByte clamps a channel to [0, 1], scales it to 0..255, adds the
 * dither and rounds.
 */
#include "encode/Quantize.h"

#include <stdexcept>

#include "core/Hash.h"

namespace imagegen {
namespace {

std::uint8_t toByte(float v, float dither) {
    const float scaled = clamp01(v) * 255.0f + dither;
    // Adding 0.5 and then truncating rounds to nearest. For example, 0.5 with no dither gives
    // 127.5 + 0.5, which becomes 128.
    return static_cast<std::uint8_t>(std::clamp(scaled + 0.5f, 0.0f, 255.0f));
}

}  // namespace

std::vector<std::uint8_t> quantize(const Canvas& canvas, int channels) {
    if (channels != 3 && channels != 4) throw std::invalid_argument("quantize: channels must be 3 or 4");
    const int w = canvas.width();
    std::vector<std::uint8_t> out(static_cast<std::size_t>(w) * canvas.height() * channels);
    parallelRows(canvas.height(), [&](int y) {
        std::uint8_t* row = out.data() + static_cast<std::size_t>(y) * w * channels;
        for (int x = 0; x < w; ++x) {
            const Color& c = canvas.at(x, y);
            // The offset depends only on x, y and a fixed seed, so reruns give equal bytes. All
            // three colour channels share the same offset.
            const float dither = (unitFloat(hash2(x, y, 0x51ed27U)) - 0.5f) * 0.9f;
            std::uint8_t* px = row + static_cast<std::size_t>(x) * channels;
            px[0] = toByte(c.r, dither);
            px[1] = toByte(c.g, dither);
            px[2] = toByte(c.b, dither);
            // Alpha is not dithered: fully clear and fully opaque areas must stay exact.
            if (channels == 4) px[3] = toByte(c.a, 0.0f);
        }
    });
    return out;
}

}  // namespace imagegen
