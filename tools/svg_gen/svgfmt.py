"""Number and path-text helpers shared by the drawing generators."""


def num(v, digits=3):
    """A coordinate with at most `digits` decimals, no trailing zeros, no "-0"."""
    text = f"{v:.{digits}f}".rstrip("0").rstrip(".")
    return "0" if text in ("-0", "") else text


def tiny_or_num(v, digits=3):
    """Like num, but values that round away are written with an exponent, as editors do."""
    if v != 0 and abs(v) < 0.5 * 10 ** -digits:
        mantissa, exponent = f"{v:.1e}".split("e")
        return f"{mantissa.rstrip('0').rstrip('.')}e{int(exponent)}"
    return num(v, digits)


def pt(p, digits=3, sep=" "):
    return num(p[0], digits) + sep + num(p[1], digits)


def catmull_rom_closed(points):
    """Cubic segments (c1, c2, end) of a smooth closed curve through the points."""
    n = len(points)
    segs = []
    for i in range(n):
        p0, p1, p2, p3 = points[i - 1], points[i], points[(i + 1) % n], points[(i + 2) % n]
        c1 = (p1[0] + (p2[0] - p0[0]) / 6, p1[1] + (p2[1] - p0[1]) / 6)
        c2 = (p2[0] - (p3[0] - p1[0]) / 6, p2[1] - (p3[1] - p1[1]) / 6)
        segs.append((c1, c2, p2))
    return segs


def catmull_rom_open(points):
    """Cubic segments of a smooth open curve through the points, ends clamped."""
    segs = []
    n = len(points)
    for i in range(n - 1):
        p0 = points[i - 1] if i > 0 else points[i]
        p1, p2 = points[i], points[i + 1]
        p3 = points[i + 2] if i + 2 < n else points[i + 1]
        c1 = (p1[0] + (p2[0] - p0[0]) / 6, p1[1] + (p2[1] - p0[1]) / 6)
        c2 = (p2[0] - (p3[0] - p1[0]) / 6, p2[1] - (p3[1] - p1[1]) / 6)
        segs.append((c1, c2, p2))
    return segs


def mix(a, b, t):
    return tuple(a[i] + (b[i] - a[i]) * t for i in range(3))


def hex_color(c):
    return "#" + "".join(f"{max(0, min(255, int(round(v)))):02x}" for v in c)


def editor_root(width, height, docname):
    """The XML declaration and the root element's opening tag as a vector editor writes them."""
    return f"""<?xml version="1.0" encoding="UTF-8" standalone="no"?>
<!-- Created with a vector editor -->

<svg
   xmlns:dc="http://purl.org/dc/elements/1.1/"
   xmlns:cc="http://creativecommons.org/ns#"
   xmlns:rdf="http://www.w3.org/1999/02/22-rdf-syntax-ns#"
   xmlns:svg="http://www.w3.org/2000/svg"
   xmlns="http://www.w3.org/2000/svg"
   xmlns:sodipodi="http://sodipodi.sourceforge.net/DTD/sodipodi-0.dtd"
   xmlns:inkscape="http://www.inkscape.org/namespaces/inkscape"
   width="{width}"
   height="{height}"
   viewBox="0 0 {width} {height}"
   id="svg2"
   version="1.1"
   inkscape:version="0.92.4"
   sodipodi:docname="{docname}">
"""


def editor_metadata(title):
    """The editor's RDF block naming the drawing."""
    return f"""  <metadata
     id="metadata7">
    <rdf:RDF>
      <cc:Work
         rdf:about="">
        <dc:format>image/svg+xml</dc:format>
        <dc:type
           rdf:resource="http://purl.org/dc/dcmitype/StillImage" />
        <dc:title>{title}</dc:title>
      </cc:Work>
    </rdf:RDF>
  </metadata>
"""
