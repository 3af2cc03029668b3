#pragma once
// Small helpers for reading documents from text and finding nodes in them.

#include "framework/svg/Doc.h"
#include "framework/svg/Group.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace svgtest {

inline fw::svg::DocRef parse(std::string_view text)
{
    return fw::svg::Doc::create(fw::DataSource::fromBuffer(std::vector<std::uint8_t>(text.begin(), text.end())));
}

inline const fw::svg::Node* findById(const fw::svg::Node& node, std::string_view id)
{
    if (node.getId() == id)
        return &node;
    if (const auto* group = node.asGroup())
        for (const auto& child : group->getChildren())
            if (const auto* found = findById(*child, id))
                return found;
    return nullptr;
}

} // namespace svgtest
