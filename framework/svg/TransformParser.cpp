/*
 * Parses an SVG transform list into a single Matrix. parseTransform reads each name with a
 * Scanner, arguments collects the parenthesised numbers, and one turns a name and its argument
 * count into a matrix. Each new matrix is multiplied onto the right of the running product, so the
 * first listed transform is outermost. Every failure is raised through fail as a ParseException
 * that carries the scanner's offset and the whole text: bad syntax, a wrong argument count, an
 * unknown name or a non-finite result.
 */
#include "framework/svg/TransformParser.h"

#include "framework/svg/ParseException.h"
#include "framework/svg/Scanner.h"

#include <string>
#include <vector>

namespace fw::svg {

namespace {

[[noreturn]] void fail(const Scanner& in, const std::string& what)
{
    throw ParseException("transform: " + what + " at offset " + std::to_string(in.position()) + " in \"" +
                         std::string(in.text()) + "\"");
}

std::vector<double> arguments(Scanner& in)
{
    in.skipBlanks();
    if (!in.consume('('))
        fail(in, "expected '('");
    std::vector<double> args;
    in.skipBlanks();
    // skipSeparator runs after each number so the next one may follow its separator; "()" yields
    // an empty list, which one then rejects by its count.
    while (!in.consume(')')) {
        const auto v = in.number();
        if (!v)
            fail(in, "expected a number or ')'");
        args.push_back(*v);
        in.skipSeparator();
    }
    return args;
}

Matrix one(std::string_view name, const std::vector<double>& a, const Scanner& in)
{
    auto need = [&](std::initializer_list<std::size_t> counts) {
        for (std::size_t n : counts)
            if (a.size() == n)
                return;
        fail(in, std::string(name) + " with " + std::to_string(a.size()) + " arguments");
    };
    if (name == "matrix") {
        need({6});
        return {a[0], a[1], a[2], a[3], a[4], a[5]};
    }
    if (name == "translate") {
        need({1, 2});
        return Matrix::translate(a[0], a.size() == 2 ? a[1] : 0);
    }
    if (name == "scale") {
        need({1, 2});
        return Matrix::scale(a[0], a.size() == 2 ? a[1] : a[0]);
    }
    if (name == "rotate") {
        need({1, 3});
        if (a.size() == 1)
            return Matrix::rotate(a[0]);
        // The three-argument form turns about the point (a[1], a[2]) by moving that point to the
        // origin, rotating, and moving it back.
        return Matrix::translate(a[1], a[2]) * Matrix::rotate(a[0]) * Matrix::translate(-a[1], -a[2]);
    }
    if (name == "skewX") {
        need({1});
        return Matrix::skewX(a[0]);
    }
    if (name == "skewY") {
        need({1});
        return Matrix::skewY(a[0]);
    }
    fail(in, "unknown transform \"" + std::string(name) + "\"");
}

} // namespace

Matrix parseTransform(std::string_view text)
{
    Scanner in(text);
    Matrix result;
    in.skipSeparator();
    while (!in.atEnd()) {
        const std::string_view name = in.word();
        if (name.empty())
            fail(in, "expected a transform name");
        const auto args = arguments(in);
        result = result * one(name, args, in);
        // Checked after every step, so the reported offset lies just past the transform whose
        // product first became non-finite.
        if (!result.isFinite())
            fail(in, "the transform is not finite");
        in.skipSeparator();
    }
    return result;
}

} // namespace fw::svg
