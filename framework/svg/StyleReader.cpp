/*
 * Reads CSS-like presentation values into a Style: colours as hex, rgb()/rgba() or one of a short
 * list of names, plus paints, opacities, lengths in absolute units and keyword properties.
 * applyDeclarations splits a style attribute at ';' and ':' and passes each pair to applyProperty.
 * applyProperty parses the value according to the property name and sets the property only when
 * the value parses and is in range. A bad value leaves the property as it was. The parsers return
 * nullopt instead of throwing.
 */
#include "framework/svg/StyleReader.h"

#include "framework/svg/Scanner.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <limits>
#include <string>
#include <utility>

namespace fw::svg {

namespace {

std::string_view trim(std::string_view s)
{
    while (!s.empty() && isBlank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && isBlank(s.back()))
        s.remove_suffix(1);
    return s;
}

std::string lower(std::string_view s)
{
    std::string out(s);
    // Converting through unsigned char keeps non-ASCII bytes out of the range that tolower cannot
    // take.
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

std::optional<ColorA8u> parseHex(std::string_view hex)
{
    std::array<int, 6> d{};
    // Only three- or six-digit forms are accepted; forms with an alpha digit are rejected.
    if (hex.size() != 3 && hex.size() != 6)
        return std::nullopt;
    for (std::size_t i = 0; i < hex.size(); ++i)
        if ((d[i] = hexDigit(hex[i])) < 0)
            return std::nullopt;
    auto u8 = [](int v) { return static_cast<std::uint8_t>(v); };
    if (hex.size() == 3)
        return ColorA8u{u8(d[0] * 17), u8(d[1] * 17), u8(d[2] * 17), 255};
    return ColorA8u{u8(d[0] * 16 + d[1]), u8(d[2] * 16 + d[3]), u8(d[4] * 16 + d[5]), 255};
}

// Clamps before rounding, so 300 gives 255 and -5 gives 0.
std::uint8_t clampByte(double v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0, 255.0))); }

// rgb(r, g, b) or rgba(r, g, b, a); each channel a number 0-255 or a percentage.
std::optional<ColorA8u> parseFunctional(std::string_view args, bool withAlpha)
{
    Scanner in(args);
    std::array<double, 4> v{0, 0, 0, 1};
    const int count = withAlpha ? 4 : 3;
    for (int i = 0; i < count; ++i) {
        in.skipBlanks();
        const auto n = in.number();
        if (!n)
            return std::nullopt;
        v[i] = *n;
        if (in.consume('%'))
            v[i] = i < 3 ? *n * 255.0 / 100.0 : *n / 100.0;
        in.skipSeparator();
    }
    // Extra arguments, such as a fourth value inside rgb(), reject the colour.
    if (!in.atEnd())
        return std::nullopt;
    return ColorA8u{clampByte(v[0]), clampByte(v[1]), clampByte(v[2]), clampByte(v[3] * 255.0)};
}

struct NamedColor {
    std::string_view name;
    ColorA8u color;
};

// Looked up after lower-casing, so "Red" matches.
constexpr NamedColor kNamedColors[] = {
    {"black", {0, 0, 0, 255}},        {"silver", {192, 192, 192, 255}}, {"gray", {128, 128, 128, 255}},
    {"grey", {128, 128, 128, 255}},   {"white", {255, 255, 255, 255}},  {"maroon", {128, 0, 0, 255}},
    {"red", {255, 0, 0, 255}},        {"purple", {128, 0, 128, 255}},   {"fuchsia", {255, 0, 255, 255}},
    {"magenta", {255, 0, 255, 255}},  {"green", {0, 128, 0, 255}},      {"lime", {0, 255, 0, 255}},
    {"olive", {128, 128, 0, 255}},    {"yellow", {255, 255, 0, 255}},   {"navy", {0, 0, 128, 255}},
    {"blue", {0, 0, 255, 255}},       {"teal", {0, 128, 128, 255}},     {"aqua", {0, 255, 255, 255}},
    {"cyan", {0, 255, 255, 255}},     {"orange", {255, 165, 0, 255}},   {"transparent", {0, 0, 0, 0}},
};

std::optional<float> parseOpacity(std::string_view text)
{
    Scanner in(text);
    auto n = in.number();
    if (!n)
        return std::nullopt;
    double v = *n;
    // "50%" gives 0.5. Out-of-range values are clamped rather than rejected, so 1.5 becomes 1.
    if (in.consume('%'))
        v /= 100.0;
    if (!in.atEnd())
        return std::nullopt;
    return static_cast<float>(std::clamp(v, 0.0, 1.0));
}

template <typename Enum, std::size_t N>
std::optional<Enum> parseKeyword(std::string_view text, const std::array<std::pair<std::string_view, Enum>, N>& table)
{
    // Keywords are compared case-sensitively, unlike colour names.
    for (const auto& [word, value] : table)
        if (text == word)
            return value;
    return std::nullopt;
}

constexpr std::array<std::pair<std::string_view, LineCap>, 3> kCaps{
    {{"butt", LineCap::Butt}, {"round", LineCap::Round}, {"square", LineCap::Square}}};
constexpr std::array<std::pair<std::string_view, LineJoin>, 4> kJoins{
    {{"miter", LineJoin::Miter}, {"miter-clip", LineJoin::Miter}, {"round", LineJoin::Round}, {"bevel", LineJoin::Bevel}}};
constexpr std::array<std::pair<std::string_view, FillRule>, 2> kRules{
    {{"nonzero", FillRule::NonZero}, {"evenodd", FillRule::EvenOdd}}};

template <typename T, typename Setter>
void setIf(const std::optional<T>& value, Setter set)
{
    if (value)
        set(*value);
}

} // namespace

std::optional<ColorA8u> parseColor(std::string_view text)
{
    text = trim(text);
    if (text.empty())
        return std::nullopt;
    // Hex digits are read case-insensitively by hexDigit.
    if (text.front() == '#')
        return parseHex(text.substr(1));
    const std::string word = lower(text);
    for (const std::string_view fn : {"rgb(", "rgba("}) {
        // Matched on the lower-cased text, so "RGB(" also matches. The arguments exclude the
        // closing ')', and a five-character prefix means "rgba(".
        if (word.starts_with(fn) && word.back() == ')')
            return parseFunctional(std::string_view(word).substr(fn.size(), word.size() - fn.size() - 1), fn.size() == 5);
    }
    for (const NamedColor& named : kNamedColors)
        if (word == named.name)
            return named.color;
    return std::nullopt;
}

std::optional<Paint> parsePaint(std::string_view text)
{
    text = trim(text);
    if (text == "none")
        return Paint();
    // The reference is not resolved; only the fallback after ')' is used. For example, "url(#g)
    // red" gives red.
    if (text.starts_with("url(")) {
        const auto close = text.find(')');
        if (close == std::string_view::npos)
            return std::nullopt;
        const std::string_view fallback = trim(text.substr(close + 1));
        // A missing fallback gives the same empty Paint as "none".
        if (fallback.empty() || fallback == "none")
            return Paint();
        return parsePaint(fallback);
    }
    if (const auto color = parseColor(text))
        return Paint(*color);
    return std::nullopt;
}

std::optional<double> parseLength(std::string_view text)
{
    text = trim(text);
    Scanner in(text);
    const auto n = in.number();
    if (!n)
        return std::nullopt;
    // The unit is whatever follows the number, lower-cased, so "12PX" is accepted.
    const std::string unit = lower(text.substr(in.position()));
    constexpr std::pair<std::string_view, double> kUnits[] = {
        {"", 1.0}, {"px", 1.0}, {"pt", 96.0 / 72.0}, {"pc", 16.0}, {"in", 96.0}, {"cm", 96.0 / 2.54}, {"mm", 96.0 / 25.4}};
    for (const auto& [name, scale] : kUnits)
        if (unit == name)
            return *n * scale;
    return std::nullopt;
}

bool applyProperty(Style& style, std::string_view name, std::string_view rawValue)
{
    std::string_view value = trim(rawValue);
    // The marker is cut off and gives the declaration no priority.
    if (const auto bang = value.find("!important"); bang != std::string_view::npos)
        value = trim(value.substr(0, bang));
    // Leaves the property unset, which makes it inherited during resolution.
    if (value == "inherit")
        return true;  // unset is inherited already (opacity and display are not worth more)
    if (name == "fill") {
        setIf(parsePaint(value), [&](const Paint& p) { style.setFill(p); });
    } else if (name == "stroke") {
        setIf(parsePaint(value), [&](const Paint& p) { style.setStroke(p); });
    } else if (name == "fill-opacity") {
        setIf(parseOpacity(value), [&](float v) { style.setFillOpacity(v); });
    } else if (name == "stroke-opacity") {
        setIf(parseOpacity(value), [&](float v) { style.setStrokeOpacity(v); });
    } else if (name == "opacity") {
        setIf(parseOpacity(value), [&](float v) { style.setOpacity(v); });
    } else if (name == "stroke-width") {
        const auto w = parseLength(value);
        // Negative widths, and widths too large for a float, are ignored.
        if (w && *w >= 0 && *w <= std::numeric_limits<float>::max())
            style.setStrokeWidth(static_cast<float>(*w));
    } else if (name == "stroke-miterlimit") {
        const auto m = parseLength(value);
        // A miter limit below 1 is ignored.
        if (m && *m >= 1 && *m <= std::numeric_limits<float>::max())
            style.setMiterLimit(static_cast<float>(*m));
    } else if (name == "stroke-linecap") {
        setIf(parseKeyword(value, kCaps), [&](LineCap v) { style.setLineCap(v); });
    } else if (name == "stroke-linejoin") {
        setIf(parseKeyword(value, kJoins), [&](LineJoin v) { style.setLineJoin(v); });
    } else if (name == "fill-rule") {
        setIf(parseKeyword(value, kRules), [&](FillRule v) { style.setFillRule(v); });
    } else if (name == "visibility") {
        // Both hidden and collapse make the node invisible; other values are ignored.
        if (value == "visible" || value == "hidden" || value == "collapse")
            style.setVisible(value == "visible");
    } else if (name == "display") {
        // Any non-empty value other than "none", such as "inline", sets display none to false and
        // so overrides an earlier "none".
        if (!value.empty())
            style.setDisplayNone(value == "none");
    } else {
        // False only for an unknown property name; a known name with a bad value still gives true.
        return false;
    }
    return true;
}

void applyDeclarations(Style& style, std::string_view declarations)
{
    while (!declarations.empty()) {
        const auto end = declarations.find(';');
        const std::string_view declaration = declarations.substr(0, end);
        // The last declaration needs no trailing ';'.
        declarations = end == std::string_view::npos ? std::string_view() : declarations.substr(end + 1);
        const auto colon = declaration.find(':');
        // Fragments without a colon, including the empty ones between ";;", are skipped.
        if (colon == std::string_view::npos)
            continue;
        applyProperty(style, trim(declaration.substr(0, colon)), declaration.substr(colon + 1));
    }
}

} // namespace fw::svg
