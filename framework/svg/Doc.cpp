/*
 * Builds a Doc from a data source. It copies the bytes, adds a zero terminator and parses them in
 * place, then hands the buffer to the Doc, whose node ids point into it.
 */
#include "framework/svg/Doc.h"

#include "framework/svg/DocReader.h"

namespace fw::svg {

Doc::Doc(Token, std::vector<char> text, NodeAttributes root, DocDimensions dimensions,
         std::vector<std::unique_ptr<Node>> children, std::filesystem::path relativePath)
    : Group(std::move(root), std::move(children)), mText(std::move(text)), mDimensions(dimensions),
      mRelativePath(std::move(relativePath))
{
}

DocRef Doc::create(const DataSourceRef& source, const std::filesystem::path& relativePath)
{
    const auto bytes = source->bytes();
    std::vector<char> text(bytes.begin(), bytes.end());
    // rapidxml reads the text up to a zero byte, so the terminator must be there before parsing.
    text.push_back('\0');
    DocContents contents = readDocument(text);
    // Moving the vector keeps its buffer, so the ids read from it stay valid.
    return std::make_shared<Doc>(Token{}, std::move(text), std::move(contents.root), contents.dimensions,
                                 std::move(contents.children), relativePath);
}

} // namespace fw::svg
