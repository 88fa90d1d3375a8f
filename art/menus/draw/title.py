"""The title: its backdrop, water, drops, clouds, glitter and Play button (title.svg), and the couple's rig.

title.svg is the title layer's canvas, viewBox 0 -128 768 1280 (SVG y = 1024 - scene y), at true proportion: the
layer is squeezed by 0.8 and the backdrop, at vertical scale 1.25 in it, exports squeezed to 768 x 1024.
"""
import math
import random

import rigs
from kit import Doc, blob, cloud, ellipse_d, f, heart_d, hue, lit, mix, rect_d, scallop, smooth, sparkle, star4, twinkle

ROSE, LILAC, SKY, MINT, LEAF, GOLD, CREAM, PLUM, WOOD = (hue(n) for n in ("rose", "lilac", "sky", "mint", "leaf",
                                                                          "gold", "cream", "plum", "wood"))


def Y(scene_y):
    return 1024 - scene_y


def castle(doc, cx, base, s):
    """A far pastel castle on the hill, hazy with distance."""
    out = []
    wall = "#efe2fb"
    line = "#c5aee6"
    roof = "#f7b9d3"
    for dx, w, h, rh in [(-70, 34, 90, 46), (70, 34, 96, 50), (0, 46, 140, 64), (-36, 30, 60, 34), (36, 30, 64, 34)]:
        x, top = cx + dx * s, base - h * s
        out.append(f'<path d="{rect_d(x - w * s / 2, top, w * s, h * s, 2)}" fill="{wall}" stroke="{line}" stroke-width="2"/>')
        out.append(f'<path d="M{f(x - w * s / 2 - 5 * s)},{f(top)} L{f(x)},{f(top - rh * s)} L{f(x + w * s / 2 + 5 * s)},{f(top)} Z" '
                   f'fill="{roof}" stroke="#e58fb6" stroke-width="2" stroke-linejoin="round"/>')
        out.append(f'<path d="{rect_d(x - 4 * s, top + h * s * 0.3, 8 * s, 12 * s, 4 * s)}" fill="#fff8d1" stroke="{line}" stroke-width="1.2"/>')
        out.append(f'<path d="M{f(x)},{f(top - rh * s)} v{f(-16 * s)} l{f(12 * s)},{f(5 * s)} l{f(-12 * s)},{f(5 * s)}" fill="#ffc9de" stroke="#e58fb6" stroke-width="1.5"/>')
    out.append(f'<path d="{rect_d(cx - 90 * s, base - 40 * s, 180 * s, 40 * s, 3)}" fill="{wall}" stroke="{line}" stroke-width="2"/>')
    out.append(f'<path d="M{f(cx - 14 * s)},{f(base)} v{f(-20 * s)} a{f(14 * s)},{f(14 * s)} 0 0,1 {f(28 * s)},0 v{f(20 * s)} Z" fill="#dfcafa" stroke="{line}" stroke-width="1.5"/>')
    return "\n".join(out)


def blossom_tree(doc):
    """The cherry tree whose branches frame the couple from the upper right."""
    out = []
    trunk = "M700,1060 C690,900 712,760 680,620 C660,540 610,470 540,420 L560,396 C630,440 680,500 708,560 C712,470 742,380 790,320 L800,350 C770,420 748,520 742,620 C760,760 748,900 760,1060 Z"
    out.append(lit(doc, trunk, WOOD, (540, 320, 800, 1060), line_w=3))
    out.append(f'<path d="M716,1040 C712,900 724,780 706,660" fill="none" stroke="#9c6040" stroke-width="3" opacity="0.6"/>')
    rnd = random.Random(12)
    blooms = [(560, 380, 110, 70), (680, 300, 130, 90), (760, 420, 90, 100), (470, 430, 80, 50), (620, 200, 120, 70),
              (760, 220, 90, 80)]
    for i, (cx, cy, rx, ry) in enumerate(blooms):
        d = scallop(cx, cy, rx, ry, bumps=9, depth=0.1, seed=30 + i)
        out.append(lit(doc, d, ROSE if i % 2 else ("#fff0f5", "#ffe0ec", "#ffc9de", "#ff8fbb", "#f0569a"),
                       (cx - rx, cy - ry, cx + rx, cy + ry), line_w=2.5))
        for _ in range(9):
            x, y = cx + rnd.uniform(-rx * 0.8, rx * 0.8), cy + rnd.uniform(-ry * 0.7, ry * 0.7)
            out.append(flower5(x, y, rnd.uniform(5, 9), "#ffffff" if rnd.random() < 0.5 else "#fff0f5"))
    return "\n".join(out)


def flower5(cx, cy, r, petal, centre="#ffc943"):
    out = []
    for k in range(5):
        out.append(f'<ellipse cx="{f(cx)}" cy="{f(cy - r * 0.55)}" rx="{f(r * 0.42)}" ry="{f(r * 0.55)}" fill="{petal}" '
                   f'stroke="#f0569a" stroke-width="0.8" stroke-opacity="0.6" transform="rotate({k * 72} {f(cx)} {f(cy)})"/>')
    out.append(f'<circle cx="{f(cx)}" cy="{f(cy)}" r="{f(r * 0.3)}" fill="{centre}"/>')
    return "".join(out)


def hedge(doc, x0, x1, top, bottom, seed, flowers=True):
    rnd = random.Random(seed)
    pts = [(x0, bottom)]
    n = max(3, int((x1 - x0) / 70))
    for k in range(n + 1):
        pts.append((x0 + (x1 - x0) * k / n, top + rnd.uniform(-18, 12)))
    pts.append((x1, bottom))
    d = smooth(pts, closed=True, tension=0.9)
    out = [lit(doc, d, LEAF, (x0, top - 20, x1, bottom), line_w=3)]
    if flowers:
        for _ in range(int((x1 - x0) / 18)):
            out.append(flower5(rnd.uniform(x0 + 10, x1 - 10), rnd.uniform(top + 6, bottom - 10), rnd.uniform(5, 8),
                               rnd.choice(["#ff8fbb", "#ffffff", "#ffc9de", "#bf9cf0"])))
    return "\n".join(out)


def lily(doc, cx, cy, r, seed, lotus=False):
    """A round lily pad lying flat on the water (so 0.45 as deep as wide), its notch turned to one side, centred
    on (cx, cy); a lotus opens on its middle."""
    rnd = random.Random(seed)
    ry = r * 0.45
    turn = rnd.uniform(-30, 30)                     # where the notch points, degrees off the right
    a1, a2 = math.radians(turn - 11), math.radians(turn + 11)

    def at(a, k=1.0):
        return cx + r * k * math.cos(a), cy + ry * k * math.sin(a)

    (x1, y1), (x2, y2) = at(a1), at(a2)
    d = f"M{f(cx)},{f(cy)} L{f(x2)},{f(y2)} A{f(r)},{f(ry)} 0 1,1 {f(x1)},{f(y1)} Z"
    out = [f'<ellipse cx="{f(cx + 3)}" cy="{f(cy + 4)}" rx="{f(r)}" ry="{f(ry)}" fill="#2f69ad" opacity="0.18"/>',
           lit(doc, d, LEAF, (cx - r, cy - ry, cx + r, cy + ry), line_w=2)]
    veins = []
    for k in range(5):
        a = math.radians(turn + 60 + k * 60)
        x, y = at(a, 0.8)
        veins.append(f"M{f(cx)},{f(cy)} L{f(x)},{f(y)}")
    out.append(f'<path d="{" ".join(veins)}" fill="none" stroke="#bfe890" stroke-width="1.5" stroke-linecap="round" '
               f'opacity="0.7"/>')
    if lotus:
        for k, (a, l) in enumerate([(-50, 1.0), (50, 1.0), (-20, 1.15), (20, 1.15), (0, 1.2)]):
            p = (f"M{f(cx)},{f(cy)} C{f(cx - r * 0.25)},{f(cy - r * 0.3 * l)} {f(cx - r * 0.12)},{f(cy - r * 0.6 * l)} {f(cx)},{f(cy - r * 0.7 * l)} "
                 f"C{f(cx + r * 0.12)},{f(cy - r * 0.6 * l)} {f(cx + r * 0.25)},{f(cy - r * 0.3 * l)} {f(cx)},{f(cy)} Z")
            out.append(f'<g transform="rotate({a} {f(cx)} {f(cy)})">' +
                       lit(doc, p, ("#fff0f5", "#ffe0ec", "#ffc9de", "#ff8fbb", "#d9407f"), (cx - r * 0.25, cy - r * 0.7 * l, cx + r * 0.25, cy),
                           line_w=1.5) + "</g>")
    return "\n".join(out)


def backdrop(doc):
    out = ['<g id="bg">']
    sky = doc.lin(0, -128, 0, 760, [(0, "#e9d6fb"), (0.35, "#f6dff5"), (0.7, "#ffe8ee"), (1, "#fff5e6")])
    out.append(f'<rect x="-10" y="-140" width="790" height="1300" fill="{sky}"/>')
    glow = doc.rad(210, 300, 420, [(0, "#fffdf7", 0.95), (0.35, "#fff8d1", 0.55), (1, "#fff8d1", 0)])
    out.append(f'<circle cx="210" cy="300" r="420" fill="{glow}"/>')
    for i, a in enumerate(range(-30, 100, 16)):
        r = math.radians(a)
        out.append(f'<path d="M210,300 L{f(210 + 900 * math.cos(r - 0.04))},{f(300 + 900 * math.sin(r - 0.04))} '
                   f'L{f(210 + 900 * math.cos(r + 0.04))},{f(300 + 900 * math.sin(r + 0.04))} Z" fill="#fffdf7" opacity="0.18"/>')
    # Faraway sky sparkles and soft clouds banked low.
    rnd = random.Random(2)
    for _ in range(16):
        out.append(f'<path d="{star4(rnd.uniform(20, 740), rnd.uniform(-100, 420), rnd.uniform(4, 9))}" fill="#ffffff" opacity="0.8"/>')
    out.append(cloud(doc, 560, 560, 320, 90, seed=3, opacity=0.85))
    out.append(cloud(doc, 120, 610, 300, 80, seed=5, opacity=0.8))
    # Far hills with the castle, then the near meadow.
    far = smooth([(-20, 700), (120, 650), (260, 672), (420, 630), (560, 668), (700, 640), (790, 660)], closed=False)
    out.append(f'<path d="{far} L790,900 L-20,900 Z" fill="#d8efd0"/>')
    out.append(castle(doc, 400, 660, 0.9))
    mid = smooth([(-20, 760), (160, 720), (330, 750), (520, 718), (790, 750)], closed=False)
    g = doc.lin(0, 700, 0, 1000, [(0, "#c9ecb0"), (1, "#9fd680")])
    out.append(f'<path d="{mid} L790,1160 L-20,1160 Z" fill="{g}"/>')
    for k in range(22):
        x = rnd.uniform(0, 768)
        y = rnd.uniform(770, 900)
        out.append(flower5(x, y, rnd.uniform(3, 5), rnd.choice(["#ffffff", "#ff8fbb", "#ffe58a"])))
    # A winding path up to the castle.
    path = smooth([(230, 1000), (300, 900), (360, 800), (395, 700)], closed=False)
    out.append(f'<path d="{path}" fill="none" stroke="#f7dcb8" stroke-width="46" stroke-linecap="round" opacity="0.9"/>'
               f'<path d="{path}" fill="none" stroke="#fff5e0" stroke-width="14" stroke-linecap="round" opacity="0.8"/>')
    out.append(hedge(doc, -20, 250, 880, 1000, 4))
    out.append(hedge(doc, 430, 790, 900, 1030, 6))
    out.append(blossom_tree(doc))
    # The pond along the bottom, and the grassy bank the couple stands on.
    water = doc.lin(0, 980, 0, 1160, [(0, "#c4e8fc"), (0.5, "#8ccdf5"), (1, "#54a3e6")])
    pond = smooth([(-30, 1010), (120, 985), (300, 1000), (420, 1030), (560, 1070), (790, 1090)], closed=False)
    out.append(f'<path d="{pond} L790,1170 L-30,1170 Z" fill="{water}" stroke="#2f69ad" stroke-width="3"/>')
    for k in range(12):
        x, y = rnd.uniform(0, 700), rnd.uniform(1030, 1140)
        out.append(f'<path d="M{f(x)},{f(y)} q18,-6 36,0" fill="none" stroke="#ffffff" stroke-width="3" stroke-linecap="round" opacity="0.7"/>')
    out.append(f'<path d="M0,1010 Q200,990 420,1030" fill="none" stroke="#eef9ff" stroke-width="6" opacity="0.8"/>')
    bank = smooth([(430, 1170), (440, 1080), (520, 1060), (640, 1050), (790, 1060)], closed=False)
    out.append(lit(doc, f"{bank} L790,1170 Z", LEAF, (430, 1040, 790, 1170), line_w=3))
    for k in range(14):
        out.append(flower5(rnd.uniform(470, 760), rnd.uniform(1070, 1150), rnd.uniform(4, 7), rnd.choice(["#ffffff", "#ff8fbb", "#ffc9de"])))
    out.append("</g>")
    return "\n".join(out)


def shimmer(doc, cx, cy, rx, ry, alpha):
    """A patch of lighter water that fades out on every side, so a piece has no edge of its own on the pond."""
    g = doc.rad(cx, cy, rx, [(0, "#c4e8fc", alpha), (0.55, "#c4e8fc", alpha * 0.6), (1, "#c4e8fc", 0)], ry=ry)
    return f'<ellipse cx="{f(cx)}" cy="{f(cy)}" rx="{f(rx)}" ry="{f(ry)}" fill="{g}"/>'


def ripple(x, y, w, opacity=0.75):
    return (f'<path d="M{f(x)},{f(y)} q{f(w / 2)},-5 {f(w)},0" fill="none" stroke="#ffffff" stroke-width="3" '
            f'stroke-linecap="round" opacity="{f(opacity)}"/>')


def waters(doc):
    """The pond's foreground: lily pads, lotus flowers, ripples and reeds over the backdrop's pond.

    Each piece is drawn where the title shows it (pieces 1 and 3 are mirrored by the game and so exported
    mirrored). Nothing reaches a piece's box: the light water fades out before it, and pads keep well inside.
    Pieces 1 and 2 lie on the open water, left of the bank the couple stands on (from x 430); piece 3 is the
    rushes and pads at the bank's front edge."""
    out = []
    # piece 1: 320 x 170 about (93, 1074), seen from x 0; piece 2: 400 x 150 about (375, 1032), kept to x < 428.
    g = ['<g id="water1">', shimmer(doc, 110, 1084, 135, 52, 0.55)]
    g += [ripple(30, 1118, 30), ripple(96, 1062, 26, 0.6), ripple(184, 1126, 30)]
    for i, (px, py, r, lotus) in enumerate([(44, 1090, 34, True), (150, 1108, 40, False), (206, 1056, 24, False)]):
        g.append(lily(doc, px, py, r, 10 + i, lotus))
    g.append("</g>")
    out.append("\n".join(g))

    g = ['<g id="water2">', shimmer(doc, 318, 1058, 108, 40, 0.5)]
    g += [ripple(236, 1078, 28), ripple(352, 1040, 24, 0.6), ripple(380, 1086, 26)]
    for i, (px, py, r, lotus) in enumerate([(258, 1046, 30, False), (330, 1070, 38, True), (398, 1040, 20, False)]):
        g.append(lily(doc, px, py, r, 20 + i, lotus))
    g.append("</g>")
    out.append("\n".join(g))

    x, y, w, h = 792, 1147, 560, 170
    g = ['<g id="water3">', shimmer(doc, x, y + 20, w / 2, h * 0.4, 0.6)]
    for k in range(4):
        g.append(ripple(x - w * 0.35 + k * w * 0.2, y + 17 + (k % 2) * 14, 28))
    for k in range(7):
        bx = x - w * 0.42 + k * 26
        g.append(f'<path d="M{f(bx)},{f(y + 30)} C{f(bx - 6)},{f(y - 30)} {f(bx + 4)},{f(y - 70)} {f(bx + 10 - k)},{f(y - 90 + k * 4)}" '
                 f'fill="none" stroke="#55a14f" stroke-width="5" stroke-linecap="round"/>')
    for i, (px, py, r, lotus) in enumerate([(x - w * 0.42, y + 10, 40, True), (x - w * 0.3, y + 36, 46, False),
                                            (x - w * 0.16, y + 6, 38, True), (x - w * 0.04, y + 40, 36, False)]):
        g.append(lily(doc, px, py, r, 30 + i, lotus))
    g.append("</g>")
    out.append("\n".join(g))
    return "\n".join(out)


def drop(doc):
    """A splash crown that pops on the pond: drawn about (0, 0) in a 72 x 72 box."""
    # The drops pop on the open pond between the lily pads; the ripple under the crown stays faint, so that the
    # splash, not its ring, is what catches the eye.
    out = ['<g id="drop">', '<ellipse cx="0" cy="22" rx="26" ry="7" fill="none" stroke="#ffffff" stroke-width="2" opacity="0.45"/>',
           '<ellipse cx="0" cy="22" rx="14" ry="4" fill="#c4e8fc" opacity="0.35"/>']
    for k, a in enumerate([-60, -30, 0, 30, 60]):
        r = math.radians(a)
        x, y = 22 * math.sin(r), 18 - 30 * math.cos(r)
        d = f"M{f(x)},{f(y - 9)} C{f(x + 6)},{f(y)} {f(x + 6)},{f(y + 6)} {f(x)},{f(y + 6)} C{f(x - 6)},{f(y + 6)} {f(x - 6)},{f(y)} {f(x)},{f(y - 9)} Z"
        out.append(lit(doc, d, SKY, (x - 6, y - 9, x + 6, y + 6), line_w=1.5))
    out.append(sparkle(doc, 14, -20, 9))
    out.append("</g>")
    return "\n".join(out)


def play(doc):
    """Play: a big glossy rose button with a gold ring and a cream arrow; drawn about (0, 0)."""
    out = ['<g id="play">', f'<circle cx="4" cy="8" r="92" fill="#55245a" opacity="0.25"/>']
    ring = ellipse_d(0, 0, 96, 96)
    out.append(lit(doc, ring, GOLD, (-96, -96, 96, 96), line_w=3.5))
    face = ellipse_d(0, 0, 80, 80)
    out.append(lit(doc, face, ROSE, (-80, -80, 80, 80), line_w=3))
    arrow = "M-24,-42 C-24,-50 -16,-54 -9,-50 L44,-10 C50,-5 50,5 44,10 L-9,50 C-16,54 -24,50 -24,42 Z"
    out.append(f'<path d="{arrow}" fill="#b82d6f" transform="translate(3,5)" opacity="0.5"/>')
    out.append(lit(doc, arrow, ("#ffffff", "#ffffff", "#fff5e0", "#fbe5bf", "#b8905f"), (-24, -54, 50, 54), line_w=3))
    out.append('<path d="M-64,-30 A70,70 0 0,1 -10,-72" fill="none" stroke="#ffffff" stroke-width="10" stroke-linecap="round" opacity="0.7"/>')
    out.append(sparkle(doc, 62, -66, 16))
    out.append("</g>")
    return "\n".join(out)


def glitter(doc):
    """Twinkles around the logo and the couple, drawn about (0, 0) already narrowed for the game's 1.3 stretch."""
    rnd = random.Random(9)
    out = ['<g id="glitter">']
    colours = [("#ffc943", "#e89a1f"), ("#ff8fbb", "#f0569a"), ("#bf9cf0", "#9668d8"), ("#ffe58a", "#e89a1f")]
    placed = []
    while len(placed) < 22:
        x, y = rnd.uniform(-300, 300), rnd.uniform(-320, 320)
        if any(math.hypot(x - a, y - b) < 70 for a, b in placed):
            continue
        # keep clear of the couple's faces
        if math.hypot(x - 235, y - 57) < 105 or math.hypot(x - 105, y - 107) < 105:
            continue
        placed.append((x, y))
        col, rim = colours[len(placed) % 4]
        r = rnd.uniform(9, 20)
        out.append(f'<g transform="translate({f(x)} {f(y)}) scale({1 / 1.3:.4f} 1)">{twinkle(doc, 0, 0, r, col, rim)}</g>')
    out.append("</g>")
    return "\n".join(out)


def particles_art(doc):
    out = ['<g id="heart_p">', lit(doc, heart_d(24, 26, 40), ROSE, (4, 6, 44, 46), line_w=2.5), "</g>"]
    out += ['<g id="petal_p">',
            lit(doc, "M16,4 C26,8 28,20 16,28 C4,20 6,8 16,4 Z", ("#fff0f5", "#ffe0ec", "#ffc9de", "#ff8fbb", "#f0569a"), (6, 4, 26, 28), line_w=1.5),
            "</g>"]
    return "\n".join(out)


def write(out):
    doc = Doc((0, -128, 768, 1280), "tt")
    doc.add(backdrop(doc), waters(doc), drop(doc), play(doc), glitter(doc),
            f'<g id="cloud">{cloud(doc, 0, 0, 300, 120, seed=11, opacity=0.95)}</g>', particles_art(doc))
    (out / "title.svg").write_text(doc.text("The title layer's canvas at true proportion: SVG y = 1024 - scene y."))
    rig = rigs.title_couple()
    (out / "couple.svg").write_text(rig.doc.text("The title's couple, drawn about the rig's origin (617, -65) of the title layer."))
    (out / "Main.rig").write_text(rig.text())


def stages():
    return ["""# The title once its intro has played (4.3 s on): the couple mid-kiss, the letters, Play and the buttons.
[stage title 768x1280 0.8]
MS_bg.png  384,512  scale=1,1.25
MS_cloud1.png  300,885
MS_cloud1.png  640,947
Main.json  617,-65  scale=0.5  anim=Kiss@1.0
MS_play.png  236,450
view_water1.png  93,-50
Ms_water2.png  375,-8
view_water3.png  792,-123
MainwaterDrop.png  100,-40
MainwaterDrop.png  225,-78
MainwaterDrop.png  365,-96
main_GLITTER.png  371,556  scale=1.3,1
MainText1.png  150,901
MainText2.png  332,826
MainText3.png  128,755
MainText4.png  313,694
MainText5.png  211,618
micOn.png  79,62
bkgOn.png  79,134
Share.png  79,259
"""]
