"""The village of the level board: its backdrop and waterfalls (board.svg) and the houses, signboards, tree and
cloud that stand on it (village.svg).

board.svg is drawn at true proportion: x as the board's, y 1.25 times as tall, top edge at board y 1203, so
T(y) = (1203 - y) * 1.25 and the backdrop exports squeezed by 0.8 to its 768 x 1382. The houses, signs and trees
are shown squeezed by the game, so they are drawn at true proportion on their own, each about its own origin.
"""
import math
import random

from kit import (Doc, blob, cloud, ellipse_d, f, hue, lit, mix, rect_d, scallop, smooth, sparkle, heart_d, star4)

TOP = 1203


def T(y):
    return (TOP - y) * 1.25


HOUSES = {1: (326, 64), 2: (624, 616), 3: (214, 374), 4: (179, 784), 5: (570, 1073)}
SIGNS = {1: (491, 31), 2: (674, 457), 3: (168, 207), 4: (251, 549), 5: (611, 893)}
TREES = [(21, -168), (24, -13), (576, -150), (753, -190), (524, 116), (677, 110), (751, 231), (440, 239),
         (593, 303), (313, 290), (21, 210), (25, 448), (40, 640), (376, 622), (315, 880), (140, 969), (692, 822),
         (766, 980)]
FALL1, FALL2 = (711, 20), (415, 466)
HOUSE_SIZE = (240, 264)
SIGN_SIZE = (148, 192)   # twice the sign's height: see sign()
TREE_SIZE = (140, 178)
FALL1_SIZE = (96, 190)   # in T units
FALL2_SIZE = (150, 120)
NAMES = {1: "Spa", 2: "Makeup", 3: "Nails", 4: "Dresses", 5: "Photo"}

LEAF, MINT, SKY, ROSE, LILAC, GOLD, WOOD, CREAM, PLUM = (hue(n) for n in
                                                          ("leaf", "mint", "sky", "rose", "lilac", "gold", "wood",
                                                           "cream", "plum"))

# The river, top to bottom, in T space: from the hills, under the bridge, over the middle ledge, down the right.
RIVER = [(392, -20), (402, 120), (430, 260), (452, 420), (436, 560), (420, 700), (418, 864),
         # the middle ledge: waterfall 2
         (418, 1000), (470, 1110), (560, 1200), (650, 1300), (704, 1390),
         # the lower ledge: waterfall 1
         (712, 1580), (730, 1660), (740, 1760)]
WIDTH = [36, 38, 40, 44, 44, 46, 50, 60, 54, 54, 56, 50, 60, 70, 80]
PATH = [(372, 1760), (350, 1640), (318, 1560), (240, 1440), (150, 1330), (150, 1230), (214, 1168),
        (120, 1060), (66, 900), (80, 740), (170, 652), (300, 640), (440, 640), (560, 720), (640, 868),
        (740, 820), (736, 620),
        # round below the photo studio's sign and up its left side to the studio's door
        (690, 560), (610, 500), (540, 440), (506, 360), (500, 262)]


def ribbon(points, widths):
    """A band of varying width along a polyline, as one closed smooth outline."""
    left, right = [], []
    for i, (x, y) in enumerate(points):
        a = points[max(i - 1, 0)]
        b = points[min(i + 1, len(points) - 1)]
        dx, dy = b[0] - a[0], b[1] - a[1]
        ln = math.hypot(dx, dy) or 1
        nx, ny = -dy / ln, dx / ln
        w = widths[i] / 2
        left.append((x + nx * w, y + ny * w))
        right.append((x - nx * w, y - ny * w))
    return smooth(left + right[::-1], closed=True, tension=0.8)


def backdrop(doc):
    out = ['<g id="bg">']
    W, H = 768, 1728
    # Meadow: paler and hazier towards the top, which is further away.
    g = doc.lin(0, 0, 0, H, [(0, "#e2f6d2"), (0.25, "#cdeeb0"), (0.6, "#b5e394"), (1, "#9fd680")])
    out.append(f'<rect x="-20" y="-20" width="{W + 40}" height="{H + 40}" fill="{g}"/>')
    # A soft rainbow over the far hills.
    for k, col in enumerate(["#ff8fbb", "#ffc943", "#ffe58a", "#84dfc0", "#8ccdf5", "#bf9cf0"]):
        r = 260 - k * 14
        out.append(f'<path d="M{f(200 - r)},130 A{r},{f(r * 0.55)} 0 0,1 {f(200 + r)},130" fill="none" stroke="{col}" '
                   f'stroke-width="14" opacity="0.55"/>')
    # Far hills along the top edge.
    for i, (y, col, op) in enumerate([(60, "#d4efc4", 1), (110, "#c3e8ab", 1)]):
        pts = [(-40, y + 40)] + [(x, y + 18 * math.sin(x / 90 + i * 2)) for x in range(0, 820, 80)] + [(820, y + 40)]
        out.append(f'<path d="{smooth(pts, closed=False)} L820,{y + 140} L-40,{y + 140} Z" fill="{col}" opacity="{op}"/>')
    # Soft light and shade patches in the grass.
    rnd = random.Random(7)
    for _ in range(46):
        x, y = rnd.uniform(0, W), rnd.uniform(80, H)
        rx = rnd.uniform(40, 120)
        light = rnd.random() < 0.55
        col = "#e6f8cf" if light else "#8fcb73"
        out.append(f'<path d="{blob(x, y, rx, rx * 0.45, 8, 0.15, rnd.randint(0, 999))}" fill="{col}" '
                   f'opacity="{0.45 if light else 0.25}"/>')
    # House plots: a paler lawn ring under each house so it sits on the ground.
    for j, (x, y) in HOUSES.items():
        ty = T(y) + 90
        out.append(f'<ellipse cx="{f(x)}" cy="{f(ty)}" rx="150" ry="62" fill="#e9f9cf" opacity="0.7"/>')
    out.append(river(doc))
    out.append(path(doc))
    out.append(ledges(doc))
    out.append(bridge(doc, 440, 640))
    out.append(details(doc))
    out.append("</g>")
    return "\n".join(out)


def river(doc):
    d = ribbon(RIVER, [w + 22 for w in WIDTH])
    bank = f'<path d="{d}" fill="#7fb86a"/><path d="{d}" fill="none" stroke="#55a14f" stroke-width="3"/>'
    d2 = ribbon(RIVER, WIDTH)
    water = doc.lin(300, 0, 520, 0, [(0, "#54a3e6"), (0.35, "#8ccdf5"), (0.7, "#c4e8fc"), (1, "#8ccdf5")])
    out = [bank, f'<path d="{d2}" fill="{water}"/>',
           f'<path d="{d2}" fill="none" stroke="#2f69ad" stroke-width="2.5" stroke-opacity="0.7"/>']
    # Ripples: short pale strokes along the current.
    rnd = random.Random(3)
    for i in range(1, len(RIVER) - 1):
        (x0, y0), (x1, y1) = RIVER[i], RIVER[i + 1]
        for k in range(3):
            t = rnd.uniform(0.1, 0.9)
            x, y = x0 + (x1 - x0) * t + rnd.uniform(-10, 10), y0 + (y1 - y0) * t
            out.append(f'<path d="M{f(x - 10)},{f(y)} q10,-6 20,0" fill="none" stroke="#eef9ff" '
                       f'stroke-width="3" stroke-linecap="round" opacity="0.85"/>')
    # Pools at the feet of both falls.
    for cx, cy, rx, ry in [(418, 992, 80, 34), (716, 1584, 84, 38)]:
        pool = doc.rad(cx - 20, cy - 8, rx, [(0, "#eef9ff"), (0.5, "#8ccdf5"), (1, "#54a3e6")], ry=ry)
        out.append(f'<path d="{blob(cx, cy, rx + 14, ry + 12, 10, 0.08, cx)}" fill="#7fb86a" stroke="#55a14f" stroke-width="3"/>')
        out.append(f'<path d="{blob(cx, cy, rx, ry, 10, 0.06, cy)}" fill="{pool}" stroke="#2f69ad" stroke-width="2" stroke-opacity="0.6"/>')
        for k in range(3):
            out.append(f'<ellipse cx="{f(cx)}" cy="{f(cy + 4)}" rx="{f(rx * (0.35 + 0.2 * k))}" ry="{f(ry * (0.3 + 0.2 * k))}" '
                       f'fill="none" stroke="#ffffff" stroke-width="2" opacity="{f(0.7 - 0.2 * k)}"/>')
    return "\n".join(out)


def path(doc):
    d = smooth(PATH, closed=False, tension=0.9)
    sand = "#f7dcb8"
    out = [f'<path d="{d}" fill="none" stroke="#c99a6a" stroke-width="50" stroke-linecap="round" stroke-linejoin="round" opacity="0.55"/>',
           f'<path d="{d}" fill="none" stroke="#e6c49a" stroke-width="44" stroke-linecap="round" stroke-linejoin="round"/>',
           f'<path d="{d}" fill="none" stroke="{sand}" stroke-width="34" stroke-linecap="round" stroke-linejoin="round"/>',
           f'<path d="{d}" fill="none" stroke="#fff5e0" stroke-width="10" stroke-linecap="round" stroke-linejoin="round" '
           f'opacity="0.7" transform="translate(-5,-4)"/>']
    # Stepping stones along the path.
    rnd = random.Random(11)
    for i in range(len(PATH) - 1):
        (x0, y0), (x1, y1) = PATH[i], PATH[i + 1]
        for k in range(2):
            t = 0.3 + 0.4 * k
            x, y = x0 + (x1 - x0) * t + rnd.uniform(-8, 8), y0 + (y1 - y0) * t + rnd.uniform(-6, 6)
            out.append(f'<ellipse cx="{f(x)}" cy="{f(y)}" rx="7" ry="4.5" fill="#e6b687" opacity="0.8"/>'
                       f'<ellipse cx="{f(x - 1.5)}" cy="{f(y - 1.5)}" rx="4" ry="2" fill="#fff5e0" opacity="0.8"/>')
    return "\n".join(out)


def rock(doc, cx, cy, rx, ry, seed):
    return lit(doc, blob(cx, cy, rx, ry, 8, 0.14, seed), ("#f3eef8", "#ddd3e8", "#b9aacb", "#8f7ea6", "#5d4d78"),
               (cx - rx, cy - ry, cx + rx, cy + ry), line_w=2.5)


def ledges(doc):
    """The two rocky steps the river falls over."""
    out = []
    for (x0, x1, y, hgt) in [(300, 540, 866, 84), (630, 768, 1390, 154)]:
        face = doc.lin(0, y, 0, y + hgt, [(0, "#c7b9d6"), (1, "#8f7ea6")])
        pts = [(x0, y + 6)]
        for k in range(1, 8):
            pts.append((x0 + (x1 - x0) * k / 8, y + (6 if k % 2 else -4)))
        pts += [(x1 + 10, y + 8), (x1 + 10, y + hgt), (x0, y + hgt + 8)]
        d = smooth(pts, closed=True, tension=0.5)
        out.append(f'<path d="{d}" fill="{face}" stroke="#5d4d78" stroke-width="3" stroke-linejoin="round"/>')
        for k in range(5):
            xx = x0 + (x1 - x0) * (k + 0.5) / 5
            out.append(f'<path d="M{f(xx)},{f(y + 14)} q-6,{f(hgt * 0.4)} 2,{f(hgt * 0.75)}" fill="none" '
                       f'stroke="#6f5f8e" stroke-width="2" opacity="0.5"/>')
        out.append(f'<path d="M{f(x0 + 10)},{f(y + 4)} L{f(x1)},{f(y + 2)}" stroke="#f6efff" stroke-width="4" '
                   f'stroke-linecap="round" opacity="0.8"/>')
        rnd = random.Random(int(y))
        for k in range(5):
            cx = rnd.uniform(x0, min(x1, 760))
            out.append(rock(doc, cx, y + hgt + rnd.uniform(0, 14), rnd.uniform(12, 20), rnd.uniform(8, 12), k + int(y)))
    return "\n".join(out)


def bridge(doc, cx, cy):
    out = [f'<g id="bridge">']
    # Arched plank bridge across the river, rails on both sides.
    w = 110
    for k in range(9):
        x = cx - w / 2 + k * w / 8
        yy = cy - 10 * math.sin(math.pi * k / 8)
        out.append(lit(doc, rect_d(x - 7, yy - 18, 14, 40, 3), ("#f7dcb8", "#e6b687", "#c98c5c", "#9c6040", "#6a3c2c"),
                       (x - 7, yy - 18, x + 7, yy + 22), line_w=2, gloss=False))
    for side, off in ((-1, -24), (1, 26)):
        rail = f"M{f(cx - w / 2 - 4)},{f(cy + off)} Q{f(cx)},{f(cy + off - 28)} {f(cx + w / 2 + 4)},{f(cy + off)}"
        out.append(f'<path d="{rail}" fill="none" stroke="#6a3c2c" stroke-width="8" stroke-linecap="round"/>'
                   f'<path d="{rail}" fill="none" stroke="#c98c5c" stroke-width="4" stroke-linecap="round"/>')
        for k in range(5):
            x = cx - w / 2 + k * w / 4
            yy = cy + off - 14 * math.sin(math.pi * k / 4)
            out.append(f'<path d="M{f(x)},{f(yy)} v14" stroke="#6a3c2c" stroke-width="5" stroke-linecap="round"/>')
    out.append("</g>")
    return "\n".join(out)


def flower(cx, cy, r, petal, centre="#ffc943"):
    out = []
    for k in range(5):
        a = k * 72
        out.append(f'<ellipse cx="{f(cx)}" cy="{f(cy - r * 0.55)}" rx="{f(r * 0.42)}" ry="{f(r * 0.55)}" fill="{petal}" '
                   f'stroke="{mix(petal, "#381440", 0.35)}" stroke-width="0.8" transform="rotate({a} {f(cx)} {f(cy)})"/>')
    out.append(f'<circle cx="{f(cx)}" cy="{f(cy)}" r="{f(r * 0.32)}" fill="{centre}" stroke="#e89a1f" stroke-width="0.8"/>')
    return "".join(out)


def bush(doc, cx, cy, w, seed, berries=None):
    h = w * 0.62
    d = scallop(cx, cy, w / 2, h / 2, bumps=7, depth=0.1, seed=seed, flat_bottom=True)
    out = [f'<ellipse cx="{f(cx)}" cy="{f(cy + h * 0.42)}" rx="{f(w * 0.5)}" ry="{f(h * 0.16)}" fill="#55a14f" opacity="0.35"/>',
           lit(doc, d, LEAF, (cx - w / 2, cy - h / 2, cx + w / 2, cy + h / 2), line_w=2.5)]
    rnd = random.Random(seed)
    if berries:
        for _ in range(5):
            out.append(flower(cx + rnd.uniform(-w * 0.32, w * 0.32), cy + rnd.uniform(-h * 0.3, h * 0.2), w * 0.09, berries))
    return "\n".join(out)


def details(doc):
    out = []
    rnd = random.Random(21)
    # Flower dots scattered over the meadow, kept off the river and the path.
    colours = ["#ff8fbb", "#ffffff", "#bf9cf0", "#ffe58a", "#ffc9de"]

    def clear(x, y, margin):
        for pts, w in ((RIVER, 60), (PATH, 40)):
            for (ax, ay), (bx, by) in zip(pts, pts[1:]):
                dx, dy = bx - ax, by - ay
                t = max(0, min(1, ((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy)))
                if math.hypot(x - ax - t * dx, y - ay - t * dy) < w + margin:
                    return False
        for hx, hy in HOUSES.values():
            if abs(x - hx) < 120 and abs(y - T(hy)) < 130:
                return False
        return True

    placed = 0
    while placed < 120:
        x, y = rnd.uniform(10, 758), rnd.uniform(150, 1720)
        if clear(x, y, 6):
            out.append(flower(x, y, rnd.uniform(4, 7), rnd.choice(colours)))
            placed += 1
    # Bushes with blossoms and a few stones.
    spots = [(120, 1620, 90, "#ff8fbb"), (560, 1560, 70, None), (300, 1240, 64, "#ffffff"), (560, 1000, 80, "#ffc9de"),
             (710, 1100, 70, None), (330, 800, 66, "#bf9cf0"), (90, 560, 60, None), (300, 430, 70, "#ff8fbb"),
             (720, 250, 72, "#ffe58a"), (420, 330, 56, None), (210, 180, 80, "#ffffff"), (740, 1240, 60, "#ff8fbb")]
    for i, (x, y, w, b) in enumerate(spots):
        out.append(bush(doc, x, y, w, 40 + i, b))
    for i, (x, y) in enumerate([(470, 1330), (260, 1600), (600, 1430), (100, 460), (660, 130), (350, 560)]):
        out.append(rock(doc, x, y, 14, 9, 70 + i))
    # A fence of little posts along the lower path bend, lamp posts at the bridge ends.
    for k in range(6):
        x, y = 420 + k * 26, 1650 - k * 6
        out.append(f'<path d="M{f(x)},{f(y)} v-30" stroke="#6a3c2c" stroke-width="8" stroke-linecap="round"/>'
                   f'<path d="M{f(x)},{f(y)} v-30" stroke="#e6b687" stroke-width="4" stroke-linecap="round"/>')
    out.append(f'<path d="M416,1632 L550,1602 M416,1644 L550,1614" stroke="#9c6040" stroke-width="4" stroke-linecap="round"/>')
    for x, y in [(372, 690), (512, 600)]:
        out.append(lamp(doc, x, y))
    out.append(duck_pond(doc, 215, 170))
    for x, y, col, turn in [(120, 1120, "#bf9cf0", -15), (640, 1060, "#ffc9de", 20), (300, 520, "#84dfc0", -30),
                            (690, 380, "#ffe58a", 10)]:
        out.append(f'<g transform="translate({x} {y}) rotate({turn}) scale(0.8)">'
                   f'<ellipse cx="-9" cy="-5" rx="9" ry="8" fill="{col}" stroke="#6540a3" stroke-width="1.5"/>'
                   f'<ellipse cx="9" cy="-5" rx="9" ry="8" fill="{col}" stroke="#6540a3" stroke-width="1.5"/>'
                   f'<ellipse cx="-6" cy="6" rx="6" ry="5" fill="#fff0f5" stroke="#6540a3" stroke-width="1.5"/>'
                   f'<ellipse cx="6" cy="6" rx="6" ry="5" fill="#fff0f5" stroke="#6540a3" stroke-width="1.5"/>'
                   f'<path d="M0,-10 V11" stroke="#381440" stroke-width="2.5" stroke-linecap="round"/></g>')
    return "\n".join(out)


def duck_pond(doc, cx, cy):
    """A little pond up on the hill, with lily pads and a duck."""
    out = [f'<path d="{blob(cx, cy, 112, 50, 10, 0.06, 77)}" fill="#7fb86a" stroke="#55a14f" stroke-width="3"/>']
    water = doc.rad(cx - 30, cy - 12, 100, [(0, "#eef9ff"), (0.5, "#8ccdf5"), (1, "#54a3e6")], ry=44)
    out.append(f'<path d="{blob(cx, cy, 98, 40, 10, 0.05, 78)}" fill="{water}" stroke="#2f69ad" stroke-width="2" stroke-opacity="0.6"/>')
    for k in range(2):
        out.append(f'<ellipse cx="{f(cx + 30)}" cy="{f(cy + 6)}" rx="{f(22 + 14 * k)}" ry="{f(5 + 3 * k)}" fill="none" stroke="#ffffff" '
                   f'stroke-width="2" opacity="{f(0.8 - 0.3 * k)}"/>')
    for x, y, r in [(cx - 60, cy + 4, 14), (cx - 36, cy + 18, 11), (cx + 62, cy - 10, 12)]:
        out.append(f'<path d="M{f(x)},{f(y)} L{f(x + r)},{f(y - 2)} A{f(r)},{f(r * 0.5)} 0 1,1 {f(x + r)},{f(y + 2)} Z" '
                   f'fill="#8ccb65" stroke="#2f6b40" stroke-width="1.5"/>')
    out.append(f'<circle cx="{f(cx - 60)}" cy="{f(cy)}" r="4" fill="#ff8fbb" stroke="#b82d6f" stroke-width="1"/>')
    # the duck
    dx, dy = cx + 26, cy - 2
    body = f"M{f(dx - 22)},{f(dy)} Q{f(dx - 24)},{f(dy + 14)} {f(dx)},{f(dy + 14)} Q{f(dx + 24)},{f(dy + 14)} {f(dx + 20)},{f(dy - 2)} Q{f(dx + 6)},{f(dy + 2)} {f(dx - 22)},{f(dy)} Z"
    out.append(lit(doc, body, GOLD, (dx - 24, dy - 4, dx + 24, dy + 14), line_w=2))
    out.append(lit(doc, ellipse_d(dx + 14, dy - 12, 10, 10), GOLD, (dx + 4, dy - 22, dx + 24, dy - 2), line_w=2))
    out.append(f'<path d="M{f(dx + 22)},{f(dy - 13)} l9,2 -9,4 Z" fill="#e89a1f" stroke="#a5620f" stroke-width="1"/>'
               f'<circle cx="{f(dx + 16)}" cy="{f(dy - 14)}" r="2" fill="#381440"/>')
    return "\n".join(out)


def lamp(doc, x, y):
    glow = doc.rad(x, y - 70, 40, [(0, "#fff8d1", 0.9), (0.5, "#ffe58a", 0.35), (1, "#ffe58a", 0)])
    return (f'<ellipse cx="{f(x)}" cy="{f(y)}" rx="12" ry="5" fill="#2f6b40" opacity="0.35"/>'
            f'<path d="M{f(x)},{f(y)} V{f(y - 62)}" stroke="#55245a" stroke-width="6" stroke-linecap="round"/>'
            f'<circle cx="{f(x)}" cy="{f(y - 70)}" r="40" fill="{glow}"/>'
            f'<path d="{rect_d(x - 10, y - 84, 20, 24, 6)}" fill="#fff8d1" stroke="#55245a" stroke-width="3"/>'
            f'<path d="M{f(x - 13)},{f(y - 84)} Q{f(x)},{f(y - 98)} {f(x + 13)},{f(y - 84)} Z" fill="#733d72" stroke="#55245a" stroke-width="2"/>')


def waterfall(doc, cx, cy, w, h, frame, frames, gid):
    """One frame of a falling sheet of water; the streaks move down by a sixth of their spacing per frame."""
    x0, y0 = cx - w / 2, cy - h / 2
    sheet = (f"M{f(x0 + 4)},{f(y0)} C{f(x0 + 8)},{f(y0 + h * 0.4)} {f(x0 - 4)},{f(y0 + h * 0.7)} {f(x0 - 8)},{f(y0 + h - 14)} "
             f"L{f(x0 + w + 8)},{f(y0 + h - 14)} C{f(x0 + w + 4)},{f(y0 + h * 0.7)} {f(x0 + w - 8)},{f(y0 + h * 0.4)} "
             f"{f(x0 + w - 4)},{f(y0)} Z")
    water = doc.lin(x0, 0, x0 + w, 0, [(0, "#54a3e6"), (0.3, "#8ccdf5"), (0.55, "#eef9ff"), (0.8, "#8ccdf5"), (1, "#54a3e6")])
    cp = doc.clip(sheet)
    out = [f'<g id="{gid}">', f'<path d="{sheet}" fill="{water}"/>', f'<g clip-path="{cp}">']
    gap = 36
    shift = gap * frame / frames
    rnd = random.Random(5)
    cols = max(4, int(w / 14))
    for c in range(cols):
        x = x0 + (c + 0.5) * w / cols + rnd.uniform(-3, 3)
        length = rnd.uniform(14, 26)
        phase = rnd.uniform(0, gap)
        y = y0 - gap + (phase + shift) % gap
        while y < y0 + h:
            out.append(f'<path d="M{f(x)},{f(y)} v{f(length)}" stroke="#ffffff" stroke-width="{f(rnd.uniform(2.5, 4.5))}" '
                       f'stroke-linecap="round" opacity="0.85"/>')
            y += gap
    out.append("</g>")
    out.append(f'<path d="{sheet}" fill="none" stroke="#2f69ad" stroke-width="2" stroke-opacity="0.5"/>')
    # Foam at the foot, churning with the frame.
    foam = []
    n = 7
    for k in range(n):
        a = k / (n - 1)
        bx = x0 - 10 + a * (w + 20)
        r = 9 + 5 * math.sin(k * 1.7 + frame * 2 * math.pi / frames)
        foam.append(f'<circle cx="{f(bx)}" cy="{f(y0 + h - 12 + 3 * math.cos(k + frame))}" r="{f(r)}" fill="#ffffff"/>')
    out.append('<g stroke="#c4e8fc" stroke-width="2">' + "".join(foam) + "</g>")
    out.append('<g>' + "".join(foam).replace('fill="#ffffff"', 'fill="#ffffff" stroke="none"') + "</g>")
    # A few drops spraying up.
    for k in range(4):
        t = ((k / 4) + frame / frames) % 1.0
        bx = x0 + w * (0.15 + 0.23 * k)
        by = y0 + h - 16 - 26 * math.sin(math.pi * t)
        out.append(f'<circle cx="{f(bx + (t - 0.5) * 14 * (1 if k % 2 else -1))}" cy="{f(by)}" r="3" fill="#ffffff" '
                   f'stroke="#8ccdf5" stroke-width="1"/>')
    out.append("</g>")
    return "\n".join(out)


# ----------------------------------------------------------------------------------------------------------------
# Houses: each drawn about its own centre, at true proportion, in a 236 x 248 box. Ground line at y 104.

GROUND = 104


def shadow(doc, w=96):
    g = doc.rad(0, GROUND, w, [(0, "#2f6b40", 0.45), (1, "#2f6b40", 0)], ry=18)
    return f'<ellipse cx="0" cy="{GROUND}" rx="{w}" ry="18" fill="{g}"/>'


def walls(doc, x0, x1, top, h, body=CREAM):
    d = rect_d(x0, top, x1 - x0, GROUND - top, 6)
    out = [lit(doc, d, body, (x0, top, x1, GROUND), line_w=3)]
    # Foundation stones.
    out.append(f'<path d="{rect_d(x0 - 4, GROUND - 16, x1 - x0 + 8, 18, 6)}" fill="#ddd3e8" stroke="#5d4d78" stroke-width="2.5"/>')
    for k in range(int((x1 - x0) / 26)):
        x = x0 + 8 + k * 26
        out.append(f'<path d="M{f(x + 20)},{GROUND - 14} v14" stroke="#8f7ea6" stroke-width="1.5"/>')
    return "\n".join(out)


def door(doc, cx, top, w=40, colour=WOOD):
    h = GROUND - 16 - top
    d = f"M{f(cx - w / 2)},{f(GROUND - 16)} V{f(top + w / 2)} A{f(w / 2)},{f(w / 2)} 0 0,1 {f(cx + w / 2)},{f(top + w / 2)} V{f(GROUND - 16)} Z"
    out = [lit(doc, d, colour, (cx - w / 2, top, cx + w / 2, GROUND - 16), line_w=2.5),
           f'<path d="M{f(cx)},{f(top + 6)} V{f(GROUND - 18)}" stroke="{colour[4]}" stroke-width="1.5" opacity="0.6"/>',
           f'<circle cx="{f(cx + w * 0.3)}" cy="{f(top + h * 0.6)}" r="3" fill="#ffc943" stroke="#a5620f" stroke-width="1"/>',
           f'<path d="{rect_d(cx - w / 2 - 6, GROUND - 18, w + 12, 6, 2)}" fill="#b9aacb" stroke="#5d4d78" stroke-width="1.5"/>']
    return "\n".join(out)


def window(doc, cx, cy, w, h, inside, round_top=False, frame=WOOD):
    if round_top:
        d = (f"M{f(cx - w / 2)},{f(cy + h / 2)} V{f(cy - h / 2 + w / 2)} A{f(w / 2)},{f(w / 2)} 0 0,1 "
             f"{f(cx + w / 2)},{f(cy - h / 2 + w / 2)} V{f(cy + h / 2)} Z")
    else:
        d = rect_d(cx - w / 2, cy - h / 2, w, h, 5)
    glass = doc.lin(0, cy - h / 2, 0, cy + h / 2, [(0, "#fff8d1"), (1, "#ffe58a")])
    cp = doc.clip(d)
    out = [f'<path d="{d}" fill="{frame[4]}" transform="translate(0,0) scale(1)" stroke="{frame[4]}" stroke-width="9" stroke-linejoin="round"/>',
           f'<path d="{d}" fill="{glass}" stroke="{frame[2]}" stroke-width="5" stroke-linejoin="round"/>',
           f'<g clip-path="{cp}">{inside}'
           f'<path d="M{f(cx - w / 2)},{f(cy + h * 0.1)} L{f(cx + w * 0.1)},{f(cy - h / 2)} L{f(cx + w * 0.35)},{f(cy - h / 2)} '
           f'L{f(cx - w / 2)},{f(cy + h * 0.5)} Z" fill="#ffffff" opacity="0.35"/></g>',
           f'<path d="{d}" fill="none" stroke="{frame[4]}" stroke-width="2"/>']
    return "\n".join(out)


def roof_tiles(doc, d, box, h, rows=4):
    x0, y0, x1, y1 = box
    out = [lit(doc, d, h, box, line_w=3)]
    cp = doc.clip(d)
    lines = []
    for r in range(1, rows + 1):
        y = y0 + (y1 - y0) * r / (rows + 1)
        scal = []
        step = 22
        x = x0 - 10
        while x < x1 + 10:
            scal.append(f"M{f(x)},{f(y)} q{step / 2},{f(9)} {step},0")
            x += step
        lines.append(" ".join(scal))
    out.append(f'<path clip-path="{cp}" d="{" ".join(lines)}" fill="none" stroke="{h[3]}" stroke-width="2.2" opacity="0.8"/>')
    return "\n".join(out)


def steam(cx, cy, k):
    return (f'<path d="M{f(cx)},{f(cy)} c-10,-9 9,-15 0,-26 c-9,-10 10,-16 2,-28" fill="none" stroke="#ffffff" '
            f'stroke-width="{7 - k}" stroke-linecap="round" opacity="0.85"/>')


def bubbles(cx, cy, rnd, n, spread, tint="#ffc9de"):
    out = []
    for _ in range(n):
        x, y = cx + rnd.uniform(-spread, spread), cy + rnd.uniform(-spread * 0.4, spread * 0.2)
        r = rnd.uniform(4, 8)
        out.append(f'<circle cx="{f(x)}" cy="{f(y)}" r="{f(r)}" fill="#ffffff" stroke="{tint}" stroke-width="1.5"/>'
                   f'<circle cx="{f(x - r * 0.35)}" cy="{f(y - r * 0.35)}" r="{f(r * 0.25)}" fill="{tint}"/>')
    return "".join(out)


def house_spa(doc):
    rnd = random.Random(1)
    out = ['<g id="house1">', shadow(doc, 104)]
    out.append(walls(doc, -86, 86, -6, 0, MINT))
    # A domed bath-house roof with a little lantern on top.
    dome = "M-104,2 C-104,-70 -56,-104 0,-104 C56,-104 104,-70 104,2 Z"
    out.append(roof_tiles(doc, dome, (-104, -104, 104, 2), SKY, rows=3))
    out.append(f'<path d="{rect_d(-110, -6, 220, 14, 7)}" fill="#eef9ff" stroke="#2f69ad" stroke-width="2.5"/>')
    out.append(lit(doc, "M-14,-100 Q-14,-124 0,-128 Q14,-124 14,-100 Z", GOLD, (-14, -128, 14, -100), line_w=2))
    for k, (x, y) in enumerate([(-62, -66), (66, -60)]):
        out.append(steam(x, y, k))
    # The big round window: a tub heaped with pink bubbles, on mint tiles.
    tiles = "".join(f'<path d="M{x},-20 V110 M-90,{y} H40" stroke="#84dfc0" stroke-width="1.5"/>'
                    for x, y in zip(range(-86, 40, 14), range(-10, 110, 14)))
    tub = (f'<rect x="-90" y="-20" width="130" height="130" fill="#ecfdf5"/>{tiles}' +
           lit(doc, "M-66,40 H-4 Q-4,64 -22,68 H-48 Q-66,64 -66,40 Z", ("#ffffff", "#ffffff", "#f6efff", "#dfcafa", "#6540a3"),
               (-66, 40, -4, 68), line_w=2.5) +
           bubbles(-35, 34, rnd, 14, 30) +
           '<path d="M-58,68 v8 M-12,68 v8" stroke="#ffc943" stroke-width="4" stroke-linecap="round"/>'
           '<path d="M-8,40 q10,-30 -4,-40" fill="none" stroke="#b9aacb" stroke-width="4" stroke-linecap="round"/>')
    out.append(window(doc, -36, 34, 78, 70, tub, round_top=True, frame=SKY))
    out.append(door(doc, 50, 28, 40, SKY))
    # A water-drop emblem over the door.
    drop = "M0,-66 C10,-52 16,-44 16,-36 A16,16 0 0,1 -16,-36 C-16,-44 -10,-52 0,-66 Z"
    out.append(f'<g transform="translate(50,-12) scale(0.5)">' + lit(doc, drop, SKY, (-16, -66, 16, -20), line_w=4) + "</g>")
    out.append(bush(doc, -96, 88, 40, 5, "#ffffff"))
    out.append("</g>")
    return "\n".join(out)


def house_makeup(doc):
    out = ['<g id="house2">', shadow(doc, 108)]
    out.append(walls(doc, -92, 60, -4, 0, ROSE))
    roof = "M-108,6 L-34,-82 L46,6 Z"
    out.append(roof_tiles(doc, "M-112,8 Q-70,-40 -30,-86 Q8,-40 50,8 Z", (-112, -86, 50, 8), PLUM, rows=3))
    # Scalloped lace trim under the roof.
    trim = " ".join(f"M{x},8 a7,7 0 0,0 14,0" for x in range(-108, 48, 14))
    out.append(f'<path d="{trim}" fill="#fff0f5" stroke="#b82d6f" stroke-width="1.5"/>')
    # The lipstick tower: gold case, rose bullet.
    case = rect_d(56, -60, 46, 164, 8)
    out.append(lit(doc, case, GOLD, (56, -60, 102, 104), line_w=3))
    out.append(f'<path d="M56,-10 H102 M56,40 H102" stroke="#a5620f" stroke-width="2.5"/>')
    bullet = "M60,-60 V-98 Q60,-118 92,-126 Q98,-126 98,-120 V-60 Z"
    out.append(lit(doc, bullet, ROSE, (60, -126, 98, -60), line_w=3))
    out.append(lit(doc, rect_d(52, -70, 54, 14, 4), GOLD, (52, -70, 106, -56), line_w=2))
    # The vanity mirror window with its ring of bulbs.
    mirror = doc.rad(-40, 30, 40, [(0, "#ffffff"), (0.6, "#fff0f5"), (1, "#ffc9de")])
    bulbs = "".join(f'<circle cx="{f(-34 + 36 * math.cos(a))}" cy="{f(36 + 32 * math.sin(a))}" r="5" fill="#fff8d1" '
                    f'stroke="#e89a1f" stroke-width="1.5"/>' for a in [i * math.pi / 5 for i in range(10)])
    out.append(f'<ellipse cx="-34" cy="36" rx="36" ry="32" fill="#fbe5bf" stroke="#a5620f" stroke-width="3"/>')
    out.append(f'<ellipse cx="-34" cy="36" rx="27" ry="23" fill="{mirror}" stroke="#b82d6f" stroke-width="2"/>')
    out.append(f'<path d="{heart_d(-34, 36, 22)}" fill="#ff8fbb" stroke="#b82d6f" stroke-width="1.5"/>')
    out.append(f'<path d="M-50,24 L-40,16" stroke="#ffffff" stroke-width="4" stroke-linecap="round"/>')
    out.append(bulbs)
    out.append(door(doc, 26, 30, 36, ROSE))
    # A heart sign over the door.
    out.append(f'<path d="{heart_d(-34, -36, 30)}" fill="#ff8fbb" stroke="#b82d6f" stroke-width="2.5"/>'
               f'<ellipse cx="-40" cy="-42" rx="5" ry="3" fill="#fff0f5"/>')
    out.append("</g>")
    return "\n".join(out)


def bottle(doc, cx, base, w, h, polish):
    """A polish bottle: glass body showing the colour, a tall cap."""
    body = f"M{f(cx - w / 2)},{f(base)} V{f(base - h * 0.45)} Q{f(cx - w / 2)},{f(base - h * 0.6)} {f(cx - w * 0.2)},{f(base - h * 0.62)} " \
           f"H{f(cx + w * 0.2)} Q{f(cx + w / 2)},{f(base - h * 0.6)} {f(cx + w / 2)},{f(base - h * 0.45)} V{f(base)} Z"
    cap = rect_d(cx - w * 0.2, base - h, w * 0.4, h * 0.4, w * 0.06)
    return (lit(doc, body, polish, (cx - w / 2, base - h * 0.62, cx + w / 2, base), line_w=2.5) +
            lit(doc, cap, PLUM, (cx - w * 0.2, base - h, cx + w * 0.2, base - h * 0.6), line_w=2) +
            f'<path d="M{f(cx - w * 0.32)},{f(base - h * 0.45)} v{f(h * 0.3)}" stroke="#ffffff" stroke-width="{f(max(2, w * 0.08))}" '
            f'stroke-linecap="round" opacity="0.7"/>')


def house_nails(doc):
    out = ['<g id="house3">', shadow(doc, 106)]
    out.append(walls(doc, -62, 90, -2, 0, LILAC))
    roof = "M-74,4 Q-30,-50 14,-90 Q58,-50 102,4 Z"
    out.append(roof_tiles(doc, roof, (-74, -90, 102, 4), ROSE, rows=3))
    out.append(f'<circle cx="14" cy="-38" r="14" fill="#fff0f5" stroke="#b82d6f" stroke-width="2.5"/>')
    out.append(f'<path d="M8,-44 h12 v14 h-12 Z" fill="#ff8fbb" stroke="#b82d6f" stroke-width="1.5"/><path d="M9,-44 h10 v-5 h-10 Z" fill="#733d72"/>')
    # A giant polish bottle stands beside the house as its tower.
    out.append(bottle(doc, -82, 104, 80, 176, ROSE))
    out.append(f'<ellipse cx="-82" cy="62" rx="24" ry="17" fill="#fff0f5" stroke="#b82d6f" stroke-width="2"/>'
               f'<path d="{heart_d(-82, 62, 20)}" fill="#ff8fbb" stroke="#b82d6f" stroke-width="1.5"/>')
    # Shop window: a shelf of polishes.
    shelf = (f'<rect x="-58" y="0" width="120" height="80" fill="#f6efff"/>'
             + bottle(doc, -28, 42, 16, 36, MINT) + bottle(doc, -8, 42, 16, 40, GOLD) + bottle(doc, 12, 42, 16, 36, SKY)
             + '<path d="M-44,44 H26" stroke="#9c6040" stroke-width="4"/>')
    out.append(window(doc, -8, 34, 72, 56, shelf, frame=LILAC))
    out.append(door(doc, 60, 30, 36, LILAC))
    out.append("</g>")
    return "\n".join(out)


def dress_shape(doc, cx, top, s, colour):
    bodice = f"M{f(cx - 8 * s)},{f(top)} Q{f(cx)},{f(top + 4 * s)} {f(cx + 8 * s)},{f(top)} L{f(cx + 10 * s)},{f(top + 22 * s)} " \
             f"L{f(cx - 10 * s)},{f(top + 22 * s)} Z"
    skirt = f"M{f(cx - 10 * s)},{f(top + 20 * s)} Q{f(cx - 26 * s)},{f(top + 48 * s)} {f(cx - 32 * s)},{f(top + 62 * s)} " \
            f"Q{f(cx)},{f(top + 70 * s)} {f(cx + 32 * s)},{f(top + 62 * s)} Q{f(cx + 26 * s)},{f(top + 48 * s)} {f(cx + 10 * s)},{f(top + 20 * s)} Z"
    folds = f'<path d="M{f(cx - 4 * s)},{f(top + 26 * s)} q-6,{f(18 * s)} -14,{f(34 * s)} M{f(cx + 5 * s)},{f(top + 26 * s)} q6,{f(18 * s)} 14,{f(34 * s)}" ' \
            f'fill="none" stroke="{colour[3]}" stroke-width="{f(1.5 * s)}"/>'
    return (lit(doc, skirt, colour, (cx - 32 * s, top + 20 * s, cx + 32 * s, top + 68 * s), line_w=1.5 * s) + folds +
            lit(doc, bodice, colour, (cx - 10 * s, top, cx + 10 * s, top + 22 * s), line_w=1.5 * s) +
            f'<path d="M{f(cx - 10 * s)},{f(top + 21 * s)} H{f(cx + 10 * s)}" stroke="#ffc943" stroke-width="{f(2.5 * s)}"/>')


def house_dresses(doc):
    out = ['<g id="house4">', shadow(doc, 110)]
    out.append(walls(doc, -98, 98, -12, 0, CREAM))
    roof = "M-114,-4 L-80,-78 H80 L114,-4 Z"
    out.append(roof_tiles(doc, roof, (-114, -78, 114, -4), MINT, rows=3))
    # A crest with a coat hanger on the roof.
    out.append(lit(doc, "M-30,-78 Q-30,-112 0,-118 Q30,-112 30,-78 Z", CREAM, (-30, -118, 30, -78), line_w=2.5))
    out.append('<path d="M0,-108 q6,0 6,5 q0,4 -6,6 L-16,-86 H16 L0,-97" fill="none" stroke="#6a3c2c" stroke-width="3" '
               'stroke-linecap="round" stroke-linejoin="round"/>')
    # Striped awning over the shop window.
    stripes = []
    for k in range(8):
        x = -96 + k * 18
        col = "#ff8fbb" if k % 2 == 0 else "#fff0f5"
        stripes.append(f'<path d="M{x},-14 h18 l2,26 q-11,8 -22,0 Z" fill="{col}" stroke="#b82d6f" stroke-width="1.5"/>')
    out.append("".join(stripes))
    gown = f'<rect x="-100" y="0" width="150" height="100" fill="#fff0f5"/>' + dress_shape(doc, -56, 20, 0.9, ROSE) + \
        dress_shape(doc, -10, 24, 0.75, LILAC) + \
        '<path d="M-56,20 v-6 M-10,24 v-6" stroke="#9c6040" stroke-width="2"/><path d="M-96,14 H20" stroke="#9c6040" stroke-width="3"/>'
    out.append(window(doc, -34, 50, 110, 68, gown, frame=ROSE))
    out.append(door(doc, 60, 28, 40, MINT))
    out.append(f'<circle cx="60" cy="18" r="6" fill="#ffc943" stroke="#a5620f" stroke-width="1.5"/>')
    out.append(bush(doc, 100, 90, 36, 9, "#ff8fbb"))
    out.append("</g>")
    return "\n".join(out)


def house_photo(doc):
    out = ['<g id="house5">', shadow(doc, 110)]
    # The studio is a camera: its body is the house, its lens the window, its flash a lamp on the roof.
    body = rect_d(-104, -56, 208, 160, 26)
    out.append(lit(doc, body, SKY, (-104, -56, 104, 104), line_w=3.5))
    out.append(f'<path d="{rect_d(-104, -10, 208, 70, 0)}" fill="#2f69ad" opacity="0.22"/>')
    grip = "M-104,-10 H104 V60 H-104 Z"
    cp = doc.clip(body)
    out.append(f'<g clip-path="{cp}">' + "".join(f'<circle cx="{x}" cy="{y}" r="2.5" fill="#2f69ad" opacity="0.5"/>'
                                                  for x in range(-96, 100, 12) for y in range(-2, 60, 12)) + "</g>")
    top = "M-70,-56 L-54,-92 H4 L20,-56 Z"
    out.append(lit(doc, top, PLUM, (-70, -92, 20, -56), line_w=3))
    out.append(lit(doc, rect_d(-50, -88, 50, 22, 5), GOLD, (-50, -88, 0, -66), line_w=2))
    out.append(f'<path d="M-46,-84 h42 v14 h-42 Z" fill="#fff8d1" opacity="0.8"/>')
    out.append(lit(doc, rect_d(50, -76, 34, 20, 6), ROSE, (50, -76, 84, -56), line_w=2.5))
    lens_ring = ellipse_d(0, 26, 62, 62)
    out.append(lit(doc, lens_ring, ("#f6efff", "#dfcafa", "#9a6596", "#733d72", "#381440"), (-62, -36, 62, 88), line_w=3))
    glass = doc.rad(-14, 12, 50, [(0, "#c4e8fc"), (0.5, "#54a3e6"), (1, "#381440")])
    out.append(f'<circle cx="0" cy="26" r="44" fill="{glass}" stroke="#381440" stroke-width="3"/>')
    out.append(f'<circle cx="0" cy="26" r="26" fill="none" stroke="#8ccdf5" stroke-width="3" opacity="0.7"/>')
    out.append(f'<ellipse cx="-16" cy="8" rx="14" ry="9" fill="#ffffff" opacity="0.8" transform="rotate(-30 -16 8)"/>'
               f'<circle cx="18" cy="42" r="5" fill="#ffffff" opacity="0.6"/>')
    # The door sits in the grip, below the lens, on the left where the path comes up beside the sign.
    out.append(door(doc, -72, 50, 30, PLUM))
    out.append(f'<path d="{heart_d(76, 20, 20)}" fill="#ff8fbb" stroke="#b82d6f" stroke-width="1.5"/>')
    out.append(sparkle(doc, -26, -100, 14))
    out.append("</g>")
    return "\n".join(out)


def sign(doc, gid, text):
    """A wooden signboard on two short posts, its foot at (0, 0).

    The board answers a tap on a box of the picture's own size centred on the foot, so only the picture's lower
    half (and as much again below the foot) is live: the picture is twice the sign's height, its upper half empty,
    and the whole sign, name plate and posts, stands within the lower half (SIGN_SIZE)."""
    top = -SIGN_SIZE[1] / 2 + 4              # the plate's outline stays inside the live half, stroke and all
    bottom = top + 58                        # the plate's lower edge; the posts show below it down to the foot
    mid = (top + bottom) / 2
    out = [f'<g id="{gid}">', f'<ellipse cx="0" cy="-5" rx="44" ry="4.5" fill="#2f6b40" opacity="0.35"/>']
    for x in (-44, 44):
        out.append(lit(doc, rect_d(x - 6, mid, 12, -2 - mid, 4), WOOD, (x - 6, mid, x + 6, -2), line_w=2.5, gloss=False))
    t, b = top + 3, bottom - 1                # the curves bow out by about 3 units at the top and 1 at the bottom
    board = (f"M-68,{f(t)} Q0,{f(t - 6)} 68,{f(t)} Q72,{f(mid)} 68,{f(b)} Q0,{f(b + 5)} -68,{f(b)} "
             f"Q-72,{f(mid)} -68,{f(t)} Z")
    out.append(lit(doc, board, ("#fff5e0", "#f7dcb8", "#e6b687", "#c98c5c", "#6a3c2c"), (-70, t - 6, 70, b + 5),
                   line_w=3.5))
    out.append(f'<path d="M-58,{f(t + 8)} Q0,{f(t + 3)} 58,{f(t + 8)} Q61,{f(mid)} 58,{f(b - 6)} Q0,{f(b - 2)} '
               f'-58,{f(b - 6)} Q-61,{f(mid)} -58,{f(t + 8)} Z" fill="none" stroke="#c98c5c" stroke-width="2"/>')
    for x in (-58, 58):
        out.append(f'<circle cx="{x}" cy="{f(mid)}" r="3.5" fill="#ffc943" stroke="#a5620f" stroke-width="1"/>')
    if text:
        size = 28 if len(text) <= 5 else 23
        for extra in ('fill="#fff5e0" stroke="#fff5e0" stroke-width="5" stroke-linejoin="round"', 'fill="#733d72"'):
            out.append(f'<text x="0" y="{mid + size * 0.36:.1f}" text-anchor="middle" font-family="URW Gothic" '
                       f'font-weight="bold" font-size="{size}" {extra}>{text}</text>')
    out.append("</g>")
    return "\n".join(out)


def tree(doc):
    out = ['<g id="tree"><g transform="scale(0.78)">', '<ellipse cx="0" cy="-6" rx="46" ry="7" fill="#2f6b40" opacity="0.35"/>']
    trunk = "M-12,-2 C-10,-30 -8,-50 -14,-70 L14,-70 C8,-50 10,-30 12,-2 Q0,4 -12,-2 Z"
    out.append(lit(doc, trunk, WOOD, (-14, -70, 14, 2), line_w=2.5, gloss=False))
    crown = scallop(0, -112, 64, 58, bumps=9, depth=0.1, seed=4)
    out.append(lit(doc, crown, LEAF, (-66, -172, 66, -52), line_w=3))
    inner = scallop(-12, -126, 34, 26, bumps=6, depth=0.08, seed=9)
    out.append(f'<path d="{inner}" fill="#bfe890" opacity="0.7"/>')
    for x, y in [(-30, -96), (26, -130), (30, -84), (-4, -150), (-40, -138)]:
        out.append(f'<circle cx="{x}" cy="{y}" r="6.5" fill="#ff8fbb" stroke="#b82d6f" stroke-width="1.5"/>'
                   f'<circle cx="{x - 2}" cy="{y - 2}" r="2" fill="#fff0f5"/>')
    out.append("</g></g>")
    return "\n".join(out)


def write(out_dir):
    board = Doc((0, 0, 768, 1728), "bd")
    board.add(backdrop(board))
    for n in range(6):
        board.add(waterfall(board, FALL1[0], T(FALL1[1]), FALL1_SIZE[0], FALL1_SIZE[1], n, 6, f"fall1_{n}"))
    for n in range(2):
        board.add(waterfall(board, FALL2[0], T(FALL2[1]), FALL2_SIZE[0], FALL2_SIZE[1], n * 3, 6, f"fall2_{n}"))
    (out_dir / "board.svg").write_text(board.text("The level board's village at true proportion: T(y) = (1203 - y) x 1.25."))

    v = Doc((-160, -200, 320, 400), "vl")
    for fn in (house_spa, house_makeup, house_nails, house_dresses, house_photo):
        v.add(fn(v))
    v.add(sign(v, "sign0", ""))
    for j, name in NAMES.items():
        v.add(sign(v, f"sign{j}", name))
    v.add(tree(v))
    v.add(f'<g id="cloud">{cloud(v, 0, 0, 190, 92, seed=8, opacity=0.72)}</g>')
    (out_dir / "village.svg").write_text(v.text("Houses, signboards, the tree and the cloud of the level board, "
                                                "each about its own origin (signs and tree stand on it)."))


def stage(offset, name):
    """Stage rows for the board scrolled to offset: the board is unsqueezed, so its pictures show 1.25 tall."""
    def sy(y):
        return 512 + (y + offset - 512) * 1.25

    rows = [f"[stage {name} 768x1280 1]", f"Level_bg.png  384,{f(sy(512))}  scale=1,1.25"]
    rows.append(f"level_WaterFall1_0.png  {FALL1[0]},{f(sy(FALL1[1]))}  scale=1,1.25")
    rows.append(f"level_WaterFall2_0.png  {FALL2[0]},{f(sy(FALL2[1]))}  scale=1,1.25")
    tree_h = 148
    layers = []
    for i, (x, y) in enumerate(TREES, 1):
        z = 8 if i in (11, 13, 14) else 7 if i == 17 else 4
        s = 0.8 if i == 9 else 0.6 if i == 16 else 1.0
        # anchored at the foot: the centre stands half the shown height above it
        layers.append((z, i, f"Level_Tree.png  {x},{f(sy(y) + tree_h / 2 * s)}  scale={s},{s}"))
    for j, (x, y) in HOUSES.items():
        layers.append((6, 100 + j, f"LevelScreenhouse{j}.png  {x},{f(sy(y))}"))
    for j, (x, y) in SIGNS.items():
        layers.append((8, 200 + j, f"Level_EnglishBoard{j}.png  {x},{f(sy(y) + SIGN_SIZE[1] / 2)}"))
    rows += [r for _z, _o, r in sorted(layers)]
    for k, (x, y) in enumerate([(127, 871), (221, 691), (840, 563), (1056, 367)]):
        rows.append(f"levelcloud.png  {x if x < 768 else x - 700},{f(512 + (y - 512) * 1.25)}  scale=1,1.25")
    return "\n".join(rows) + "\n"
