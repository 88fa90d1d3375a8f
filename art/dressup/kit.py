"""Drawing helpers shared by the wardrobe's generators: colours, mirrored outlines, folds and trims.

Everything is in dress-up SVG units (SVG y = 1024 - scene y). Emma stands on the axis x = 390, so the right half of
a garment is its left half mirrored through x -> 780 - x.
"""
import math
import re

AXIS = 780

# colour families: light, base, shade, line
FAMILIES = {
    "rose": ("#ffc9de", "#ff8fbb", "#f0569a", "#b82d6f"),
    "lilac": ("#e6d6fc", "#bf9cf0", "#9668d8", "#6540a3"),
    "mint": ("#c8f5e4", "#84dfc0", "#42bb9c", "#22806f"),
    "sky": ("#d2edfd", "#8ccdf5", "#54a3e6", "#2f69ad"),
    "gold": ("#fff1b0", "#ffd45a", "#f0a82a", "#a5620f"),
    "coral": ("#ffc4b6", "#ff8a78", "#ea5a52", "#a8323a"),
    "denim": ("#a9c9f0", "#6a97dc", "#4471bb", "#264a86"),
    "berry": ("#f2a6cf", "#d85aa0", "#b03682", "#6e1950"),
    "teal": ("#aaf0e6", "#4fd0c0", "#23a597", "#126b66"),
    "navy": ("#a8b6f0", "#5f72d2", "#3c4ca8", "#232c6e"),
    "red": ("#ffaab0", "#f7606e", "#d43a52", "#8a1e33"),
    "leaf": ("#d6f5b0", "#9ad872", "#5fb050", "#2f6b40"),
    "plum": ("#d8a8e6", "#a260c0", "#7a3d9a", "#4a1e64"),
    "peach": ("#ffd9bd", "#ffb27e", "#f28a52", "#a8542a"),
}


def turnable(family):
    """A family the hue slider can turn to any colour and keep clean. The game turns a garment's colours about the
    grey axis, which keeps each colour's brightness (the mean of red, green and blue) and its strength: a deep blue
    turned to yellow comes out mustard, a dark red comes out brown, a weak lilac comes out khaki. So every family
    keeps its own hue but is lifted to at least the brightness and strength below, one pair for each of light,
    base, shade and line."""
    floors = ((0.88, 0.17), (0.77, 0.40), (0.66, 0.40), (0.45, 0.30))
    out = []
    for colour, (bright, strength) in zip(family, floors):
        rgb = [int(colour[i:i + 2], 16) / 255 for i in (1, 3, 5)]
        mean = sum(rgb) / 3
        away = [v - mean for v in rgb]
        size = math.sqrt(sum(v * v for v in away)) or 1.0
        grow = max(size, strength) / size
        lifted = max(mean, bright)
        rgb = [min(1.0, max(0.0, lifted + v * grow)) for v in away]
        out.append("#" + "".join(f"{round(v * 255):02x}" for v in rgb))
    return tuple(out)


FAMILIES = {name: turnable(family) for name, family in FAMILIES.items()}

_TOKEN = re.compile(r"[MLCQZ]|-?\d+(?:\.\d+)?")


def parse(d):
    """Absolute M/L/C/Q/Z path into (start, [(cmd, points)])."""
    toks = _TOKEN.findall(d)
    i, start, segs, cmd = 0, None, [], None
    while i < len(toks):
        t = toks[i]
        if t in "MLCQZ":
            cmd = t
            i += 1
            if t == "Z":
                continue
        n = {"M": 1, "L": 1, "C": 3, "Q": 2}[cmd]
        moving = cmd == "M"
        pts = []
        for _ in range(n):
            pts.append((float(toks[i]), float(toks[i + 1])))
            i += 2
        if moving and start is None:
            start = pts[0]
        else:
            segs.append(("M" if moving else cmd, pts))
        if cmd == "M":
            cmd = "L"
    return start, segs


def fmt(p):
    return f"{p[0]:.1f},{p[1]:.1f}"


def mirror_pt(p):
    return (AXIS - p[0], p[1])


def sym(d):
    """A closed outline from its left half, drawn from the axis at the top round to the axis at the bottom."""
    start, segs = parse(d)
    out = [f"M {fmt(start)}"]
    for cmd, pts in segs:
        out.append(cmd + " " + " ".join(fmt(p) for p in pts))
    # the right half: the left half mirrored and walked backwards
    ends = [start] + [pts[-1] for _, pts in segs]
    out.append(f"L {fmt(mirror_pt(ends[-1]))}")
    for k in range(len(segs) - 1, -1, -1):
        cmd, pts = segs[k]
        p0 = mirror_pt(ends[k])
        if cmd == "C":
            out.append(f"C {fmt(mirror_pt(pts[1]))} {fmt(mirror_pt(pts[0]))} {fmt(p0)}")
        elif cmd == "Q":
            out.append(f"Q {fmt(mirror_pt(pts[0]))} {fmt(p0)}")
        else:
            out.append(f"L {fmt(p0)}")
    out.append("Z")
    return " ".join(out)


def mirror(d):
    """The same path mirrored through Emma's axis (open or closed)."""
    start, segs = parse(d)
    out = [f"M {fmt(mirror_pt(start))}"]
    for cmd, pts in segs:
        out.append(cmd + " " + " ".join(fmt(mirror_pt(p)) for p in pts))
    if d.strip().endswith("Z"):
        out.append("Z")
    return " ".join(out)


def both(d):
    return d + " " + mirror(d)


def scallop_hem(x0, x1, y_of, n, depth, down=True):
    """Q-curves from x0 to x1 along the hem y_of(x), each bulging by depth."""
    out = []
    for k in range(n):
        a = x0 + (x1 - x0) * k / n
        b = x0 + (x1 - x0) * (k + 1) / n
        m = (a + b) / 2
        out.append(f"Q {m:.1f},{y_of(m) + (depth if down else -depth):.1f} {b:.1f},{y_of(b):.1f}")
    return " ".join(out)


def zigzag_hem(x0, x1, y_of, n, depth):
    out = []
    for k in range(n):
        a = x0 + (x1 - x0) * k / n
        b = x0 + (x1 - x0) * (k + 1) / n
        m = (a + b) / 2
        out.append(f"L {m:.1f},{y_of(m) + depth:.1f} L {b:.1f},{y_of(b):.1f}")
    return " ".join(out)


def arc_hem(y_side, sag, half):
    """A hem seen a little from above: lowest at the front."""
    return lambda x: y_side + sag * (1 - ((x - 390) / half) ** 2)


class Sheet:
    """Collects defs and groups of one SVG file."""

    def __init__(self):
        self.defs = []
        self.groups = []
        self.n = 0

    def uid(self, stem):
        self.n += 1
        return f"{stem}{self.n}"

    def grad(self, fam, kind="h", ids=None, x1=0, x2=1, y1=0, y2=0.25):
        light, base, shade, _ = FAMILIES[fam] if isinstance(fam, str) else fam
        gid = ids or self.uid("g")
        self.defs.append(
            f'<linearGradient id="{gid}" x1="{x1}" y1="{y1}" x2="{x2}" y2="{y2}">'
            f'<stop offset="0" stop-color="{light}"/><stop offset="0.45" stop-color="{base}"/>'
            f'<stop offset="1" stop-color="{shade}"/></linearGradient>')
        return gid

    def vgrad(self, top, bottom, ids=None, opacity=(1, 1)):
        gid = ids or self.uid("v")
        self.defs.append(
            f'<linearGradient id="{gid}" x1="0" y1="0" x2="0" y2="1">'
            f'<stop offset="0" stop-color="{top}" stop-opacity="{opacity[0]}"/>'
            f'<stop offset="1" stop-color="{bottom}" stop-opacity="{opacity[1]}"/></linearGradient>')
        return gid

    def clip(self, d):
        cid = self.uid("c")
        self.defs.append(f'<clipPath id="{cid}"><path d="{d}"/></clipPath>')
        return cid

    def add(self, gid, body):
        self.groups.append(f'<g id="{gid}">\n{body}\n</g>')

    def write(self, path, comment, reference=""):
        text = (f'<?xml version="1.0" encoding="UTF-8"?>\n<!-- {comment} -->\n'
                '<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink"'
                ' width="768" height="1280" viewBox="0 -128 768 1280">\n<defs>\n' + "\n".join(self.defs) +
                "\n</defs>\n" + reference + "\n".join(self.groups) + "\n</svg>\n")
        path.write_text(text)


def piece(d, fill, line, width=2.2, extra=""):
    return f'<path d="{d}" fill="{fill}" stroke="{line}" stroke-width="{width}" stroke-linejoin="round" {extra}/>'


def stroke(d, colour, width=1.6, opacity=0.5, extra=""):
    return (f'<path d="{d}" fill="none" stroke="{colour}" stroke-width="{width}" opacity="{opacity}"'
            f' stroke-linecap="round" stroke-linejoin="round" {extra}/>')


def fold(x0, y0, x1, y1, bend, colour, width=1.8, opacity=0.45):
    mx, my = (x0 + x1) / 2 + bend, (y0 + y1) / 2
    return stroke(f"M {x0:.1f},{y0:.1f} Q {mx:.1f},{my:.1f} {x1:.1f},{y1:.1f}", colour, width, opacity)


def folds(pairs, colour, light="#ffffff", width=1.8):
    """A fold is a dark crease with a lit edge beside it (light from the upper left)."""
    out = []
    for (x0, y0, x1, y1, bend) in pairs:
        out.append(fold(x0 - 2, y0, x1 - 2, y1, bend, light, width * 1.2, 0.35))
        out.append(fold(x0, y0, x1, y1, bend, colour, width, 0.45))
        for (x0, y0, x1, y1, bend) in [(AXIS - x0, y0, AXIS - x1, y1, -bend)] if False else []:
            pass
    return "".join(out)


def sym_folds(pairs, colour, width=1.8):
    mirrored = [(AXIS - x0, y0, AXIS - x1, y1, -b) for (x0, y0, x1, y1, b) in pairs]
    return folds(pairs + mirrored, colour, width=width)


def dots(cid, xs, ys, r, colour, opacity=0.9, stagger=True):
    out = []
    for j, y in enumerate(ys):
        for x in xs:
            xx = x + (r * 2.2 if stagger and j % 2 else 0)
            out.append(f'<circle cx="{xx:.1f}" cy="{y:.1f}" r="{r}"/>')
    return f'<g clip-path="url(#{cid})" fill="{colour}" opacity="{opacity}">' + "".join(out) + "</g>"


def star_d(cx, cy, r, inner=0.45, n=5, turn=-90):
    pts = []
    for k in range(n * 2):
        rr = r if k % 2 == 0 else r * inner
        a = math.radians(turn + k * 180 / n)
        pts.append(f"{cx + rr * math.cos(a):.1f},{cy + rr * math.sin(a):.1f}")
    return "M " + " L ".join(pts) + " Z"


def heart_d(cx, cy, s):
    return (f"M {cx:.1f},{cy + s * 0.9:.1f} C {cx - s * 1.3:.1f},{cy:.1f} {cx - s * 0.9:.1f},{cy - s * 0.9:.1f} "
            f"{cx:.1f},{cy - s * 0.35:.1f} C {cx + s * 0.9:.1f},{cy - s * 0.9:.1f} {cx + s * 1.3:.1f},{cy:.1f} "
            f"{cx:.1f},{cy + s * 0.9:.1f} Z")


def flower(cx, cy, r, petal, centre):
    out = []
    for k in range(5):
        a = math.radians(k * 72 - 90)
        out.append(f'<circle cx="{cx + r * 0.55 * math.cos(a):.1f}" cy="{cy + r * 0.55 * math.sin(a):.1f}" r="{r * 0.45:.1f}" fill="{petal}"/>')
    out.append(f'<circle cx="{cx:.1f}" cy="{cy:.1f}" r="{r * 0.3:.1f}" fill="{centre}"/>')
    return "".join(out)


def bow(cx, cy, s, fill, line):
    left = (f"M {cx:.1f},{cy:.1f} C {cx - s * 0.6:.1f},{cy - s * 0.7:.1f} {cx - s * 1.3:.1f},{cy - s * 0.6:.1f} "
            f"{cx - s * 1.2:.1f},{cy:.1f} C {cx - s * 1.3:.1f},{cy + s * 0.6:.1f} {cx - s * 0.6:.1f},{cy + s * 0.7:.1f} {cx:.1f},{cy:.1f} Z")
    right = left.replace("-", "+") if False else None
    pts = parse(left)
    rmir = [f"M {cx:.1f},{cy:.1f}"]
    for cmd, p in pts[1]:
        rmir.append(cmd + " " + " ".join(f"{2 * cx - x:.1f},{y:.1f}" for x, y in p))
    right = " ".join(rmir) + " Z"
    tails = (f"M {cx - 2:.1f},{cy + 2:.1f} L {cx - s * 0.7:.1f},{cy + s * 1.3:.1f} L {cx - s * 0.3:.1f},{cy + s * 1.2:.1f} L {cx:.1f},{cy + 3:.1f} Z "
             f"M {cx + 2:.1f},{cy + 2:.1f} L {cx + s * 0.7:.1f},{cy + s * 1.3:.1f} L {cx + s * 0.3:.1f},{cy + s * 1.2:.1f} L {cx:.1f},{cy + 3:.1f} Z")
    return (piece(tails, fill, line, 1.4) + piece(left, fill, line, 1.5) + piece(right, fill, line, 1.5) +
            f'<ellipse cx="{cx:.1f}" cy="{cy:.1f}" rx="{s * 0.28:.1f}" ry="{s * 0.35:.1f}" fill="{fill}" stroke="{line}" stroke-width="1.4"/>' +
            stroke(f"M {cx - s * 0.95:.1f},{cy - s * 0.15:.1f} Q {cx - s * 0.7:.1f},{cy - s * 0.45:.1f} {cx - s * 0.35:.1f},{cy - s * 0.2:.1f}", "#ffffff", 1.4, 0.7))
