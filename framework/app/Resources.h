#pragma once
// Resources embedded in the executable, found by type name and integer id.

#include "framework/core/DataSource.h"
#include "framework/core/Exception.h"

#include <string>

namespace fw::app {

// "Failed to load resource: #<id> type: <type>"
class ResourceLoadExc : public Exception {
public:
    ResourceLoadExc(int id, const std::string& type);
};

// The bytes of the resource, unchanged; raises ResourceLoadExc when there is none.
DataSourceRef loadResource(int id, const std::string& type);

} // namespace fw::app
