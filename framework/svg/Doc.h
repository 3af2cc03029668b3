#pragma once
// A parsed SVG document: the root group, with the root element's size and viewBox. User units
// map one to one onto pixels from the top-left corner; the size and its unit do not scale it.

#include "framework/core/DataSource.h"
#include "framework/svg/DocRef.h"
#include "framework/svg/Group.h"

#include <filesystem>
#include <optional>
#include <vector>

namespace fw::svg {

struct DocDimensions {
    float width = 0, height = 0;  // the root's numbers; a unit such as "pt" is dropped
    std::optional<Rectf> viewBox;  // (min-x, min-y, min-x + width, min-y + height)
};

class Doc : public Group {
    struct Token {};

public:
    // Reads the document; raises ParseException (what and where) when it cannot. The relative
    // path is where the document came from, kept for resolving references.
    static DocRef create(const DataSourceRef& source, const std::filesystem::path& relativePath = {});

    float getWidth() const { return mDimensions.width; }
    float getHeight() const { return mDimensions.height; }
    const std::optional<Rectf>& getViewBox() const { return mDimensions.viewBox; }
    const std::filesystem::path& getRelativePath() const { return mRelativePath; }

    Doc(Token, std::vector<char> text, NodeAttributes root, DocDimensions dimensions,
        std::vector<std::unique_ptr<Node>> children, std::filesystem::path relativePath);

private:
    std::vector<char> mText;  // the zero-terminated XML that node ids point into
    DocDimensions mDimensions;
    std::filesystem::path mRelativePath;
};

} // namespace fw::svg
