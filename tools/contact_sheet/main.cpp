// tarnvale_contact_sheet [--frame WIDTHxHEIGHT] [--frag ID]... <outdir>: every schedule row's scene
// shader (or only those of the ids given), behind the uniform header, at 10%, 50% and 90% of the
// row, 480x270 unless --frame asks for another size (1920x1080 shows lettering as the program
// does), with the row's textures on their units, on the current display's OpenGL. Writes contact-sheet-N.png, eight rows each, and contact-sheet-N.txt
// beside each with the bindings, the measures and any failure. A developer tool; its output is
// not part of the build.

#include "tools/contact_sheet/Canvas.h"
#include "tools/contact_sheet/PngFile.h"
#include "tools/contact_sheet/SheetEntries.h"
#include "tools/contact_sheet/rig/HiddenGlContext.h"
#include "tools/contact_sheet/rig/SceneFrame.h"
#include "tools/contact_sheet/rig/SceneNames.h"
#include "tools/contact_sheet/rig/SceneProgram.h"
#include "tools/contact_sheet/rig/SceneRows.h"
#include "tools/contact_sheet/rig/SceneTextures.h"
#include "tools/contact_sheet/rig/SvgRasters.h"

#include <algorithm>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using contact_sheet::Canvas;
using contact_sheet::Rgb;
using contact_sheet::SheetEntry;

constexpr int kDefaultFrameWidth = 480, kDefaultFrameHeight = 270;
// A caption must fit in a frame; the largest is the program's largest mode (a sheet of eight
// entries of 1920x1080 frames takes about 150 MB).
constexpr int kSmallestFrame = 64, kLargestFrame = 1920;
constexpr float kMoments[] = {0.1f, 0.5f, 0.9f};
constexpr int kEntriesPerSheet = 8;
constexpr int kGap = 8, kLabelHeight = 22, kCaptionHeight = 12;
constexpr int kFlatLevels = 4;  // no more than this between pixels or moments: nothing to see
constexpr Rgb kBackground{24, 24, 28}, kLabel{230, 230, 230}, kWarning{255, 90, 70};

template <typename... Args>
std::string format(const char* pattern, Args... args)
{
    char buffer[256];
    std::snprintf(buffer, sizeof buffer, pattern, args...);
    return buffer;
}

std::string rowLabel(const scenes::SceneRow& row)
{
    return row.row ? format("ROW %d", row.row) : std::string("NOT SCHEDULED");
}

// The pictures of one entry, or why there are none.
struct EntryFrames {
    std::vector<scenes::Picture> pictures;
    std::string failure;  // what went wrong, for the caption
    std::string log;      // the compiler's or linker's words, for the sidecar
};

EntryFrames renderEntry(const SheetEntry& entry, const scenes::SceneTextures& textures, scenes::SceneFrame& frame)
{
    EntryFrames frames;
    try {
        const auto program = scenes::buildSceneProgram(entry.row.fragId);
        if (const auto failure = scenes::linkFailure(*program)) {
            frames.failure = "LINK FAILED";
            frames.log = *failure;
            return frames;
        }
        for (const float moment : kMoments) {
            frame.draw(*program, textures, entry.units, moment * entry.row.span);
            frames.pictures.push_back(frame.read());
        }
    } catch (const std::exception& error) {
        frames.failure = "COMPILE FAILED";
        frames.log = error.what();
    }
    return frames;
}

void drawCaption(Canvas& sheet, int left, int bottom, const std::string& caption, bool flagged)
{
    const int y = bottom - kCaptionHeight;
    sheet.fill(left, y, int(caption.size()) * 6 + 6, kCaptionHeight, {0, 0, 0});
    sheet.text(caption, left + 3, y + 2, 1, flagged ? kWarning : kLabel);
}

// Draws one entry's line of the sheet from `top` down and returns its lines of the sidecar.
std::string drawEntry(Canvas& sheet, int top, const SheetEntry& entry, const scenes::SceneTextures& textures,
                      scenes::SceneFrame& frame)
{
    const scenes::SceneRow& row = entry.row;
    const std::string name = scenes::sceneName(row.fragId);
    std::ostringstream notes;
    notes << rowLabel(row) << "  FRAG " << row.fragId << " " << name << "  set " << entry.channelSet << "  duration "
          << row.duration << " s  span " << row.span << " s\n  units:";
    for (int unit = 0; unit < scenes::kTextureUnits; ++unit)
        notes << " " << unit << "=" << scenes::describe(entry.units[std::size_t(unit)]);
    notes << "\n";

    const EntryFrames frames = renderEntry(entry, textures, frame);
    if (!frames.failure.empty())
        notes << "  " << frames.failure << ":\n" << frames.log << "\n";

    // A row that lasts 0 s is shown over the span of its id's longest row.
    const std::string span = row.row && row.duration != row.span
                                 ? format("%.1f S (ROW LASTS %.1f S)", double(row.span), double(row.duration))
                                 : format("%.1f S", double(row.span));
    sheet.text(format("%s  FRAG %03d  %s   SET %d   %s", rowLabel(row).c_str(), row.fragId, name.c_str(),
                      entry.channelSet, span.c_str()),
               kGap, top + (kLabelHeight - 14) / 2, 2, kLabel);

    const int frameTop = top + kLabelHeight;
    const int frameWidth = frame.width(), frameHeight = frame.height();
    for (std::size_t i = 0; i < std::size(kMoments); ++i) {
        const int left = kGap + int(i) * (frameWidth + kGap);
        const float percent = kMoments[i] * 100.0f, time = kMoments[i] * row.span;
        std::string caption = format("%.0f%%  T=%.2f S", double(percent), double(time));
        bool flagged = false;
        if (frames.pictures.empty()) {
            sheet.fill(left, frameTop, frameWidth, frameHeight, {60, 0, 0});
            caption += "  " + frames.failure;
            flagged = true;
        } else {
            const scenes::Picture& picture = frames.pictures[i];
            sheet.place(picture, left, frameTop);
            const int spread = picture.spread();
            notes << format("  %.0f%% t=%.3f s: spread %d", double(percent), double(time), spread);
            if (spread <= kFlatLevels) {
                caption += "  ALL ONE COLOUR";
                flagged = true;
            }
            if (i > 0) {
                const int change = scenes::largestDifference(frames.pictures[i - 1], picture);
                notes << format(", largest change since the moment before %d", change);
                if (change <= kFlatLevels) {
                    caption += "  SAME AS BEFORE";
                    flagged = true;
                }
            }
            notes << "\n";
        }
        drawCaption(sheet, left, frameTop + frameHeight, caption, flagged);
    }
    return notes.str();
}

struct Options {
    int frameWidth = kDefaultFrameWidth, frameHeight = kDefaultFrameHeight;
    std::vector<int> fragIds;  // empty: every entry
    std::filesystem::path outdir;
};

// "WIDTHxHEIGHT" with both sides in range, and nothing after it.
bool parseFrameSize(const std::string& text, int& width, int& height)
{
    int w = 0, h = 0, used = 0;
    if (std::sscanf(text.c_str(), "%dx%d%n", &w, &h, &used) != 2 || used != int(text.size()))
        return false;
    if (w < kSmallestFrame || h < kSmallestFrame || w > kLargestFrame || h > kLargestFrame)
        return false;
    width = w;
    height = h;
    return true;
}

// A scene shader's id, as the sheet's labels give it.
bool parseFragId(const std::string& text, std::vector<int>& ids)
{
    int id = 0, used = 0;
    if (std::sscanf(text.c_str(), "%d%n", &id, &used) != 1 || used != int(text.size()) ||
        std::find(std::begin(scenes::kSceneIds), std::end(scenes::kSceneIds), id) == std::end(scenes::kSceneIds))
        return false;
    ids.push_back(id);
    return true;
}

bool parseOptions(const std::vector<std::string>& args, Options& options)
{
    std::size_t i = 0;
    for (; i + 1 < args.size(); i += 2) {
        if (args[i] == "--frame" && parseFrameSize(args[i + 1], options.frameWidth, options.frameHeight))
            continue;
        if (args[i] == "--frag" && parseFragId(args[i + 1], options.fragIds))
            continue;
        return false;
    }
    if (i + 1 != args.size() || args[i].starts_with("--"))
        return false;
    options.outdir = args[i];
    return true;
}

std::vector<SheetEntry> chosenEntries(const std::vector<int>& fragIds)
{
    std::vector<SheetEntry> entries = contact_sheet::sheetEntries();
    if (!fragIds.empty())
        std::erase_if(entries, [&](const SheetEntry& entry) {
            return std::find(fragIds.begin(), fragIds.end(), entry.row.fragId) == fragIds.end();
        });
    return entries;
}

void writeSheets(const Options& options)
{
    const int frameWidth = options.frameWidth, frameHeight = options.frameHeight;
    const scenes::HiddenGlContext context;
    std::printf("OpenGL renderer: %s\n", scenes::HiddenGlContext::renderer());
    scenes::SceneTextures textures;
    for (const int svg : scenes::kSvgDocuments)
        textures.setSvgRaster(svg, scenes::fullSvgRaster(svg));
    scenes::SceneFrame frame(frameWidth, frameHeight);

    const std::vector<SheetEntry> entries = chosenEntries(options.fragIds);
    const int sheetWidth = kGap + int(std::size(kMoments)) * (frameWidth + kGap);
    const int entryHeight = kLabelHeight + frameHeight + kGap;
    for (std::size_t first = 0; first < entries.size(); first += kEntriesPerSheet) {
        const std::size_t count = std::min<std::size_t>(kEntriesPerSheet, entries.size() - first);
        Canvas sheet(sheetWidth, kGap / 2 + int(count) * entryHeight, kBackground);
        std::ostringstream sidecar;
        for (std::size_t k = 0; k < count; ++k)
            sidecar << drawEntry(sheet, kGap / 2 + int(k) * entryHeight, entries[first + k], textures, frame) << "\n";
        const std::filesystem::path stem = options.outdir / format("contact-sheet-%zu", first / kEntriesPerSheet + 1);
        contact_sheet::writePng(stem.string() + ".png", sheet);
        std::ofstream(stem.string() + ".txt") << sidecar.str();
        std::printf("%s.png: entries %zu to %zu\n", stem.c_str(), first + 1, first + count);
    }
}

} // namespace

int main(int argc, char** argv)
{
    Options options;
    if (!parseOptions(std::vector<std::string>(argv + 1, argv + argc), options)) {
        std::fprintf(stderr, "usage: %s [--frame WIDTHxHEIGHT] [--frag ID]... <outdir>\n"
                             "  --frame  size of each picture, %d to %d pixels a side (480x270)\n"
                             "  --frag   only the entries of this scene shader; may be repeated\n",
                     argv[0], kSmallestFrame, kLargestFrame);
        return 2;
    }
    try {
        std::filesystem::create_directories(options.outdir);
        writeSheets(options);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "contact sheet: %s\n", error.what());
        return 1;
    }
    return 0;
}
