"""Writes tools.svg (the bottom panel's tools and the brushes carried over them), panel.svg (the side panel, its arrow
and the drop shadow) and room.svg (the backdrop). Run through draw.py.

Tools are drawn about their own centre (0, 0), SVG y down. The paint lands at a fixed offset from the carried
picture's centre; each tool's tip is drawn there (the TIPS table, in the game's x right, y up).
"""
import math
import random

import draw
from draw import BLUSH, BROWS, LINERS, SHADOW, blur, col, glitter, in_ellipse, lin, rad, star

# Where each carried picture paints, in its own pixels (x right, y up), and its size.
TIPS = {
    "eraser": ((90, 110), (-30, 18)),
    "browPencil": ((150, 120), (-50, 38)),
    "linerPen": ((150, 110), (-90, 48)),
    "shadowBrush": ((140, 140), (-25, 28)),
    "blushBrush": ((110, 200), (-10, 68)),
    "lipstick": ((70, 200), (0, 98)),
    "glitterStick": ((66, 190), (0, 88)),
    "wand": ((64, 200), (0, 88)),
}

BARRELS = [  # brow pencils and liner pens, one colour of the palette per shape
    ("#ffc9de", "#ff8fbb", "#f0569a", "#b82d6f"),
    ("#dfcafa", "#bf9cf0", "#9668d8", "#6540a3"),
    ("#bff2de", "#84dfc0", "#42bb9c", "#22806f"),
    ("#c4e8fc", "#8ccdf5", "#54a3e6", "#2f69ad"),
]

COMMON_DEFS = [
    lin("gold", 0, 0, 1, 0, (0, "#fff8d1"), (0.3, "#ffe58a"), (0.65, "#ffc943"), (1, "#c98a1f")),
    lin("goldV", 0, 0, 0, 1, (0, "#fff8d1"), (0.35, "#ffe58a"), (0.7, "#ffc943"), (1, "#c98a1f")),
    lin("rose", 0, 0, 1, 1, (0, "#fff0f5"), (0.35, "#ffc9de"), (0.75, "#ff8fbb"), (1, "#f0569a")),
    lin("lilac", 0, 0, 1, 1, (0, "#f6efff"), (0.35, "#dfcafa"), (0.75, "#bf9cf0"), (1, "#9668d8")),
    lin("mint", 0, 0, 1, 1, (0, "#ecfdf5"), (0.35, "#bff2de"), (0.75, "#84dfc0"), (1, "#42bb9c")),
    lin("cream", 0, 0, 0, 1, (0, "#fffdf7"), (0.5, "#fff5e0"), (1, "#fbe5bf")),
    lin("wood", 0, 0, 0, 1, (0, "#f7dcb8"), (1, "#e6b687")),
    lin("bristle", 0, 0, 0, 1, (0, "#fffdf7"), (0.5, "#fbe5bf"), (1, "#eac998")),
    rad("fluff", 0.4, 0.35, 0.7, (0, "#ffffff"), (0.5, "#fff0f5"), (0.85, "#ffc9de"), (1, "#f0a0c0")),
    rad("pearl", 0.35, 0.3, 0.7, (0, "#ffffff"), (0.6, "#fff0f5"), (1, "#e6c6da")),
    rad("gemRose", 0.35, 0.3, 0.7, (0, "#fff0f5"), (0.4, "#ff8fbb"), (1, "#b82d6f")),
    rad("gemSky", 0.35, 0.3, 0.7, (0, "#eef9ff"), (0.4, "#8ccdf5"), (1, "#2f69ad")),
    rad("iris", 0.5, 0.55, 0.55, (0, "#a8dcff"), (0.5, "#54a3e6"), (0.9, "#2f69ad"), (1, "#1c3f78")),
    blur("b1", 1), blur("b2", 2), blur("b4", 4), blur("b8", 8),
]
for i, (pale, light, base, line) in enumerate(BARRELS, 1):
    COMMON_DEFS.append(lin(f"barrel{i}", 0, 0, 0, 1, (0, pale), (0.4, light), (1, base)))


def shine(d, width=3, opacity=0.7):
    return (f'<path d="{d}" fill="none" stroke="#ffffff" stroke-width="{width}" stroke-linecap="round" '
            f'opacity="{opacity}"/>')


def shadow_under(cx, cy, rx, ry):
    return f'<ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{ry}" fill="#381440" opacity="0.18" filter="url(#b2)"/>'


def icon(path, box, at, size):
    """A tiny copy of a face drawing (path in face coordinates with bounding box box) fitted at `at`."""
    x0, y0, x1, y1 = box
    s = size / max(x1 - x0, y1 - y0)
    return (f'<g transform="translate({at[0]} {at[1]}) scale({s:.3f}) translate({-(x0 + x1) / 2} {-(y0 + y1) / 2})">'
            f'<path d="{path}"/></g>')


# ---------------------------------------------------------------- the tools
def eraser():
    # an eraser block, its rubbing end at the tip
    tx, ty = TIPS["eraser"][1]
    return (f'<g transform="translate({tx} {-ty}) rotate(-41)">'
            '<path d="M -16,4 C -16,-2 -10,-5 0,-5 C 10,-5 16,-2 16,4 L 16,38 L -16,38 Z" fill="url(#rose)" '
            'stroke="#b82d6f" stroke-width="2.2"/>'
            '<path d="M -16,34 L 16,34 L 16,74 C 16,78 13,80 9,80 L -9,80 C -13,80 -16,78 -16,74 Z" '
            'fill="url(#lilac)" stroke="#6540a3" stroke-width="2.2"/>'
            + shine("M -9,2 L -9,30", 3.5, 0.75) + shine("M -9,42 L -9,74", 3.5, 0.6)
            + '<path d="M -16,40 L 16,40" stroke="#6540a3" stroke-width="1.4" opacity="0.6"/>'
            + star(4, 58, 9, "#ffffff", 0.95) + star(-5, 70, 4, "#fff8d1", 0.9, 45)
            + '</g>')


def pencil(shape):
    tx, ty = TIPS["browPencil"][1]
    pale, light, base, line = BARRELS[shape - 1]
    lead = col(draw.BROW, 1, "base")
    brow = icon(BROWS[shape], (176, 312, 296, 364), (82, 1), 38)
    return (f'<g transform="translate({tx} {-ty}) rotate(35)">'
            f'<path d="M 0,0 L 28,-11 L 28,11 Z" fill="#f7dcb8" stroke="#9c6040" stroke-width="1.6" stroke-linejoin="round"/>'
            f'<path d="M 0,0 L 10,-3.9 L 10,3.9 Z" fill="{lead}"/>'
            f'<path d="M 28,-11 L 134,-11 L 134,11 L 28,11 Z" fill="url(#barrel{shape})" stroke="{line}" stroke-width="2"/>'
            f'<path d="M 134,-11 L 142,-11 C 147,-11 149,-6 149,0 C 149,6 147,11 142,11 L 134,11 Z" fill="url(#goldV)" '
            'stroke="#a5620f" stroke-width="1.6"/>'
            + shine("M 32,-6 L 130,-6", 3, 0.75)
            + f'<g fill="{lead}" opacity="0.9">{brow}</g>'
            + f'<path d="M 28,-11 C 23,-5 23,5 28,11" fill="none" stroke="{base}" stroke-width="2"/>'
            + '</g>')


def liner_pen(shape):
    pale, light, base, line = BARRELS[shape - 1]
    ink = col(draw.LINER, 1, "base")
    # a tiny eye on a white label, lined with the pen's shape
    box = (128, 340, 292, 466)
    x0, y0, x1, y1 = box
    k = 30 / (x1 - x0)
    look = (f'<path d="{draw.EYE}" fill="#ffffff" stroke="#381440" stroke-width="5"/>'
            f'<circle cx="233" cy="412" r="26" fill="#54a3e6"/><circle cx="233" cy="412" r="11" fill="#24101c"/>')
    if shape == 4:
        look += (f'<path d="{draw.EYE}" fill="none" stroke="{ink}" stroke-width="16" opacity="0.75" '
                 'filter="url(#b4)"/>')
    else:
        look += f'<path d="{LINERS[shape]}" fill="{ink}"/>'
    mark = ('<rect x="56" y="-8" width="40" height="16" rx="8" fill="#ffffff" opacity="0.9"/>'
            f'<g transform="translate(72 0.5) scale({k:.3f}) translate({-(x0 + x1) / 2} {-(y0 + y1) / 2})">{look}</g>')
    return ('<g transform="translate(-72 -38) rotate(28)">'
            f'<path d="M 0,0 C 4,-2 10,-4 18,-5 L 18,5 C 10,4 4,2 0,0 Z" fill="{ink}"/>'
            '<path d="M 18,-6.5 L 36,-8 L 36,8 L 18,6.5 Z" fill="url(#goldV)" stroke="#a5620f" stroke-width="1.4"/>'
            f'<path d="M 36,-10 L 138,-10 C 145,-10 149,-5 149,0 C 149,5 145,10 138,10 L 36,10 Z" fill="url(#barrel{shape})" '
            f'stroke="{line}" stroke-width="2"/>'
            + shine("M 40,-5 L 136,-5", 3, 0.75)
            + f'<path d="M 114,-10 L 114,10 M 119,-10 L 119,10" stroke="{line}" stroke-width="1.6" opacity="0.7"/>'
            + mark + '</g>')


def palette(kind, glittery):
    """An eyeshadow or blush compact with colours 1-4 of its series."""
    rng = random.Random(31 if kind == "shadow" else 37)
    case = "gold" if glittery else ("lilac" if kind == "shadow" else "rose")
    edge = "#a5620f" if glittery else ("#6540a3" if kind == "shadow" else "#b82d6f")
    g = [shadow_under(0, 66, 104, 10),
         f'<rect x="-108" y="-70" width="216" height="136" rx="30" fill="url(#{case})" stroke="{edge}" stroke-width="3"/>',
         '<rect x="-96" y="-58" width="192" height="112" rx="22" fill="url(#cream)" stroke="#eac998" stroke-width="2"/>',
         shine("M -90,-62 L 60,-62", 4, 0.6)]
    if kind == "shadow":
        for i, (x, y) in enumerate(((-52, -26), (0, -26), (-52, 24), (0, 24)), 1):
            light, base, deep = (col(SHADOW, i, n) for n in ("light", "base", "deep"))
            g.append(f'<circle cx="{x}" cy="{y}" r="22" fill="{deep}"/>'
                     f'<circle cx="{x}" cy="{y - 1}" r="20" fill="{base}"/>'
                     f'<circle cx="{x - 5}" cy="{y - 6}" r="11" fill="{light}" opacity="0.8" filter="url(#b2)"/>')
            if glittery:
                g.append(glitter(rng, in_ellipse(x, y, 17, 17), 14, ["#ffffff", "#fff8d1"], (0.6, 1.3), 0.3, (3, 5)))
        # the brush's groove on the right
        g.append('<rect x="34" y="-44" width="52" height="88" rx="18" fill="#fbe5bf" stroke="#eac998" stroke-width="2"/>')
    else:
        g.append('<ellipse cx="-22" cy="0" rx="64" ry="46" fill="#eac998"/>')
        for i, a0 in enumerate((180, 270, 0, 90), 1):
            base, light = col(BLUSH, i, "base"), col(BLUSH, i, "light")
            a1 = a0 + 90
            p0 = (-22 + 60 * math.cos(math.radians(a0)), 42 * math.sin(math.radians(a0)))
            p1 = (-22 + 60 * math.cos(math.radians(a1)), 42 * math.sin(math.radians(a1)))
            g.append(f'<path d="M -22,0 L {p0[0]:.1f},{p0[1]:.1f} A 60,42 0 0 1 {p1[0]:.1f},{p1[1]:.1f} Z" '
                     f'fill="{base}"/>')
            mx, my = -22 + 32 * math.cos(math.radians(a0 + 45)), 22 * math.sin(math.radians(a0 + 45))
            g.append(f'<circle cx="{mx:.1f}" cy="{my:.1f}" r="14" fill="{light}" opacity="0.7" filter="url(#b2)"/>')
        g.append('<path d="M -22,26 C -34,18 -44,10 -44,0 C -44,-8 -38,-12 -32,-12 C -28,-12 -24,-9 -22,-6 '
                 'C -20,-9 -16,-12 -12,-12 C -6,-12 0,-8 0,0 C 0,10 -10,18 -22,26 Z" fill="#ffffff" opacity="0.35"/>')
        if glittery:
            g.append(glitter(rng, in_ellipse(-22, 0, 56, 38), 40, ["#ffffff", "#fff8d1"], (0.6, 1.4), 0.25, (3, 6)))
        g.append('<rect x="50" y="-44" width="38" height="88" rx="16" fill="#fbe5bf" stroke="#eac998" stroke-width="2"/>')
    g.append(shine("M -80,-46 C -60,-52 -30,-54 0,-54", 3, 0.5))
    return "".join(g)


def shadow_brush(glittery):
    tx, ty = TIPS["shadowBrush"][1]
    handle = "lilac" if glittery else "rose"
    edge = "#6540a3" if glittery else "#b82d6f"
    extra = (star(30, 26, 7, "#ffffff", 0.95) + star(46, 42, 4, "#fff8d1", 0.9, 45)) if glittery else ""
    return (f'<g transform="translate({tx} {-ty}) rotate(-45) scale(1.2)">'
            '<path d="M -11,6 C -13,-6 -8,-16 0,-18 C 8,-16 13,-6 11,6 Z" fill="url(#bristle)" stroke="#b8905f" '
            'stroke-width="1.6"/>'
            '<path d="M -5,-8 C -3,-12 0,-14 3,-13" fill="none" stroke="#ffffff" stroke-width="2.4" stroke-linecap="round"/>'
            '<path d="M -10,6 L 10,6 L 8,30 L -8,30 Z" fill="url(#gold)" stroke="#a5620f" stroke-width="1.6"/>'
            f'<path d="M -8,30 L 8,30 L 5,96 C 5,100 -5,100 -5,96 Z" fill="url(#{handle})" stroke="{edge}" '
            'stroke-width="1.8"/>'
            + shine("M -3,34 L -2,92", 2.2, 0.7) + '</g>' + extra)


def blush_brush(glittery):
    tx, ty = TIPS["blushBrush"][1]
    handle = "lilac" if glittery else "rose"
    edge = "#6540a3" if glittery else "#b82d6f"
    rng = random.Random(41)
    dust = glitter(rng, in_ellipse(tx, -ty, 26, 22), 20, ["#ffffff", "#fff8d1"], (0.6, 1.3), 0.3, (3, 5)) \
        if glittery else ""
    return (f'<g transform="translate({tx} {-ty}) rotate(-6)">'
            '<path d="M -30,10 C -36,-8 -24,-28 0,-30 C 24,-28 36,-8 30,10 C 18,18 -18,18 -30,10 Z" fill="url(#fluff)" '
            'stroke="#e0a0b8" stroke-width="1.8"/>'
            '<path d="M -16,-16 C -10,-24 0,-27 8,-26" fill="none" stroke="#ffffff" stroke-width="4" stroke-linecap="round" '
            'opacity="0.8"/>'
            '<path d="M -14,-4 C -12,4 -10,8 -8,12 M 0,-10 L 0,12 M 14,-4 C 12,4 10,8 8,12" fill="none" stroke="#f0a0c0" '
            'stroke-width="1.4" opacity="0.6"/>'
            '<path d="M -20,12 L 20,12 L 14,44 L -14,44 Z" fill="url(#gold)" stroke="#a5620f" stroke-width="1.8"/>'
            + shine("M -12,16 L -8,40", 2.6, 0.7)
            + f'<path d="M -12,44 L 12,44 L 9,158 C 9,164 -9,164 -9,158 Z" fill="url(#{handle})" stroke="{edge}" '
            'stroke-width="2"/>' + shine("M -5,50 L -4,154", 3, 0.7) + '</g>' + dust)


def lens_case():
    return '<g transform="scale(1.12)">' + (shadow_under(0, 56, 92, 9)
            + '<path d="M -36,-6 L 36,-6 L 36,10 L -36,10 Z" fill="url(#lilac)" stroke="#6540a3" stroke-width="2.4"/>'
            + '<circle cx="-50" cy="4" r="46" fill="url(#lilac)" stroke="#6540a3" stroke-width="2.8"/>'
            + '<circle cx="50" cy="4" r="46" fill="url(#mint)" stroke="#22806f" stroke-width="2.8"/>'
            + '<circle cx="-50" cy="4" r="34" fill="#f6efff" stroke="#9668d8" stroke-width="2"/>'
            + '<circle cx="50" cy="4" r="34" fill="#ecfdf5" stroke="#42bb9c" stroke-width="2"/>'
            # a lens in each cup, its iris showing the colour it gives
            + '<circle cx="-50" cy="4" r="24" fill="url(#iris)" opacity="0.9"/>'
            + '<circle cx="-50" cy="5" r="9" fill="#24101c" opacity="0.8"/>'
            + '<circle cx="50" cy="4" r="24" fill="url(#gemRose)" opacity="0.85"/>'
            + '<circle cx="50" cy="5" r="9" fill="#24101c" opacity="0.8"/>'
            + '<ellipse cx="-58" cy="-6" rx="8" ry="9" fill="#ffffff" opacity="0.9"/>'
            + '<ellipse cx="42" cy="-6" rx="8" ry="9" fill="#ffffff" opacity="0.9"/>'
            + shine("M -84,-12 C -78,-30 -64,-40 -48,-42", 4, 0.7) + shine("M 16,-12 C 22,-30 36,-40 52,-42", 4, 0.7)
            + star(86, -40, 9, "#ffffff", 0.95) + star(-88, 40, 6, "#fff8d1", 0.9, 45)) + '</g>'


def heart(x, y, s):
    return (f"M {x},{y + 10 * s} C {x - 7 * s},{y + 5 * s} {x - 12 * s},{y} {x - 12 * s},{y - 5 * s} "
            f"C {x - 12 * s},{y - 10 * s} {x - 8 * s},{y - 13 * s} {x - 4.5 * s},{y - 13 * s} "
            f"C {x - 2 * s},{y - 13 * s} {x},{y - 11 * s} {x},{y - 8 * s} "
            f"C {x},{y - 11 * s} {x + 2 * s},{y - 13 * s} {x + 4.5 * s},{y - 13 * s} "
            f"C {x + 8 * s},{y - 13 * s} {x + 12 * s},{y - 10 * s} {x + 12 * s},{y - 5 * s} "
            f"C {x + 12 * s},{y} {x + 7 * s},{y + 5 * s} {x},{y + 10 * s} Z")


def earrings_tool():
    g = ['<g transform="translate(0 -5)">',shadow_under(0, 78, 80, 8),
         # a little gold stand with two earrings hanging from its bar
         '<rect x="-74" y="-63" width="148" height="10" rx="5" fill="url(#goldV)" stroke="#a5620f" stroke-width="1.6"/>',
         '<path d="M -62,-58 L -62,72 M 62,-58 L 62,72" stroke="#e89a1f" stroke-width="7" stroke-linecap="round"/>',
         '<path d="M -64,-58 L -64,70" stroke="#fff8d1" stroke-width="2.4" stroke-linecap="round"/>',
         '<ellipse cx="0" cy="76" rx="76" ry="10" fill="url(#gold)" stroke="#a5620f" stroke-width="2"/>',
         shine("M -66,-60 L 60,-60", 2.4, 0.8)]
    for x in (-28, 28):
        g.append(f'<path d="M {x},-58 C {x - 6},-50 {x - 6},-42 {x},-36" fill="none" stroke="#e89a1f" stroke-width="3"/>'
                 f'<circle cx="{x}" cy="-30" r="7" fill="url(#pearl)" stroke="#c9a3c4" stroke-width="1.4"/>'
                 f'<path d="M {x},-23 L {x},-6" stroke="#e89a1f" stroke-width="2.6"/>'
                 f'<path d="{heart(x, 14, 1.9)}" fill="url(#gemRose)" stroke="#b82d6f" stroke-width="2"/>'
                 f'<ellipse cx="{x - 8}" cy="2" rx="5" ry="3.5" fill="#ffffff" opacity="0.85" transform="rotate(-30 {x - 8} 2)"/>')
    g.append(star(56, -34, 8, "#ffffff", 0.95) + '</g>')
    return "".join(g)


def necklace_tool():
    g = [shadow_under(0, 78, 70, 8),
         # a velvet bust stand
         '<path d="M -56,-66 C -30,-74 30,-74 56,-66 C 62,-30 50,20 30,44 L 36,70 L -36,70 L -30,44 '
         'C -50,20 -62,-30 -56,-66 Z" fill="url(#lilac)" stroke="#6540a3" stroke-width="2.6"/>',
         '<ellipse cx="0" cy="72" rx="54" ry="9" fill="url(#gold)" stroke="#a5620f" stroke-width="2"/>',
         shine("M -46,-58 C -52,-30 -44,4 -30,30", 4, 0.55),
         '<path d="M -44,-62 C -40,-20 -20,8 0,12 C 20,8 40,-20 44,-62" fill="none" stroke="#e89a1f" stroke-width="3"/>']
    for i in range(15):
        t = i / 14
        a = math.radians(180 * t)
        x = -42 * math.cos(a)
        y = -58 + 66 * math.sin(a) ** 1.3
        g.append(f'<circle cx="{x:.1f}" cy="{y:.1f}" r="5" fill="url(#pearl)" stroke="#c9a3c4" stroke-width="1"/>')
    g.append(f'<path d="{heart(0, 26, 1.7)}" fill="url(#gemSky)" stroke="#2f69ad" stroke-width="2"/>'
             '<ellipse cx="-7" cy="15" rx="5" ry="3" fill="#ffffff" opacity="0.85" transform="rotate(-30 -7 15)"/>')
    g.append(star(50, -54, 8, "#ffffff", 0.95))
    return "".join(g)


def hair_tool():
    # a paddle brush crossed with a comb
    g = [shadow_under(0, 72, 80, 8),
         '<g transform="translate(0 10) scale(0.94) rotate(28)">'
         '<path d="M -18,-6 L 18,-6 L 12,74 C 12,82 -12,82 -12,74 Z" fill="url(#rose)" stroke="#b82d6f" stroke-width="2.4"/>'
         '<ellipse cx="0" cy="-44" rx="36" ry="44" fill="url(#rose)" stroke="#b82d6f" stroke-width="2.6"/>'
         '<ellipse cx="0" cy="-44" rx="27" ry="34" fill="#fff0f5" stroke="#f0569a" stroke-width="1.6"/>']
    for row in range(5):
        for c in range(4):
            x = -15 + c * 10
            y = -70 + row * 12
            if (x / 27) ** 2 + ((y + 44) / 34) ** 2 < 0.8:
                g.append(f'<circle cx="{x}" cy="{y}" r="2.6" fill="#f0569a"/>')
    g.append(shine("M -24,-62 C -18,-80 -6,-86 6,-86", 4, 0.75) + '</g>')
    g.append('<g transform="translate(0 10) scale(0.94) rotate(-32) translate(10 0)">'
             '<path d="M -14,-80 L 14,-80 L 14,76 L -14,76 Z" fill="url(#mint)" stroke="#22806f" stroke-width="2.4" '
             'stroke-linejoin="round"/>')
    g.append('<path d="' + " ".join(f"M 14,{y} L 30,{y}" for y in range(-72, 74, 9))
             + '" stroke="#42bb9c" stroke-width="4.5" stroke-linecap="round"/>')
    g.append(shine("M -7,-72 L -7,70", 3, 0.7) + '</g>')
    g.append(star(-62, -56, 8, "#ffffff", 0.95))
    return "".join(g)


def crown_tool():
    g = [shadow_under(0, 70, 82, 8),
         # a cushion with a tiara on it
         '<path d="M -84,28 C -84,8 -60,0 0,0 C 60,0 84,8 84,28 C 84,52 60,64 0,64 C -60,64 -84,52 -84,28 Z" '
         'fill="url(#rose)" stroke="#b82d6f" stroke-width="2.6"/>',
         '<path d="M -80,36 L -86,50 M 80,36 L 86,50" stroke="#e89a1f" stroke-width="4" stroke-linecap="round"/>',
         '<circle cx="-86" cy="54" r="6" fill="url(#gold)"/><circle cx="86" cy="54" r="6" fill="url(#gold)"/>',
         shine("M -66,14 C -40,8 -10,6 20,6", 4, 0.7),
         '<path d="M -62,16 L -56,-34 L -32,-8 L -14,-58 L 0,-20 L 14,-58 L 32,-8 L 56,-34 L 62,16 '
         'C 30,6 -30,6 -62,16 Z" fill="url(#gold)" stroke="#a5620f" stroke-width="2.6" stroke-linejoin="round"/>',
         '<path d="M -56,8 C -30,0 30,0 56,8" fill="none" stroke="#fff8d1" stroke-width="3" opacity="0.8"/>',
         '<circle cx="0" cy="-8" r="11" fill="url(#gemRose)" stroke="#b82d6f" stroke-width="1.8"/>',
         '<circle cx="-32" cy="-2" r="6" fill="url(#gemSky)"/><circle cx="32" cy="-2" r="6" fill="url(#gemSky)"/>',
         '<circle cx="-14" cy="-60" r="5" fill="url(#pearl)"/><circle cx="14" cy="-60" r="5" fill="url(#pearl)"/>',
         '<circle cx="-56" cy="-36" r="4.5" fill="url(#pearl)"/><circle cx="56" cy="-36" r="4.5" fill="url(#pearl)"/>',
         '<ellipse cx="-4" cy="-12" rx="4" ry="3" fill="#ffffff" opacity="0.9"/>',
         star(-74, -30, 8, "#ffffff", 0.95), star(72, -50, 5, "#fff8d1", 0.9, 45)]
    return "".join(g)


def drop_shadow():
    return '<ellipse cx="0" cy="0" rx="48" ry="18" fill="#381440" opacity="0.35" filter="url(#b8)"/>'


def tools_svg():
    groups = [f'<g id="eraser">{eraser()}</g>', f'<g id="lensCase">{lens_case()}</g>',
              f'<g id="dropShadow">{drop_shadow()}</g>']
    for s in range(1, 5):
        groups.append(f'<g id="pencil{s}">{pencil(s)}</g>')
        groups.append(f'<g id="pen{s}">{liner_pen(s)}</g>')
    groups += [f'<g id="shadowPalette">{palette("shadow", False)}</g>',
               f'<g id="shadowPaletteGlitter">{palette("shadow", True)}</g>',
               f'<g id="blushPalette">{palette("blush", False)}</g>',
               f'<g id="blushPaletteGlitter">{palette("blush", True)}</g>',
               f'<g id="shadowBrush1">{shadow_brush(False)}</g>', f'<g id="shadowBrush2">{shadow_brush(True)}</g>',
               f'<g id="blushBrush1">{blush_brush(False)}</g>', f'<g id="blushBrush2">{blush_brush(True)}</g>',
               f'<g id="earrings">{earrings_tool()}</g>', f'<g id="necklace">{necklace_tool()}</g>',
               f'<g id="hair">{hair_tool()}</g>', f'<g id="crown">{crown_tool()}</g>']
    text = draw.HEAD.format(w=400, h=400, vb="-200 -200 400 400")
    text += "<!-- The makeup table's tools, each drawn about its own centre. -->\n<defs>\n" + "\n".join(COMMON_DEFS)
    text += "\n</defs>\n" + "\n".join(groups) + "\n</svg>\n"
    (draw.HERE / "tools.svg").write_text(text)


# ---------------------------------------------------------------- the side panel (true proportion: 1.25 times tall)
def panel_svg():
    rng = random.Random(51)
    dots = "".join(f'<path d="{heart(x + (28 if row % 2 else 0), 70 + row * 62, 0.55)}" fill="#ffc9de" opacity="0.45"/>'
                   for row in range(11) for x in (50, 106, 162))
    groups = [
        '<g id="sidePanel">'
        '<rect x="6" y="8" width="210" height="736" rx="46" fill="#381440" opacity="0.18" filter="url(#b4)"/>'
        '<rect x="4" y="4" width="210" height="736" rx="46" fill="url(#gold)"/>'
        '<rect x="12" y="12" width="210" height="720" rx="40" fill="url(#rose)" stroke="#b82d6f" stroke-width="2.4"/>'
        '<rect x="24" y="26" width="200" height="692" rx="32" fill="url(#cream)" stroke="#eac998" stroke-width="2.4"/>'
        + dots + shine("M 36,60 L 36,690", 5, 0.6) + '</g>',
        '<g id="sideNext">'
        '<ellipse cx="40" cy="38" rx="36" ry="30" fill="#381440" opacity="0.2" filter="url(#b2)"/>'
        '<ellipse cx="40" cy="34" rx="36" ry="30" fill="url(#gold)"/>'
        '<ellipse cx="40" cy="34" rx="31" ry="25" fill="url(#rose)" stroke="#b82d6f" stroke-width="2.4"/>'
        '<path d="M 24,26 L 40,44 L 56,26" fill="none" stroke="#ffffff" stroke-width="9" stroke-linecap="round" '
        'stroke-linejoin="round"/>'
        '<path d="M 24,26 L 40,44 L 56,26" fill="none" stroke="#b82d6f" stroke-width="2.6" stroke-linecap="round" '
        'stroke-linejoin="round" opacity="0.35" transform="translate(0 4)"/>'
        + shine("M 18,22 C 24,14 34,11 44,11", 3.5, 0.8) + '</g>',
    ]
    text = draw.HEAD.format(w=240, h=760, vb="0 0 240 760")
    text += "<!-- The side panel (drawn 1.25 times as tall as the game shows it) and its page arrow. -->\n<defs>\n"
    text += "\n".join(COMMON_DEFS) + "\n</defs>\n" + "\n".join(groups) + "\n</svg>\n"
    (draw.HERE / "panel.svg").write_text(text)


def main():
    tools_svg()
    panel_svg()
    import room  # noqa: E402
    import stages  # noqa: E402
    room.main()
    stages.main()
