/*
 * Parses SVG path data into a PathData in one forward pass over a Scanner. run() requires the data
 * to open with a move, then reads one command letter at a time and hands it to command().
 * command() repeats argumentGroup() for as long as another number follows. argumentGroup() turns
 * each command into absolute moves, lines and cubics, resolving relative coordinates against the
 * pen of the path built so far. The last cubic or quadratic control point is kept between groups
 * for the reflections of S and T, and any other command clears it. Every error throws
 * ParseException with the offset and the text around it.
 */
#include "framework/svg/PathParser.h"

#include "framework/svg/EllipticalArc.h"
#include "framework/svg/ParseException.h"
#include "framework/svg/Scanner.h"

#include <cctype>
#include <cmath>
#include <string>

namespace fw::svg {

namespace {

class PathParser {
public:
    // The Scanner keeps a view of `d`, so `d` must outlive the parser.
    explicit PathParser(std::string_view d) : mIn(d) {}

    PathData run()
    {
        mIn.skipBlanks();
        // Empty or all-blank data gives an empty path, not an error.
        if (mIn.atEnd())
            return std::move(mPath);
        const char first = mIn.peek();
        // Only the first command must be a move; the commands after it may come in any order.
        if (first != 'M' && first != 'm')
            fail("a move command");
        while (!mIn.atEnd()) {
            const char letter = mIn.peek();
            // This also catches a stray character after a complete group, for example a second
            // comma in "L 1 2,, 3 4".
            if (!std::isalpha(static_cast<unsigned char>(letter)))
                fail("a command letter");
            if (std::string_view("MmLlHhVvCcSsQqTtAaZz").find(letter) == std::string_view::npos)
                fail("a path command");
            mIn.consume(letter);
            mIn.skipBlanks();
            command(letter);
            mIn.skipBlanks();
        }
        return std::move(mPath);
    }

private:
    void command(char letter)
    {
        // A lower-case letter means its coordinates are offsets from the pen.
        const bool relative = std::islower(static_cast<unsigned char>(letter));
        const char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
        if (upper == 'Z') {
            mPath.close();
            // After Z, an S or T has no control point to reflect and starts from the pen.
            mLastControl = Last::None;
            return;
        }
        // The first argument group is required; more groups repeat the command.
        bool firstGroup = true;
        // The loop runs at least once, so a command letter with no numbers after it fails in its
        // first group. For example, "L 1 2 3 4" appends two lines.
        do {
            // Recorded before reading so that errors point at the start of the group.
            const std::size_t at = mIn.position();
            const std::size_t segmentsBefore = mPath.segments().size();
            argumentGroup(upper, relative, firstGroup, at);
            // Only the segments this group appended are checked. Numbers that each parse can still
            // sum to infinity, as in "m 1e308 0 l 1e308 0", where the line ends at x = 2e308.
            if (!finiteFrom(segmentsBefore))
                failAt("the command's points are too large to draw", at);
            firstGroup = false;
            // The separator is optional, and the command repeats only if the next character can
            // start a number.
            mIn.skipSeparator();
        } while (startsNumber());
    }

    void argumentGroup(char command, bool relative, bool firstGroup, std::size_t at)
    {
        // Taken once per group, so every relative point in a group is an offset from the same
        // start: in "c 1 0 2 0 3 0", all three points are measured from the pen, not from each
        // other.
        const Point pen = mPath.currentPoint();
        auto point = [&] {
            Point p = pair();
            return relative ? Point{pen.x + p.x, pen.y + p.y} : p;
        };
        switch (command) {
        case 'M':
            // Extra pairs after a move are lines: "M 0 0 10 0" gives a move and then a line, and
            // for "m" each pair is relative to the previous point.
            if (firstGroup) {
                mPath.moveTo(point());
            } else {
                mPath.lineTo(point());
            }
            mLastControl = Last::None;
            return;
        case 'L':
            mPath.lineTo(point());
            mLastControl = Last::None;
            return;
        case 'H': {
            const double x = coordinate();
            mPath.lineTo({relative ? pen.x + x : x, pen.y});
            mLastControl = Last::None;
            return;
        }
        case 'V': {
            const double y = coordinate();
            mPath.lineTo({pen.x, relative ? pen.y + y : y});
            mLastControl = Last::None;
            return;
        }
        case 'C': {
            const Point c1 = point();
            mIn.skipSeparator();
            const Point c2 = point();
            mIn.skipSeparator();
            cubic(c1, c2, point());
            return;
        }
        case 'S': {
            // With no C or S just before it, the first control is the pen itself.
            const Point c1 = mLastControl == Last::Cubic ? reflect(mControl, pen) : pen;
            const Point c2 = point();
            mIn.skipSeparator();
            cubic(c1, c2, point());
            return;
        }
        case 'Q': {
            const Point q = point();
            mIn.skipSeparator();
            quadratic(q, point());
            return;
        }
        case 'T': {
            // mControl holds the quadratic control q, not the cubic controls that stand in for it,
            // so a chain of T commands reflects correctly.
            const Point q = mLastControl == Last::Quadratic ? reflect(mControl, pen) : pen;
            quadratic(q, point());
            return;
        }
        case 'A': {
            ArcParameters arc;
            arc.rx = coordinate();
            mIn.skipSeparator();
            arc.ry = coordinate();
            mIn.skipSeparator();
            arc.xAxisRotation = coordinate();
            mIn.skipSeparator();
            // Flags need no separator, so "a10 10 0 115 5" reads the flags 1 and 1 and then the
            // end point (5, 5).
            arc.largeArc = flag();
            mIn.skipSeparator();
            arc.sweep = flag();
            mIn.skipSeparator();
            // A false return from appendArc is reported at the offset where the group began.
            if (!appendArc(mPath, arc, point()))
                failAt("the arc is too large to draw", at);
            mLastControl = Last::None;
            return;
        }
        default:
            fail("a path command");
        }
    }

    // Checks c1, c2 and the end point of every segment from index `first` to the end.
    bool finiteFrom(std::size_t first) const
    {
        const auto& segments = mPath.segments();
        for (std::size_t i = first; i < segments.size(); ++i)
            for (const Point p : {segments[i].c1, segments[i].c2, segments[i].to})
                if (!std::isfinite(p.x) || !std::isfinite(p.y))
                    return false;
        return true;
    }

    void cubic(Point c1, Point c2, Point to)
    {
        mPath.cubicTo(c1, c2, to);
        // Kept for a following S, which mirrors it through the new pen.
        mControl = c2;
        mLastControl = Last::Cubic;
    }

    // A quadratic is exactly the cubic whose controls lie 2/3 of the way to its control point.
    void quadratic(Point q, Point to)
    {
        const Point from = mPath.currentPoint();
        // For example, from (0,0) with q at (3,0) and the end at (6,0), this gives c1 = (2,0) and
        // c2 = 6 + 2/3 × (3 − 6) = 4, so (4,0).
        const Point c1{from.x + 2.0 / 3.0 * (q.x - from.x), from.y + 2.0 / 3.0 * (q.y - from.y)};
        const Point c2{to.x + 2.0 / 3.0 * (q.x - to.x), to.y + 2.0 / 3.0 * (q.y - to.y)};
        mPath.cubicTo(c1, c2, to);
        mControl = q;
        mLastControl = Last::Quadratic;
    }

    // Mirrors `control` through `about`: (3,4) about (5,6) gives (7,8).
    static Point reflect(Point control, Point about) { return {2 * about.x - control.x, 2 * about.y - control.y}; }

    Point pair()
    {
        const double x = coordinate();
        mIn.skipSeparator();
        return {x, coordinate()};
    }

    double coordinate()
    {
        // number() skips no blanks, so callers must skip separators before calling it.
        if (const auto v = mIn.number())
            return *v;
        fail("a number");
    }

    bool flag()
    {
        if (const auto f = mIn.flag())
            return *f;
        fail("an arc flag (0 or 1)");
    }

    // Decides whether another argument group follows; a letter, including 'e', ends the
    // repetition.
    bool startsNumber() const
    {
        const char c = mIn.peek();
        return (c >= '0' && c <= '9') || c == '-' || c == '+' || c == '.';
    }

    [[noreturn]] void fail(const char* expected) const { failAt("expected " + std::string(expected), mIn.position()); }
    [[noreturn]] void failAt(const std::string& what, std::size_t at) const
    {
        const std::string_view text = mIn.text();
        // The quoted context starts up to 10 characters before the offset and spans at most 20
        // characters. substr stops at the end of the text.
        const std::size_t from = at > 10 ? at - 10 : 0;
        throw ParseException("path data: " + what + " at offset " + std::to_string(at) + " (near \"" +
                             std::string(text.substr(from, 20)) + "\")");
    }

    enum class Last { None, Cubic, Quadratic };

    Scanner mIn;
    PathData mPath;
    Point mControl;  // last control point, for the reflections of S and T
    Last mLastControl = Last::None;
};

} // namespace

// Uses a new parser for each call, so no control point carries over between strings.
PathData parsePathData(std::string_view d) { return PathParser(d).run(); }

} // namespace fw::svg
