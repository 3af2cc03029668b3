/*
 * Picks a decoder for a path. It first requires a regular file and reads up to four leading bytes.
 * It matches those bytes against libsndfile container signatures and MPEG markers, and falls back
 * to the extension when none match. Failures map to not found, bad file, or ERR_FORMAT when the
 * chosen library refuses the file.
 */
#include "sound/Decoder.h"
#include "sound/Mpg123Decoder.h"
#include "sound/SndfileDecoder.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace snd {

namespace {

enum class Family { Unknown, Sndfile, Mpeg };

// Container signatures that libsndfile reads, at offset 0.
constexpr std::array<std::string_view, 8> kSndfileMagic{"RIFF", "RIFX", "RF64", "FORM",
                                                        "fLaC", "OggS", ".snd", "caff"};

Family familyByContent(const std::array<unsigned char, 4>& head, std::size_t size)
{
    // The view covers only the bytes actually read, so a file shorter than four bytes can never
    // match a four-byte signature.
    const std::string_view text(reinterpret_cast<const char*>(head.data()), size);
    for (const auto magic : kSndfileMagic) {
        if (text.starts_with(magic)) {
            return Family::Sndfile;
        }
    }
    if (text.starts_with("ID3")) {
        return Family::Mpeg;
    }
    // An MPEG audio frame header starts with 11 set sync bits.
    if (size >= 2 && head[0] == 0xFF && (head[1] & 0xE0) == 0xE0) {
        return Family::Mpeg;
    }
    return Family::Unknown;
}

Family familyByExtension(const std::filesystem::path& path)
{
    std::string extension = path.extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (extension == ".mp3" || extension == ".mp2" || extension == ".mp1") {
        return Family::Mpeg;
    }
    // Any other extension, or none, goes to libsndfile, which may still refuse the file.
    return Family::Sndfile;
}

std::unique_ptr<Decoder> openAs(Family family, const char* path)
{
    if (family == Family::Mpeg) {
        return Mpg123Decoder::open(path);
    }
    return SndfileDecoder::open(path);
}

} // namespace

DecoderOpening openDecoder(const char* path)
{
    std::error_code error;
    const auto status = std::filesystem::status(path, error);
    // This is tested before the error code, so a missing path reports ERR_FILE_NOT_FOUND whatever
    // the error code holds.
    if (status.type() == std::filesystem::file_type::not_found) {
        return {nullptr, ERR_FILE_NOT_FOUND};
    }
    if (error || status.type() != std::filesystem::file_type::regular) {
        return {nullptr, ERR_FILE_BAD};
    }

    std::array<unsigned char, 4> head{};
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        return {nullptr, ERR_FILE_BAD};
    }
    file.read(reinterpret_cast<char*>(head.data()), head.size());
    // gcount says how many bytes arrived, from 0 to 4; a short file is not an error here.
    const auto size = static_cast<std::size_t>(file.gcount());
    file.close();

    // Content wins over the name, so a RIFF file named .mp3 still goes to libsndfile.
    Family family = familyByContent(head, size);
    if (family == Family::Unknown) {
        family = familyByExtension(path);
    }
    auto decoder = openAs(family, path);
    if (!decoder) {
        return {nullptr, ERR_FORMAT};
    }
    return {std::move(decoder), OK};
}

} // namespace snd
