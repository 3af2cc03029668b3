/*
 * Finds a resource by id and type in the table linked into the program and returns a data source
 * over the table's bytes.
 */
#include "framework/app/Resources.h"

#include "framework/core/ResourceTable.h"

#include <cstdio>
#include <cstring>

namespace fw::app {
namespace {

std::string resourceLoadText(int id, const std::string& type)
{
    char text[256];
    std::snprintf(text, sizeof text, "Failed to load resource: #%d type: %s", id, type.c_str());
    return text;
}

} // namespace

ResourceLoadExc::ResourceLoadExc(int id, const std::string& type)
    : Exception(resourceLoadText(id, type))
{
}

DataSourceRef loadResource(int id, const std::string& type)
{
    // Linear scan in which the first entry matching both id and type wins; no match throws, for
    // example "Failed to load resource: #113 type: SVG".
    for (std::size_t i = 0; i < tarnvaleResourceCount; ++i) {
        const ResourceEntry& entry = tarnvaleResourceTable[i];
        if (entry.id == id && type == entry.type)
            return DataSource::fromStatic({entry.begin, static_cast<std::size_t>(entry.end - entry.begin)});
    }
    throw ResourceLoadExc(id, type);
}

} // namespace fw::app
