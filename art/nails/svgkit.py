"""Small pieces for writing the salon's SVG sources: gradients, paths from point lists, files."""
import math
import random
from pathlib import Path

HERE = Path(__file__).resolve().parent

HEAD = ('<?xml version="1.0" encoding="UTF-8"?>\n'
        '<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
        'width="{w}" height="{h}" viewBox="{vb}">\n')


def write_svg(name, defs, body, viewbox="0 -128 768 1280", size=(768, 1280), note=""):
    text = HEAD.format(w=size[0], h=size[1], vb=viewbox)
    if note:
        text += f"<!-- {note} -->\n"
    text += "<defs>\n" + "\n".join(defs) + "\n</defs>\n" + "\n".join(body) + "\n</svg>\n"
    (HERE / name).write_text(text)


def stops(*st):
    out = []
    for t in st:
        o, c = t[0], t[1]
        a = t[2] if len(t) > 2 else None
        out.append(f'<stop offset="{o}" stop-color="{c}"' + ('' if a is None else f' stop-opacity="{a}"') + '/>')
    return "".join(out)


def lin(gid, x1, y1, x2, y2, *st, user=False, extra=""):
    units = ' gradientUnits="userSpaceOnUse"' if user else ''
    return f'<linearGradient id="{gid}" x1="{x1:.2f}" y1="{y1:.2f}" x2="{x2:.2f}" y2="{y2:.2f}"{units}{extra}>{stops(*st)}</linearGradient>'


def rad(gid, cx, cy, r, *st, user=False, fx=None, fy=None, extra=""):
    units = ' gradientUnits="userSpaceOnUse"' if user else ''
    f = '' if fx is None else f' fx="{fx:.2f}" fy="{fy:.2f}"'
    return f'<radialGradient id="{gid}" cx="{cx:.2f}" cy="{cy:.2f}" r="{r:.2f}"{f}{units}{extra}>{stops(*st)}</radialGradient>'


def blur(fid, sd):
    return (f'<filter id="{fid}" x="-150%" y="-150%" width="400%" height="400%">'
            f'<feGaussianBlur stdDeviation="{sd}"/></filter>')


def fmt(p):
    return f"{p[0]:.2f},{p[1]:.2f}"


def smooth(points, closed=False, tension=1.0):
    """A path through the points as Catmull-Rom curves (cubic Beziers)."""
    pts = list(points)
    n = len(pts)
    d = [f"M {fmt(pts[0])}"]
    last = n if closed else n - 1
    for i in range(last):
        p0 = pts[(i - 1) % n] if (closed or i > 0) else pts[i]
        p1 = pts[i]
        p2 = pts[(i + 1) % n]
        p3 = pts[(i + 2) % n] if (closed or i + 2 < n) else p2
        c1 = (p1[0] + (p2[0] - p0[0]) / 6 * tension, p1[1] + (p2[1] - p0[1]) / 6 * tension)
        c2 = (p2[0] - (p3[0] - p1[0]) / 6 * tension, p2[1] - (p3[1] - p1[1]) / 6 * tension)
        d.append(f"C {fmt(c1)} {fmt(c2)} {fmt(p2)}")
    if closed:
        d.append("Z")
    return " ".join(d)


def mix(a, b, t):
    """Mixes two hex colours; t = 0 gives a."""
    ca = [int(a[i:i + 2], 16) for i in (1, 3, 5)]
    cb = [int(b[i:i + 2], 16) for i in (1, 3, 5)]
    return "#" + "".join(f"{round(x + (y - x) * t):02x}" for x, y in zip(ca, cb))


def star_path(cx, cy, r_out, r_in, points=5, turn=-90):
    pts = []
    for k in range(points * 2):
        r = r_out if k % 2 == 0 else r_in
        a = math.radians(turn + k * 180 / points)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return "M " + " L ".join(fmt(p) for p in pts) + " Z"


def sparkle_path(cx, cy, r, w=0.22):
    """A four-pointed twinkle."""
    k = r * w
    return (f"M {cx},{cy - r} C {cx + k * 0.4},{cy - k} {cx + k},{cy - k * 0.4} {cx + r},{cy} "
            f"C {cx + k},{cy + k * 0.4} {cx + k * 0.4},{cy + k} {cx},{cy + r} "
            f"C {cx - k * 0.4},{cy + k} {cx - k},{cy + k * 0.4} {cx - r},{cy} "
            f"C {cx - k},{cy - k * 0.4} {cx - k * 0.4},{cy - k} {cx},{cy - r} Z")


def heart_path(cx, cy, s):
    """A heart about (cx, cy), s its half width."""
    return (f"M {cx},{cy + s * 0.95} "
            f"C {cx - s * 0.25},{cy + s * 0.7} {cx - s * 1.05},{cy + s * 0.2} {cx - s * 1.0},{cy - s * 0.35} "
            f"C {cx - s * 0.95},{cy - s * 0.9} {cx - s * 0.25},{cy - s * 1.0} {cx},{cy - s * 0.5} "
            f"C {cx + s * 0.25},{cy - s * 1.0} {cx + s * 0.95},{cy - s * 0.9} {cx + s * 1.0},{cy - s * 0.35} "
            f"C {cx + s * 1.05},{cy + s * 0.2} {cx + s * 0.25},{cy + s * 0.7} {cx},{cy + s * 0.95} Z")


rng = random.Random
