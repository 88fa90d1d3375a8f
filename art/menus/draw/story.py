"""The story's pictures (story.svg, the story layer at true proportion: SVG y = 1024 - stage y, where a stage y is
512 + (design y - 512) x 1.25) and its three rigs."""
import math
import random

import figures
import rigs
from kit import Doc, blob, cloud, ellipse_d, f, heart_d, hue, lit, mix, rect_d, scallop, smooth, sparkle, star4, twinkle, handset
from title import flower5, hedge

ROSE, LILAC, SKY, MINT, LEAF, GOLD, CREAM, PLUM, WOOD = (hue(n) for n in ("rose", "lilac", "sky", "mint", "leaf",
                                                                          "gold", "cream", "plum", "wood"))


def stage_y(design_y):
    return 512 + (design_y - 512) * 1.25


def Y(design_y):
    """SVG y of a design point of the unsqueezed story layer."""
    return 1024 - stage_y(design_y)


def town(doc, base, night=False, seed=1, scale=1.0):
    """A row of storybook houses along a street; at night their windows glow."""
    rnd = random.Random(seed)
    out = []
    x = -30
    walls = [CREAM, ROSE, MINT, LILAC, SKY, GOLD]
    while x < 800:
        w = rnd.uniform(90, 130) * scale
        h = rnd.uniform(110, 170) * scale
        col = walls[rnd.randrange(len(walls))]
        if night:
            col = tuple(mix(c, "#2b1a4a", 0.62) for c in col)
        d = rect_d(x, base - h, w, h, 4)
        out.append(lit(doc, d, col, (x, base - h, x + w, base), line_w=2.5, gloss=not night))
        rc = tuple(mix(c, "#2b1a4a", 0.62) for c in (ROSE if rnd.random() < 0.5 else PLUM)) if night else (ROSE if rnd.random() < 0.5 else PLUM)
        roof = f"M{f(x - 10)},{f(base - h + 4)} L{f(x + w / 2)},{f(base - h - w * 0.5)} L{f(x + w + 10)},{f(base - h + 4)} Z"
        out.append(lit(doc, roof, rc, (x - 10, base - h - w * 0.5, x + w + 10, base - h + 4), line_w=2.5, gloss=not night))
        for row in range(int(h / (50 * scale))):
            for col_i in range(2):
                wx = x + w * (0.22 + 0.42 * col_i)
                wy = base - h + 22 * scale + row * 48 * scale
                if wy > base - 40 * scale:
                    continue
                lit_on = night and rnd.random() < 0.7
                fill = "#ffe58a" if lit_on else ("#c4e8fc" if not night else "#3a2d5c")
                out.append(f'<path d="{rect_d(wx, wy, 20 * scale, 26 * scale, 4)}" fill="{fill}" stroke="{mix(col[4], "#000000", 0.1)}" stroke-width="2"/>')
                if lit_on:
                    g = doc.rad(wx + 10 * scale, wy + 13 * scale, 30 * scale, [(0, "#ffe58a", 0.5), (1, "#ffe58a", 0)])
                    out.append(f'<circle cx="{f(wx + 10 * scale)}" cy="{f(wy + 13 * scale)}" r="{f(30 * scale)}" fill="{g}"/>')
        dx = x + w * 0.5
        out.append(f'<path d="M{f(dx - 12 * scale)},{f(base)} v{f(-34 * scale)} a{f(12 * scale)},{f(12 * scale)} 0 0,1 {f(24 * scale)},0 v{f(34 * scale)} Z" '
                   f'fill="{mix(WOOD[2], "#2b1a4a", 0.6) if night else WOOD[2]}" stroke="{WOOD[4]}" stroke-width="2"/>')
        x += w + rnd.uniform(4, 16)
    return "\n".join(out)


def tree(doc, x, base, s, seed, night=False, blossoms=True):
    leaf = tuple(mix(c, "#1f1640", 0.6) for c in LEAF) if night else LEAF
    wood = tuple(mix(c, "#1f1640", 0.6) for c in WOOD) if night else WOOD
    trunk = f"M{f(x - 10 * s)},{f(base)} C{f(x - 8 * s)},{f(base - 50 * s)} {f(x - 6 * s)},{f(base - 80 * s)} {f(x - 12 * s)},{f(base - 110 * s)} L{f(x + 12 * s)},{f(base - 110 * s)} C{f(x + 6 * s)},{f(base - 80 * s)} {f(x + 8 * s)},{f(base - 50 * s)} {f(x + 10 * s)},{f(base)} Z"
    out = [lit(doc, trunk, wood, (x - 12 * s, base - 110 * s, x + 12 * s, base), line_w=2.5, gloss=False)]
    crown = scallop(x, base - 160 * s, 80 * s, 70 * s, bumps=9, depth=0.1, seed=seed)
    out.append(lit(doc, crown, leaf, (x - 80 * s, base - 230 * s, x + 80 * s, base - 90 * s), line_w=3, gloss=not night))
    if blossoms and not night:
        rnd = random.Random(seed)
        for _ in range(7):
            out.append(flower5(x + rnd.uniform(-55, 55) * s, base - 160 * s + rnd.uniform(-45, 45) * s, 7 * s, "#ffc9de"))
    return "\n".join(out)


def sky(doc, top, bottom, stops):
    g = doc.lin(0, top, 0, bottom, stops)
    return f'<rect x="-20" y="-140" width="810" height="1310" fill="{g}"/>'


def ground(doc, top, colours=("#c9ecb0", "#9fd680")):
    g = doc.lin(0, top, 0, 1160, [(0, colours[0]), (1, colours[1])])
    return f'<path d="M-20,{f(top)} L790,{f(top)} L790,1170 L-20,1170 Z" fill="{g}"/>'


def bench(doc, x, y, s):
    out = []
    for dx in (-50, 50):
        out.append(f'<path d="M{f(x + dx * s)},{f(y)} v{f(-34 * s)}" stroke="#55245a" stroke-width="{f(6 * s)}" stroke-linecap="round"/>')
    for k in range(3):
        out.append(lit(doc, rect_d(x - 64 * s, y - 40 * s - k * 18 * s, 128 * s, 12 * s, 4 * s), WOOD,
                       (x - 64 * s, y - 40 * s - k * 18 * s, x + 64 * s, y - 28 * s - k * 18 * s), line_w=2, gloss=False))
    return "\n".join(out)


def fountain(doc, cx, base, frame):
    """The park fountain; its jets and ripples change over the four frames."""
    out = []
    basin = f"M{f(cx - 150)},{f(base - 40)} Q{f(cx)},{f(base - 70)} {f(cx + 150)},{f(base - 40)} L{f(cx + 130)},{f(base)} Q{f(cx)},{f(base + 20)} {f(cx - 130)},{f(base)} Z"
    out.append(lit(doc, basin, ("#fdfaff", "#efe7f7", "#d9cce8", "#b9aacb", "#6f5f8e"), (cx - 150, base - 70, cx + 150, base + 20), line_w=3))
    water = doc.lin(0, base - 60, 0, base - 30, [(0, "#c4e8fc"), (1, "#8ccdf5")])
    out.append(f'<ellipse cx="{f(cx)}" cy="{f(base - 44)}" rx="136" ry="16" fill="{water}" stroke="#54a3e6" stroke-width="2"/>')
    out.append(lit(doc, rect_d(cx - 16, base - 150, 32, 106, 6), ("#fdfaff", "#efe7f7", "#d9cce8", "#b9aacb", "#6f5f8e"), (cx - 16, base - 150, cx + 16, base - 44), line_w=2.5))
    out.append(lit(doc, f"M{f(cx - 60)},{f(base - 150)} Q{f(cx)},{f(base - 175)} {f(cx + 60)},{f(base - 150)} Q{f(cx)},{f(base - 130)} {f(cx - 60)},{f(base - 150)} Z",
                   ("#fdfaff", "#efe7f7", "#d9cce8", "#b9aacb", "#6f5f8e"), (cx - 60, base - 175, cx + 60, base - 130), line_w=2.5))
    hgt = [110, 124, 116, 104][frame]
    spread = [70, 78, 86, 74][frame]
    for side in (-1, 1):
        for k, sc in enumerate((1.0, 0.7)):
            jet = (f"M{f(cx)},{f(base - 165)} C{f(cx + side * spread * 0.3 * sc)},{f(base - 165 - hgt * sc)} "
                   f"{f(cx + side * spread * sc)},{f(base - 165 - hgt * 0.8 * sc)} {f(cx + side * spread * 1.25 * sc)},{f(base - 60)}")
            out.append(f'<path d="{jet}" fill="none" stroke="#8ccdf5" stroke-width="{10 - 3 * k}" stroke-linecap="round" opacity="0.9"/>'
                       f'<path d="{jet}" fill="none" stroke="#ffffff" stroke-width="{4 - k}" stroke-linecap="round"/>')
    out.append(f'<path d="M{f(cx)},{f(base - 165)} v{f(-hgt * 0.9)}" stroke="#c4e8fc" stroke-width="9" stroke-linecap="round"/>'
               f'<path d="M{f(cx)},{f(base - 165)} v{f(-hgt * 0.9)}" stroke="#ffffff" stroke-width="3" stroke-linecap="round"/>')
    rnd = random.Random(frame + 40)
    for _ in range(8):
        a = rnd.uniform(0, 2 * math.pi)
        out.append(f'<circle cx="{f(cx + math.cos(a) * rnd.uniform(20, 110))}" cy="{f(base - 165 - hgt * 0.9 + rnd.uniform(-10, 80))}" r="{f(rnd.uniform(2.5, 5))}" fill="#ffffff" stroke="#8ccdf5" stroke-width="1"/>')
    for k in range(3):
        r = 30 + ((k * 40 + frame * 14) % 120)
        out.append(f'<ellipse cx="{f(cx)}" cy="{f(base - 44)}" rx="{f(r)}" ry="{f(r * 0.12)}" fill="none" stroke="#ffffff" stroke-width="2" opacity="{f(max(0.15, 0.9 - r / 150))}"/>')
    return "\n".join(out)


def balloon(doc, x, y, colour, bob):
    y += bob
    d = f"M{f(x)},{f(y + 40)} C{f(x - 36)},{f(y + 20)} {f(x - 36)},{f(y - 40)} {f(x)},{f(y - 40)} C{f(x + 36)},{f(y - 40)} {f(x + 36)},{f(y + 20)} {f(x)},{f(y + 40)} Z"
    return (f'<path d="M{f(x)},{f(y + 44)} q-10,40 4,80 q10,30 -2,70" fill="none" stroke="#9a6596" stroke-width="2"/>'
            + lit(doc, d, colour, (x - 36, y - 40, x + 36, y + 40), line_w=2.5)
            + f'<path d="M{f(x - 5)},{f(y + 40)} h10 l-5,7 Z" fill="{colour[3]}"/>')


def butterfly(x, y, flap, colour="#bf9cf0"):
    k = [1.0, 0.55, 0.2, 0.55][flap]
    return (f'<g transform="translate({f(x)} {f(y)})">'
            f'<ellipse cx="{f(-12 * k)}" cy="-6" rx="{f(12 * k)}" ry="10" fill="{colour}" stroke="#6540a3" stroke-width="1.5"/>'
            f'<ellipse cx="{f(12 * k)}" cy="-6" rx="{f(12 * k)}" ry="10" fill="{colour}" stroke="#6540a3" stroke-width="1.5"/>'
            f'<ellipse cx="{f(-9 * k)}" cy="8" rx="{f(8 * k)}" ry="7" fill="#ffc9de" stroke="#6540a3" stroke-width="1.5"/>'
            f'<ellipse cx="{f(9 * k)}" cy="8" rx="{f(8 * k)}" ry="7" fill="#ffc9de" stroke="#6540a3" stroke-width="1.5"/>'
            f'<path d="M0,-12 V14" stroke="#381440" stroke-width="3" stroke-linecap="round"/></g>')


def park(doc, frame):
    """Where they meet: the town park by the fountain. Four frames loop at two a second."""
    out = [f'<g id="park{frame + 1}">',
           sky(doc, -128, 700, [(0, "#c4e8fc"), (0.6, "#eef9ff"), (1, "#fff5e0")])]
    out.append(cloud(doc, 150 + frame * 6, 80, 260, 90, seed=2, opacity=0.95))
    out.append(cloud(doc, 600 - frame * 4, 180, 220, 80, seed=4, opacity=0.9))
    out.append(town(doc, 560, seed=3, scale=0.8))
    out.append(ground(doc, 540))
    path = doc.lin(0, 600, 0, 1160, [(0, "#fbe5bf"), (1, "#eac998")])
    out.append(f'<path d="M250,540 L520,540 L820,1170 L-50,1170 Z" fill="{path}"/>')
    for k in range(9):
        y = 560 + k * k * 8
        out.append(f'<path d="M{f(260 - k * 30)},{f(y)} H{f(510 + k * 30)}" stroke="#eac998" stroke-width="2" opacity="0.6"/>')
    out.append(hedge(doc, -20, 230, 520, 600, 7))
    out.append(hedge(doc, 540, 790, 520, 600, 8))
    out.append(tree(doc, 80, 600, 1.3, 5))
    out.append(tree(doc, 690, 600, 1.3, 6))
    out.append(fountain(doc, 384, 640, frame))
    out.append(bench(doc, 110, 700, 1.1))
    out.append(bench(doc, 660, 700, 1.1))
    bob = [0, -10, -18, -9][frame]
    out.append(balloon(doc, 640, 360, ROSE, bob))
    out.append(balloon(doc, 690, 330, SKY, -bob * 0.7))
    out.append(balloon(doc, 600, 320, GOLD, bob * 0.5))
    out.append(butterfly(200 + frame * 14, 420 - [0, 14, 6, -8][frame], frame))
    out.append(butterfly(540 - frame * 12, 470 + [0, -12, 6, 14][frame], (frame + 2) % 4, "#84dfc0"))
    # Glints on the fountain's water move round from frame to frame.
    for k in range(3):
        a = (frame * 0.8 + k * 2.1)
        out.append(f'<path d="{star4(384 + 110 * math.cos(a), 596 + 10 * math.sin(a), 9)}" fill="#ffffff"/>')
    rnd = random.Random(9)
    for _ in range(40):
        out.append(flower5(rnd.uniform(0, 768), rnd.uniform(740, 1150), rnd.uniform(4, 7), rnd.choice(["#ffffff", "#ff8fbb", "#ffe58a", "#bf9cf0"])))
    out.append("</g>")
    return "\n".join(out)


def first_picture(doc):
    """The story opens on the town waking on a sunny morning; the sun twinkles at the top."""
    out = ['<g id="first">', sky(doc, -128, 760, [(0, "#f6dff5"), (0.5, "#fff0f5"), (1, "#fff5e0")])]
    glow = doc.rad(230, 80, 330, [(0, "#fffdf7", 1), (0.3, "#fff8d1", 0.7), (1, "#fff8d1", 0)])
    out.append(f'<circle cx="230" cy="80" r="330" fill="{glow}"/>')
    out.append(lit(doc, ellipse_d(230, 80, 62, 62), GOLD, (168, 18, 292, 142), line_w=3))
    out.append(cloud(doc, 560, 140, 300, 100, seed=6))
    out.append(cloud(doc, 90, 300, 220, 80, seed=7, opacity=0.9))
    far = smooth([(-20, 620), (140, 560), (320, 600), (520, 540), (790, 590)], closed=False)
    out.append(f'<path d="{far} L790,900 L-20,900 Z" fill="#d8efd0"/>')
    out.append(town(doc, 800, seed=5, scale=1.5))
    out.append(ground(doc, 790, ("#fbe5bf", "#eac998")))
    out.append(bunting(doc, (-20, 330), (790, 380), 110, 0))
    out.append(bunting(doc, (-20, 470), (790, 430), 90, 3))
    for k in range(7):
        y = 820 + k * 60
        out.append(f'<path d="M-20,{y} H790" stroke="#eac998" stroke-width="3" opacity="0.6"/>')
        for j in range(8):
            x = (j * 110 + (k % 2) * 55) - 20
            out.append(f'<path d="M{x},{y} v60" stroke="#eac998" stroke-width="3" opacity="0.5"/>')
    for x in (120, 650):
        out.append(lamp_post(doc, x, 1000))
    out.append(tree(doc, 380, 900, 1.2, 8))
    out.append(hedge(doc, -20, 300, 980, 1160, 9))
    out.append(hedge(doc, 470, 790, 990, 1160, 10))
    out.append("</g>")
    return "\n".join(out)


def bunting(doc, a, b, sag, seed):
    """A string of party flags across the street."""
    (x0, y0), (x1, y1) = a, b
    mx, my = (x0 + x1) / 2, (y0 + y1) / 2 + sag * 2
    out = [f'<path d="M{f(x0)},{f(y0)} Q{f(mx)},{f(my)} {f(x1)},{f(y1)}" fill="none" stroke="#9a6596" stroke-width="3"/>']
    cols = [ROSE, MINT, GOLD, LILAC, SKY]
    n = 16
    for k in range(1, n):
        t = k / n
        x = (1 - t) ** 2 * x0 + 2 * (1 - t) * t * mx + t * t * x1
        y = (1 - t) ** 2 * y0 + 2 * (1 - t) * t * my + t * t * y1
        c = cols[(k + seed) % len(cols)]
        d = f"M{f(x - 17)},{f(y)} L{f(x + 17)},{f(y)} L{f(x)},{f(y + 40)} Z"
        out.append(lit(doc, d, c, (x - 17, y, x + 17, y + 40), line_w=2, gloss=False))
    return "\n".join(out)


def lamp_post(doc, x, base):
    return (f'<path d="M{f(x)},{f(base)} V{f(base - 230)}" stroke="#55245a" stroke-width="10" stroke-linecap="round"/>'
            f'<path d="{rect_d(x - 18, base - 270, 36, 44, 10)}" fill="#fff8d1" stroke="#55245a" stroke-width="4"/>'
            f'<path d="M{f(x - 24)},{f(base - 270)} Q{f(x)},{f(base - 296)} {f(x + 24)},{f(base - 270)} Z" fill="#733d72" stroke="#55245a" stroke-width="3"/>')


def night(doc):
    """Night falls over the town: moon, stars, lit windows; the middle stays clear for the words."""
    out = ['<g id="night">', sky(doc, -128, 900, [(0, "#1b1238"), (0.55, "#3a2566"), (1, "#6a4a8c")])]
    rnd = random.Random(4)
    for _ in range(90):
        x, y = rnd.uniform(0, 768), rnd.uniform(-120, 760)
        if 120 < x < 650 and 400 < y < 620:
            continue
        r = rnd.uniform(1.2, 3.2)
        out.append(f'<circle cx="{f(x)}" cy="{f(y)}" r="{f(r)}" fill="#fff8d1" opacity="{f(rnd.uniform(0.5, 1))}"/>')
    for x, y, r in [(120, 120, 14), (660, 300, 12), (90, 640, 10), (700, 700, 9), (420, 40, 11)]:
        out.append(f'<path d="{star4(x, y, r)}" fill="#fff8d1"/>')
    glow = doc.rad(590, 120, 190, [(0, "#fff8d1", 0.55), (1, "#fff8d1", 0)])
    out.append(f'<circle cx="590" cy="120" r="190" fill="{glow}"/>')
    moon = "M640,60 A80,80 0 1,0 650,196 A64,64 0 1,1 640,60 Z"
    out.append(lit(doc, moon, ("#fffdf7", "#fff8d1", "#ffe58a", "#e8c34a", "#a5620f"), (530, 40, 660, 200), line_w=3))
    # The moon is fast asleep.
    out.append('<path d="M562,112 q10,8 20,0" fill="none" stroke="#a5620f" stroke-width="4" stroke-linecap="round"/>'
               '<path d="M566,154 q6,6 14,2" fill="none" stroke="#a5620f" stroke-width="3" stroke-linecap="round"/>'
               f'<ellipse cx="560" cy="130" rx="10" ry="6" fill="{doc.rad(560, 130, 10, [(0, "#ff8fa8", 0.6), (1, "#ff8fa8", 0)])}"/>')
    for k, (x, y, sz) in enumerate([(676, 70, 26), (700, 36, 20), (718, 8, 15)]):
        out.append(f'<text x="{x}" y="{y}" font-family="URW Gothic" font-weight="bold" font-size="{sz}" fill="#fff8d1" '
                   f'opacity="{0.95 - k * 0.2:.2f}">z</text>')
    out.append(cloud(doc, 170, 250, 240, 70, seed=12, tint="#9668d8", opacity=0.35))
    far = smooth([(-20, 820), (160, 780), (380, 810), (560, 770), (790, 800)], closed=False)
    out.append(f'<path d="{far} L790,1170 L-20,1170 Z" fill="#2b1e4f"/>')
    out.append(town(doc, 1000, night=True, seed=5, scale=1.1))
    out.append(ground(doc, 990, ("#3a2d5c", "#221a3f")))
    for x in (90, 690):
        out.append(tree(doc, x, 1080, 1.2, 14 + x, night=True))
    out.append("</g>")
    return "\n".join(out)


def morning(doc):
    """The next morning: the sun comes up pink and gold behind the hills."""
    out = ['<g id="morning">', sky(doc, -128, 800, [(0, "#bf9cf0"), (0.4, "#ffc9de"), (0.75, "#ffe5c8"), (1, "#fff8d1")])]
    glow = doc.rad(384, 700, 420, [(0, "#fffdf7", 1), (0.3, "#ffe58a", 0.7), (1, "#ffc9de", 0)])
    out.append(f'<circle cx="384" cy="700" r="420" fill="{glow}"/>')
    for a in range(-170, 0, 14):
        r = math.radians(a)
        out.append(f'<path d="M384,700 L{f(384 + 900 * math.cos(r - 0.035))},{f(700 + 900 * math.sin(r - 0.035))} '
                   f'L{f(384 + 900 * math.cos(r + 0.035))},{f(700 + 900 * math.sin(r + 0.035))} Z" fill="#fffdf7" opacity="0.25"/>')
    out.append(lit(doc, ellipse_d(384, 700, 110, 110), GOLD, (274, 590, 494, 810), line_w=3))
    # The sun wakes up smiling.
    out.append('<path d="M340,668 q12,-14 24,0 M404,668 q12,-14 24,0" fill="none" stroke="#a5620f" stroke-width="5" stroke-linecap="round"/>'
               '<path d="M356,700 Q384,728 412,700" fill="none" stroke="#a5620f" stroke-width="5" stroke-linecap="round"/>'
               f'<ellipse cx="330" cy="696" rx="16" ry="10" fill="{doc.rad(330, 696, 16, [(0, "#ff8fa8", 0.7), (1, "#ff8fa8", 0)])}"/>'
               f'<ellipse cx="438" cy="696" rx="16" ry="10" fill="{doc.rad(438, 696, 16, [(0, "#ff8fa8", 0.7), (1, "#ff8fa8", 0)])}"/>')
    out.append(cloud(doc, 150, 300, 260, 80, seed=21, tint="#ffc9de", opacity=0.9))
    out.append(cloud(doc, 620, 220, 240, 80, seed=22, tint="#ffc9de", opacity=0.9))
    for x, y in [(200, 420), (240, 400), (560, 360)]:
        out.append(f'<path d="M{x - 14},{y} q7,-8 14,0 q7,-8 14,0" fill="none" stroke="#55245a" stroke-width="3" stroke-linecap="round"/>')
    hills = smooth([(-20, 760), (200, 700), (384, 740), (560, 690), (790, 740)], closed=False)
    out.append(f'<path d="{hills} L790,1170 L-20,1170 Z" fill="#bfe890"/>')
    out.append(town(doc, 1000, seed=8, scale=1.1))
    out.append(ground(doc, 990))
    for x in (90, 690):
        out.append(tree(doc, x, 1080, 1.2, 30 + x))
    out.append(hedge(doc, 160, 620, 1060, 1170, 23))
    rnd = random.Random(17)
    for _ in range(24):
        out.append(flower5(rnd.uniform(0, 768), rnd.uniform(1010, 1150), rnd.uniform(5, 8), rnd.choice(["#ffffff", "#ff8fbb", "#ffe58a"])))
    out.append("</g>")
    return "\n".join(out)


def room(doc):
    """Emma's bedroom, where the phone rings: bed, window on the morning, shelves, a rug."""
    out = ['<g id="room">']
    wall = doc.lin(0, -128, 0, 900, [(0, "#f6efff"), (1, "#ecdffb")])
    out.append(f'<rect x="-20" y="-140" width="810" height="1310" fill="{wall}"/>')
    for x in range(-20, 800, 64):
        out.append(f'<path d="M{x},-140 V880" stroke="#dfcafa" stroke-width="14" opacity="0.5"/>')
        for y in range(-100, 860, 96):
            out.append(f'<path d="{heart_d(x + 32, y + (x // 64 % 2) * 48, 12)}" fill="#ffc9de" opacity="0.7"/>')
    floor = doc.lin(0, 860, 0, 1160, [(0, "#e6b687"), (1, "#c98c5c")])
    out.append(f'<path d="M-20,860 H790 V1170 H-20 Z" fill="{floor}"/>')
    for k in range(8):
        out.append(f'<path d="M{-20 + k * 110},860 L{-120 + k * 140},1170" stroke="#9c6040" stroke-width="2" opacity="0.5"/>')
    out.append(f'<path d="M-20,852 H790 V874 H-20 Z" fill="#fff5e0" stroke="#b8905f" stroke-width="2"/>')
    # The window with the morning sun.
    wx, wy, ww, wh = 470, 160, 250, 300
    glass = doc.lin(0, wy, 0, wy + wh, [(0, "#ffc9de"), (0.6, "#ffe5c8"), (1, "#fff8d1")])
    out.append(f'<path d="{rect_d(wx - 14, wy - 14, ww + 28, wh + 28, 20)}" fill="#ffffff" stroke="#9668d8" stroke-width="4"/>')
    out.append(f'<path d="{rect_d(wx, wy, ww, wh, 10)}" fill="{glass}" stroke="#9668d8" stroke-width="3"/>')
    out.append(f'<circle cx="{wx + 170}" cy="{wy + 220}" r="46" fill="#ffe58a" stroke="#e89a1f" stroke-width="3"/>')
    out.append(cloud(doc, wx + 80, wy + 90, 110, 40, seed=31))
    out.append(f'<path d="M{wx + ww / 2},{wy} V{wy + wh} M{wx},{wy + wh / 2} H{wx + ww}" stroke="#ffffff" stroke-width="10"/>')
    # Curtains tied back at either side of the window.
    mid = wx + ww / 2
    for side in (-1, 1):
        def X(v):
            return mid + (v - mid) * (1 if side < 0 else -1)
        d = (f"M{f(X(wx - 64))},{wy - 30} H{f(X(wx + 30))} Q{f(X(wx - 4))},{wy + 130} {f(X(wx - 26))},{wy + 190} "
             f"Q{f(X(wx - 6))},{wy + 260} {f(X(wx + 14))},{wy + wh + 44} H{f(X(wx - 74))} Q{f(X(wx - 60))},{wy + 200} {f(X(wx - 64))},{wy - 30} Z")
        xs = sorted([X(wx - 74), X(wx + 30)])
        out.append(lit(doc, d, ROSE, (xs[0], wy - 30, xs[1], wy + wh + 44), line_w=3))
        out.append(f'<path d="M{f(X(wx - 40))},{wy - 20} Q{f(X(wx - 36))},{wy + 120} {f(X(wx - 44))},{wy + 186} '
                   f'M{f(X(wx - 52))},{wy + 200} Q{f(X(wx - 50))},{wy + 300} {f(X(wx - 56))},{wy + wh + 36}" fill="none" stroke="#f0569a" stroke-width="2.5" opacity="0.7"/>')
        out.append(f'<path d="{rect_d(min(X(wx - 70), X(wx - 20)), wy + 180, 50, 16, 8)}" fill="#ffc943" stroke="#a5620f" stroke-width="2"/>')
    out.append(f'<path d="M{wx - 70},{wy - 30} H{wx + ww + 70}" stroke="#9668d8" stroke-width="10" stroke-linecap="round"/>')
    # Shelf with a teddy, books and a plant.
    out.append(lit(doc, rect_d(40, 300, 240, 18, 6), WOOD, (40, 300, 280, 318), line_w=2.5, gloss=False))
    for k, col in enumerate([ROSE, SKY, MINT, GOLD]):
        out.append(lit(doc, rect_d(60 + k * 26, 220 - k * 4 % 12, 22, 80 + k * 4 % 12, 4), col, (60 + k * 26, 220, 82 + k * 26, 300), line_w=2))
    out.append(lit(doc, "M200,300 C190,280 192,260 210,258 C214,240 246,240 250,258 C268,260 270,280 260,300 Z", ("#fff5e0", "#f7dcb8", "#e6b687", "#c98c5c", "#6a3c2c"), (190, 240, 270, 300), line_w=2.5))
    out.append('<circle cx="216" cy="250" r="9" fill="#e6b687" stroke="#6a3c2c" stroke-width="2"/><circle cx="244" cy="250" r="9" fill="#e6b687" stroke="#6a3c2c" stroke-width="2"/>'
               '<circle cx="222" cy="272" r="3" fill="#381440"/><circle cx="238" cy="272" r="3" fill="#381440"/>')
    # A framed heart picture.
    out.append(f'<path d="{rect_d(90, 420, 130, 110, 8)}" fill="#fff0f5" stroke="#ffc943" stroke-width="10"/>'
               f'<path d="{heart_d(155, 475, 60)}" fill="#ff8fbb" stroke="#b82d6f" stroke-width="3"/>')
    # The bed on the left, the dresser on the right.
    head = "M-20,600 Q60,560 140,600 V900 H-20 Z"
    out.append(lit(doc, head, LILAC, (-20, 560, 140, 900), line_w=3))
    bed = "M-20,760 H220 Q250,760 250,790 V930 H-20 Z"
    out.append(lit(doc, bed, ROSE, (-20, 760, 250, 930), line_w=3))
    out.append(lit(doc, "M10,720 Q70,690 130,720 Q140,760 120,770 H20 Q0,760 10,720 Z", ("#ffffff", "#ffffff", "#fdfaff", "#dfcafa", "#9668d8"), (0, 690, 140, 770), line_w=2.5))
    for k in range(4):
        out.append(f'<path d="{heart_d(40 + k * 55, 850, 20)}" fill="#fff0f5" opacity="0.85"/>')
    out.append(lit(doc, rect_d(560, 660, 190, 240, 10), CREAM, (560, 660, 750, 900), line_w=3))
    for k in range(3):
        out.append(f'<path d="{rect_d(574, 676 + k * 74, 162, 60, 6)}" fill="none" stroke="#b8905f" stroke-width="2.5"/>'
                   f'<circle cx="655" cy="{706 + k * 74}" r="6" fill="#ffc943" stroke="#a5620f" stroke-width="1.5"/>')
    out.append(f'<path d="M620,660 v-40 h70 v40" fill="#bfe890" stroke="#2f6b40" stroke-width="2.5"/>')
    out.append(lit(doc, scallop(655, 590, 56, 40, 7, 0.1, 5), LEAF, (599, 550, 711, 630), line_w=2.5))
    # The rug she stands on.
    rug = doc.rad(384, 1080, 300, [(0, "#ffc9de"), (0.7, "#ff8fbb"), (1, "#f0569a")], ry=60)
    out.append(f'<ellipse cx="384" cy="1090" rx="300" ry="64" fill="{rug}" stroke="#b82d6f" stroke-width="3"/>'
               f'<ellipse cx="384" cy="1090" rx="240" ry="46" fill="none" stroke="#fff0f5" stroke-width="4" stroke-dasharray="10 8"/>')
    out.append("</g>")
    return "\n".join(out)


def props(doc):
    out = []
    # The pink heart between them, about (0, 0).
    out.append('<g id="heart">' + lit(doc, heart_d(0, 0, 230), ROSE, (-115, -115, 115, 115), line_w=6) +
               '<path d="M-70,-60 Q-60,-86 -30,-88" fill="none" stroke="#ffffff" stroke-width="12" stroke-linecap="round" opacity="0.8"/>'
               + sparkle(doc, 80, -80, 22) + "</g>")
    # The ringing phone: John calling, with his face in the picture.
    ph = ['<g id="mobile">']
    body = rect_d(-190, -340, 380, 680, 56)
    ph.append(f'<path d="{body}" fill="#381440" opacity="0.25" transform="translate(8,10)"/>')
    ph.append(lit(doc, body, ROSE, (-190, -340, 190, 340), line_w=6))
    scr = doc.lin(0, -290, 0, 290, [(0, "#9668d8"), (0.5, "#bf9cf0"), (1, "#ffc9de")])
    ph.append(f'<path d="{rect_d(-166, -296, 332, 592, 30)}" fill="{scr}" stroke="#b82d6f" stroke-width="3"/>')
    ph.append(f'<path d="{rect_d(-40, -322, 80, 12, 6)}" fill="#b82d6f" opacity="0.6"/>')
    for k in range(3):
        ph.append(f'<circle cx="0" cy="-110" r="{f(104 + k * 24)}" fill="none" stroke="#ffffff" stroke-width="3" opacity="{f(0.6 - k * 0.18)}"/>')
    ph.append(f'<circle cx="0" cy="-110" r="96" fill="#eef9ff" stroke="#ffffff" stroke-width="6"/>')
    john = figures.john(doc)
    cp = doc.clip(ellipse_d(0, -110, 92, 92))
    ph.append(f'<g clip-path="{cp}"><g transform="translate(0 500) scale(0.95)">' +
              "".join(john.parts[p][0] for p in ("torso", "head", "eyes", "mouth_open", "hairfront")) + "</g></g>")
    ph.append(f'<path d="{heart_d(60, -40, 40)}" fill="#ff8fbb" stroke="#b82d6f" stroke-width="3"/>')
    for k, y in enumerate((40, 74)):
        ph.append(f'<path d="{rect_d(-100 + k * 30, y, 200 - k * 60, 16, 8)}" fill="#ffffff" opacity="{0.9 - k * 0.3}"/>')
    for x, col, rot in ((-86, MINT, -20), (86, ROSE, 135)):
        ph.append(lit(doc, ellipse_d(x, 200, 46, 46), col, (x - 46, 154, x + 46, 246), line_w=4))
        ph.append(handset(x, 200, rot, col[4]))
    ph.append('</g>')
    out.append("\n".join(ph))
    # The buzz beside the phone (the left one is this, mirrored by the game).
    vib = ['<g id="vibration">']
    for k in range(3):
        r = 34 + k * 26
        vib.append(f'<path d="M{f(-20 + k * 2)},{f(-r)} A{f(r)},{f(r)} 0 0,1 {f(-20 + k * 2)},{f(r)}" fill="none" stroke="#ffffff" '
                   f'stroke-width="12" stroke-linecap="round" opacity="0.9"/>'
                   f'<path d="M{f(-20 + k * 2)},{f(-r)} A{f(r)},{f(r)} 0 0,1 {f(-20 + k * 2)},{f(r)}" fill="none" stroke="#f0569a" '
                   f'stroke-width="6" stroke-linecap="round"/>')
    vib.append("</g>")
    out.append("\n".join(vib))
    # The dialogue board: a deep plum panel with a gold rim and hearts, drawn at true size (it shows unsqueezed).
    b = ['<g id="board">']
    panel = rect_d(-384, -196, 768, 392, 60)
    b.append(f'<path d="{panel}" fill="#381440" opacity="0.3" transform="translate(0,10)"/>')
    b.append(lit(doc, panel, GOLD, (-384, -196, 768, 392), line_w=4, gloss=False))
    inner = rect_d(-362, -174, 724, 348, 46)
    fill = doc.lin(0, -174, 0, 174, [(0, "#733d72"), (0.5, "#55245a"), (1, "#4a1f50")])
    b.append(f'<path d="{inner}" fill="{fill}" stroke="#a5620f" stroke-width="3"/>')
    b.append(f'<path d="M-330,-150 Q0,-176 330,-150" fill="none" stroke="#9a6596" stroke-width="6" stroke-linecap="round" opacity="0.6"/>')
    for x, y in ((-350, -170), (350, -170), (-350, 170), (350, 170)):
        b.append(f'<path d="{heart_d(x, y, 40)}" fill="#ff8fbb" stroke="#b82d6f" stroke-width="3"/>')
    b.append("</g>")
    out.append("\n".join(b))
    out.append(f'<g id="shine">{twinkle(doc, 0, 0, 28)}</g>')
    skip = ['<g id="skip">', lit(doc, rect_d(-56, -34, 112, 68, 34), ROSE, (-56, -34, 56, 34), line_w=3),
            f'<path d="{rect_d(-46, -27, 92, 20, 10)}" fill="#ffffff" opacity="0.3"/>', "</g>"]
    out.append("\n".join(skip))
    return "\n".join(out)


def write(out):
    doc = Doc((0, -128, 768, 1280), "st")
    doc.add(first_picture(doc), *[park(doc, k) for k in range(4)], night(doc), morning(doc), room(doc), props(doc))
    (out / "story.svg").write_text(doc.text("The story layer at true proportion: SVG y = 1024 - stage y."))
    for rig in (rigs.view2(), rigs.view3(), rigs.view4()):
        (out / rig.src).write_text(rig.doc.text(f"{rig.name}, drawn about the rig's origin in the story."))
        (out / f"{rig.name}.rig").write_text(rig.text())


def stages():
    def row(name, x, y, extra=""):
        return f"{name}  {f(x)},{f(stage_y(y))}  {extra}".rstrip()

    bg = "Story_BkgChange{n}.png  384,512  scale=1,1.25"
    skip = "Shop_RestoreBlank.png  689,%s  scale=1,1.25" % f(stage_y(957))
    heart = row("Story_PinkHeart.png", 368, 416, "scale=0.55,0.44")
    board = lambda y: row("Story_StoryBoard.png", 384, y, "scale=1,1.25")  # noqa: E731
    v2 = lambda anim: f'"View 2.json"  400,{f(stage_y(-5))}  anim={anim}'  # noqa: E731
    out = [
        "\n".join(["# 0-3 s: the first picture, its sun twinkling",
                    "[stage story-first 768x1280 1]", "Story_Bkg1.png  384,512  scale=1,1.25"] +
                   [row("Shine.png", x, y, "scale=1,1.25") for x, y in [(321, 977), (530, 915), (245, 836), (138, 798), (163, 959)]]
                   + [skip]),
        "\n".join(["# 6-8 s: he walks up and waves, she waves back", "[stage story-meet 768x1280 1]",
                    bg.format(n=2), v2("Entry@1.8"), skip]),
        "\n".join(["# 8-14 s: the first line, the heart between them", "[stage story-line1 768x1280 1]",
                    bg.format(n=1), heart, v2("Idle@0.5"), board(140), skip]),
        "\n".join(["# 15-17 s: his phone in her hand, just before the zoom", "[stage story-phone 768x1280 1]",
                    bg.format(n=3), v2("Phone@2.4"), skip]),
        "\n".join(["# 17-20 s: she types his number (the close-up at its last digit)", "[stage story-dial 768x1280 1]",
                    bg.format(n=4), "view3_dial.png  384,512", skip]),
        "\n".join(["# then night falls (the game writes the words on it) and morning comes",
                    "[stage story-night 768x1280 1]", "Story_Night-View.png  384,512  scale=1,1.25", skip]),
        "\n".join(["[stage story-morning 768x1280 1]", "Story_Morning-View.png  384,512  scale=1,1.25", skip]),
        "\n".join(["# the phone rings in her room", "[stage story-ring 768x1280 1]",
                    "Story_Roombg.png  384,512  scale=1,1.25", row("Story_mobile.png", 373, 520),
                    row("view_vibration_left.png", 83, 520), row("Story_Vibration.png", 663, 520), skip]),
        "\n".join(["# she answers; the last two lines rise over her", "[stage story-call 768x1280 1]",
                    "Story_Roombg.png  384,512  scale=1,1.25", f'"View 4.json"  369,{f(stage_y(-160))}  anim=Call@2.4',
                    board(100), skip]),
    ]
    return [o + "\n" for o in out]
