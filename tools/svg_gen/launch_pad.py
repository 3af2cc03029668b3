"""SVG 112: a rocket on its launch pad at dusk, flat-shaded, filled paths only, back to front."""

import math
import random

from svgfmt import catmull_rom_closed, catmull_rom_open, hex_color, mix, num, pt

W, H = 700, 393
HORIZON = 292


class Picture:
    def __init__(self):
        self.paths = []  # (fill, d)

    def add(self, color, d):
        self.paths.append((hex_color(color), d))

    def polygon(self, color, points):
        self.add(color, "M " + " L ".join(pt(p) for p in points) + " Z")

    def closed_curve(self, color, points):
        segs = catmull_rom_closed(points)
        d = "M " + pt(points[0]) + " " + " ".join("C " + pt(c1) + " " + pt(c2) + " " + pt(e) for c1, c2, e in segs)
        self.add(color, d + " Z")

    def svg(self):
        lines = [
            '<?xml version="1.0" encoding="UTF-8" standalone="no"?>',
            '<!DOCTYPE svg PUBLIC "-//W3C//DTD SVG 1.1//EN" "http://www.w3.org/Graphics/SVG/1.1/DTD/svg11.dtd">',
            f'<svg xmlns="http://www.w3.org/2000/svg" version="1.1" width="{W}pt" height="{H}pt" viewBox="0 0 {W} {H}">',
        ]
        lines += [f'<path fill="{fill}" d="{d}"/>' for fill, d in self.paths]
        lines.append("</svg>")
        return "\n".join(lines) + "\n"


def jitter(rng, c, amount):
    return tuple(v + rng.uniform(-amount, amount) for v in c)


def wavy_edge(rng, y, amplitude, pieces, x0=-5, x1=W + 5):
    pts = [(x0 + (x1 - x0) * i / pieces, y + rng.uniform(-amplitude, amplitude)) for i in range(pieces + 1)]
    return pts, catmull_rom_open(pts)


def sky(pic, rng):
    stops = [(0.0, (20, 18, 58)), (0.25, (48, 30, 92)), (0.5, (108, 44, 112)), (0.7, (186, 74, 110)),
             (0.86, (236, 128, 86)), (1.0, (255, 196, 112))]

    def color_at(t):
        for (t0, c0), (t1, c1) in zip(stops, stops[1:]):
            if t <= t1:
                return mix(c0, c1, (t - t0) / (t1 - t0))
        return stops[-1][1]

    bands = 24
    for i in range(bands):
        t = i / (bands - 1)
        y = -5 if i == 0 else HORIZON * (t ** 0.8)
        pts, segs = wavy_edge(rng, y, 0 if i == 0 else 2.5 + 3 * t, 34)
        d = "M " + pt(pts[0]) + " " + " ".join("C " + pt(a) + " " + pt(b) + " " + pt(e) for a, b, e in segs)
        d += f" L {W + 5} {H} L -5 {H} Z"
        pic.add(jitter(rng, color_at(t), 1.5), d)


def circle_points(cx, cy, r, n, rng=None, wobble=0.0, phase=0.0):
    out = []
    for i in range(n):
        a = phase + 2 * math.pi * i / n
        rr = r * (1 + (rng.uniform(-wobble, wobble) if rng else 0))
        out.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    return out


def sun(pic, rng):
    cx, cy = 470, HORIZON - 58
    rings = [(108, (196, 84, 112)), (86, (220, 102, 104)), (68, (238, 126, 96)), (54, (248, 152, 98)),
             (43, (252, 182, 108)), (35, (255, 210, 132)), (28, (255, 236, 178))]
    for r, c in rings:
        pic.closed_curve(jitter(rng, c, 1), circle_points(cx, cy, r, 24, rng, 0.004))


def stars(pic, rng):
    palette = [(255, 255, 255), (226, 236, 255), (255, 244, 220), (200, 214, 255), (255, 230, 240), (236, 246, 255)]
    placed = []
    while len(placed) < 40:
        x, y = rng.uniform(8, W - 8), rng.uniform(6, 150) ** 1.0
        if y > 40 + 110 * (x / W) ** 0.5 and rng.random() < 0.7:
            continue  # fewer stars towards the glow of the sunset
        if any((x - a) ** 2 + (y - b) ** 2 < 400 for a, b in placed):
            continue
        placed.append((x, y))
        s = rng.uniform(0.9, 3.2)
        k = s * 0.18  # pinched sides make a four-pointed sparkle
        top, right, bottom, left = (x, y - s), (x + s, y), (x, y + s), (x - s, y)
        d = (f"M {pt(top)} C {pt((x + k, y - k))} {pt((x + k, y - k))} {pt(right)} "
             f"C {pt((x + k, y + k))} {pt((x + k, y + k))} {pt(bottom)} "
             f"C {pt((x - k, y + k))} {pt((x - k, y + k))} {pt(left)} "
             f"C {pt((x - k, y - k))} {pt((x - k, y - k))} {pt(top)} Z")
        pic.add(jitter(rng, rng.choice(palette), 8), d)


def moon(pic, rng):
    cx, cy, r = 104, 66, 17
    pic.closed_curve((64, 48, 112), circle_points(cx, cy, r * 1.9, 14))
    pic.closed_curve((84, 64, 132), circle_points(cx, cy, r * 1.35, 14))
    # A crescent: the outer rim one way, an offset inner rim back.
    # A crescent lit from the right: the outer rim down the right side, a flatter rim back up.
    outer = [(cx + r * math.cos(a), cy + r * math.sin(a)) for a in [math.pi * (-0.5 + i / 16) for i in range(17)]]
    inner = [(cx + 0.3 * r * math.cos(a), cy + r * math.sin(a)) for a in [math.pi * (0.5 - i / 16) for i in range(1, 16)]]
    pic.closed_curve((248, 238, 214), outer + inner)


def clouds(pic, rng):
    for i in range(7):
        y = 112 + i * 17 + rng.uniform(-6, 6)
        x0 = rng.uniform(-60, 520)
        length = rng.uniform(140, 300)
        thick = rng.uniform(4, 9)
        t = (y - 110) / 140
        lit = mix((120, 56, 120), (250, 150, 120), t)
        top = [(x0 + length * j / 10, y - thick * math.sin(math.pi * j / 10) * rng.uniform(0.7, 1.3)) for j in range(11)]
        bottom = [(x0 + length * (10 - j) / 10, y + thick * 0.35 * math.sin(math.pi * j / 10)) for j in range(1, 10)]
        pic.closed_curve(jitter(rng, lit, 4), top + bottom)
        # A lit underside streak
        under = [(x0 + length * (0.15 + 0.7 * j / 8), y + thick * 0.2 + rng.uniform(-0.4, 0.4)) for j in range(9)]
        under += [(x0 + length * (0.85 - 0.7 * j / 8), y + thick * 0.2 + 2.2) for j in range(1, 8)]
        pic.closed_curve(mix(lit, (255, 200, 150), 0.5), under)


def shade(base, normal, light, rng, spread=0.25):
    n = math.sqrt(sum(v * v for v in normal)) or 1
    dot = max(-1.0, min(1.0, sum(a * b for a, b in zip(normal, light)) / n))
    f = 0.72 + 0.5 * dot + rng.uniform(-0.03, 0.03)
    return tuple(v * f for v in base)


def mountains(pic, rng, base_color, ridge_y, depth_y, intervals, height, light):
    xs = [-20 + (W + 40) * i / intervals + (rng.uniform(-8, 8) if 0 < i < intervals else 0) for i in range(intervals + 1)]
    ridge = [(x, ridge_y - height * (0.4 + 0.6 * abs(math.sin(i * 1.7 + rng.uniform(0, 1)))) ) for i, x in enumerate(xs)]
    middle = [(x + rng.uniform(-10, 10), (ry + depth_y) / 2 + rng.uniform(-5, 5)) for x, ry in ridge]
    base = [(x, depth_y) for x in xs]
    z_ridge = [rng.uniform(0, 30) for _ in xs]
    z_mid = [rng.uniform(20, 50) for _ in xs]
    z_base = [60 for _ in xs]

    def tri(a, b, c):
        (ax, ay, az), (bx, by, bz), (cx, cy, cz) = a, b, c
        u = (bx - ax, by - ay, bz - az)
        v = (cx - ax, cy - ay, cz - az)
        normal = (u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2], u[0] * v[1] - u[1] * v[0])
        if normal[2] < 0:
            normal = tuple(-x for x in normal)
        pic.polygon(shade(base_color, normal, light, rng), [(ax, ay), (bx, by), (cx, cy)])

    for i in range(intervals):
        r0 = (*ridge[i], z_ridge[i]); r1 = (*ridge[i + 1], z_ridge[i + 1])
        m0 = (*middle[i], z_mid[i]); m1 = (*middle[i + 1], z_mid[i + 1])
        b0 = (*base[i], z_base[i]); b1 = (*base[i + 1], z_base[i + 1])
        tri(r0, r1, m0)
        tri(r1, m1, m0)
        tri(m0, m1, b0)
        tri(m1, b1, b0)


def ground(pic, rng):
    strips = [(HORIZON + 2, (46, 30, 58), 2.0), (HORIZON + 12, (38, 26, 48), 3.0), (HORIZON + 30, (30, 22, 40), 4.0),
              (HORIZON + 58, (22, 16, 30), 5.0)]
    for y, c, amp in strips:
        pts, segs = wavy_edge(rng, y, amp, 22)
        d = "M " + pt(pts[0]) + " " + " ".join("C " + pt(a) + " " + pt(b) + " " + pt(e) for a, b, e in segs)
        pic.add(c, d + f" L {W + 5} {H + 5} L -5 {H + 5} Z")


def blob(pic, rng, cx, cy, r, color, points=14, squash=0.75):
    pts = []
    for i in range(points):
        a = 2 * math.pi * i / points
        rr = r * (1 + 0.16 * math.sin(3 * a + rng.uniform(0, 6)) + rng.uniform(-0.06, 0.06))
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a) * squash))
    pic.closed_curve(color, pts)


def exhaust(pic, rng, front):
    # Billows roll out left and right of the pad; lit orange from the flame and the sunset.
    count = 14 if not front else 18
    for i in range(count):
        side = -1 if i % 2 == 0 else 1
        spread = rng.uniform(10, 170 if front else 210)
        cx = 236 + side * spread
        cy = 300 + rng.uniform(-26, 6) - (0 if front else 14) + spread * 0.03
        r = rng.uniform(16, 30) * (1.25 - spread / 400)
        warmth = max(0.0, 1 - spread / 200) * (0.9 if front else 0.6)
        c = mix((118, 100, 128), (252, 178, 120), warmth)
        blob(pic, rng, cx, cy, r, jitter(rng, c, 6), points=40)
        # a lit cap on the billow
        blob(pic, rng, cx + r * 0.15, cy - r * 0.25, r * 0.55, jitter(rng, mix(c, (255, 222, 180), 0.45), 4), points=18)


def launch_pad(pic, rng):
    concrete = (78, 70, 86)
    pic.polygon((58, 52, 66), [(150, 304), (330, 304), (346, 320), (134, 320)])
    pic.polygon(concrete, [(160, 296), (320, 296), (330, 304), (150, 304)])
    pic.polygon((96, 86, 100), [(160, 296), (320, 296), (318, 293), (162, 293)])
    pic.polygon((26, 20, 30), [(214, 304), (258, 304), (264, 320), (208, 320)])  # flame trench
    for x in (174, 196, 276, 298):
        pic.polygon((64, 58, 72), [(x, 304), (x + 8, 304), (x + 9, 320), (x - 1, 320)])
    pic.polygon((110, 96, 108), [(218, 286), (254, 286), (256, 296), (216, 296)])  # launch mount


def gantry(pic, rng):
    steel = (150, 56, 52)
    dark = (96, 36, 40)
    x0, x1, top, bottom = 286, 314, 92, 296
    pic.polygon(dark, [(x0, top), (x0 + 4, top), (x0 + 4, bottom), (x0, bottom)])
    pic.polygon(steel, [(x1 - 4, top), (x1, top), (x1, bottom), (x1 - 4, bottom)])
    levels = 9
    for i in range(levels):
        ya = top + (bottom - top) * i / levels
        yb = top + (bottom - top) * (i + 1) / levels
        c = jitter(rng, mix(steel, dark, 0.35), 3)
        pic.polygon(c, [(x0 + 4, ya), (x0 + 6, ya), (x1 - 4, yb - 2), (x1 - 4, yb), (x1 - 6, yb), (x0 + 4, ya + 2)])
        pic.polygon(jitter(rng, mix(steel, dark, 0.6), 3),
                    [(x1 - 4, ya), (x1 - 6, ya), (x0 + 4, yb - 2), (x0 + 4, yb), (x0 + 6, yb), (x1 - 4, ya + 2)])
        pic.polygon(jitter(rng, steel, 4), [(x0, ya), (x1, ya), (x1, ya + 1.6), (x0, ya + 1.6)])
    # service arms reaching to the rocket
    for y in (120, 168, 214):
        pic.polygon((126, 48, 48), [(250, y), (286, y), (286, y + 4), (250, y + 3)])
        pic.polygon((170, 70, 62), [(250, y - 1), (286, y - 1), (286, y), (250, y)])
    # crane on top, its jib and a red beacon
    pic.polygon(dark, [(292, top - 14), (308, top - 14), (310, top), (290, top)])
    pic.polygon(steel, [(270, top - 16), (336, top - 18), (336, top - 14), (270, top - 13)])
    pic.polygon((90, 80, 90), [(270, top - 13), (272, top - 13), (272, top + 20), (270, top + 20)])
    blob(pic, rng, 300, top - 20, 3.2, (255, 60, 50), points=8, squash=1.0)
    blob(pic, rng, 300, top - 20, 1.6, (255, 190, 170), points=8, squash=1.0)


def rocket(pic, rng):
    cx = 236
    lit, mid, shade_ = (236, 230, 236), (196, 188, 204), (132, 122, 150)
    warm = (255, 214, 170)

    def body(y0, y1, half, colors):
        left, centre, right = colors
        pic.polygon(left, [(cx - half, y0), (cx - half * 0.2, y0), (cx - half * 0.2, y1), (cx - half, y1)])
        pic.polygon(centre, [(cx - half * 0.2, y0), (cx + half * 0.45, y0), (cx + half * 0.45, y1), (cx - half * 0.2, y1)])
        pic.polygon(right, [(cx + half * 0.45, y0), (cx + half, y0), (cx + half, y1), (cx + half * 0.45, y1)])

    # side boosters first, behind the core
    for side in (-1, 1):
        bx = cx + side * 17
        c = mix(shade_, lit, 0.55 if side > 0 else 0.25)
        pic.add(c, f"M {pt((bx - 6, 286))} L {pt((bx - 6, 170))} C {pt((bx - 6, 156))} {pt((bx - 2, 150))} {pt((bx, 146))} "
                   f"C {pt((bx + 2, 150))} {pt((bx + 6, 156))} {pt((bx + 6, 170))} L {pt((bx + 6, 286))} Z")
        pic.polygon(mix(c, warm, 0.35), [(bx + side * 2, 170), (bx + side * 5.5, 170), (bx + side * 5.5, 284), (bx + side * 2, 284)])
        pic.polygon((60, 54, 70), [(bx - 5, 286), (bx + 5, 286), (bx + 7, 294), (bx - 7, 294)])
    body(118, 288, 10, (shade_, mid, lit))
    body(150, 156, 10, ((70, 60, 90), (96, 86, 118), (130, 120, 150)))  # interstage band
    body(240, 246, 10, ((70, 60, 90), (96, 86, 118), (130, 120, 150)))
    # nose cone
    pic.add(mid, f"M {pt((cx - 10, 118))} C {pt((cx - 10, 98))} {pt((cx - 4, 84))} {pt((cx, 74))} "
                 f"C {pt((cx + 4, 84))} {pt((cx + 10, 98))} {pt((cx + 10, 118))} Z")
    pic.add(lit, f"M {pt((cx + 2, 118))} L {pt((cx + 2, 80))} C {pt((cx + 6, 90))} {pt((cx + 10, 100))} {pt((cx + 10, 118))} Z")
    pic.add(mix(lit, warm, 0.6), f"M {pt((cx + 6, 118))} L {pt((cx + 6, 94))} C {pt((cx + 8, 100))} {pt((cx + 10, 108))} {pt((cx + 10, 118))} Z")
    # windows and a stripe
    for y in (128, 138):
        blob(pic, rng, cx + 1, y, 2.2, (40, 60, 110), points=8, squash=1.0)
    pic.polygon((180, 48, 56), [(cx - 10, 200), (cx + 10, 200), (cx + 10, 206), (cx - 10, 206)])
    pic.polygon((228, 90, 80), [(cx + 4.5, 200), (cx + 10, 200), (cx + 10, 206), (cx + 4.5, 206)])
    # fins
    pic.polygon(shade_, [(cx - 10, 262), (cx - 22, 286), (cx - 22, 292), (cx - 10, 286)])
    pic.polygon(lit, [(cx + 10, 262), (cx + 22, 286), (cx + 22, 292), (cx + 10, 286)])
    pic.polygon((90, 80, 104), [(cx - 8, 288), (cx + 8, 288), (cx + 10, 296), (cx - 10, 296)])  # engine skirt


def flame(pic, rng):
    cx = 236
    layers = [(16, 40, (255, 120, 40)), (12, 34, (255, 170, 60)), (8, 26, (255, 220, 120)), (4, 16, (255, 250, 220))]
    for half, length, c in layers:
        top = 294
        pic.add(c, f"M {pt((cx - half, top))} C {pt((cx - half * 1.2, top + length * 0.4))} {pt((cx - half * 0.4, top + length * 0.8))} "
                   f"{pt((cx, top + length))} C {pt((cx + half * 0.4, top + length * 0.8))} {pt((cx + half * 1.2, top + length * 0.4))} "
                   f"{pt((cx + half, top))} Z")


def foreground(pic, rng, remaining):
    # floodlight towers either side, with the light they throw
    for x in (92, 420):
        pic.polygon((30, 24, 36), [(x, 230), (x + 3, 230), (x + 4, 340), (x - 1, 340)])
        pic.polygon((40, 34, 46), [(x - 8, 226), (x + 11, 226), (x + 11, 232), (x - 8, 232)])
        pic.closed_curve((255, 236, 190), circle_points(x + 1.5, 229, 5, 8))
    # fence along the front
    posts = 0
    x = 8
    while x < W and posts < 18:
        pic.polygon((16, 12, 22), [(x, 344), (x + 2, 344), (x + 2, 372), (x, 372)])
        x += 40
        posts += 1
    pic.polygon((20, 14, 26), [(0, 350), (W, 346), (W, 348), (0, 352)])
    pic.polygon((20, 14, 26), [(0, 362), (W, 358), (W, 360), (0, 364)])
    # grass tufts fill the rest, darkest at the very front
    used = 2 * 3 + posts + 2
    for i in range(remaining - used):
        gx = rng.uniform(0, W)
        gy = rng.uniform(372, 396)
        c = jitter(rng, (14, 12, 20), 4)
        blades = []
        for b in range(3):
            bx = gx + b * 3 - 3
            blades += [(bx - 1.4, gy), (bx + rng.uniform(-3, 3), gy - rng.uniform(6, 14)), (bx + 1.4, gy)]
        pic.polygon(c, blades)


def build(seed=112):
    rng = random.Random(seed)
    pic = Picture()
    sky(pic, rng)
    stars(pic, rng)
    sun(pic, rng)
    moon(pic, rng)
    clouds(pic, rng)
    light = (0.7, -0.4, 0.6)
    mountains(pic, rng, (96, 68, 128), 240, 300, 9, 72, light)
    mountains(pic, rng, (72, 52, 98), 268, 300, 8, 40, light)
    mountains(pic, rng, (52, 38, 72), 286, 302, 6, 20, light)
    ground(pic, rng)
    exhaust(pic, rng, front=False)
    launch_pad(pic, rng)
    gantry(pic, rng)
    rocket(pic, rng)
    flame(pic, rng)
    exhaust(pic, rng, front=True)
    foreground(pic, rng, 361 - len(pic.paths))
    assert len(pic.paths) == 361, len(pic.paths)
    return pic.svg()
