#!/usr/bin/env python3
"""Writes the makeup table's sources: one SVG per colour series, the series tables, the tools, the panel and the room.

    python3 art/makeup/draw.py && art/bake makeup --sheet

The painted pictures are drawn over Emma's head in the makeup scene's coordinates (SVG y = 1024 - scene y), so each
registers on her face when the game centres it on its layer's place. Only the left eye and cheek are drawn; the right
ones are their mirror about x 320.5, as in her own drawing. A series is drawn once in its first colourway; the tables
(lips.tsv, shadow.tsv, ...) list the colourways, and tools and thumbnails use the same tables, so every tool shows the
colour it paints. Tools are drawn about their own centre (0, 0); their tip, where the paint lands, is at the offset the
game stamps with (x right, y up there, so SVG y = -y).
"""
import math
import random
from pathlib import Path

HERE = Path(__file__).resolve().parent
MIRROR = "matrix(-1 0 0 1 641 0)"
HEAD = ('<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
        'width="{w}" height="{h}" viewBox="{vb}">\n')

# Emma's landmarks (head.svg): the left eye opening, the lips.
EYE = ("M 179,416 C 184,386 206,364 233,364 C 259,364 279,384 282,419 "
       "C 272,442 254,453 234,453 C 212,453 190,441 179,416 Z")
LIP_TOP = ("M 285,532 C 294,527 303,522 311,521 C 315,521 318,524 320,526 C 322,524 325,521 329,521 "
           "C 337,522 346,527 355,532 C 342,539 331,541 320,541 C 309,541 298,539 285,532 Z")
LIP_BOTTOM = ("M 288,535 C 299,541 310,543 320,543 C 330,543 341,541 352,535 C 347,551 335,559 320,559 "
              "C 305,559 293,551 288,535 Z")
LIP_LINE = "M 284,531 C 297,540 309,543 320,543 C 331,543 343,540 356,531"
LIP_CORNERS = "M 280,527 C 282,531 284,533 287,534 M 360,527 C 358,531 356,533 353,534"

# ---------------------------------------------------------------- colourways
# Each series: the colour names of its drawing, then one row of colours per colourway (row 1 is the drawing's own).
LIPS = ("light base shade line", [
    ("#ff6f82", "#e0223f", "#a8102e", "#76091f"),   # 1 cherry red
    ("#ffa6cf", "#f0569a", "#c02f78", "#861a55"),   # 2 pink
    ("#ffad96", "#f26b5b", "#c8423e", "#8c2828"),   # 3 coral
    ("#e273a8", "#a8245e", "#7a1446", "#520c30"),   # 4 berry
    ("#f9bdb4", "#dc8a84", "#b0625e", "#7e3e3c"),   # 5 nude rose
    ("#c795e3", "#8e4cb8", "#64308a", "#441c62"),   # 6 plum
    ("#ff8be6", "#e0269e", "#a81478", "#700c50"),   # 7 fuchsia
    ("#ffc299", "#ff8a4a", "#d85a26", "#9a3a14"),   # 8 peach
])
SHADOW = ("light base deep glow", [
    ("#ffc2dc", "#f57aae", "#c8467e", "#fff0f6"),   # 1 rose
    ("#e4ccff", "#b48cf0", "#7e52c4", "#f8f0ff"),   # 2 lilac
    ("#ffe0b0", "#f5b062", "#c8782e", "#fff6d8"),   # 3 peach gold
    ("#c8f5e0", "#6fd6b0", "#2f9a7c", "#f0fff8"),   # 4 mint
    ("#cfe8ff", "#72b4f0", "#3a72c0", "#f2f9ff"),   # 5 sky
    ("#e8b8e0", "#a85a9e", "#6e2a6a", "#fbe8f6"),   # 6 plum
    ("#f0d0a8", "#c88a58", "#8a5430", "#fff0dc"),   # 7 bronze
    ("#ffc8b8", "#ff8a70", "#d0503e", "#fff0ea"),   # 8 coral
    ("#b8ecec", "#3cb8c0", "#1e7a88", "#eaffff"),   # 9 teal
    ("#e2dcf2", "#9a90b8", "#5e5478", "#fdfcff"),   # 10 smoky violet
])
BLUSH = ("light base deep", [
    ("#ffc2d4", "#ff7fa6", "#e0507e"),   # 1 baby pink
    ("#ffd4b8", "#ff9f70", "#e87048"),   # 2 peach
    ("#eeaed2", "#d05a9a", "#a03070"),   # 3 berry
    ("#ffbcae", "#ff7a68", "#e04a40"),   # 4 coral
    ("#f9bccb", "#e87896", "#c04a6e"),   # 5 rose
    ("#ffdcb0", "#ffae60", "#e08030"),   # 6 apricot
    ("#e6bcd8", "#c080b0", "#905080"),   # 7 mauve
    ("#ffacb2", "#f04a5a", "#c02a3c"),   # 8 cherry
    ("#f4cdf4", "#d890e0", "#a860b8"),   # 9 lilac pink
    ("#ffe4c2", "#f8b888", "#d88a58"),   # 10 golden peach
])
# Brows and liners share colours 1 and 4 (one thumbnail each serves both).
BROW = ("light base dark", [
    ("#7a4c38", "#4a2a20", "#2e1812"),   # 1 espresso
    ("#c8925e", "#9a6438", "#6e4424"),   # 2 honey
    ("#b8664a", "#8a3e26", "#5e2414"),   # 3 auburn
    ("#5e4266", "#3a2240", "#22122a"),   # 4 plum black
])
LINER = ("light base dark", [
    ("#7a4c38", "#4a2a20", "#2e1812"),   # 1 espresso
    ("#b07ae8", "#7b3fc0", "#4e1f8a"),   # 2 violet
    ("#5a9ae8", "#1e63b8", "#123c7c"),   # 3 sapphire
    ("#5e4266", "#3a2240", "#22122a"),   # 4 plum black
])
LASH = ("light base", [
    ("#4a2444", "#2a1020"),   # 1 black
    ("#8a5236", "#4e2816"),   # 2 brown
    ("#4a7ad0", "#1a3c86"),   # 3 blue
    ("#a466e0", "#5a1e96"),   # 4 violet
])


def col(series, row, name):
    names, rows = series
    return rows[row - 1][names.split().index(name)]


def write_table(path, title, series):
    names, rows = series
    lines = [f"# {title}: colourway, then each colour of the drawing (its colourway 1: {names}) swapped", "1"]
    for key, row in enumerate(rows[1:], 2):
        lines.append(f"{key:<3} " + "  ".join(f"{old}={new}" for old, new in zip(rows[0], row)))
    path.write_text("\n".join(lines) + "\n")


# ---------------------------------------------------------------- drawing functions
def stops(*items):
    out = []
    for item in items:
        o, c = item[0], item[1]
        a = f' stop-opacity="{item[2]}"' if len(item) > 2 else ""
        out.append(f'<stop offset="{o}" stop-color="{c}"{a}/>')
    return "".join(out)


def lin(gid, x1, y1, x2, y2, *items, user=False):
    units = ' gradientUnits="userSpaceOnUse"' if user else ""
    return f'<linearGradient id="{gid}" x1="{x1}" y1="{y1}" x2="{x2}" y2="{y2}"{units}>{stops(*items)}</linearGradient>'


def rad(gid, cx, cy, r, *items, user=False, fx=None, fy=None):
    units = ' gradientUnits="userSpaceOnUse"' if user else ""
    focus = f' fx="{fx}" fy="{fy}"' if fx is not None else ""
    return f'<radialGradient id="{gid}" cx="{cx}" cy="{cy}" r="{r}"{focus}{units}>{stops(*items)}</radialGradient>'


def blur(fid, sd):
    return (f'<filter id="{fid}" x="-60%" y="-60%" width="220%" height="220%">'
            f'<feGaussianBlur stdDeviation="{sd}"/></filter>')


def star(x, y, r, fill="#ffffff", opacity=1.0, turn=0):
    """A four-pointed glint."""
    k = r * 0.22
    pts = []
    for i in range(8):
        a = math.radians(turn + i * 45)
        d = r if i % 2 == 0 else k
        pts.append(f"{x + d * math.sin(a):.2f},{y - d * math.cos(a):.2f}")
    return f'<path d="M {" L ".join(pts)} Z" fill="{fill}" opacity="{opacity}"/>'


def glitter(rng, inside, count, colours, size=(0.6, 1.6), stars=0.25, star_size=(3, 6)):
    """Dots and glints scattered where inside(x, y) holds; inside gives a box to sample from as well."""
    (x0, y0, x1, y1), test = inside
    out, tries = [], 0
    while len(out) < count and tries < count * 60:
        tries += 1
        x, y = rng.uniform(x0, x1), rng.uniform(y0, y1)
        if not test(x, y):
            continue
        c = rng.choice(colours)
        if rng.random() < stars:
            out.append(star(x, y, rng.uniform(*star_size), c, rng.uniform(0.75, 1), rng.choice((0, 0, 15, 45))))
        else:
            out.append(f'<circle cx="{x:.1f}" cy="{y:.1f}" r="{rng.uniform(*size):.2f}" fill="{c}" '
                       f'opacity="{rng.uniform(0.55, 1):.2f}"/>')
    return "".join(out)


def in_ellipse(cx, cy, rx, ry, turn=0.0):
    a = math.radians(turn)

    def test(x, y):
        dx, dy = x - cx, y - cy
        u = dx * math.cos(a) + dy * math.sin(a)
        v = -dx * math.sin(a) + dy * math.cos(a)
        return (u / rx) ** 2 + (v / ry) ** 2 <= 1
    r = max(rx, ry)
    return (cx - r, cy - r, cx + r, cy + r), test


def both(inner):
    """The left-side drawing and its mirror."""
    return f'<g>{inner}</g><g transform="{MIRROR}">{inner}</g>'


def face_file(name, defs, groups, comment):
    text = HEAD.format(w=768, h=1280, vb="0 -128 768 1280")
    text += f"<!-- {comment} -->\n<defs>\n" + "\n".join(defs) + "\n</defs>\n"
    # Her head as a hidden reference layer, for drawing over in an editor.
    text += '<g id="reference" style="display:none"><use xlink:href="../emma/head.svg#bust-all"/></g>\n'
    text += "\n".join(groups) + "\n</svg>\n"
    (HERE / name).write_text(text)


# Her face without the eye openings: shadow, liner and blush stay on her skin and out of her eyes.
FACE = ("M 320,168 C 396,168 466,222 472,318 C 476,366 472,410 468,450 C 468,514 452,562 416,590 "
        "C 390,608 356,615 320,615 C 284,615 250,608 224,590 C 188,562 172,514 172,450 C 168,410 164,366 168,318 "
        "C 174,222 244,168 320,168 Z")
HOLES = ('<mask id="holes" maskUnits="userSpaceOnUse" x="-200" y="-200" width="1200" height="1600">'
         f'<path d="{FACE}" fill="#ffffff"/>'
         f'<path d="{EYE}" fill="#000000"/><path d="{EYE}" fill="#000000" transform="{MIRROR}"/></mask>')


# ---------------------------------------------------------------- lips
def lips_svg():
    L = lambda n: col(LIPS, 1, n)  # noqa: E731
    defs = [
        lin("lipTopFill", 0, 520, 0, 541, (0, L("light")), (0.55, L("base")), (1, L("shade")), user=True),
        lin("lipBottomFill", 0, 541, 0, 560, (0, L("shade")), (0.35, L("base")), (1, L("light")), user=True),
        blur("soft1", 1.0), blur("soft2", 2.0), blur("soft06", 0.6),
        # the glitter lipstick's case, lit from the left
        lin("caseGold", 0, 0, 1, 0, (0, "#fff8d1"), (0.3, "#ffe58a"), (0.65, "#ffc943"), (1, "#c98a1f")),
        lin("caseRose", 0, 0, 1, 0, (0, "#fff0f5"), (0.3, "#ffc9de"), (0.7, "#f0a0c0"), (1, "#c0608a")),
        lin("bullet", 0, 0, 1, 0, (0, L("light")), (0.35, L("base")), (1, L("shade"))),
        lin("clear", 0, 0, 1, 0, (0, "#ffffff", 0.85), (0.3, "#f6efff", 0.45), (0.7, "#dfcafa", 0.35),
            (1, "#9668d8", 0.55)),
    ]

    def lips(glitter_on):
        g = [f'<path d="{LIP_TOP}" fill="url(#lipTopFill)" stroke="{L("shade")}" stroke-width="1.2"/>',
             f'<path d="{LIP_BOTTOM}" fill="url(#lipBottomFill)" stroke="{L("shade")}" stroke-width="1.2"/>',
             # the gap between the lips, where the mouth closes
             f'<path d="M 286,532 C 298,539 309,541 320,541 C 331,541 342,539 354,532 C 342,541 331,543 320,543 '
             f'C 309,543 298,541 286,532 Z" fill="{L("shade")}"/>',
             # a soft shade along the parting and the cupid's bow
             f'<path d="M 292,536 C 302,541 311,543 320,543 C 329,543 338,541 348,536" fill="none" '
             f'stroke="{L("line")}" stroke-width="4" opacity="0.35" filter="url(#soft2)"/>',
             f'<path d="{LIP_LINE}" fill="none" stroke="{L("line")}" stroke-width="2.4" stroke-linecap="round"/>',
             f'<path d="{LIP_CORNERS}" fill="none" stroke="{L("shade")}" stroke-width="2" stroke-linecap="round"/>',
             # gloss: a wide soft sheen on the lower lip, a crisp highlight on it, a glint on each peak
             '<ellipse cx="316" cy="550" rx="17" ry="5.2" fill="#ffffff" opacity="0.5" filter="url(#soft2)"/>',
             '<path d="M 305,549 C 310,546 318,546 325,548 C 318,551 311,552 305,549 Z" fill="#ffffff" opacity="0.92"/>',
             '<circle cx="332" cy="550" r="1.6" fill="#ffffff" opacity="0.9"/>',
             '<ellipse cx="307" cy="526" rx="5" ry="1.9" fill="#ffffff" opacity="0.75" transform="rotate(-14 307 526)"/>',
             '<ellipse cx="334" cy="526.5" rx="3.2" ry="1.4" fill="#ffffff" opacity="0.55" transform="rotate(14 334 526.5)"/>',
             f'<path d="M 299,551 C 306,555 313,556 320,556" fill="none" stroke="{L("light")}" stroke-width="1.4" '
             'stroke-linecap="round" opacity="0.7"/>']
        if glitter_on:
            rng = random.Random(7)
            top = ((286, 521, 354, 541), lambda x, y: y > 524 + abs(x - 320) * 0.05 and y < 539 - abs(x - 320) * 0.09)
            bottom = ((290, 543, 350, 558), lambda x, y: y > 544 and y < 558 - ((x - 320) / 30) ** 2 * 12)
            sparks = ["#ffffff", "#ffffff", "#fff8d1", L("light")]
            g.append(glitter(rng, top, 45, sparks, (0.35, 0.9), 0.1, (2.2, 3.6)))
            g.append(glitter(rng, bottom, 60, sparks, (0.35, 0.95), 0.12, (2.2, 4)))
            g.append(star(327, 546, 4.2, "#ffffff", 1, 0))
            g.append(star(301, 529, 3.2, "#ffffff", 0.95, 45))
        return "".join(g)

    # lipstick, about 70 x 190: bullet up, its tip at (0, -98)
    def lipstick():
        return ("".join([
            '<ellipse cx="0" cy="96" rx="30" ry="4" fill="#381440" opacity="0.12"/>',
            '<path d="M -30,10 L 30,10 L 30,88 C 30,94 26,96 20,96 L -20,96 C -26,96 -30,94 -30,88 Z" '
            'fill="url(#caseRose)" stroke="#b82d6f" stroke-width="2.4"/>',
            '<path d="M -22,16 L -22,88" stroke="#ffffff" stroke-width="5" stroke-linecap="round" opacity="0.6"/>',
            '<path d="M -30,28 L 30,28 M -30,80 L 30,80" stroke="#b82d6f" stroke-width="1.6" opacity="0.6"/>',
            f'<path d="M -20,-30 L 20,-30 L 20,12 L -20,12 Z" fill="url(#caseGold)" stroke="#a5620f" stroke-width="2.2"/>',
            '<path d="M -14,-26 L -14,8" stroke="#ffffff" stroke-width="3.5" stroke-linecap="round" opacity="0.75"/>',
            # the bullet, slanted to a point at the very top
            f'<path d="M -16,-28 L -16,-74 C -16,-84 -6,-94 2,-97 C 8,-96 16,-90 16,-80 L 16,-28 Z" fill="url(#bullet)" '
            f'stroke="{L("line")}" stroke-width="2.2" stroke-linejoin="round"/>',
            f'<path d="M -16,-74 C -6,-80 6,-84 16,-80" fill="none" stroke="{L("shade")}" stroke-width="1.6" opacity="0.7"/>',
            '<path d="M -10,-34 L -10,-72 C -8,-80 -4,-86 0,-89" fill="none" stroke="#ffffff" stroke-width="3.5" '
            'stroke-linecap="round" opacity="0.65"/>',
        ]))

    # the glitter lipstick: a clear case with a glitter bullet, about 62 x 186, tip at (0, -88)
    def glitter_stick():
        rng = random.Random(3)
        inside = ((-13, -86, 13, -24), lambda x, y: y > -84 + abs(x) * 0.3)
        return "".join([
            '<path d="M -26,18 L 26,18 L 26,84 C 26,90 22,92 16,92 L -16,92 C -22,92 -26,90 -26,84 Z" '
            'fill="url(#caseGold)" stroke="#a5620f" stroke-width="2.4"/>',
            '<path d="M -18,24 L -18,84" stroke="#ffffff" stroke-width="5" stroke-linecap="round" opacity="0.7"/>',
            '<path d="M -26,34 L 26,34" stroke="#a5620f" stroke-width="1.6" opacity="0.6"/>',
            star(8, 60, 9, "#ffffff", 0.95), star(-6, 76, 5, "#fff8d1", 0.9, 45),
            '<path d="M -20,-26 L 20,-26 L 20,20 L -20,20 Z" fill="url(#clear)" stroke="#9668d8" stroke-width="2"/>',
            f'<path d="M -14,-22 L -14,18 L 14,18 L 14,-22 Z" fill="{L("base")}" opacity="0.45"/>',
            f'<path d="M -14,-24 L -14,-66 C -14,-76 -5,-85 2,-88 C 8,-87 14,-82 14,-72 L 14,-24 Z" fill="url(#bullet)" '
            f'stroke="{L("line")}" stroke-width="2.2" stroke-linejoin="round"/>',
            glitter(rng, inside, 40, ["#ffffff", "#fff8d1", L("light")], (0.5, 1.2), 0.2, (2.5, 4)),
            '<path d="M -9,-30 L -9,-64 C -7,-72 -4,-78 0,-81" fill="none" stroke="#ffffff" stroke-width="3" '
            'stroke-linecap="round" opacity="0.6"/>',
            '<path d="M -16,-20 L -16,16" stroke="#ffffff" stroke-width="3" stroke-linecap="round" opacity="0.8"/>',
            star(9, -62, 6, "#ffffff", 1),
        ])

    # the glitter lipstick's cap, left standing in the tray while the lipstick is used
    def cap():
        rng = random.Random(5)
        return "".join([
            '<path d="M -24,20 L 24,20 L 24,88 C 24,93 20,95 14,95 L -14,95 C -20,95 -24,93 -24,88 Z" '
            'fill="url(#clear)" stroke="#9668d8" stroke-width="2.2"/>',
            f'<path d="M -18,64 L 18,64 L 18,88 L -18,88 Z" fill="{L("base")}" opacity="0.55"/>',
            glitter(rng, ((-18, 26, 18, 90), lambda x, y: True), 26, ["#ffffff", "#fff8d1", L("light")], (0.6, 1.3),
                    0.25, (2.5, 4.5)),
            '<path d="M -16,26 L -16,88" stroke="#ffffff" stroke-width="4" stroke-linecap="round" opacity="0.75"/>',
            '<path d="M -24,20 L 24,20 L 24,30 L -24,30 Z" fill="url(#caseGold)" stroke="#a5620f" stroke-width="2"/>',
        ])

    groups = [
        f'<g id="lips">{lips(False)}</g>',
        f'<g id="lipsGlitter">{lips(True)}</g>',
        f'<g id="lipstick">{lipstick()}</g>',
        f'<g id="glitterStick">{glitter_stick()}</g>',
        f'<g id="glitterCap">{cap()}</g>',
    ]
    face_file("lips.svg", defs, groups, "Lipsticks on the very outline of her own lips, and the lipsticks themselves.")


# ---------------------------------------------------------------- eyeshadow
def shadow_svg():
    S = lambda n: col(SHADOW, 1, n)  # noqa: E731
    defs = [HOLES, blur("b2", 2), blur("b3", 3), blur("b5", 5), blur("b7", 7), blur("b1", 1.2),
            lin("lidFade", 0, 338, 0, 366, (0, S("light"), 0.0), (0.45, S("light"), 0.75), (1, S("base")), user=True),
            rad("panFill", 0.4, 0.35, 0.7, (0, S("glow")), (0.35, S("light")), (0.75, S("base")), (1, S("deep")))]

    def eye(glitter_on):
        g = [
            # a wash of the light colour from the lashes up under the brow, flaring past the outer corner
            f'<path d="M 158,410 C 156,380 186,340 234,336 C 272,334 292,360 294,400 C 286,378 262,364 234,363 '
            f'C 206,362 184,384 176,414 Z" fill="url(#lidFade)" filter="url(#b5)"/>',
            # the lid colour, strongest along the lash line
            f'<path d="M 172,416 C 176,380 202,356 234,355 C 264,354 286,376 290,414 C 282,388 260,364 233,364 '
            f'C 206,364 186,386 178,416 Z" fill="{S("base")}" opacity="0.9" filter="url(#b2)"/>',
            # the outer corner, deeper and winged out a little
            f'<path d="M 176,414 C 170,396 164,384 150,372 C 168,372 182,364 196,360 C 206,358 214,362 214,366 '
            f'C 198,372 184,390 180,414 Z" fill="{S("deep")}" opacity="0.75" filter="url(#b3)"/>',
            # a soft touch along the outer lower lashes
            f'<path d="M 180,424 C 185,436 193,446 205,452" fill="none" stroke="{S("base")}" stroke-width="6" '
            f'stroke-linecap="round" opacity="0.35" filter="url(#b3)"/>',
            # a glow in the middle of the lid and at the inner corner
            f'<ellipse cx="240" cy="358" rx="16" ry="4" fill="{S("glow")}" opacity="0.75" filter="url(#b2)"/>',
            f'<circle cx="286" cy="412" r="4" fill="{S("glow")}" opacity="0.8" filter="url(#b1)"/>',
        ]
        if glitter_on:
            rng = random.Random(11)
            band = ((156, 336, 292, 368), lambda x, y: 0.0045 * (x - 234) ** 2 + 340 < y < 0.006 * (x - 233) ** 2 + 362)
            g.append(f'<path d="M 172,416 C 176,380 202,350 234,349 C 264,348 288,376 290,414 C 282,388 260,364 233,364 '
                     f'C 206,364 186,386 178,416 Z" fill="{S("glow")}" opacity="0.35" filter="url(#b2)"/>')
            g.append(glitter(rng, band, 70, ["#ffffff", "#ffffff", S("glow"), "#fff8d1"], (0.5, 1.2), 0.16, (3, 5.5)))
            corner = ((150, 362, 200, 414), lambda x, y: (x - 180) ** 2 / 600 + (y - 386) ** 2 / 500 < 1 and x < 188)
            g.append(glitter(rng, corner, 16, ["#ffffff", S("glow")], (0.5, 1.1), 0.2, (3, 5)))
            g.append(star(248, 356, 5.5, "#ffffff", 1, 0))
            g.append(star(200, 364, 4, "#ffffff", 0.9, 45))
        return "".join(g)

    def pan(glitter_on):
        rng = random.Random(13)
        g = ['<circle cx="52" cy="62" r="40" fill="#e89a1f"/>',
             '<circle cx="52" cy="60" r="40" fill="url(#panRim)" stroke="#a5620f" stroke-width="2.4"/>',
             f'<circle cx="52" cy="60" r="33" fill="url(#panFill)" stroke="{S("deep")}" stroke-width="1.6"/>',
             f'<path d="M 30,52 C 34,40 44,33 56,32" fill="none" stroke="{S("glow")}" stroke-width="4" '
             'stroke-linecap="round" opacity="0.8"/>',
             # a fingertip swipe in the powder
             f'<path d="M 40,76 C 48,80 60,80 68,72" fill="none" stroke="{S("deep")}" stroke-width="5" '
             'stroke-linecap="round" opacity="0.25"/>']
        if glitter_on:
            g.append(glitter(rng, in_ellipse(52, 60, 30, 30), 40, ["#ffffff", "#fff8d1", S("glow")], (0.6, 1.4), 0.25,
                             (3, 6)))
            g.append(star(66, 46, 8, "#ffffff", 1))
        return "".join(g)

    defs.append(lin("panRim", 0, 0, 1, 1, (0, "#fff8d1"), (0.45, "#ffc943"), (1, "#e89a1f")))
    groups = [f'<g id="shadow" mask="url(#holes)">{both(eye(False))}</g>',
              f'<g id="shadowGlitter" mask="url(#holes)">{both(eye(True))}</g>',
              f'<g id="pan">{pan(False)}</g>', f'<g id="panGlitter">{pan(True)}</g>']
    face_file("shadow.svg", defs, groups, "Eyeshadow on both lids, kept out of the eye openings; its pans.")


# ---------------------------------------------------------------- blush
def blush_svg():
    B = lambda n: col(BLUSH, 1, n)  # noqa: E731
    defs = [HOLES, blur("b6", 6), blur("b3", 3), blur("b1", 1),
            rad("cheekFill", 0.5, 0.5, 0.5, (0, B("base"), 0.75), (0.5, B("base"), 0.45), (1, B("light"), 0.0)),
            rad("panBlush", 0.4, 0.35, 0.7, (0, "#ffffff"), (0.3, B("light")), (0.8, B("base")), (1, B("deep"))),
            lin("panRim", 0, 0, 1, 1, (0, "#fff8d1"), (0.45, "#ffc943"), (1, "#e89a1f"))]

    def cheek(glitter_on):
        g = [f'<ellipse cx="212" cy="494" rx="52" ry="30" fill="url(#cheekFill)" transform="rotate(10 212 494)" '
             'filter="url(#b6)"/>',
             f'<ellipse cx="206" cy="490" rx="30" ry="14" fill="{B("base")}" opacity="0.28" '
             'transform="rotate(10 206 490)" filter="url(#b6)"/>',
             '<ellipse cx="200" cy="482" rx="9" ry="4" fill="#ffffff" opacity="0.35" transform="rotate(10 200 482)" '
             'filter="url(#b1)"/>']
        if glitter_on:
            rng = random.Random(17)
            g.append(glitter(rng, in_ellipse(212, 492, 40, 20, 10), 55, ["#ffffff", "#ffffff", "#fff8d1", B("light")],
                             (0.5, 1.2), 0.18, (2.8, 5)))
            g.append(star(196, 484, 5.5, "#ffffff", 1))
            g.append(star(230, 500, 3.8, "#ffffff", 0.9, 45))
        return "".join(g)

    def pan(glitter_on):
        rng = random.Random(19)
        heart = ("M 52,78 C 40,70 30,62 30,52 C 30,44 36,39 43,39 C 47,39 50,42 52,45 C 54,42 57,39 61,39 "
                 "C 68,39 74,44 74,52 C 74,62 64,70 52,78 Z")
        g = ['<circle cx="52" cy="62" r="40" fill="#e89a1f"/>',
             '<circle cx="52" cy="60" r="40" fill="url(#panRim)" stroke="#a5620f" stroke-width="2.4"/>',
             f'<circle cx="52" cy="60" r="33" fill="url(#panBlush)" stroke="{B("deep")}" stroke-width="1.6"/>',
             f'<path d="{heart}" fill="none" stroke="{B("deep")}" stroke-width="2.2" opacity="0.55"/>',
             f'<path d="{heart}" fill="none" stroke="#ffffff" stroke-width="1.6" opacity="0.6" transform="translate(-1 -1.5)"/>']
        if glitter_on:
            g.append(glitter(rng, in_ellipse(52, 60, 30, 30), 40, ["#ffffff", "#fff8d1", B("light")], (0.6, 1.4), 0.25,
                             (3, 6)))
            g.append(star(68, 44, 8, "#ffffff", 1))
        return "".join(g)

    groups = [f'<g id="blush" mask="url(#holes)">{both(cheek(False))}</g>',
              f'<g id="blushGlitter" mask="url(#holes)">{both(cheek(True))}</g>',
              f'<g id="pan">{pan(False)}</g>', f'<g id="panGlitter">{pan(True)}</g>']
    face_file("blush.svg", defs, groups, "Blush on both cheeks, softly blended; its pans.")


# ---------------------------------------------------------------- brows
# Four shapes (left brow; its head is at the nose side, x about 288, its tail at the temple).
BROWS = {
    # 1 soft arch: fuller than her own, a gentle peak two thirds out
    1: "M 182,358 C 192,340 214,326 244,324 C 264,323 282,332 292,346 C 292,352 288,354 282,352 "
       "C 270,344 256,340 242,340 C 222,341 200,350 182,358 Z",
    # 2 straight: thick and level, a youthful flat brow
    2: "M 182,350 C 196,340 222,334 250,334 C 268,334 284,338 292,342 C 294,350 292,356 286,356 "
       "C 270,352 254,350 238,350 C 218,350 198,352 182,350 Z",
    # 3 high arch: thin and lifted, with a long fine tail
    3: "M 178,362 C 190,338 210,316 236,314 C 258,313 278,326 290,344 C 290,348 287,350 283,348 "
       "C 270,334 254,326 238,327 C 216,329 196,346 178,362 Z",
    # 4 bold and rounded: a thick, brushed-up brow
    4: "M 180,356 C 184,336 206,320 238,318 C 262,317 284,328 294,346 C 294,356 290,362 282,360 "
       "C 270,350 256,344 240,344 C 220,345 198,352 180,356 Z",
}


def brow_hairs(shape, rng):
    """Short hair strokes along a brow, leaning from its head towards its tail, and up at the head."""
    tops = {1: (lambda x: 331 - 0.0022 * (x - 240) ** 2 * -1 - 0.004 * (x - 244) ** 2),
            2: (lambda x: 341 - 0.0008 * (x - 250) ** 2),
            3: (lambda x: 322 + 0.0048 * (x - 236) ** 2),
            4: (lambda x: 327 + 0.0032 * (x - 238) ** 2)}
    thick = {1: 10, 2: 13, 3: 7, 4: 16}
    out = []
    for i in range(46 if shape == 4 else 34):
        x = rng.uniform(186, 290)
        y = tops[shape](x) + rng.uniform(0, thick[shape] * (0.55 + 0.45 * (x - 180) / 110))
        if x > 272:
            dx, dy = rng.uniform(-2, 1), -rng.uniform(5, 8)
        else:
            dx, dy = -rng.uniform(6, 9), -rng.uniform(1, 3.5)
        out.append(f"M {x:.1f},{y:.1f} l {dx:.1f},{dy:.1f}")
    return " ".join(out)


def brows_svg():
    R = lambda n: col(BROW, 1, n)  # noqa: E731
    defs = [lin("browFill", 180, 0, 294, 0, (0, R("light"), 0.8), (0.55, R("base")), (1, R("dark"), 0.9), user=True),
            blur("b05", 0.5), blur("b08", 0.8)]
    groups = []
    for s, path in BROWS.items():
        rng = random.Random(20 + s)
        hairs = brow_hairs(s, rng)
        inner = (f'<path d="{path}" fill="url(#browFill)" filter="url(#b05)"/>'
                 f'<g clip-path="url(#browClip{s})">'
                 f'<path d="{hairs}" fill="none" stroke="{R("dark")}" stroke-width="1.3" stroke-linecap="round" '
                 f'opacity="0.55"/>'
                 f'<path d="{hairs}" fill="none" stroke="{R("light")}" stroke-width="0.9" stroke-linecap="round" '
                 f'opacity="0.45" transform="translate(2 1)"/></g>'
                 # a few fine hairs feathering out of the edges at the head of the brow
                 f'<path d="M 286,346 l 1,-6 M 281,342 l 0,-6 M 276,339 l -1,-5" fill="none" stroke="{R("base")}" '
                 'stroke-width="1" stroke-linecap="round" opacity="0.6"/>')
        clip = f'<clipPath id="browClip{s}"><path d="{path}" transform="translate(0 0)"/></clipPath>'
        defs.append(clip)
        groups.append(f'<g id="brow{s}">{both(inner)}</g>')
    # the colour thumbnail, shared with the liners: a pot of the colour
    groups.append(f'<g id="swatch">{gel_pot(R("light"), R("base"), R("dark"))}</g>')
    face_file("brows.svg", defs + POT_DEFS, groups, "Four brow shapes, with their hair strokes, and the colour pot.")


def gel_pot(light, base, dark):
    """A brow and liner colour thumbnail in its 104 x 120 card: a glossy pot of the colour and an angled brush."""
    return (f'<defs>{rad("gelFill", 0.38, 0.32, 0.7, (0, light), (0.55, base), (1, dark))}</defs>'
            '<ellipse cx="46" cy="94" rx="30" ry="7" fill="#381440" opacity="0.15"/>'
            '<circle cx="44" cy="70" r="29" fill="#a5620f"/>'
            '<circle cx="44" cy="68" r="29" fill="url(#potRim)" stroke="#a5620f" stroke-width="2"/>'
            f'<circle cx="44" cy="68" r="23" fill="url(#gelFill)" stroke="{dark}" stroke-width="1.6"/>'
            f'<path d="M 29,72 C 35,82 51,84 58,74 C 52,78 40,78 35,70" fill="{dark}" opacity="0.35"/>'
            '<ellipse cx="35" cy="58" rx="8" ry="4.5" fill="#ffffff" opacity="0.75" transform="rotate(-30 35 58)"/>'
            '<circle cx="54" cy="55" r="2.2" fill="#ffffff" opacity="0.8"/>'
            # the angled brush, its tip dipped in the colour
            '<g transform="translate(82 56) rotate(-24) scale(0.82)">'
            '<path d="M -5,-4 L 5,-4 L 4,44 C 4,47 -4,47 -4,44 Z" fill="url(#potHandle)" stroke="#6540a3" stroke-width="1.4"/>'
            '<path d="M -5,-14 L 5,-14 L 5,-4 L -5,-4 Z" fill="url(#potRim)" stroke="#a5620f" stroke-width="1.2"/>'
            f'<path d="M -5,-14 L 5,-14 L 5,-20 L -5,-26 Z" fill="{base}" stroke="{dark}" stroke-width="1.2"/>'
            '<path d="M -2,0 L -2,40" stroke="#ffffff" stroke-width="1.6" opacity="0.7"/></g>')


POT_DEFS = [lin("potRim", 0, 0, 1, 1, (0, "#fff8d1"), (0.45, "#ffc943"), (1, "#e89a1f")),
            lin("potHandle", 0, 0, 1, 0, (0, "#f6efff"), (0.4, "#dfcafa"), (1, "#9668d8"))]


# ---------------------------------------------------------------- eyeliner
LINERS = {
    # Each liner rises well above her lash line and its wing reaches past the outer lashes: her lashes are drawn
    # over the liner, so only what lies outside them is seen.
    # 1 classic: a line along the upper lashes, thickening out to the corner
    1: "M 284,414 C 276,378 258,350 233,347 C 204,346 182,368 170,396 C 166,404 160,407 155,405 "
       "C 172,396 182,382 198,372 C 210,364 222,362 233,362 C 258,364 276,386 284,414 Z",
    # 2 kitten wing: a short lifted flick
    2: "M 284,414 C 276,380 258,352 233,349 C 206,349 188,366 178,386 C 168,380 156,372 142,363 "
       "C 154,378 164,392 174,408 C 184,386 200,366 233,362 C 258,364 276,386 284,414 Z",
    # 3 cat eye: bold, with a long wing and the lower outer lashes lined to meet it
    3: "M 284,414 C 276,378 258,349 233,346 C 204,345 184,358 174,376 C 162,369 150,362 134,354 "
       "C 148,372 160,396 168,420 C 176,430 186,438 196,444 C 186,432 180,420 178,410 "
       "C 186,382 204,364 233,362 C 258,364 276,386 284,414 Z",
}


def liner_svg():
    N = lambda n: col(LINER, 1, n)  # noqa: E731
    defs = [HOLES, blur("b08", 0.8), blur("b3", 3), blur("b15", 1.6),
            lin("linerFill", 290, 0, 140, 0, (0, N("base")), (0.7, N("base")), (1, N("dark")), user=True),
            lin("kohlFade", 176, 0, 236, 0, (0, N("base"), 0.8), (1, N("base"), 0.0), user=True)]
    groups = []
    for s in (1, 2, 3):
        inner = (f'<path d="{LINERS[s]}" fill="url(#linerFill)" filter="url(#b08)"/>'
                 f'<path d="M 258,358 C 248,352 240,350 230,350" fill="none" stroke="{N("light")}" stroke-width="1.4" '
                 'stroke-linecap="round" opacity="0.5"/>')
        groups.append(f'<g id="liner{s}" mask="url(#holes)">{both(inner)}</g>')
    # 4 smoky kohl: soft and smudged all around the eye, upper and lower, with a little wing
    kohl = (f'<path d="M 288,418 C 280,378 260,350 233,348 C 204,348 182,370 172,398 C 164,394 156,390 146,388 '
            f'C 158,398 168,410 176,420 C 180,390 206,364 233,364 C 260,364 280,390 288,418 Z" fill="{N("base")}" '
            'opacity="0.85" filter="url(#b3)"/>'
            # the lower lashes lined softly, strongest at the outer corner and fading towards the nose
            '<path d="M 176,420 C 186,442 204,456 230,459" fill="none" stroke="url(#kohlFade)" stroke-width="6" '
            'stroke-linecap="round" filter="url(#b15)"/>'
            f'<path d="M 282,412 C 274,382 256,360 233,358 C 208,358 188,376 178,402 C 184,384 204,364 233,363 '
            f'C 258,364 276,388 282,412 Z" fill="{N("dark")}" filter="url(#b08)"/>')
    groups.append(f'<g id="liner4" mask="url(#holes)">{both(kohl)}</g>')
    # the colour thumbnail, shared with the brows: a pot of the colour
    groups.append(f'<g id="swatch">{gel_pot(N("light"), N("base"), N("dark"))}</g>')
    face_file("liner.svg", defs + POT_DEFS, groups, "Four eyeliner shapes, on the lash line and out of the eye openings.")


# ---------------------------------------------------------------- lashes
def lash_band(width=1.0):
    """The lash line itself, as in her own lashes, so new lashes replace hers without a gap."""
    return ("M 174,419 C 180,384 205,360 233,360 C 261,360 281,382 285,420 C 279,392 259,369 233,369 "
            "C 207,369 186,388 181,418 Z")


def lash(x, y, angle, length, width, curl):
    """One tapered lash rooted at (x, y), leaning at angle degrees from straight up (negative = to the left)."""
    a = math.radians(angle)
    ux, uy = math.sin(a), -math.cos(a)
    px, py = -uy, ux
    tx, ty = x + ux * length + px * curl, y + uy * length + py * curl
    mx, my = x + ux * length * 0.55, y + uy * length * 0.55
    w = width / 2
    return (f"M {x - px * w:.1f},{y - py * w:.1f} Q {mx + px * curl * 0.4 - px * w * 0.6:.1f},{my + py * curl * 0.4 - py * w * 0.6:.1f} "
            f"{tx:.1f},{ty:.1f} Q {mx + px * curl * 0.4 + px * w * 0.6:.1f},{my + py * curl * 0.4 + py * w * 0.6:.1f} "
            f"{x + px * w:.1f},{y + py * w:.1f} Z")


def upper_point(t):
    """A point of the upper lash line, t from 0 (outer corner) to 1 (inner corner), and its outward lean."""
    # the lash band's top edge: (176,416) -> (233,360) -> (284,418)
    if t < 0.5:
        u = t / 0.5
        x = 176 + (233 - 176) * (1 - (1 - u) ** 2) * 0.98
        y = 416 - (416 - 361) * math.sin(u * math.pi / 2)
    else:
        u = (t - 0.5) / 0.5
        x = 233 + (284 - 233) * u ** 1.5
        y = 361 + (418 - 361) * (1 - math.cos(u * math.pi / 2))
    return x, y


def lower_point(t):
    """The lower lash line just under the opening, t from 0 (outer) to 1 (inner)."""
    x = 184 + (270 - 184) * t
    y = 432 + 24 * math.sin(math.pi * (0.15 + 0.75 * t)) - 4 * t
    return x, y


def lashes_svg():
    K = lambda n: col(LASH, 1, n)  # noqa: E731
    defs = [lin("lashFill", 0, 345, 0, 425, (0, K("light")), (1, K("base")), user=True), blur("b04", 0.4)]
    styles = {}
    # 1 natural long: curled lashes gathered at the outer half
    p = []
    for t, ang, ln in ((0.02, -78, 26), (0.09, -62, 30), (0.17, -46, 30), (0.26, -32, 27), (0.36, -20, 22),
                       (0.46, -10, 17), (0.56, -2, 12)):
        x, y = upper_point(t)
        p.append(lash(x, y, ang, ln, 5.2, -6))
    styles[1] = p
    # 2 doll: many even lashes all along the upper lid, and fine lower lashes
    p = []
    for i in range(13):
        t = 0.02 + i * 0.075
        x, y = upper_point(t)
        p.append(lash(x, y, -70 + i * 10.5, 18 + 5 * math.sin(math.pi * min(1, t * 1.4)), 3.6, -4))
    for i in range(7):
        t = 0.05 + i * 0.13
        x, y = lower_point(t)
        p.append(lash(x, y, 200 - i * 7, 9 + 3 * (1 - t), 2.2, 2))
    styles[2] = p
    # 3 winged: lashes growing longer towards the outer corner and sweeping out to the side
    p = []
    for i in range(10):
        t = i * 0.07
        x, y = upper_point(t)
        p.append(lash(x, y, -78 + i * 6.5, 36 - i * 2.8, 4.6, -10))
    for i in range(3):
        x, y = lower_point(0.02 + i * 0.09)
        p.append(lash(x, y, 236 - i * 8, 12 - i * 2, 2.6, 2))
    styles[3] = p
    # 4 dramatic: thick fluttery clumps with fine lashes between them, top and bottom
    p = []
    for t, ang, ln in ((0.0, -76, 30), (0.1, -58, 36), (0.22, -40, 34), (0.35, -22, 28), (0.5, -6, 22),
                       (0.64, 10, 16), (0.78, 22, 10)):
        x, y = upper_point(t)
        p.append(lash(x, y, ang, ln, 9.5, -9))
    for t, ang, ln in ((0.05, -68, 22), (0.16, -50, 24), (0.28, -32, 22), (0.42, -14, 17), (0.57, 2, 13)):
        x, y = upper_point(t)
        p.append(lash(x, y, ang, ln, 3, -6))
    for t, ang, ln in ((0.02, 215, 16), (0.18, 200, 13), (0.36, 190, 10), (0.56, 182, 7)):
        x, y = lower_point(t)
        p.append(lash(x, y, ang, ln, 4.4, 2))
    styles[4] = p
    groups = []
    for s, pieces in styles.items():
        inner = (f'<path d="{lash_band()}" fill="url(#lashFill)"/>'
                 # her lower lash line, kept under every shape
                 f'<path d="M 188,436 C 200,450 216,456 234,456" fill="none" stroke="{K("light")}" stroke-width="2.2" '
                 'stroke-linecap="round" opacity="0.55"/>'
                 f'<path d="{" ".join(pieces)}" fill="{K("base")}" filter="url(#b04)"/>'
                 f'<path d="M 196,378 C 206,368 218,364 232,363" fill="none" stroke="{K("light")}" stroke-width="1.4" '
                 'opacity="0.6" stroke-linecap="round"/>')
        groups.append(f'<g id="lash{s}">{both(inner)}</g>')
        # the wand that carries shape s: its lash strip on top of a handle, the strip's middle at the tip (0, -88)
        strip = " ".join(pieces)
        groups.append(f'<g id="wand{s}">'
                      # a soft pad holding the lash strip, on a slim wand with a heart at its end
                      '<ellipse cx="0" cy="-70" rx="29" ry="13" fill="url(#wandPad)" stroke="#e0a0b8" stroke-width="1.6"/>'
                      f'<g transform="translate(0 -80) scale(0.38) translate(-214 -392)">'
                      f'<path d="{lash_band()}" fill="url(#lashFill)"/>'
                      f'<path d="{strip}" fill="{K("base")}"/></g>'
                      '<path d="M -7,-62 L 7,-62 L 6,72 C 6,78 -6,78 -6,72 Z" fill="url(#wandBody)" stroke="#b82d6f" '
                      'stroke-width="2"/>'
                      '<path d="M -3,-56 L -2.5,70" stroke="#ffffff" stroke-width="2.4" stroke-linecap="round" opacity="0.7"/>'
                      '<path d="M -10,-66 L 10,-66 L 8,-56 L -8,-56 Z" fill="url(#wandGold)" stroke="#a5620f" '
                      'stroke-width="1.6"/>'
                      '<path d="M 0,96 C -8,91 -13,86 -13,81 C -13,76 -9,73 -5,73 C -3,73 -1,74 0,76 C 1,74 3,73 5,73 '
                      'C 9,73 13,76 13,81 C 13,86 8,91 0,96 Z" fill="url(#wandHeart)" stroke="#b82d6f" stroke-width="1.6"/>'
                      '<ellipse cx="-5" cy="79" rx="3" ry="2" fill="#ffffff" opacity="0.85"/>'
                      '</g>')
    defs += [lin("wandBody", 0, 0, 1, 0, (0, "#fff0f5"), (0.35, "#ffc9de"), (1, "#f0569a")),
             rad("wandPad", 0.4, 0.3, 0.7, (0, "#ffffff"), (0.7, "#fff0f5"), (1, "#ffd6e6")),
             rad("wandHeart", 0.35, 0.3, 0.7, (0, "#fff0f5"), (0.4, "#ff8fbb"), (1, "#b82d6f")),
             lin("wandGold", 0, 0, 1, 0, (0, "#fff8d1"), (0.4, "#ffc943"), (1, "#e89a1f")),
             lin("tubeBody", 0, 0, 1, 0, (0, K("light")), (0.4, K("base")), (1, "#140610"))]
    # a mascara tube of the colour, for the colour tools
    groups.append('<g id="mascara">'
                  '<path d="M -20,-10 L 20,-10 L 20,70 C 20,78 14,82 6,82 L -6,82 C -14,82 -20,78 -20,70 Z" '
                  'fill="url(#tubeBody)" stroke="#140610" stroke-width="2"/>'
                  '<path d="M -13,-4 L -13,72" stroke="#ffffff" stroke-width="4" stroke-linecap="round" opacity="0.45"/>'
                  '<path d="M -20,22 L 20,22 L 20,46 L -20,46 Z" fill="#fff5e0" stroke="#b8905f" stroke-width="1.4"/>'
                  f'<path d="M -12,38 C -6,26 6,26 12,38" fill="none" stroke="{K("base")}" stroke-width="3" '
                  'stroke-linecap="round"/>'
                  f'<path d="M -9,34 l -3,-6 M -3,31 l -1,-7 M 3,31 l 1,-7 M 9,34 l 3,-6" stroke="{K("base")}" '
                  'stroke-width="2" stroke-linecap="round"/>'
                  '<path d="M -14,-78 L 14,-78 L 16,-12 L -16,-12 Z" fill="url(#wandGold)" stroke="#a5620f" '
                  'stroke-width="2"/>'
                  '<path d="M -8,-74 L -9,-16" stroke="#ffffff" stroke-width="3.5" stroke-linecap="round" opacity="0.75"/>'
                  '<path d="M -14,-60 L 14,-60 M -15,-40 L 15,-40" stroke="#a5620f" stroke-width="1.4" opacity="0.6"/>'
                  '<path d="M -16,-12 L 16,-12 L 20,-10 L -20,-10 Z" fill="#a5620f"/></g>')
    face_file("lashes.svg", defs, groups, "Four lash shapes on her lash line, the wands that carry them, the mascara.")


def main():
    write_table(HERE / "lips.tsv", "Lipsticks 1-8", LIPS)
    write_table(HERE / "shadow.tsv", "Eyeshadows 1-10", SHADOW)
    write_table(HERE / "blush.tsv", "Blushes 1-10", BLUSH)
    write_table(HERE / "brow.tsv", "Brow colours 1-4", BROW)
    write_table(HERE / "liner.tsv", "Eyeliner colours 1-4", LINER)
    write_table(HERE / "lash.tsv", "Lash colours 1-4", LASH)
    lips_svg()
    shadow_svg()
    blush_svg()
    brows_svg()
    liner_svg()
    lashes_svg()
    import tools  # noqa: E402  (tools.py writes the tools, the panel and the room)
    tools.main()


if __name__ == "__main__":
    main()
