"""SVG 113: white line art, a technical drawing of a space shuttle with its payload bay and crew
cabin cut away, in one scaled group of stroked paths."""

import math
import random

from pathtext import PathText, ellipse_point
from svgfmt import editor_metadata, editor_root

STYLE = ("fill:none;stroke:#ffffff;stroke-width:2.47915785;stroke-linecap:round;"
         "stroke-linejoin:round;stroke-opacity:1")

# Rules whose every property the inline style sets again, so they change nothing.
SHEET = """
      .hull { stroke: #f4f8ff; stroke-width: 3.5; fill: none; }
      .structure { stroke: #d8e6f0; stroke-linecap: butt; }
      .detail { stroke: #e8eef4; stroke-width: 1.8; stroke-linejoin: miter; }
      .dimension { stroke: #b8c4cc; stroke-width: 1.2; stroke-opacity: 0.8; }
      .hidden-line { stroke-opacity: 0.55; fill: none; }
      .label { stroke: #ffffff; stroke-linecap: square; }
"""

HEADER = (
    editor_root(1920, 1400, "shuttle-cutaway.svg")
    + """  <defs
     id="defs4">
    <style
       type="text/css"
       id="style3">{sheet}    </style>
  </defs>
  <sodipodi:namedview
     id="base"
     pagecolor="#000000"
     bordercolor="#666666"
     borderopacity="1.0"
     inkscape:pageopacity="0.0"
     inkscape:pageshadow="2"
     inkscape:zoom="0.5"
     inkscape:cx="960"
     inkscape:cy="700"
     inkscape:document-units="px"
     inkscape:current-layer="layer1"
     showgrid="false"
     inkscape:window-width="1920"
     inkscape:window-height="1017"
     inkscape:window-x="-8"
     inkscape:window-y="-8"
     inkscape:window-maximized="1" />
"""
    + editor_metadata("Orbiter cutaway")
    + """  <g
     inkscape:label="Layer 1"
     inkscape:groupmode="layer"
     id="layer1"
     transform="matrix(0.60827107,0,0,0.60827107,58.605206,-0.24011988)">
"""
)


class Drawing:
    def __init__(self):
        self.paths = []
        self.rng = random.Random(113)

    def add(self, path, classes="structure"):
        self.paths.append((classes, path.text()))

    def svg(self):
        out = [HEADER.replace("{sheet}", SHEET)]
        for i, (classes, d) in enumerate(self.paths):
            cls = f'\n       class="{classes}"' if classes else ""
            out.append(f'    <path{cls}\n       style="{STYLE}"\n       d="{d}"\n       id="path{3000 + 7 * i}"\n'
                       f'       inkscape:connector-curvature="0" />\n')
        out.append("  </g>\n</svg>\n")
        return "".join(out)


def rel():
    return PathText(relative=True, digits=3)


def absolute():
    return PathText(relative=False, digits=3)


# Side view: nose to the left at x 300, tail at x 2600; the cargo bay is cut away.
TOP, BELLY = 700, 1000


def hull(dr):
    p = rel().move((300, 905))
    p.cubic((310, 820), (420, 740), (560, 712))
    p.cubic((640, 696), (700, 640), (800, 622))
    p.cubic((880, 610), (960, 640), (1000, TOP))
    p.line((2180, TOP)).line((2290, 690)).line((2600, 700))
    p.line((2640, 780)).line((2640, 930)).line((2560, 1000))
    p.line((2400, BELLY)).line((1300, BELLY))
    p.cubic((900, BELLY), (520, 1000), (400, 975))
    p.cubic((340, 962), (300, 940), (300, 905)).close()
    dr.add(p, "hull")
    # tail fin and rudder split
    fin = absolute().move((2180, TOP)).line((2480, 250)).line((2560, 250)).line((2600, 700))
    dr.add(fin, "hull")
    dr.add(rel().move((2440, 330)).line((2530, 330)).line((2575, 690)), "detail")
    dr.add(rel().move((2500, 330)).line((2545, 690)), "detail hidden-line")
    # OMS pod on the aft fuselage
    pod = rel().move((2200, 700)).cubic((2230, 640), (2330, 620), (2460, 626)).line((2600, 640)).line((2600, 700))
    dr.add(pod, "hull")
    # wing seen edge-on, and its leading-edge panels
    wing = rel().move((1300, BELLY)).line((1500, 1040)).line((2380, 1048)).line((2400, BELLY))
    dr.add(wing, "hull")
    panels = rel().move((1500, 1040))
    for i in range(1, 11):
        x = 1500 + 88 * i
        panels.move((x, 1041 + 0.8 * i)).line((x - 8, BELLY + 2))
    dr.add(panels, "detail")
    # body flap and the three main engines
    dr.add(rel().move((2560, 1000)).line((2700, 1010)).line((2700, 1030)).line((2540, 1024)).close(), "structure")
    for i, (y, size) in enumerate([(760, 1.0), (860, 1.0), (930, 0.8)]):
        bell = rel().move((2640, y - 30 * size)).line((2800, y - 62 * size))
        bell.arc(22 * size, 62 * size, 0, 0, 1, (2800, y + 62 * size))
        bell.line((2640, y + 30 * size))
        dr.add(bell, "hull")
        rings = rel().move((2800, y - 62 * size)).arc(22 * size, 62 * size, 0, 0, 0, (2800, y + 62 * size))
        for k in (1, 2, 3):
            x = 2640 + 40 * k
            h = 30 * size + (32 * size) * k / 4
            rings.move((x, y - h)).line((x, y + h))
        dr.add(rings, "detail")


def cockpit(dr):
    # windows along the cockpit roof
    w = rel().move((560, 712))
    w.line((600, 676)).line((680, 650)).line((690, 690)).line((600, 712)).close()
    w.move((700, 646)).line((790, 630)).line((790, 672)).line((706, 688)).close()
    w.move((805, 628)).line((880, 626)).line((875, 664)).line((805, 670)).close()
    dr.add(w, "detail")
    # the cut-away crew cabin: flight deck, mid deck, seats, hatch
    cabin = rel().move((520, 760)).cubic((600, 730), (800, 720), (960, 730)).line((960, 960)).line((470, 960))
    cabin.cubic((440, 900), (460, 800), (520, 760)).close()
    dr.add(cabin, "structure hidden-line")
    dr.add(rel().move((500, 830)).line((960, 830)).move((470, 900)).line((960, 900)), "structure")
    for x in (600, 700, 800):
        seat = rel().move((x, 830)).line((x, 790)).line((x + 14, 786)).line((x + 16, 812)).line((x + 44, 812))
        seat.line((x + 46, 830))
        dr.add(seat, "detail")
    dr.add(rel().circle((880, 865), 26), "detail")
    dr.add(rel().circle((880, 865), 18), "detail hidden-line")
    # forward reaction control thrusters on the nose
    rcs = rel()
    for i in range(4):
        rcs.circle((380 + 34 * i, 850 - 22 * i), 7)
    dr.add(rcs, "detail")


def payload_bay(dr):
    x0, x1, y0, y1 = 1000, 2140, 720, 980
    dr.add(absolute().polyline([(x0, y0), (x1, y0), (x1, y1), (x0, y1)], closed=True), "structure hidden-line")
    ribs = rel()
    for i in range(1, 12):
        x = x0 + (x1 - x0) * i / 12
        ribs.move((x, y0)).line((x, y0 + 18)).move((x, y1 - 18)).line((x, y1))
    dr.add(ribs, "structure")
    # the opened payload-bay door, hinged on the far side
    door = rel().move((x0, y0)).cubic((1100, 560), (1500, 470), (2060, 500)).line((x1, y0))
    dr.add(door, "hull")
    door_ribs = rel()
    for i in range(1, 17):
        t = i / 17
        a = (x0 + (2060 - x0) * t, y0 - (y0 - 500) * math.sin(math.pi * t / 2) ** 0.6)
        door_ribs.move(a).line((a[0] + 6, a[1] + 34))
    dr.add(door_ribs, "detail")
    # a satellite in the bay: a cylinder, its end dish and solar panels folded along it
    sat = rel().move((1180, 780)).line((1720, 780)).arc(24, 70, 0, 0, 1, (1720, 920)).line((1180, 920))
    sat.arc(24, 70, 0, 0, 1, (1180, 780)).close()
    dr.add(sat, "hull")
    dr.add(rel().move((1180, 780)).arc(24, 70, 0, 0, 0, (1180, 920)), "detail hidden-line")
    bands = rel()
    for x in (1300, 1420, 1540, 1660):
        bands.move((x, 780)).arc(24, 70, 0, 0, 1, (x, 920))
    dr.add(bands, "detail")
    dish = rel().move((1760, 760)).cubic((1840, 790), (1840, 910), (1760, 940))
    dish.move((1800, 850)).line((1870, 850)).move((1870, 850)).circle((1876, 850), 6)
    dr.add(dish, "detail")
    panel = rel().move((1200, 800))
    for i in range(6):
        x = 1230 + 80 * i
        panel.move((x, 790)).line((x + 60, 790)).line((x + 60, 910)).line((x, 910)).close()
    dr.add(panel, "detail hidden-line")
    # remote manipulator arm folded along the sill, and raised at its elbow
    arm = rel().move((1030, 735)).line((1400, 735)).line((1680, 600)).line((1900, 660))
    arm.move((1030, 745)).line((1396, 745)).line((1676, 612)).line((1896, 670))
    dr.add(arm, "structure")
    joints = rel()
    for c in [(1030, 740), (1398, 740), (1678, 606), (1898, 665)]:
        joints.circle(c, 12)
    dr.add(joints, "detail")
    dr.add(rel().move((1898, 665)).line((1940, 700)).line((1960, 690)).move((1940, 700)).line((1950, 724)), "detail")
    # keel trunnions and bridge fittings
    fit = rel()
    for x in (1120, 1500, 1880):
        fit.move((x - 20, y1)).line((x, y1 - 26)).line((x + 20, y1)).close()
    dr.add(fit, "structure")


def landing_gear(dr):
    for cx, strut_top, r in [(560, 990, 34), (1640, 1042, 46), (1760, 1042, 46)]:
        wheel_y = 1150 if r > 40 else 1120
        strut = rel().move((cx, strut_top)).line((cx, wheel_y)).move((cx - 16, strut_top + 20)).line((cx - 4, wheel_y - 40))
        dr.add(strut, "structure")
        dr.add(rel().circle((cx, wheel_y), r), "hull")
        dr.add(rel().circle((cx, wheel_y), r * 0.45), "detail")
        hub = rel()
        for k in range(6):
            a = ellipse_point((cx, wheel_y), r * 0.45, r * 0.45, 60 * k)
            b = ellipse_point((cx, wheel_y), r * 0.85, r * 0.85, 60 * k + 12)
            hub.move(a).line(b)
        dr.add(hub, "detail")
    # gear doors hanging open
    doors = rel().move((520, 985)).line((500, 1060)).move((600, 985)).line((620, 1060))
    doors.move((1590, 1046)).line((1560, 1120)).move((1810, 1046)).line((1840, 1120))
    dr.add(doors, "detail")


def dimensions(dr):
    y = 1300
    d = rel().move((300, 1240)).line((300, 1340)).move((2800, 1240)).line((2800, 1340))
    d.move((300, y)).line((2800, y))
    dr.add(d, "dimension")
    arrows = absolute().move((300, y)).line((340, y - 12)).line((340, y + 12)).close()
    arrows.move((2800, y)).line((2760, y - 12)).line((2760, y + 12)).close()
    dr.add(arrows, "dimension")
    ticks = rel()
    for i in range(1, 25):
        x = 300 + 2500 * i / 25
        ticks.move((x, y)).line((x, y - (18 if i % 5 == 0 else 9)))
    dr.add(ticks, "dimension")
    # height of the tail
    v = rel().move((2900, 250)).line((2900, 1150)).move((2860, 250)).line((2940, 250)).move((2860, 1150)).line((2940, 1150))
    dr.add(v, "dimension")
    dr.add(absolute().move((2900, 250)).line((2888, 290)).line((2912, 290)).close().move((2900, 1150))
           .line((2888, 1110)).line((2912, 1110)).close(), "dimension")
    # leader lines from parts to numbered balloons
    leaders = [((420, 830), (240, 560)), ((880, 865), (760, 420)), ((1450, 850), (1200, 380)),
               ((1678, 606), (1640, 360)), ((2500, 450), (2700, 300)), ((2760, 860), (2900, 1000)),
               ((1640, 1150), (1500, 1230)), ((2000, 1044), (2150, 1220))]
    for n, (part, balloon) in enumerate(leaders, start=1):
        p = rel().move(part).line(balloon).circle(balloon, 30)
        dr.add(lettering(p, str(n), (balloon[0] - 8, balloon[1] - 15), 30), "label")


def frame(dr):
    dr.add(absolute().polyline([(60, 100), (2960, 100), (2960, 1680), (60, 1680)], closed=True), "")
    dr.add(absolute().polyline([(80, 120), (2940, 120), (2940, 1660), (80, 1660)], closed=True), "dimension")
    title = rel().move((2200, 1440)).line((2940, 1440)).move((2200, 1440)).line((2200, 1660))
    title.move((2200, 1520)).line((2940, 1520)).move((2200, 1590)).line((2940, 1590)).move((2560, 1520)).line((2560, 1660))
    lettering(title, "OV-103 ORBITER", (2240, 1460), 42)
    lettering(title, "CUTAWAY", (2240, 1540), 34)
    lettering(title, "SCALE 1-50", (2600, 1540), 28)
    lettering(title, "SHEET 2 OF 6", (2240, 1610), 28)
    lettering(title, "REV C", (2600, 1610), 28)
    dr.add(title, "dimension")
    # zone marks along the border
    marks = rel()
    for i in range(1, 8):
        x = 60 + 2900 * i / 8
        marks.move((x, 100)).line((x, 120)).move((x, 1660)).line((x, 1680))
    for i in range(1, 5):
        y = 100 + 1580 * i / 5
        marks.move((60, y)).line((80, y)).move((2940, y)).line((2960, y))
    dr.add(marks, "dimension")


def front_view(dr):
    # a small section through the crew cabin at the top left
    c = (420, 330)
    sec = rel().move((c[0] - 150, c[1] + 60)).cubic((c[0] - 160, c[1] - 60), (c[0] - 80, c[1] - 150), (c[0], c[1] - 150))
    sec.cubic((c[0] + 80, c[1] - 150), (c[0] + 160, c[1] - 60), (c[0] + 150, c[1] + 60))
    sec.line((c[0] + 110, c[1] + 120)).line((c[0] - 110, c[1] + 120)).close()
    dr.add(sec, "hull")
    dr.add(rel().move((c[0] - 150, c[1] + 60)).line((c[0] - 330, c[1] + 110)).line((c[0] - 330, c[1] + 122))
           .line((c[0] - 110, c[1] + 120)).move((c[0] + 150, c[1] + 60)).line((c[0] + 330, c[1] + 110))
           .line((c[0] + 330, c[1] + 122)).line((c[0] + 110, c[1] + 120)), "hull")
    dr.add(rel().move((c[0] - 30, c[1] - 230)).line((c[0] + 30, c[1] - 230)).line((c[0] + 10, c[1] - 150))
           .line((c[0] - 10, c[1] - 150)).close(), "structure")
    dr.add(rel().move((c[0] - 120, c[1] + 10)).line((c[0] + 120, c[1] + 10)), "structure hidden-line")
    dr.add(rel().circle((c[0], c[1] - 60), 40), "detail")
    win = rel().move((c[0] - 90, c[1] - 100)).arc(120, 120, 0, 0, 1, (c[0] + 90, c[1] - 100))
    win.line((c[0] + 70, c[1] - 80)).arc(100, 100, 0, 0, 0, (c[0] - 70, c[1] - 80)).close()
    dr.add(win, "detail")


# Seven-segment lettering: segments a-g as in a display, for balloon numbers and the title block.
SEGMENTS = {
    "0": "abcdef", "1": "bc", "2": "abged", "3": "abgcd", "4": "fgbc", "5": "afgcd", "6": "afgedc", "7": "abc",
    "8": "abcdefg", "9": "abcdfg", "A": "abcefg", "B": "cdefg", "C": "adef", "D": "bcdeg", "E": "adefg",
    "F": "aefg", "H": "bcefg", "L": "def", "O": "abcdef", "P": "abefg", "R": "eg", "S": "afgcd", "T": "defg",
    "U": "bcdef", "V": "cde", "Y": "bcdfg", "I": "ef", "M": "abcef", "N": "ceg", "G": "afedc", "K": "efgc", "W": "bcdef", "-": "g", " ": "",
}


def lettering(path, text, origin, height):
    w = height * 0.55
    x, y = origin
    ends = {"a": ((0, 0), (1, 0)), "b": ((1, 0), (1, 0.5)), "c": ((1, 0.5), (1, 1)), "d": ((0, 1), (1, 1)),
            "e": ((0, 0.5), (0, 1)), "f": ((0, 0), (0, 0.5)), "g": ((0, 0.5), (1, 0.5))}
    for ch in text:
        for seg in SEGMENTS[ch]:
            (ax, ay), (bx, by) = ends[seg]
            # a slight slant, as drafting letters have
            path.move((x + ax * w - ay * height * 0.12, y + ay * height))
            path.line((x + bx * w - by * height * 0.12, y + by * height))
        x += w * 1.6
    return path


def belly_tiles(dr):
    tiles = rel()
    # the tile pattern: short marks along the belly and a row of thermal blankets on the sill
    for row, (y, x0, x1, step) in enumerate([(990, 430, 2540, 26), (1022, 1520, 2360, 30), (712, 1010, 2130, 40)]):
        x = x0
        while x < x1:
            tiles.move((x, y - 5)).line((x + step * 0.3, y + 5))
            x += step
    dr.add(tiles, "detail hidden-line")


def aft_frames(dr):
    frames = rel()
    for i in range(8):
        x = 2170 + 55 * i
        frames.move((x, 704)).cubic((x + 12, 780), (x + 12, 900), (x - 4, 996 - 2 * i))
    for y in (760, 830, 900, 960):
        frames.move((2150, y)).line((2600, y + (y - 860) * 0.05))
    dr.add(frames, "structure hidden-line")


def build():
    dr = Drawing()
    frame(dr)
    hull(dr)
    cockpit(dr)
    payload_bay(dr)
    landing_gear(dr)
    front_view(dr)
    dimensions(dr)
    belly_tiles(dr)
    aft_frames(dr)
    n = len(dr.paths)
    assert n <= 76, n
    # notes down the left margin fill the rest, one line of lettering each
    notes = ["1 CREW CABIN", "2 AIRLOCK", "3 PAYLOAD BAY", "4 RMS ARM", "5 TAIL FIN", "6 MAIN ENGINES",
             "7 MAIN GEAR", "8 WING", "TILES HRSI-LRSI", "DOORS OPEN 175"]
    i = 0
    while len(dr.paths) < 76:
        dr.add(lettering(rel(), notes[i % len(notes)], (120, 1400 + 30 * i), 20), "label" if i % 2 else "")
        i += 1
    return dr.svg()
