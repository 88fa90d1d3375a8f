"""Emma and John as cut-out figures: every part is its own drawing about the figure's feet (local y grows down,
feet at 0), with the joints the rigs turn them about. The title's couple and the story's rigs place the same parts,
so she is the same girl in every picture. Her head, face and caramel hair are her one head from ../emma, the same
drawing the spa, the makeup table, the wardrobe and the studio show; she wears a lilac top and a rose skirt.
"""
import math

from kit import ellipse_d, f, heart_d, hue, lit, mix, rect_d, smooth

SKIN = hue("skin")


def _turned(colours, radians):
    """Colours turned round the hue wheel, as the game's hue slider shows her hair (0.2 by default)."""
    import colorsys
    out = []
    for c in colours:
        r, g, b = (int(c[i:i + 2], 16) / 255 for i in (1, 3, 5))
        h, l, s = colorsys.rgb_to_hls(r, g, b)
        r, g, b = colorsys.hls_to_rgb((h + radians / (2 * math.pi)) % 1, l, s)
        out.append("#%02x%02x%02x" % (round(r * 255), round(g * 255), round(b * 255)))
    return tuple(out)


# Her own hair colour: the hair palette at the slider's default turn, the same caramel as in every other scene.
HAIR = _turned(hue("hair"), 0.2)
ROSE, LILAC, SKY, PLUM, WOOD, MINT, CREAM, GOLD = (hue(n) for n in ("rose", "lilac", "sky", "plum", "wood", "mint",
                                                                   "cream", "gold"))
JOHN_HAIR = ("#c98c5c", "#9c6040", "#6a3c2c", "#4e2a1e", "#2e1710")
JEANS = ("#c9a3c4", "#9a6596", "#733d72", "#55245a", "#381440")  # his plum trousers


# Young-adult proportions: the legs are drawn this much longer than the short figure the parts were first laid
# out on, everything above the hips stands that much higher, and the heads are a little smaller.
EMMA_LEG, JOHN_LEG, HEAD_SCALE = 100, 110, 0.86
HEAD_PARTS = ("head", "eyes", "eyes_shut", "mouth", "mouth_open", "mouth_kiss", "hairfront", "hairback")


def restyle(fig, leg, head_scale, neck_y):
    """Lifts every part above the legs by leg, and scales the head's parts about the top of the neck."""
    for name, (svg, (x0, y0, x1, y1)) in list(fig.parts.items()):
        if name in ("legL", "legR"):
            continue
        if name in HEAD_PARTS:
            k = head_scale
            svg = f'<g transform="translate(0 {f(neck_y)}) scale({k}) translate(0 {f(-neck_y)})">{svg}</g>'
            y0, y1 = neck_y + (y0 - neck_y) * k, neck_y + (y1 - neck_y) * k
            x0, x1 = x0 * k, x1 * k
        fig.parts[name] = (f'<g transform="translate(0 {-leg})">{svg}</g>', (x0, y0 - leg, x1, y1 - leg))
    fig.lift, fig.head_scale, fig.neck_y = leg, head_scale, neck_y
    for j, (x, y) in list(fig.joints.items()):
        if j == "head":
            y = neck_y + (y - neck_y) * head_scale
        fig.joints[j] = (x, y - leg)


class Figure:
    def __init__(self, name):
        self.name = name
        self.parts = {}    # part -> (svg text, (x0, y0, x1, y1) local box)
        self.joints = {}   # joint -> (x, y) local, y down
        self.lift, self.head_scale, self.neck_y = 0, 1.0, 0

    def part(self, name, svg, box):
        self.parts[name] = (svg, box)

    def map(self, pt, head=False):
        """Where a point drawn on the short layout (on the head, when head is true) lies on the finished figure."""
        x, y = pt
        if head:
            x, y = x * self.head_scale, self.neck_y + (y - self.neck_y) * self.head_scale
        return x, y - self.lift


def capsule(x0, y0, x1, y1, r0, r1):
    """A limb from (x0, y0) to (x1, y1), radius r0 at the start and r1 at the end."""
    a = math.atan2(y1 - y0, x1 - x0)
    nx, ny = -math.sin(a), math.cos(a)
    p = [(x0 + nx * r0, y0 + ny * r0), (x1 + nx * r1, y1 + ny * r1)]
    q = [(x1 - nx * r1, y1 - ny * r1), (x0 - nx * r0, y0 - ny * r0)]
    return (f"M{f(p[0][0])},{f(p[0][1])} L{f(p[1][0])},{f(p[1][1])} "
            f"A{f(r1)},{f(r1)} 0 0,0 {f(q[0][0])},{f(q[0][1])} L{f(q[1][0])},{f(q[1][1])} "
            f"A{f(r0)},{f(r0)} 0 0,0 {f(p[0][0])},{f(p[0][1])} Z")


def hand(doc, cx, cy, r, angle=0, mirror=1):
    """A small cartoon hand, palm towards us, fingers pointing along angle (degrees, 0 = down)."""
    d = (f"M{f(-r * 0.8)},{f(-r * 0.6)} C{f(-r * 1.0)},{f(r * 0.3)} {f(-r * 0.8)},{f(r * 1.2)} {f(-r * 0.1)},{f(r * 1.35)} "
         f"C{f(r * 0.5)},{f(r * 1.45)} {f(r * 0.95)},{f(r * 0.9)} {f(r * 0.9)},{f(r * 0.1)} "
         f"C{f(r * 1.4)},{f(-r * 0.1)} {f(r * 1.5)},{f(-r * 0.6)} {f(r * 1.1)},{f(-r * 0.75)} "
         f"C{f(r * 0.8)},{f(-r * 0.85)} {f(r * 0.6)},{f(-r * 0.5)} {f(r * 0.5)},{f(-r * 0.6)} "
         f"C{f(r * 0.3)},{f(-r * 0.9)} {f(-r * 0.6)},{f(-r * 1.0)} {f(-r * 0.8)},{f(-r * 0.6)} Z")
    g = lit(doc, d, SKIN, (-r, -r, r * 1.5, r * 1.45), line_w=max(1.5, r * 0.12), gloss=False)
    lines = (f'<path d="M{f(-r * 0.35)},{f(r * 0.6)} q{f(r * 0.05)},{f(r * 0.4)} {f(r * 0.1)},{f(r * 0.6)} '
             f'M{f(r * 0.2)},{f(r * 0.55)} q{f(r * 0.05)},{f(r * 0.4)} {f(r * 0.05)},{f(r * 0.6)}" fill="none" '
             f'stroke="{SKIN[4]}" stroke-width="{f(max(1, r * 0.08))}" stroke-linecap="round" opacity="0.6"/>')
    return f'<g transform="translate({f(cx)} {f(cy)}) rotate({f(angle)}) scale({mirror} 1)">{g}{lines}</g>'


def eye(doc, cx, cy, rx, ry, iris=("#c98c5c", "#9c6040", "#6a3c2c"), lash=True, side=1):
    """An open eye: white, a big brown iris with two catchlights, and a plum lash line."""
    white = ellipse_d(cx, cy, rx, ry)
    cp = doc.clip(white)
    ir = doc.rad(cx, cy + ry * 0.25, ry * 0.8, [(0, iris[0]), (0.5, iris[1]), (0.9, iris[2]), (1, "#40201a")])
    out = [f'<path d="{white}" fill="#ffffff" stroke="{SKIN[4]}" stroke-width="{f(rx * 0.06)}"/>',
           f'<g clip-path="{cp}">',
           f'<ellipse cx="{f(cx)}" cy="{f(cy + ry * 0.12)}" rx="{f(rx * 0.78)}" ry="{f(ry * 0.82)}" fill="{ir}"/>',
           f'<ellipse cx="{f(cx)}" cy="{f(cy + ry * 0.18)}" rx="{f(rx * 0.36)}" ry="{f(ry * 0.4)}" fill="#2a1410"/>',
           f'<path d="M{f(cx - rx)},{f(cy - ry * 0.2)} Q{f(cx)},{f(cy - ry * 0.9)} {f(cx + rx)},{f(cy - ry * 0.2)} V{f(cy - ry)} H{f(cx - rx)} Z" '
           f'fill="#55245a" opacity="0.18"/>',
           "</g>",
           f'<ellipse cx="{f(cx - rx * 0.3 * side)}" cy="{f(cy - ry * 0.22)}" rx="{f(rx * 0.26)}" ry="{f(ry * 0.24)}" fill="#ffffff"/>',
           f'<circle cx="{f(cx + rx * 0.28 * side)}" cy="{f(cy + ry * 0.38)}" r="{f(rx * 0.12)}" fill="#ffffff" opacity="0.9"/>']
    if lash:
        # Mirror about the eye's centre for the left eye, so both lids lift towards the outer corner.
        tr = f' transform="translate({f(2 * cx)} 0) scale(-1 1)"' if side < 0 else ""
        out.append(f'<path d="M{f(cx - rx * 1.0)},{f(cy - ry * 0.05)} C{f(cx - rx * 0.85)},{f(cy - ry * 1.3)} '
                   f'{f(cx + rx * 0.8)},{f(cy - ry * 1.32)} {f(cx + rx * 1.12)},{f(cy - ry * 0.2)}" fill="none" stroke="#381440" '
                   f'stroke-width="{f(rx * 0.27)}" stroke-linecap="round"{tr}/>')
        # a soft lower lash line
        out.append(f'<path d="M{f(cx - rx * 0.6)},{f(cy + ry * 0.92)} Q{f(cx)},{f(cy + ry * 1.08)} {f(cx + rx * 0.7)},{f(cy + ry * 0.85)}" '
                   f'fill="none" stroke="#9a6596" stroke-width="{f(rx * 0.08)}" stroke-linecap="round" opacity="0.7"/>')
        out.append(f'<path d="M{f(cx + rx * 1.08)},{f(cy - ry * 0.32)} l{f(rx * 0.3)},{f(-ry * 0.16)} '
                   f'M{f(cx + rx * 0.9)},{f(cy - ry * 0.72)} l{f(rx * 0.26)},{f(-ry * 0.22)}" stroke="#381440" '
                   f'stroke-width="{f(rx * 0.13)}" stroke-linecap="round"{tr}/>')
    else:
        out.append(f'<path d="M{f(cx - rx * 1.05)},{f(cy - ry * 0.2)} Q{f(cx)},{f(cy - ry * 1.3)} {f(cx + rx * 1.05)},{f(cy - ry * 0.2)}" '
                   f'fill="none" stroke="#2e1710" stroke-width="{f(rx * 0.16)}" stroke-linecap="round"/>')
    return "\n".join(out)


def shut_eye(cx, cy, rx, ry, lash=True, happy=True):
    """A closed eye: a soft downward arc (happy) with lashes."""
    bend = -ry * 0.7 if happy else ry * 0.5
    out = [f'<path d="M{f(cx - rx)},{f(cy)} Q{f(cx)},{f(cy - bend)} {f(cx + rx)},{f(cy)}" fill="none" stroke="#381440" '
           f'stroke-width="{f(rx * 0.17)}" stroke-linecap="round"/>']
    if lash:
        for k in (-0.6, 0, 0.6):
            x = cx + rx * k
            out.append(f'<path d="M{f(x)},{f(cy - bend * 0.45 + 2)} l{f(rx * 0.1 * (1 if k >= 0 else -1))},{f(ry * 0.35)}" '
                       f'stroke="#381440" stroke-width="{f(rx * 0.1)}" stroke-linecap="round"/>')
    return "\n".join(out)


# ---------------------------------------------------------------------------------------------------------------
# Emma, 600 tall: head centre (0, -468), shoulders y -356, waist -262, hem -170, feet 0.

def emma(doc):
    fig = Figure("emma")
    J = fig.joints
    J.update(hip=(0, -250), chest=(0, -300), neck=(0, -372), head=(0, -400), legL=(-20, -200), legR=(20, -200),
             shoulderL=(-52, -346), elbowL=(-62, -272), shoulderR=(52, -346), elbowR=(62, -272))
    hx, hy = 0, -468
    # Hair behind: long copper waves to the shoulder blades.
    back = ("M-84,-520 C-104,-470 -100,-410 -108,-360 C-114,-320 -96,-286 -74,-280 C-60,-300 -40,-290 -24,-300 "
            "L24,-300 C40,-290 60,-300 74,-280 C96,-286 114,-320 108,-360 C100,-410 104,-470 84,-520 "
            "C60,-580 -60,-580 -84,-520 Z")
    hb = lit(doc, back, HAIR, (-114, -580, 114, -280), line_w=3)
    waves = ('<path d="M-92,-420 q-10,40 4,80 M-70,-380 q-6,40 6,84 M92,-420 q10,40 -4,80 M70,-380 q6,40 -6,84" '
             f'fill="none" stroke="{HAIR[3]}" stroke-width="3" stroke-linecap="round" opacity="0.7"/>')
    fig.part("hairback", hb + waves, (-120, -590, 120, -270))
    # Legs with rose shoes.
    for side, name in ((-1, "legL"), (1, "legR")):
        x = 20 * side
        leg = capsule(x, -210 - EMMA_LEG, x + 2 * side, -24, 14, 10)
        shoe = (f"M{f(x - 16 + 4 * side)},{f(-4)} C{f(x - 18 + 4 * side)},{f(-26)} {f(x + 12 + 4 * side)},{f(-30)} {f(x + 16 + 8 * side)},{f(-12)} "
                f"C{f(x + 18 + 8 * side)},{f(-2)} {f(x + 6)},{f(2)} {f(x - 16 + 4 * side)},{f(-4)} Z")
        svg = (lit(doc, leg, SKIN, (x - 14, -210 - EMMA_LEG, x + 14, -24), line_w=2.5, gloss=False) +
               f'<path d="M{f(x - 11)},{f(-40)} h22" stroke="#ffffff" stroke-width="6" stroke-linecap="round"/>' +
               lit(doc, shoe, ROSE, (x - 18, -30, x + 26, 2), line_w=2.5))
        fig.part(name, svg, (x - 40, -220 - EMMA_LEG, x + 40, 10))
    # Skirt: a rose bell with folds and a gold band.
    skirt = "M-42,-268 C-58,-230 -74,-200 -84,-166 Q0,-146 84,-166 C74,-200 58,-230 42,-268 Z"
    sk = lit(doc, skirt, ROSE, (-84, -268, 84, -150), line_w=3)
    sk += (f'<path d="M-20,-258 Q-30,-210 -40,-160 M10,-258 Q12,-210 14,-154 M36,-250 Q50,-210 60,-164" fill="none" '
           f'stroke="{ROSE[3]}" stroke-width="2.5" opacity="0.8"/>'
           f'<path d="M-84,-166 Q0,-146 84,-166" fill="none" stroke="#fff0f5" stroke-width="4" opacity="0.8" transform="translate(0,-6)"/>')
    fig.part("skirt", sk, (-95, -280, 95, -140))
    # Torso: neck, a lilac top with a heart, a gold band at the waist.
    neck = capsule(0, -392, 0, -350, 20, 21)  # as wide as her own head's neck
    top = ("M-40,-356 C-56,-352 -62,-340 -60,-320 C-56,-296 -48,-280 -44,-262 L44,-262 C48,-280 56,-296 60,-320 "
           "C62,-340 56,-352 40,-356 Q0,-330 -40,-356 Z")
    t = (lit(doc, neck, SKIN, (-21, -392, 21, -350), line_w=2.5, gloss=False) +
         lit(doc, top, LILAC, (-62, -358, 62, -262), line_w=3) +
         f'<path d="M-40,-356 Q0,-330 40,-356" fill="none" stroke="#f6efff" stroke-width="4"/>'
         f'<path d="{heart_d(0, -316, 22)}" fill="#ff8fbb" stroke="#b82d6f" stroke-width="2"/>'
         f'<path d="{rect_d(-46, -270, 92, 12, 5)}" fill="#ffc943" stroke="#a5620f" stroke-width="2"/>')
    fig.part("torso", t, (-70, -400, 70, -250))
    # Arms: a puff sleeve on the upper arm, the forearm with its hand.
    for side, up, lo in ((-1, "armL", "foreL"), (1, "armR", "foreR")):
        sx, ex = 52 * side, 62 * side
        upper = capsule(sx, -346, ex, -272, 13, 11)
        sleeve = f"M{f(sx - 20 * side)},{f(-356)} C{f(sx + 6 * side)},{f(-372)} {f(sx + 30 * side)},{f(-350)} {f(sx + 22 * side)},{f(-318)} " \
                 f"C{f(sx + 10 * side)},{f(-310)} {f(sx - 8 * side)},{f(-314)} {f(sx - 20 * side)},{f(-356)} Z"
        u = (lit(doc, upper, SKIN, (sx - 12, -346, ex + 12, -272), line_w=2.5, gloss=False) +
             lit(doc, sleeve, LILAC, (min(sx - 20 * side, sx + 30 * side), -372, max(sx - 20 * side, sx + 30 * side), -310), line_w=2.5))
        fig.part(up, u, (sx - 45, -380, sx + 45, -262))
        wx = 66 * side
        fore = capsule(ex, -272, wx, -206, 11, 9)
        lo_svg = lit(doc, fore, SKIN, (ex - 10, -272, wx + 10, -206), line_w=2.5, gloss=False) + hand(doc, wx, -200, 12, 0, side)
        fig.part(lo, lo_svg, (ex - 40, -285, ex + 40, -170))
    # Head: her one head, from ../emma/head.svg, with her default hair from ../emma/hair.svg.
    _own_head(doc, fig)
    restyle(fig, EMMA_LEG, HEAD_SCALE, -392)
    return fig


# ---------------------------------------------------------------------------------------------------------------
# Emma's face is the makeup table's drawing (head.svg, SVG y down, chin at (320, 615)) shrunk onto the figure's
# head: the chin lands at HEAD_CHIN and a makeup unit becomes HEAD_UNIT figure units, so she has the same eyes,
# nose, mouth and caramel hair as in the spa, the makeup table, the wardrobe and the studio.
EMMA_SVG, HAIR_SVG = "../emma/head.svg", "../emma/hair.svg"
HEAD_CHIN, HEAD_UNIT = (0, -378), 0.46
HAIR_TURN = 0.2  # radians: the game's hue slider at its default, as her hair shows in every scene
NECK_CUT = 640   # makeup y: her own neck stops just under the chin and the figure's neck carries on


def _on_head(svg):
    """Makeup-coordinate drawing placed on the figure's head."""
    return (f'<g transform="translate({f(HEAD_CHIN[0])} {f(HEAD_CHIN[1])}) scale({f(HEAD_UNIT)}) '
            f'translate(-320 -615)">{svg}</g>')


def _head_box(x0, y0, x1, y1):
    """A makeup-coordinate box as a figure box."""
    k = HEAD_UNIT
    return ((x0 - 320) * k + HEAD_CHIN[0], (y0 - 615) * k + HEAD_CHIN[1],
            (x1 - 320) * k + HEAD_CHIN[0], (y1 - 615) * k + HEAD_CHIN[1])


def _use(href, extra=""):
    return f'<use xlink:href="{href}"{extra}/>'


def _band(doc, y0, y1):
    """A clip keeping makeup y from y0 to y1."""
    return doc.clip(rect_d(-400, y0, 1440, y1 - y0))


def _grey_turn(radians):
    """The game's hue turn as a colour matrix: every colour turned about the grey axis by radians."""
    c, s, k = math.cos(radians), math.sin(radians) / math.sqrt(3), (1 - math.cos(radians)) / 3
    rows = ((c + k, k - s, k + s), (k + s, c + k, k - s), (k - s, k + s, c + k))
    return " ".join(" ".join(f"{v:.5f}" for v in row) + " 0 0" for row in rows) + " 0 0 0 1 0"


def _own_head(doc, fig):
    mirror = ' transform="matrix(-1 0 0 1 641 0)"'
    # The hair slider's default turn; the game turns her hair in every other room the same way.
    turn = doc.uid("hue")
    doc.defs.append(f'<filter id="{turn}" filterUnits="userSpaceOnUse" x="-200" y="-200" width="1200" height="1600" '
                    f'color-interpolation-filters="sRGB"><feColorMatrix type="matrix" values="{_grey_turn(HAIR_TURN)}"/>'
                    '</filter>')
    # Her eye openings as a mask (a mask, unlike a clip, may hold the groups a reused part becomes).
    openings = doc.uid("eyes")
    doc.defs.append(f'<mask id="{openings}" maskUnits="userSpaceOnUse" x="-200" y="-200" width="1200" height="1600">'
                    f'<g fill="#ffffff">{_use(EMMA_SVG + "#eyeOpening")}{_use(EMMA_SVG + "#eyeOpening", mirror)}</g>'
                    '</mask>')
    hair = f'<g filter="url(#{turn})">{_use(HAIR_SVG + "#hair0")}</g>'
    # Above the chin the hair lies over her face; below it the long locks fall behind her shoulders and arms (the two
    # halves overlap a little so no seam shows).
    fig.part("hairback", _on_head(f'<g clip-path="{_band(doc, 594, 1100)}">{hair}</g>'), _head_box(90, 590, 550, 980))
    fig.part("hairfront", _on_head(f'<g clip-path="{_band(doc, -200, 606)}">{hair}</g>'), _head_box(90, 60, 550, 612))
    fig.part("head", _on_head(f'<g clip-path="{_band(doc, 100, NECK_CUT)}">{_use(EMMA_SVG + "#head")}</g>'
                              + _use(EMMA_SVG + "#brows")), _head_box(130, 160, 510, NECK_CUT + 6))
    # Open: the whites and irises inside her eye openings, under her lashes. Shut: her lids, as in the spa.
    fig.part("eyes", _on_head(f'<g mask="url(#{openings})">{_use(EMMA_SVG + "#whites")}'
                              f'{_use(EMMA_SVG + "#irises")}</g>{_use(EMMA_SVG + "#lashes")}'),
             _head_box(150, 340, 490, 466))
    fig.part("eyes_shut", _on_head(_use(EMMA_SVG + "#lids")), _head_box(150, 340, 490, 466))
    # Her own lips; talking and kissing draw over them on a patch of her own skin.
    fig.part("mouth", _on_head(_use(EMMA_SVG + "#naturalLips")), _head_box(272, 512, 368, 566))
    # The patch fades out at its rim, so it melts into the shading of her cheeks and chin.
    fade, skin = doc.uid("fade"), doc.uid("patch")
    doc.defs.append(f'<radialGradient id="{fade}" cx="320" cy="540" r="56" gradientUnits="userSpaceOnUse" '
                    f'gradientTransform="translate(0 540) scale(1 0.6) translate(0 -540)">'
                    '<stop offset="0.72" stop-color="#ffffff"/><stop offset="1" stop-color="#000000"/></radialGradient>'
                    f'<mask id="{skin}" maskUnits="userSpaceOnUse" x="200" y="440" width="240" height="200">'
                    f'<rect x="200" y="440" width="240" height="200" fill="url(#{fade})"/></mask>')
    patch = f'<g mask="url(#{skin})">{_use(EMMA_SVG + "#faceShape")}</g>'
    open_mouth = ('<path d="M 290,530 C 304,524 336,524 350,530 C 348,552 336,564 320,564 C 304,564 292,552 290,530 Z" '
                  'fill="#b9505e" stroke="#b8485a" stroke-width="3" stroke-linejoin="round"/>'
                  '<path d="M 300,553 C 310,546 330,546 340,553 C 334,561 306,561 300,553 Z" fill="#ff8fa8"/>'
                  '<path d="M 296,531 C 308,527 332,527 344,531 L 342,536 C 330,533 310,533 298,536 Z" fill="#ffffff"/>')
    kiss = ('<path d="M 320,528 C 312,518 298,522 302,534 C 292,540 300,556 320,554 C 340,556 348,540 338,534 '
            'C 342,522 328,518 320,528 Z" fill="#e56f7f" stroke="#b8485a" stroke-width="3" stroke-linejoin="round"/>'
            '<path d="M 306,540 C 314,543 326,543 334,540" fill="none" stroke="#b8485a" stroke-width="2.4" '
            'stroke-linecap="round"/><ellipse cx="314" cy="548" rx="6" ry="2.4" fill="#ffffff" opacity="0.55"/>')
    fig.part("mouth_open", _on_head(patch + open_mouth), _head_box(272, 512, 368, 570))
    fig.part("mouth_kiss", _on_head(patch + kiss), _head_box(272, 512, 368, 570))



# ---------------------------------------------------------------------------------------------------------------
# John, 650 tall: head centre (0, -508), shoulders y -392, belt -262, feet 0.

def john(doc):
    fig = Figure("john")
    J = fig.joints
    J.update(hip=(0, -262), chest=(0, -320), neck=(0, -410), head=(0, -436), legL=(-24, -240), legR=(24, -240),
             shoulderL=(-60, -386), elbowL=(-72, -300), shoulderR=(60, -386), elbowR=(72, -300))
    for side, name in ((-1, "legL"), (1, "legR")):
        x = 24 * side
        leg = f"M{f(x - 20)},{f(-262 - JOHN_LEG)} L{f(x - 17)},{f(-30)} H{f(x + 17)} L{f(x + 20)},{f(-262 - JOHN_LEG)} Z"
        shoe = (f"M{f(x - 20)},{f(-4)} C{f(x - 22)},{f(-30)} {f(x + 16)},{f(-36)} {f(x + 20 + 8 * side)},{f(-16)} "
                f"C{f(x + 24 + 8 * side)},{f(-2)} {f(x + 8)},{f(3)} {f(x - 20)},{f(-4)} Z")
        svg = (lit(doc, leg, JEANS, (x - 20, -262 - JOHN_LEG, x + 20, -30), line_w=2.5) +
               f'<path d="M{f(x + 6 * side)},{f(-250 - JOHN_LEG)} L{f(x + 8 * side)},{f(-40)}" stroke="{JEANS[3]}" stroke-width="2" opacity="0.6"/>' +
               lit(doc, shoe, WOOD, (x - 22, -36, x + 30, 3), line_w=2.5))
        fig.part(name, svg, (x - 45, -272 - JOHN_LEG, x + 45, 12))
    neck = capsule(0, -432, 0, -388, 18, 20)
    shirt = ("M-50,-394 C-68,-390 -74,-376 -72,-352 C-70,-320 -62,-290 -56,-254 L56,-254 C62,-290 70,-320 72,-352 "
             "C74,-376 68,-390 50,-394 Q0,-372 -50,-394 Z")
    t = (lit(doc, neck, SKIN, (-20, -432, 20, -388), line_w=2.5, gloss=False) +
         lit(doc, shirt, SKY, (-74, -396, 74, -254), line_w=3) +
         f'<path d="M-4,-388 L-30,-392 L-20,-366 Z M4,-388 L30,-392 L20,-366 Z" fill="#ffffff" stroke="#2f69ad" stroke-width="2.5" stroke-linejoin="round"/>'
         f'<path d="M0,-350 V-262" stroke="#2f69ad" stroke-width="2.5"/>'
         + "".join(f'<circle cx="5" cy="{y}" r="3" fill="#eef9ff" stroke="#2f69ad" stroke-width="1.5"/>' for y in (-330, -300, -272))
         + f'<path d="M-44,-330 h22 v18 h-22 Z" fill="none" stroke="#2f69ad" stroke-width="2" opacity="0.7"/>'
         f'<path d="{rect_d(-58, -266, 116, 14, 4)}" fill="#6a3c2c" stroke="#2e1710" stroke-width="2"/>'
         f'<path d="{rect_d(-9, -267, 18, 16, 3)}" fill="#ffc943" stroke="#a5620f" stroke-width="1.5"/>')
    fig.part("torso", t, (-80, -440, 80, -240))
    for side, up, lo in ((-1, "armL", "foreL"), (1, "armR", "foreR")):
        sx, ex = 60 * side, 72 * side
        # Short sleeves as in his own drawing: the sleeve stops above the elbow, the arm below is bare.
        bare = capsule(sx + (ex - sx) * 0.5, -342, ex, -300, 13, 13)
        sleeve = capsule(sx, -384, sx + (ex - sx) * 0.62, -332, 19, 17)
        u = lit(doc, bare, SKIN, (min(sx, ex) - 14, -350, max(sx, ex) + 14, -288), line_w=2.5, gloss=False)
        u += lit(doc, sleeve, SKY, (min(sx, ex) - 19, -402, max(sx, ex) + 19, -316), line_w=2.5)
        u += (f'<path d="M{f(sx + (ex - sx) * 0.62 - 16)},{f(-326)} L{f(sx + (ex - sx) * 0.62 + 16)},{f(-330)}" '
              f'stroke="#eef9ff" stroke-width="3" stroke-linecap="round"/>')
        fig.part(up, u, (sx - 45, -410, sx + 45, -280))
        wx = 76 * side
        fore = capsule(ex, -300, wx, -224, 13, 11)
        lo_svg = lit(doc, fore, SKIN, (ex - 14, -300, wx + 14, -224), line_w=2.5, gloss=False) + hand(doc, wx, -216, 15, 0, side)
        fig.part(lo, lo_svg, (ex - 45, -315, ex + 45, -180))
    face = ("M-72,-520 C-74,-470 -66,-446 -46,-430 C-30,-418 -14,-414 0,-414 C14,-414 30,-418 46,-430 "
            "C66,-446 74,-470 72,-520 C66,-580 34,-594 0,-594 C-34,-594 -66,-580 -72,-520 Z")
    fc = doc.rad(-20, -530, 115, [(0, "#fff1e6"), (0.55, "#ffdcc6"), (0.9, "#f6c2a8"), (1, "#eeb398")])
    h = [f'<ellipse cx="-72" cy="-488" rx="12" ry="17" fill="#f6c2a8" stroke="{SKIN[4]}" stroke-width="2.5"/>',
         f'<ellipse cx="72" cy="-488" rx="12" ry="17" fill="#f6c2a8" stroke="{SKIN[4]}" stroke-width="2.5"/>',
         f'<path d="{face}" fill="{fc}" stroke="{SKIN[4]}" stroke-width="3"/>']
    h.append(f'<ellipse cx="-44" cy="-462" rx="14" ry="8" fill="{doc.rad(-44, -462, 14, [(0, "#ff8fa8", 0.4), (1, "#ffb3c4", 0)])}"/>')
    h.append(f'<ellipse cx="44" cy="-462" rx="14" ry="8" fill="{doc.rad(44, -462, 14, [(0, "#ff8fa8", 0.4), (1, "#ffb3c4", 0)])}"/>')
    h.append('<path d="M-50,-536 Q-32,-548 -12,-540 M12,-540 Q32,-548 50,-536" fill="none" stroke="#4e2a1e" stroke-width="6" stroke-linecap="round"/>')
    h.append(f'<path d="M-2,-482 q5,8 -2,11" fill="none" stroke="{SKIN[4]}" stroke-width="2.5" stroke-linecap="round"/>')
    fig.part("head", "\n".join(h), (-92, -604, 92, -404))
    iris = ("#9c6040", "#6a3c2c", "#4e2a1e")
    fig.part("eyes", eye(doc, -30, -504, 13, 16, iris, lash=False, side=-1) + eye(doc, 30, -504, 13, 16, iris, lash=False, side=1),
             (-56, -530, 56, -480))
    fig.part("eyes_shut", shut_eye(-30, -500, 13, 10, lash=False) + shut_eye(30, -500, 13, 10, lash=False), (-56, -530, 56, -480))
    fig.part("mouth", '<path d="M-16,-456 Q0,-440 16,-456" fill="none" stroke="#9c3f4c" stroke-width="4" stroke-linecap="round"/>',
             (-26, -466, 26, -436))
    fig.part("mouth_open", '<path d="M-15,-458 Q0,-460 15,-458 Q12,-438 0,-437 Q-12,-438 -15,-458 Z" fill="#9c3f4c" stroke="#7a2f3a" '
                           'stroke-width="2.5" stroke-linejoin="round"/><path d="M-12,-457 H12 v4 H-12 Z" fill="#ffffff"/>',
             (-26, -466, 26, -432))
    hair = ("M-78,-500 C-90,-560 -60,-612 -6,-616 C20,-626 62,-612 76,-580 C90,-556 84,-520 78,-500 "
            "C72,-520 66,-540 56,-552 C44,-540 24,-534 4,-534 C14,-544 16,-552 14,-562 C-4,-544 -30,-536 -52,-538 "
            "C-60,-528 -70,-514 -78,-500 Z")
    hr = lit(doc, hair, JOHN_HAIR, (-86, -626, 86, -500), line_w=3)
    hr += (f'<path d="M-30,-598 Q10,-612 46,-594" fill="none" stroke="{JOHN_HAIR[0]}" stroke-width="6" stroke-linecap="round" opacity="0.7"/>'
           f'<path d="M-6,-616 q10,-14 26,-12 q-10,4 -12,12" fill="{JOHN_HAIR[2]}" stroke="{JOHN_HAIR[4]}" stroke-width="2.5"/>')
    fig.part("hairfront", hr, (-95, -640, 95, -490))
    restyle(fig, JOHN_LEG, HEAD_SCALE, -432)
    return fig


def phone_small(doc, cx, cy, w, screen_on=True, case=ROSE):
    """A handheld phone with a glowing screen: hers is rose, his is sky blue."""
    h = w * 1.8
    body = rect_d(cx - w / 2, cy - h / 2, w, h, w * 0.18)
    scr = doc.lin(0, cy - h / 2, 0, cy + h / 2, [(0, "#c4e8fc"), (1, "#eef9ff")]) if screen_on else "#381440"
    return (lit(doc, body, case, (cx - w / 2, cy - h / 2, cx + w / 2, cy + h / 2), line_w=max(1.5, w * 0.06)) +
            f'<path d="{rect_d(cx - w * 0.38, cy - h * 0.4, w * 0.76, h * 0.72, w * 0.08)}" fill="{scr}" stroke="{case[4]}" stroke-width="{f(max(1, w * 0.03))}"/>'
            f'<path d="{heart_d(cx, cy - h * 0.06, w * 0.34)}" fill="{case[2] if case is not ROSE else "#ff8fbb"}"/>'
            f'<circle cx="{f(cx)}" cy="{f(cy + h * 0.42)}" r="{f(w * 0.06)}" fill="#fff0f5"/>')


def place(fig, parts, tx, ty, s, prefix, flip=1):
    """The figure's parts as groups with ids prefix+part, moved to (tx, ty) in SVG units and scaled by s."""
    groups = []
    for name in parts:
        svg, _box = fig.parts[name]
        groups.append(f'<g id="{prefix}{name}" transform="translate({f(tx)} {f(ty)}) scale({f(s * flip)} {f(s)})">{svg}</g>')
    return "\n".join(groups)


def local_to_scene(pt, tx, ty, s, flip=1, height=1024):
    """A local point of a placed figure in scene coordinates (y up)."""
    return tx + pt[0] * s * flip, height - (ty + pt[1] * s)


def box_to_slot(fig, name, tx, ty, s, flip=1, margin=8):
    x0, y0, x1, y1 = fig.parts[name][1]
    cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
    c = local_to_scene((cx, cy), tx, ty, s, flip)
    w = int(abs(x1 - x0) * s + 2 * margin) // 2 * 2 + 2
    h = int(abs(y1 - y0) * s + 2 * margin) // 2 * 2 + 2
    return c, (w, h)
