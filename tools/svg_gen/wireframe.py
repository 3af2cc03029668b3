"""SVG 114: a white wireframe of a planet, its orbit, a station and a landscape mesh below, all in
one single path of many subpaths."""

import math
import random

from pathtext import PathText
from svgfmt import catmull_rom_open, editor_metadata, editor_root

STYLE = "fill:#7a7979;fill-opacity:0;stroke:#ffffff;stroke-opacity:1"

HEADER = (
    editor_root(1920, 1080, "wireframe.svg")
    + """  <defs
     id="defs4" />
  <sodipodi:namedview
     id="base"
     pagecolor="#000000"
     bordercolor="#666666"
     borderopacity="1.0"
     inkscape:zoom="0.35"
     inkscape:cx="960"
     inkscape:cy="540"
     inkscape:document-units="px"
     inkscape:current-layer="svg2"
     showgrid="false" />
"""
    + editor_metadata("Wireframe")
)


class Wire:
    """One path; each piece is a subpath, written relative or absolute in turn."""

    def __init__(self):
        self.path = PathText(relative=True, digits=3, exponents=True)
        self.subpaths = 0

    def curve(self, points, absolute=False, closed=False):
        self.path.relative = not absolute
        self.path.move(points[0])
        self.subpaths += 1
        if len(points) == 2:
            self.path.line(points[1])
        else:
            for c1, c2, e in catmull_rom_open(points):
                self.path.cubic(c1, c2, e)
        if closed:
            self.path.close()

    def polyline(self, points, absolute=False, closed=False):
        self.path.relative = not absolute
        self.path.move(points[0])
        self.subpaths += 1
        for p in points[1:]:
            self.path.line(p)
        if closed:
            self.path.close()


def globe(w):
    cx, cy, r = 600, 390, 300
    tilt = math.radians(-24)  # north pole leaning towards the viewer
    roll = math.radians(-18)

    def project(lat, lon):
        x = math.cos(lat) * math.sin(lon)
        y = -math.sin(lat)
        z = math.cos(lat) * math.cos(lon)
        y, z = y * math.cos(tilt) - z * math.sin(tilt), y * math.sin(tilt) + z * math.cos(tilt)
        x, y = x * math.cos(roll) - y * math.sin(roll), x * math.sin(roll) + y * math.cos(roll)
        return (cx + r * x, cy + r * y), z

    def front_runs(samples):
        runs, run = [], []
        for p, z in samples:
            if z > 0.02:
                run.append(p)
            elif run:
                runs.append(run)
                run = []
        if run:
            runs.append(run)
        return [q for q in runs if len(q) > 1]

    # meridians, in pieces between the parallels
    for i in range(24):
        lon = 2 * math.pi * i / 24
        samples = [project(math.radians(-90 + 180 * k / 48), lon) for k in range(49)]
        for run in front_runs(samples):
            for j in range(0, len(run) - 1, 6):
                w.curve(run[j:j + 7], absolute=(i % 5 == 0))
    # parallels, in pieces between the meridians
    for i in range(1, 12):
        lat = math.radians(-90 + 180 * i / 12)
        samples = [project(lat, 2 * math.pi * k / 96) for k in range(97)]
        for run in front_runs(samples):
            for j in range(0, len(run) - 1, 4):
                w.curve(run[j:j + 5], absolute=(i % 4 == 0))
    # the limb
    limb = [(cx + r * math.cos(2 * math.pi * k / 64), cy + r * math.sin(2 * math.pi * k / 64)) for k in range(65)]
    for j in range(0, 64, 4):
        w.curve(limb[j:j + 5])
    # an orbit: a tilted ellipse passing behind the planet, dashed
    for k in range(60):
        if k % 2:
            continue
        pts = []
        for s in range(4):
            a = 2 * math.pi * (k + s / 3) / 60
            x, y = 1.75 * r * math.cos(a), 0.32 * r * math.sin(a)
            x, y = x * math.cos(roll) - y * math.sin(roll), x * math.sin(roll) + y * math.cos(roll)
            pts.append((cx + x, cy + y))
        behind = math.sin(2 * math.pi * k / 60) < 0 and math.hypot(pts[0][0] - cx, pts[0][1] - cy) < r
        if not behind:
            w.curve(pts)


def landscape(w, rng):
    horizon, cam_h, focal = 650, 5.0, 620.0
    cols = range(-88, 89, 4)
    rows = [5.5 * 1.1 ** k for k in range(26)]

    def height(x, z):
        side = min(1.0, (abs(x) / (10 + 0.9 * z)) ** 2)
        return (2.6 * side * (1.3 + math.sin(0.31 * x + 0.23 * z) * math.cos(0.13 * z - 0.27 * x))
                + 0.35 * math.sin(0.9 * x) * math.sin(0.7 * z))

    def screen(x, z):
        return (960 + x * focal / z, horizon + (cam_h - height(x, z)) * focal / z)

    for j, z in enumerate(rows):
        pts = [screen(x, z) for x in cols]
        visible = [p for p in pts if -200 < p[0] < 2120 and p[1] < 1200]
        for k in range(0, len(visible) - 1, 4):
            piece = visible[k:k + 5]
            if len(piece) > 1:
                w.polyline(piece, absolute=(j % 6 == 0))
    for i, x in enumerate(cols):
        pts = [screen(x, z) for z in rows]
        pts = [p for p in pts if -200 < p[0] < 2120 and p[1] < 1200]
        for k in range(0, len(pts) - 1, 5):
            piece = pts[k:k + 6]
            if len(piece) > 1:
                # columns straight ahead run almost vertical; the tiny offsets come out as exponents
                if x == 0:
                    piece = [(p[0] + 1.5e-4 * n, p[1]) for n, p in enumerate(piece)]
                w.polyline(piece, absolute=(i % 7 == 3))


def station(w):
    cx, cy = 1480, 250
    ring_rx, ring_ry = 190, 64
    ring = [(cx + ring_rx * math.cos(2 * math.pi * k / 48), cy + ring_ry * math.sin(2 * math.pi * k / 48)) for k in range(49)]
    inner = [(cx + 0.82 * ring_rx * math.cos(2 * math.pi * k / 48), cy + 0.82 * ring_ry * math.sin(2 * math.pi * k / 48))
             for k in range(49)]
    for j in range(0, 48, 4):
        w.curve(ring[j:j + 5])
        w.curve(inner[j:j + 5], absolute=True)
    for k in range(0, 48, 6):
        w.polyline([inner[k], (cx + 0.15 * ring_rx * math.cos(2 * math.pi * k / 48), cy + 0.15 * ring_ry * math.sin(2 * math.pi * k / 48))])
    hub = [(cx + 28 * math.cos(2 * math.pi * k / 16), cy + 28 * math.sin(2 * math.pi * k / 16)) for k in range(17)]
    w.curve(hub[:9])
    w.curve(hub[8:])
    # the spine through the hub, a truss of triangles
    top, bottom = cy - 200, cy + 170
    for k in range(14):
        y0 = top + (bottom - top) * k / 14
        y1 = top + (bottom - top) * (k + 1) / 14
        w.polyline([(cx - 9, y0), (cx + 9, y0), (cx - 9, y1)], closed=(k % 2 == 0))
    w.polyline([(cx - 9 + 1.2e-4, top), (cx - 9, bottom)])
    w.polyline([(cx + 9, top), (cx + 9 - 2.5e-4, bottom)], absolute=True)
    # solar wings at both ends of the spine
    for y in (top + 10, bottom - 40):
        for side in (-1, 1):
            for k in range(5):
                x0 = cx + side * (24 + 44 * k)
                x1 = x0 + side * 38
                w.polyline([(x0, y), (x1, y), (x1, y + 30), (x0, y + 30)], closed=True)
            w.polyline([(cx + side * 9, y + 15), (cx + side * 244, y + 15)])


def stars(w, rng, count):
    placed = 0
    while placed < count:
        x, y = rng.uniform(20, 1900), rng.uniform(15, 620)
        if math.hypot(x - 600, y - 390) < 330 or (1240 < x < 1740 and 20 < y < 460):
            continue
        s = rng.uniform(2.5, 6)
        w.polyline([(x - s, y), (x + s, y)])
        placed += 1
        if placed < count:
            w.polyline([(x, y - s), (x, y + s)], absolute=(placed % 9 == 0))
            placed += 1


def build(target=1068):
    rng = random.Random(114)
    w = Wire()
    globe(w)
    station(w)
    landscape(w, rng)
    assert w.subpaths <= target, w.subpaths
    stars(w, rng, target - w.subpaths)
    assert w.subpaths == target, w.subpaths
    body = f'  <path\n     style="{STYLE}"\n     d="{w.path.text()}"\n     id="path3361"\n     inkscape:connector-curvature="0" />\n'
    return HEADER + body + "</svg>\n"
