"""Drawing kit for the menus' sources: gradients, smooth outlines and the lit, outlined look every object shares.

The menus' SVG files are written by these scripts (python3 art/menus/draw/all.py) so that the village, the title and
the story share one set of trees, clouds, faces and lights. Edit the scripts, run them, then bake.
"""
import math
import random
from pathlib import Path

ART = Path(__file__).resolve().parents[2]


def _palette():
    hues = {}
    for line in (ART / "palette.gpl").read_text().splitlines():
        parts = line.split()
        if len(parts) == 6 and parts[-1].startswith("#"):
            hues.setdefault(parts[3], {})[parts[4]] = parts[-1]
    return hues


P = _palette()  # P["rose"]["base"] -> "#ff8fbb"


def hue(name):
    h = P[name]
    return h["pale"], h["light"], h["base"], h["shade"], h["line"]


def mix(a, b, t):
    """Blends two #rrggbb colours."""
    a, b = a.lstrip("#"), b.lstrip("#")
    ca = [int(a[i:i + 2], 16) for i in (0, 2, 4)]
    cb = [int(b[i:i + 2], 16) for i in (0, 2, 4)]
    return "#%02x%02x%02x" % tuple(round(x + (y - x) * t) for x, y in zip(ca, cb))


def f(v):
    return f"{v:.1f}".rstrip("0").rstrip(".")


class Doc:
    """One SVG file: its defs and body."""

    def __init__(self, viewbox, prefix):
        self.viewbox, self.prefix, self.defs, self.body, self.n = viewbox, prefix, [], [], 0

    def uid(self, stem="g"):
        self.n += 1
        return f"{self.prefix}{stem}{self.n}"

    def stops(self, stops):
        out = []
        for s in stops:
            off, col = s[0], s[1]
            op = f' stop-opacity="{f(s[2])}"' if len(s) > 2 else ""
            out.append(f'<stop offset="{f(off)}" stop-color="{col}"{op}/>')
        return "".join(out)

    def lin(self, x1, y1, x2, y2, stops, bbox=False):
        i = self.uid("l")
        units = "" if bbox else ' gradientUnits="userSpaceOnUse"'
        self.defs.append(f'<linearGradient id="{i}" x1="{f(x1)}" y1="{f(y1)}" x2="{f(x2)}" y2="{f(y2)}"{units}>'
                         f'{self.stops(stops)}</linearGradient>')
        return f"url(#{i})"

    def rad(self, cx, cy, r, stops, fx=None, fy=None, bbox=False, ry=None):
        i = self.uid("r")
        units = "" if bbox else ' gradientUnits="userSpaceOnUse"'
        focus = f' fx="{f(fx)}" fy="{f(fy)}"' if fx is not None else ""
        tr = ""
        if ry is not None and not bbox:
            tr = f' gradientTransform="translate({f(cx)} {f(cy)}) scale(1 {ry / r:.4f}) translate({f(-cx)} {f(-cy)})"'
        self.defs.append(f'<radialGradient id="{i}" cx="{f(cx)}" cy="{f(cy)}" r="{f(r)}"{focus}{units}{tr}>'
                         f'{self.stops(stops)}</radialGradient>')
        return f"url(#{i})"

    def clip(self, d):
        i = self.uid("c")
        self.defs.append(f'<clipPath id="{i}"><path d="{d}"/></clipPath>')
        return f"url(#{i})"

    def blur(self, sd):
        i = self.uid("b")
        self.defs.append(f'<filter id="{i}" x="-50%" y="-50%" width="200%" height="200%">'
                         f'<feGaussianBlur stdDeviation="{f(sd)}"/></filter>')
        return f"url(#{i})"

    def add(self, *parts):
        self.body.extend(parts)

    def text(self, comment=""):
        head = ('<?xml version="1.0" encoding="UTF-8"?>\n'
                + (f"<!-- {comment} -->\n" if comment else "")
                + '<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
                f'width="{self.viewbox[2]}" height="{self.viewbox[3]}" viewBox="{" ".join(f(v) for v in self.viewbox)}">\n')
        return head + "<defs>\n" + "\n".join(self.defs) + "\n</defs>\n" + "\n".join(self.body) + "\n</svg>\n"


def smooth(points, closed=True, tension=1.0):
    """A Catmull-Rom curve through the points, as cubic Bezier path data."""
    n = len(points)
    if n < 2:
        return ""
    pts = points
    d = [f"M{f(pts[0][0])},{f(pts[0][1])}"]
    rng = range(n) if closed else range(n - 1)
    for i in rng:
        p0 = pts[(i - 1) % n] if closed or i > 0 else pts[i]
        p1 = pts[i]
        p2 = pts[(i + 1) % n]
        p3 = pts[(i + 2) % n] if closed or i + 2 < n else pts[(i + 1) % n]
        t = tension / 6
        c1 = (p1[0] + (p2[0] - p0[0]) * t, p1[1] + (p2[1] - p0[1]) * t)
        c2 = (p2[0] - (p3[0] - p1[0]) * t, p2[1] - (p3[1] - p1[1]) * t)
        d.append(f"C{f(c1[0])},{f(c1[1])} {f(c2[0])},{f(c2[1])} {f(p2[0])},{f(p2[1])}")
    if closed:
        d.append("Z")
    return " ".join(d)


def blob_points(cx, cy, rx, ry, n=9, wobble=0.08, seed=1, start=0.0):
    rnd = random.Random(seed)
    pts = []
    for i in range(n):
        a = start + 2 * math.pi * i / n
        k = 1 + rnd.uniform(-wobble, wobble)
        pts.append((cx + math.cos(a) * rx * k, cy + math.sin(a) * ry * k))
    return pts


def blob(cx, cy, rx, ry, n=9, wobble=0.08, seed=1):
    return smooth(blob_points(cx, cy, rx, ry, n, wobble, seed))


def scallop(cx, cy, rx, ry, bumps=7, depth=0.18, seed=1, flat_bottom=False):
    """A bumpy outline (cloud, crown of a tree): arcs bulging outward between points on an ellipse."""
    rnd = random.Random(seed)
    pts = []
    for i in range(bumps):
        a = -math.pi / 2 + 2 * math.pi * i / bumps + rnd.uniform(-0.12, 0.12)
        k = 1 + rnd.uniform(-0.06, 0.06)
        x, y = cx + math.cos(a) * rx * k, cy + math.sin(a) * ry * k
        if flat_bottom and y > cy + ry * 0.55:
            y = cy + ry * 0.55 + (y - cy - ry * 0.55) * 0.3
        pts.append((x, y))
    d = [f"M{f(pts[0][0])},{f(pts[0][1])}"]
    for i in range(bumps):
        p1, p2 = pts[i], pts[(i + 1) % bumps]
        mx, my = (p1[0] + p2[0]) / 2, (p1[1] + p2[1]) / 2
        ox, oy = mx - cx, my - cy
        ln = math.hypot(ox, oy) or 1
        seg = math.hypot(p2[0] - p1[0], p2[1] - p1[1])
        bulge = seg * (depth + rnd.uniform(0.05, 0.2))
        qx, qy = mx + ox / ln * bulge * 1.6, my + oy / ln * bulge * 1.6
        d.append(f"Q{f(qx)},{f(qy)} {f(p2[0])},{f(p2[1])}")
    d.append("Z")
    return " ".join(d)


def lit(doc, d, h, box, line_w=3.0, light=(0.3, 0.25), shade=True, gloss=True, stroke=True, opacity=1.0,
        extra=""):
    """The house look for one object: a base gradient lit from the upper left, a shade side, a highlight and a
    darker outline of its own hue. h is (pale, light, base, shade, line); box is (x0, y0, x1, y1)."""
    pale, lig, base, sh, line = h
    x0, y0, x1, y1 = box
    w, hgt = x1 - x0, y1 - y0
    r = max(w, hgt) * 0.95
    fill = doc.rad(x0 + w * light[0], y0 + hgt * light[1], r,
                   [(0, lig), (0.45, base), (1, mix(base, sh, 0.7))], ry=r * hgt / max(w, 1) if w > hgt else None)
    out = [f'<g{" opacity=%s" % chr(34) + f(opacity) + chr(34) if opacity < 1 else ""}{extra}>',
           f'<path d="{d}" fill="{fill}"/>']
    cp = doc.clip(d)
    if shade:
        out.append(f'<ellipse clip-path="{cp}" cx="{f(x1 + w * 0.05)}" cy="{f(y1 + hgt * 0.08)}" rx="{f(w * 0.62)}" '
                   f'ry="{f(hgt * 0.55)}" fill="{sh}" opacity="0.38"/>')
    if gloss:
        g = doc.rad(x0 + w * 0.3, y0 + hgt * 0.22, max(w, hgt) * 0.32, [(0, pale, 0.9), (0.6, pale, 0.35), (1, pale, 0)])
        out.append(f'<ellipse clip-path="{cp}" cx="{f(x0 + w * 0.32)}" cy="{f(y0 + hgt * 0.24)}" '
                   f'rx="{f(w * 0.3)}" ry="{f(hgt * 0.2)}" fill="{g}"/>')
    if stroke:
        out.append(f'<path d="{d}" fill="none" stroke="{line}" stroke-width="{f(line_w)}" stroke-linejoin="round"/>')
    out.append("</g>")
    return "\n".join(out)


def rect_d(x, y, w, h, r=0):
    if r <= 0:
        return f"M{f(x)},{f(y)} h{f(w)} v{f(h)} h{f(-w)} Z"
    r = min(r, w / 2, h / 2)
    return (f"M{f(x + r)},{f(y)} H{f(x + w - r)} Q{f(x + w)},{f(y)} {f(x + w)},{f(y + r)} V{f(y + h - r)} "
            f"Q{f(x + w)},{f(y + h)} {f(x + w - r)},{f(y + h)} H{f(x + r)} Q{f(x)},{f(y + h)} {f(x)},{f(y + h - r)} "
            f"V{f(y + r)} Q{f(x)},{f(y)} {f(x + r)},{f(y)} Z")


def ellipse_d(cx, cy, rx, ry):
    return (f"M{f(cx - rx)},{f(cy)} A{f(rx)},{f(ry)} 0 1,0 {f(cx + rx)},{f(cy)} "
            f"A{f(rx)},{f(ry)} 0 1,0 {f(cx - rx)},{f(cy)} Z")


def star4(cx, cy, r, thin=0.18):
    """A four-pointed twinkle."""
    t = r * thin
    return (f"M{f(cx)},{f(cy - r)} Q{f(cx + t)},{f(cy - t)} {f(cx + r)},{f(cy)} Q{f(cx + t)},{f(cy + t)} "
            f"{f(cx)},{f(cy + r)} Q{f(cx - t)},{f(cy + t)} {f(cx - r)},{f(cy)} Q{f(cx - t)},{f(cy - t)} "
            f"{f(cx)},{f(cy - r)} Z")


def heart_d(cx, cy, w):
    """A plump heart of width w centred on (cx, cy)."""
    s = w / 2
    return (f"M{f(cx)},{f(cy + s * 0.9)} C{f(cx - s * 0.35)},{f(cy + s * 0.62)} {f(cx - s * 1.02)},{f(cy + s * 0.2)} "
            f"{f(cx - s)},{f(cy - s * 0.3)} C{f(cx - s * 0.98)},{f(cy - s * 0.78)} {f(cx - s * 0.55)},{f(cy - s * 0.98)} "
            f"{f(cx - s * 0.3)},{f(cy - s * 0.95)} C{f(cx - s * 0.1)},{f(cy - s * 0.92)} {f(cx)},{f(cy - s * 0.75)} "
            f"{f(cx)},{f(cy - s * 0.62)} C{f(cx)},{f(cy - s * 0.75)} {f(cx + s * 0.1)},{f(cy - s * 0.92)} "
            f"{f(cx + s * 0.3)},{f(cy - s * 0.95)} C{f(cx + s * 0.55)},{f(cy - s * 0.98)} {f(cx + s * 0.98)},{f(cy - s * 0.78)} "
            f"{f(cx + s)},{f(cy - s * 0.3)} C{f(cx + s * 1.02)},{f(cy + s * 0.2)} {f(cx + s * 0.35)},{f(cy + s * 0.62)} "
            f"{f(cx)},{f(cy + s * 0.9)} Z")


def sparkle(doc, cx, cy, r, colour="#fffdf7", glow="#ffe58a", opacity=1.0):
    g = doc.rad(cx, cy, r * 0.9, [(0, "#ffffff", 0.9), (0.4, glow, 0.4), (1, glow, 0)])
    return (f'<g opacity="{f(opacity)}"><circle cx="{f(cx)}" cy="{f(cy)}" r="{f(r * 0.9)}" fill="{g}"/>'
            f'<path d="{star4(cx, cy, r)}" fill="{colour}"/>'
            f'<path d="{star4(cx, cy, r * 0.5, 0.25)}" fill="#ffffff" transform="rotate(45 {f(cx)} {f(cy)})"/></g>')


def cloud(doc, cx, cy, w, h, seed=1, tint="#f6efff", opacity=1.0):
    """A soft storybook cloud: white top, lilac belly, a flat-ish base and a plum-lilac rim."""
    d = scallop(cx, cy, w / 2, h / 2, bumps=9, depth=0.12, seed=seed, flat_bottom=True)
    fill = doc.lin(0, cy - h / 2, 0, cy + h / 2, [(0, "#ffffff"), (0.55, "#fdfaff"), (1, tint)])
    belly = doc.lin(0, cy, 0, cy + h / 2, [(0, "#dfcafa", 0), (1, "#bf9cf0", 0.45)])
    cp = doc.clip(d)
    return (f'<g opacity="{f(opacity)}"><path d="{d}" fill="{fill}"/>'
            f'<ellipse clip-path="{cp}" cx="{f(cx + w * 0.1)}" cy="{f(cy + h * 0.45)}" rx="{f(w * 0.6)}" ry="{f(h * 0.4)}" fill="{belly}"/>'
            f'<ellipse clip-path="{cp}" cx="{f(cx - w * 0.18)}" cy="{f(cy - h * 0.2)}" rx="{f(w * 0.22)}" ry="{f(h * 0.16)}" fill="#ffffff" opacity="0.8"/>'
            f'<path d="{d}" fill="none" stroke="#bf9cf0" stroke-width="2" stroke-opacity="0.55"/></g>')


def twinkle(doc, cx, cy, r, colour="#ffc943", rim="#e89a1f"):
    """A coloured four-point twinkle with a white heart and a soft halo, readable on a pale sky."""
    halo = doc.rad(cx, cy, r * 1.1, [(0, "#ffffff", 0.8), (0.35, colour, 0.35), (1, colour, 0)])
    body = doc.rad(cx, cy, r, [(0, "#ffffff"), (0.3, "#fffdf7"), (1, colour)])
    return (f'<circle cx="{f(cx)}" cy="{f(cy)}" r="{f(r * 1.1)}" fill="{halo}"/>'
            f'<path d="{star4(cx, cy, r, 0.2)}" fill="{body}" stroke="{rim}" stroke-width="{f(max(0.8, r * 0.06))}" stroke-linejoin="round"/>'
            f'<path d="{star4(cx, cy, r * 0.45, 0.25)}" fill="#ffffff" opacity="0.9" transform="rotate(45 {f(cx)} {f(cy)})"/>')


def handset(x, y, rot, line):
    """A phone handset glyph: a curved grip with an earpiece and a mouthpiece."""
    return (f'<g transform="translate({f(x)} {f(y)}) rotate({rot})">'
            f'<path d="M-14,-16 Q-24,0 -14,16" fill="none" stroke="{line}" stroke-width="14" stroke-linecap="round"/>'
            f'<path d="M-14,-16 Q-24,0 -14,16" fill="none" stroke="#ffffff" stroke-width="9" stroke-linecap="round"/>'
            f'<path d="{rect_d(-20, -26, 20, 12, 5)}" fill="#ffffff" stroke="{line}" stroke-width="2" transform="rotate(20 -10 -20)"/>'
            f'<path d="{rect_d(-20, 14, 20, 12, 5)}" fill="#ffffff" stroke="{line}" stroke-width="2" transform="rotate(-20 -10 20)"/></g>')
