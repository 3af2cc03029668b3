/*
 * Implements the Scanner's reads over a string_view, all moving one shared position. number()
 * finds where an SVG number ends by hand before converting it. This lets adjacent numbers split
 * correctly: "1.5.5" reads 1.5, then .5. A failed read leaves the position where it was.
 */
#include "framework/svg/Scanner.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

namespace fw::svg {

namespace {
bool isDigit(char c) { return c >= '0' && c <= '9'; }
} // namespace

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f'; }

void Scanner::skipBlanks()
{
    while (!atEnd() && isBlank(mText[mPos]))
        ++mPos;
}

void Scanner::skipSeparator()
{
    skipBlanks();
    if (consume(','))
        skipBlanks();
}

bool Scanner::consume(char c)
{
    if (peek() != c)
        return false;
    ++mPos;
    return true;
}

std::optional<double> Scanner::number()
{
    std::size_t p = mPos;
    // Gives '\0' past the end, so lookahead needs no bounds checks.
    auto at = [&](std::size_t i) { return i < mText.size() ? mText[i] : '\0'; };
    // from_chars rejects a leading '+', so conversion later starts after it.
    const bool plus = at(p) == '+';
    if (at(p) == '+' || at(p) == '-')
        ++p;
    std::size_t digits = 0;
    while (isDigit(at(p))) {
        ++p;
        ++digits;
    }
    // Accepts ".5" and "5.", but not a lone "." or sign, which leave `digits` at 0.
    if (at(p) == '.' && isDigit(at(p + 1))) {
        ++p;
        while (isDigit(at(p))) {
            ++p;
            ++digits;
        }
    } else if (at(p) == '.' && digits > 0) {
        ++p;  // "5." is a number
    }
    if (digits == 0)
        return std::nullopt;
    // An 'e' is an exponent only when digits follow; otherwise it starts something else.
    if (at(p) == 'e' || at(p) == 'E') {
        // For example, "3e2" is 300, while in "3em" the number ends at "3".
        std::size_t q = p + 1;
        if (at(q) == '+' || at(q) == '-')
            ++q;
        if (isDigit(at(q))) {
            while (isDigit(at(q)))
                ++q;
            p = q;
        }
    }
    const char* first = mText.data() + mPos + (plus ? 1 : 0);
    double value = 0;
    const auto [end, ec] = std::from_chars(first, mText.data() + p, value);
    // strtod tells overflow from underflow: "1e400" is infinite and rejected, while "1e-400"
    // becomes 0.
    if (ec == std::errc::result_out_of_range) {
        // Too small to represent is zero for drawing purposes; too large is an error.
        const std::string token(first, mText.data() + p);
        if (std::isinf(std::strtod(token.c_str(), nullptr)))
            return std::nullopt;
        value = 0;
    } else if (ec != std::errc() || end != mText.data() + p) {
        return std::nullopt;
    }
    mPos = p;
    return value;
}

std::optional<bool> Scanner::flag()
{
    // Reads exactly one character, so "11" is two flags.
    if (peek() == '0' || peek() == '1')
        return mText[mPos++] == '1';
    return std::nullopt;
}

std::string_view Scanner::word()
{
    const std::size_t start = mPos;
    while (!atEnd() && (std::isalpha(static_cast<unsigned char>(mText[mPos])) || mText[mPos] == '-'))
        ++mPos;
    return mText.substr(start, mPos - start);
}

} // namespace fw::svg
