/*
 * Finds, without building a tree, the first element nested deeper than a limit, by scanning for
 * '<' and keeping a running depth. Start tags raise the depth; end tags and self-closing tags
 * lower it. Comments, CDATA, DOCTYPE, other <! declarations and processing instructions are
 * skipped whole. The scan stops, reporting nothing, at the first construct whose end it cannot
 * find.
 */
#include "framework/svg/ElementDepth.h"

namespace fw::svg {

namespace {

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// Reads markup as the XML parser does: comments, CDATA sections, processing instructions and
// declarations hold no elements, and a quoted attribute value may hold any character.
class MarkupScanner {
public:
    explicit MarkupScanner(std::string_view text) : mText(text) {}

    std::size_t run(std::size_t limit)
    {
        std::size_t depth = 0;
        // Text between tags is jumped over by searching for the next '<'.
        while ((mPos = mText.find('<', mPos)) != std::string_view::npos) {
            if (startsWith("<!--")) {
                if (!skipPast("-->", 4))
                    break;
            } else if (startsWith("<![CDATA[")) {
                if (!skipPast("]]>", 9))
                    break;
            } else if (startsWith("<!DOCTYPE") && mPos + 9 < mText.size() && isSpace(mText[mPos + 9])) {
                if (!skipDoctype())
                    break;
            } else if (startsWith("<!")) {
                if (!skipPast(">", 2))
                    break;
            } else if (startsWith("<?")) {
                if (!skipPast("?>", 2))
                    break;
            } else if (startsWith("</")) {
                // A stray end tag does not take the depth below zero.
                if (depth > 0)
                    --depth;
                if (!skipPast(">", 2))
                    break;
            } else {
                const std::size_t name = mPos + 1;
                // Depth is raised before the tag is read, so with limit 256 the 257th nested start
                // tag is reported at the character after its '<'.
                if (++depth > limit)
                    return name;
                bool selfClosing = false;
                if (!skipStartTag(selfClosing))
                    break;
                // A self-closing tag counts only while its own depth is checked, so it can be
                // reported but never holds deeper elements.
                if (selfClosing)
                    --depth;
            }
        }
        return std::string_view::npos;
    }

private:
    bool startsWith(std::string_view prefix) const { return mText.substr(mPos).starts_with(prefix); }

    bool skipPast(std::string_view end, std::size_t from)
    {
        const std::size_t at = mText.find(end, mPos + from);
        if (at == std::string_view::npos)
            return false;
        mPos = at + end.size();
        return true;
    }

    // A document type declaration ends at the first '>' outside its internal subset's brackets.
    bool skipDoctype()
    {
        int brackets = 0;
        // Brackets are counted so that a '>' inside the internal subset does not end the
        // declaration.
        for (std::size_t p = mPos + 9; p < mText.size(); ++p) {
            const char c = mText[p];
            if (c == '[')
                ++brackets;
            else if (c == ']')
                --brackets;
            else if (c == '>' && brackets == 0) {
                mPos = p + 1;
                return true;
            }
        }
        return false;
    }

    // From '<' past the tag's '>', stepping over quoted attribute values.
    bool skipStartTag(bool& selfClosing)
    {
        for (std::size_t p = mPos + 1; p < mText.size(); ++p) {
            const char c = mText[p];
            if (c == '"' || c == '\'') {
                // A quoted value is skipped whole, so a '>' inside it does not end the tag.
                p = mText.find(c, p + 1);
                if (p == std::string_view::npos)
                    return false;
            } else if (c == '>') {
                selfClosing = mText[p - 1] == '/';
                mPos = p + 1;
                return true;
            }
        }
        return false;
    }

    std::string_view mText;
    std::size_t mPos = 0;
};

} // namespace

std::size_t firstElementDeeperThan(std::string_view text, std::size_t limit)
{
    return MarkupScanner(text).run(limit);
}

} // namespace fw::svg
