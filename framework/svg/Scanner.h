#pragma once
// Reads the number lists of SVG attributes (path data, transforms, viewBox): numbers in the SVG
// grammar, which may follow each other without a separator ("1e-3-2.5", ".5.5"), flags and
// comma-or-blank separators.

#include <cstddef>
#include <optional>
#include <string_view>

namespace fw::svg {

class Scanner {
public:
    explicit Scanner(std::string_view text) : mText(text) {}

    bool atEnd() const { return mPos >= mText.size(); }
    char peek() const { return atEnd() ? '\0' : mText[mPos]; }
    std::size_t position() const { return mPos; }
    std::string_view text() const { return mText; }

    void skipBlanks();
    // Blanks, at most one comma, blanks.
    void skipSeparator();
    bool consume(char c);

    // A number if one starts here (after no blanks); the position moves past it.
    std::optional<double> number();
    // An arc flag: a single '0' or '1', which needs no separator after it.
    std::optional<bool> flag();
    // An identifier of letters and '-', e.g. a transform name.
    std::string_view word();

private:
    std::string_view mText;
    std::size_t mPos = 0;
};

bool isBlank(char c);

} // namespace fw::svg
