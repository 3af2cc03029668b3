/*
 * Decodes an MP3 file to 32-bit float samples with libmpg123 and returns the largest absolute
 * sample over all channels, or 0 for a file with no audio.
 */
#include "output/mp3_peak.hpp"

#include <mpg123.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace audiogen {
namespace {

struct Mpg123Closer {
  void operator()(mpg123_handle* handle) const {
    mpg123_close(handle);
    mpg123_delete(handle);
  }
};

}  // namespace

float decodedMp3Peak(const std::filesystem::path& path) {
  int error = MPG123_OK;
  std::unique_ptr<mpg123_handle, Mpg123Closer> handle(mpg123_new(nullptr, &error));
  if (!handle) throw std::runtime_error(std::string("mpg123_new: ") + mpg123_plain_strerror(error));
  // Float output, so overshoot past full scale is measured instead of clipped.
  mpg123_format_none(handle.get());
  // Every rate libmpg123 supports is allowed for mono and stereo, but only as float, since all
  // formats were cleared just before.
  const long* rates = nullptr;
  std::size_t rateCount = 0;
  mpg123_rates(&rates, &rateCount);
  for (std::size_t i = 0; i < rateCount; ++i)
    mpg123_format(handle.get(), rates[i], MPG123_MONO | MPG123_STEREO, MPG123_ENC_FLOAT_32);
  if (mpg123_open(handle.get(), path.c_str()) != MPG123_OK)
    throw std::runtime_error("cannot decode " + path.string() + ": " + mpg123_strerror(handle.get()));

  std::vector<float> chunk(1 << 14);
  float peak = 0.0f;
  for (;;) {
    std::size_t bytes = 0;
    const int rc = mpg123_read(handle.get(), chunk.data(), chunk.size() * sizeof(float), &bytes);
    // Samples returned alongside DONE or an error are counted before rc is checked; the buffer
    // holds 16384 floats, interleaved when stereo.
    for (std::size_t i = 0; i < bytes / sizeof(float); ++i) peak = std::max(peak, std::abs(chunk[i]));
    if (rc == MPG123_DONE) break;
    if (rc != MPG123_OK && rc != MPG123_NEW_FORMAT)
      throw std::runtime_error("decoding " + path.string() + " failed: " + mpg123_strerror(handle.get()));
  }
  return peak;
}

}  // namespace audiogen
