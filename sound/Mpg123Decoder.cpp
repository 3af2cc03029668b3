#include "sound/Mpg123Decoder.h"

namespace snd {

namespace {

// Older libmpg123 releases need one global initialisation; newer ones ignore it.
bool initialiseLibrary()
{
    static const bool ready = mpg123_init() == MPG123_OK;
    return ready;
}

// Every rate the library decodes, always as float, mono or stereo as the file has it.
void acceptFloatOutput(mpg123_handle* handle)
{
    mpg123_format_none(handle);
    const long* rates = nullptr;
    std::size_t count = 0;
    mpg123_rates(&rates, &count);
    for (std::size_t i = 0; i < count; ++i) {
        mpg123_format(handle, rates[i], MPG123_MONO | MPG123_STEREO, MPG123_ENC_FLOAT_32);
    }
}

} // namespace

void Mpg123Decoder::Deleter::operator()(mpg123_handle* handle) const
{
    mpg123_close(handle);
    mpg123_delete(handle);
}

std::unique_ptr<Mpg123Decoder> Mpg123Decoder::open(const char* path)
{
    if (!initialiseLibrary()) {
        return nullptr;
    }
    int error = MPG123_OK;
    Handle handle(mpg123_new(nullptr, &error));
    if (!handle) {
        return nullptr;
    }
    // The layer reports nothing on its own; results say what went wrong.
    mpg123_param(handle.get(), MPG123_ADD_FLAGS, MPG123_QUIET, 0.0);
    acceptFloatOutput(handle.get());
    if (mpg123_open(handle.get(), path) != MPG123_OK) {
        return nullptr;
    }
    long rate = 0;
    int channels = 0;
    int encoding = 0;
    if (mpg123_getformat(handle.get(), &rate, &channels, &encoding) != MPG123_OK || rate <= 0 ||
        channels <= 0 || encoding != MPG123_ENC_FLOAT_32) {
        return nullptr;
    }
    // Fix the format now so that it cannot change mid-stream.
    mpg123_format_none(handle.get());
    mpg123_format(handle.get(), rate, channels == 1 ? MPG123_MONO : MPG123_STEREO,
                  MPG123_ENC_FLOAT_32);
    return std::make_unique<Mpg123Decoder>(Key{}, std::move(handle), rate, channels);
}

std::size_t Mpg123Decoder::read(float* out, std::size_t frames)
{
    const std::size_t frameBytes = sizeof(float) * static_cast<std::size_t>(mChannels);
    auto* bytes = reinterpret_cast<unsigned char*>(out);
    std::size_t filled = 0;
    const std::size_t wanted = frames * frameBytes;
    while (filled < wanted) {
        std::size_t done = 0;
        const int status = mpg123_read(mHandle.get(), bytes + filled, wanted - filled, &done);
        filled += done;
        if (status == MPG123_NEW_FORMAT) {
            continue;
        }
        if (status != MPG123_OK || done == 0) {
            break;
        }
    }
    // A torn frame at the very end (a truncated file) is dropped.
    return filled / frameBytes;
}

bool Mpg123Decoder::rewind()
{
    return mpg123_seek(mHandle.get(), 0, SEEK_SET) >= 0;
}

} // namespace snd
