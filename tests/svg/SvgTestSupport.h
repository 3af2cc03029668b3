#pragma once
// Small helpers for reading documents from text and finding nodes in them.

#include "framework/svg/Doc.h"
#include "framework/svg/Group.h"
#include "framework/svg/ParseException.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace svgtest {

inline fw::svg::DocRef parse(std::string_view text)
{
    return fw::svg::Doc::create(fw::DataSource::fromBuffer(std::vector<std::uint8_t>(text.begin(), text.end())));
}

// A document the reader must refuse, and parts its message must hold (what went wrong, and where).
struct RefusedDocument {
    const char* name;
    std::string text;
    std::vector<const char*> message;
};

inline void expectRefused(const RefusedDocument& c)
{
    try {
        parse(c.text);
        ADD_FAILURE() << c.name << ": no error";
    } catch (const fw::svg::ParseException& e) {
        for (const char* part : c.message)
            EXPECT_NE(std::string(e.what()).find(part), std::string::npos) << c.name << ": " << e.what();
    }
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
