/*
 * Replays the schedule from its first entry up to a given row to work out what each texture unit
 * holds. Bindings carry over from row to row, and each row only overwrites unit 0, the units its
 * channel set names, and unit 1 on SVG rows. The current SVG document is tracked the same way,
 * starting from the one setup loads.
 */
#include "tools/contact_sheet/rig/UnitBindings.h"

#include "effects/ChannelSets.h"
#include "effects/Schedule.h"

#include <stdexcept>

namespace scenes {
namespace {

constexpr int kFirstSvgSet = 41;  // sets from here on show the SVG raster
constexpr int kSetupSvgDoc = 112;  // the document setup loads

// Sets 40, 41 and 42 load another document when their row comes on screen.
int documentAfter(int channelSet, int document)
{
    switch (channelSet) {
    case 40: return 112;
    case 41: return 113;
    case 42: return 114;
    default: return document;
    }
}

void drawRow(int channelSet, int document, UnitBindings& units)
{
    // Unit 0 is set to slot 0 on every row.
    units[0] = {UnitSource::Kind::Slot, 0};
    // An unknown set changes nothing beyond unit 0.
    if (const ChannelSet* set = findChannelSet(channelSet))
        for (int unit = 1; unit <= kChannelUnits; ++unit) {
            const int slot = (*set)[std::size_t(unit - 1)];
            // A negative slot leaves that unit holding what an earlier row bound.
            if (slot >= 0)
                units[std::size_t(unit)] = {UnitSource::Kind::Slot, slot};
        }
    // Set 40 switches the document but does not show the raster; only sets 41 and above put it on
    // unit 1.
    if (channelSet >= kFirstSvgSet)
        units[1] = {UnitSource::Kind::SvgRaster, document};
}

} // namespace

UnitBindings bindingsAtRow(int row)
{
    if (row < 0 || row > kScheduledRows)
        throw std::out_of_range("no schedule row " + std::to_string(row));
    UnitBindings units{};
    int document = kSetupSvgDoc;
    // Row 0 is the draw with channel set 0 that comes before any schedule row.
    drawRow(0, document, units);
    // Every row up to and including `row` is applied in order, because units that a set leaves
    // alone keep their earlier contents.
    for (int r = 1; r <= row; ++r) {
        const int channelSet = kSchedule[std::size_t(r - 1)].channelSet;
        // The document changes before the row is drawn, so a set 41 row shows document 113 on that
        // same row.
        document = documentAfter(channelSet, document);
        drawRow(channelSet, document, units);
    }
    return units;
}

std::string describe(const UnitSource& source)
{
    switch (source.kind) {
    case UnitSource::Kind::Slot: return "slot " + std::to_string(source.value);
    case UnitSource::Kind::SvgRaster: return "svg " + std::to_string(source.value);
    case UnitSource::Kind::Empty: break;
    }
    return "-";
}

} // namespace scenes
