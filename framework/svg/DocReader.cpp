/*
 * Turns zero-terminated SVG text into the root's attributes, its size and viewBox, and a tree of
 * group and path nodes. readDocument first refuses deep nesting with a flat scan and keeps a copy
 * of the text. It then lets rapidxml parse the buffer in place and hands the first element to a
 * Reader. The Reader recurses through children, builds each node's attributes and geometry, and
 * checks that every box fits in float range. A ParseException raised inside an element passes
 * through wrapped, which prefixes the element's name, id and line, counted in the unmodified copy.
 */
#include "framework/svg/DocReader.h"

#include "framework/svg/ElementDepth.h"
#include "framework/svg/ParseException.h"
#include "framework/svg/Path.h"
#include "framework/svg/PathParser.h"
#include "framework/svg/Scanner.h"
#include "framework/svg/StyleReader.h"
#include "framework/svg/TransformParser.h"

#include <rapidxml/rapidxml.hpp>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

namespace fw::svg {

namespace {

using XmlNode = rapidxml::xml_node<char>;

std::string_view nameOf(const XmlNode& e) { return {e.name(), e.name_size()}; }

// "g" and "svg:g" are SVG elements; "sodipodi:namedview" is not.
std::string_view svgLocalName(const XmlNode& e)
{
    const std::string_view name = nameOf(e);
    if (name.starts_with("svg:"))
        return name.substr(4);
    // Any other prefix marks a foreign namespace; the empty result matches no SVG name, so such
    // elements are skipped.
    return name.find(':') == std::string_view::npos ? name : std::string_view();
}

class Reader {
public:
    // `parsed` is the buffer rapidxml works in; `original` the same text before it was changed.
    Reader(const char* parsed, const std::vector<char>& original) : mParsed(parsed), mOriginal(original) {}

    DocContents read(XmlNode& root)
    {
        // A prefixed root such as <svg:svg> is accepted; any other name is refused before anything
        // is built.
        if (svgLocalName(root) != "svg")
            throw ParseException("SVG: the root element is <" + std::string(nameOf(root)) + ">, not <svg>");
        DocContents contents;
        contents.root = wrapped(root, [&] {
            NodeAttributes a = attributes(root);
            a.transform = Matrix{};  // the root's size and viewBox place nothing: user units are pixels
            return a;
        });
        contents.dimensions = wrapped(root, [&] { return dimensions(root); });
        contents.children = children(root);
        // Each child's box was already checked, but their union after transforms can still
        // overflow float, so the whole drawing is checked once more.
        wrapped(root, [&] {
            if (!unionOfChildren(contents.children).isFiniteAsFloat())
                throw ParseException("its bounding box is not finite");
        });
        return contents;
    }

private:
    std::vector<std::unique_ptr<Node>> children(XmlNode& parent)
    {
        std::vector<std::unique_ptr<Node>> nodes;
        // Text, comments and elements that draw nothing yield null and are dropped, so the result
        // holds only groups and paths.
        for (XmlNode* e = parent.first_node(); e; e = e->next_sibling())
            if (auto node = element(*e))
                nodes.push_back(std::move(node));
        return nodes;
    }

    // Elements that draw nothing (defs, metadata, style sheets, titles, unknown ones) give null.
    std::unique_ptr<Node> element(XmlNode& e)
    {
        if (e.type() != rapidxml::node_element)
            return nullptr;
        const std::string_view name = svgLocalName(e);
        if (name == "g") {
            NodeAttributes a = wrapped(e, [&] { return attributes(e); });
            // An error from a descendant also passes through this call, so its message gains one
            // prefix per enclosing group.
            return wrapped(e, [&] { return withDrawableBox(std::make_unique<Group>(std::move(a), children(e))); });
        }
        if (name == "path") {
            return wrapped(e, [&] {
                NodeAttributes a = attributes(e);
                const auto* d = e.first_attribute("d");
                // A path without d has no segments; its empty box passes the finite check.
                PathData data = d ? parsePathData({d->value(), d->value_size()}) : PathData();
                return withDrawableBox(std::make_unique<Path>(std::move(a), std::move(data)));
            });
        }
        return nullptr;
    }

    // A box that overflows makes its area, and so the reveal's outline budget, not a number.
    static std::unique_ptr<Node> withDrawableBox(std::unique_ptr<Node> node)
    {
        if (!node->getBounds().isFiniteAsFloat())
            throw ParseException("its bounding box is not finite");
        return node;
    }

    NodeAttributes attributes(XmlNode& e)
    {
        NodeAttributes a;
        Style presentation, inlineStyle;
        // Every attribute other than id, transform and style is offered to applyProperty as a
        // presentation attribute.
        for (auto* attr = e.first_attribute(); attr; attr = attr->next_attribute()) {
            const std::string_view name{attr->name(), attr->name_size()};
            const std::string_view value{attr->value(), attr->value_size()};
            if (name == "id")
                a.id = value;
            else if (name == "transform")
                a.transform = parseTransform(value);
            else if (name == "style")
                applyDeclarations(inlineStyle, value);
            else
                applyProperty(presentation, name, value);
        }
        presentation.override(inlineStyle);  // the inline style wins over attributes
        a.style = presentation;
        return a;
    }

    DocDimensions dimensions(XmlNode& root)
    {
        DocDimensions dims;
        if (const auto* vb = root.first_attribute("viewBox"))
            dims.viewBox = viewBox({vb->value(), vb->value_size()});
        // A missing width or height falls back to the viewBox's size, or 0 without one: viewBox "0
        // 0 100 50" with no width gives width 100.
        dims.width = rootLength(root, "width", dims.viewBox ? dims.viewBox->getWidth() : 0);
        dims.height = rootLength(root, "height", dims.viewBox ? dims.viewBox->getHeight() : 0);
        return dims;
    }

    // The number of "700pt" is 700: the unit is kept out of the mapping on purpose.
    static float rootLength(XmlNode& root, const char* name, float fallback)
    {
        const auto* attr = root.first_attribute(name);
        if (!attr)
            return fallback;
        Scanner in({attr->value(), attr->value_size()});
        in.skipBlanks();
        const auto n = in.number();
        if (!n)
            throw ParseException(std::string("the root's ") + name + " \"" + attr->value() + "\" is not a length");
        // A percentage cannot be resolved here, so "50%" also takes the fallback.
        if (in.consume('%'))
            return fallback;
        // Written as a negated <=, so NaN, for which every comparison is false, is refused along
        // with values beyond float range.
        if (!(std::abs(*n) <= std::numeric_limits<float>::max()))
            throw ParseException(std::string("the root's ") + name + " \"" + attr->value() + "\" is not finite");
        return static_cast<float>(*n);
    }

    static Rectf viewBox(std::string_view text)
    {
        Scanner in(text);
        double v[4];
        in.skipBlanks();
        for (double& x : v) {
            const auto n = in.number();
            if (!n)
                throw ParseException("viewBox \"" + std::string(text) + "\" is not four numbers");
            x = *n;
            in.skipSeparator();
        }
        // Trailing text, or a negative width or height, is refused; a zero size is allowed.
        if (!in.atEnd() || v[2] < 0 || v[3] < 0)
            throw ParseException("viewBox \"" + std::string(text) + "\" is not four numbers");
        // The corners are summed in double and checked before casting, so "0 0 1e39 1" is refused
        // rather than turned into an infinite float.
        Bounds box;
        box.include(Point{v[0], v[1]});
        box.include(Point{v[0] + v[2], v[1] + v[3]});
        if (!box.isFiniteAsFloat())
            throw ParseException("viewBox \"" + std::string(text) + "\" is not finite");
        return {static_cast<float>(v[0]), static_cast<float>(v[1]), static_cast<float>(v[0] + v[2]),
                static_cast<float>(v[1] + v[3])};
    }

    // Runs `read`, prefixing what a ParseException says with the element and its line.
    template <typename Read>
    auto wrapped(const XmlNode& e, Read read) -> decltype(read())
    {
        try {
            return read();
        } catch (const ParseException& error) {
            std::string where = "SVG <" + std::string(nameOf(e));
            if (const auto* id = e.first_attribute("id"))
                where += " id=\"" + std::string(id->value(), id->value_size()) + "\"";
            throw ParseException(where + "> at line " + std::to_string(lineOf(e.name())) + ": " + error.what());
        }
    }

    int lineOf(const char* at) const
    {
        const auto end = std::min(static_cast<std::size_t>(at - mParsed), mOriginal.size());
        return 1 + static_cast<int>(std::count(mOriginal.begin(), mOriginal.begin() + static_cast<std::ptrdiff_t>(end), '\n'));
    }

    const char* mParsed;
    const std::vector<char>& mOriginal;
};

std::string positionOf(const std::vector<char>& text, const char* where)
{
    // Null or a pointer outside the buffer yields a fixed phrase instead of a wrong count; the end
    // itself is allowed.
    if (!where || where < text.data() || where > text.data() + text.size())
        return "an unknown place";
    int line = 1, column = 1;
    // Columns count bytes, so a multi-byte UTF-8 character advances the column by more than one.
    for (const char* p = text.data(); p < where; ++p) {
        if (*p == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

// The XML parser descends once per level of nesting: refuse a document that nests too deeply
// before it starts, naming the element and its line.
void refuseDeepNesting(const std::vector<char>& text)
{
    const std::string_view markup(text.data(), text.size());
    const std::size_t at = firstElementDeeperThan(markup, kMaxElementDepth);
    if (at == std::string_view::npos)
        return;
    // The name ends at the first blank, '/' or '>'; when none follows, the rest of the text is
    // taken.
    const std::size_t nameEnd = markup.find_first_of(" \t\r\n/>", at);
    const std::string name(markup.substr(at, std::min(nameEnd, markup.size()) - at));
    const auto line = 1 + std::count(markup.begin(), markup.begin() + static_cast<std::ptrdiff_t>(at), '\n');
    throw ParseException("SVG <" + name + "> at line " + std::to_string(line) + ": elements nest more than " +
                         std::to_string(kMaxElementDepth) + " deep");
}

} // namespace

DocContents readDocument(std::vector<char>& text)
{
    refuseDeepNesting(text);
    // The parser overwrites the text as it goes; keep a copy for placing errors by line.
    const std::vector<char> original = text;
    rapidxml::xml_document<char> xml;
    try {
        xml.parse<rapidxml::parse_default>(text.data());
    } catch (const rapidxml::parse_error& error) {
        throw ParseException(std::string("SVG is not well-formed XML: ") + error.what() + " at " +
                             positionOf(original, original.data() + (error.where<char>() - text.data())));
    }
    // Only an element can be the root; any other leading node is passed over.
    XmlNode* root = xml.first_node();
    while (root && root->type() != rapidxml::node_element)
        root = root->next_sibling();
    if (!root)
        throw ParseException("SVG: the document has no root element");
    return Reader(text.data(), original).read(*root);
}

} // namespace fw::svg
