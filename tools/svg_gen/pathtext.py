"""Writes path data the way vector editors do: relative or absolute commands, commas inside
coordinate pairs, and a command letter only where it changes (implied repetition)."""

import math

from svgfmt import num, tiny_or_num


class PathText:
    def __init__(self, relative=True, digits=3, exponents=False):
        self.relative = relative
        self.digits = digits
        self.fmt = (lambda v: tiny_or_num(v, digits)) if exponents else (lambda v: num(v, digits))
        self.parts = []
        self.pen = (0.0, 0.0)
        self.start = (0.0, 0.0)
        self.last = None  # letter written last, to leave out repeats

    def _pair(self, p):
        if self.relative:
            p = (p[0] - self.pen[0], p[1] - self.pen[1])
        return self.fmt(p[0]) + "," + self.fmt(p[1])

    def _letter(self, upper):
        letter = upper.lower() if self.relative else upper
        implied = self.last == letter or (self.last in ("m", "M") and letter == ("l" if self.relative else "L"))
        if not implied:
            self.parts.append(letter)
        self.last = letter

    def move(self, p):
        # Always written: a pair after a move letter would be read as a line.
        self.last = "m" if self.relative else "M"
        self.parts.append(self.last)
        self.parts.append(self._pair(p))
        self.pen = self.start = p
        return self

    def line(self, p):
        self._letter("L")
        self.parts.append(self._pair(p))
        self.pen = p
        return self

    def cubic(self, c1, c2, p):
        self._letter("C")
        self.parts.append(" ".join(self._pair(q) for q in (c1, c2, p)))
        self.pen = p
        return self

    def arc(self, rx, ry, rotation, large, sweep, p):
        self._letter("A")
        self.parts.append(f"{self.fmt(rx)},{self.fmt(ry)} {self.fmt(rotation)} {int(large)},{int(sweep)} {self._pair(p)}")
        self.pen = p
        return self

    def close(self):
        self.parts.append("z" if self.relative else "Z")
        self.last = None
        self.pen = self.start
        return self

    def polyline(self, points, closed=False):
        self.move(points[0])
        for p in points[1:]:
            self.line(p)
        if closed:
            self.close()
        return self

    def circle(self, c, r):
        """A full circle as two half-turn arcs."""
        self.move((c[0] - r, c[1]))
        self.arc(r, r, 0, 0, 1, (c[0] + r, c[1]))
        self.arc(r, r, 0, 0, 1, (c[0] - r, c[1]))
        return self.close()

    def text(self):
        return " ".join(self.parts)


def ellipse_point(c, rx, ry, angle_deg):
    a = math.radians(angle_deg)
    return (c[0] + rx * math.cos(a), c[1] + ry * math.sin(a))
