#!/usr/bin/env python3
"""Writes hand.svg: the hand, the bare nails in their six shapes, the gloss overlays and the twelve rings.

The hand is drawn in phone units (see geometry.py); each finger is built in the frame of its nail, so a nail
picture lands on its fingertip in hand view and in every finger view. Run it, then `art/bake nails`.
"""
import math

from geometry import (FINGERS, HAND_CENTRE, OVERLAY_PLACE, OVERLAY_SCALE, RING_PLACE, HAND_SCALE, STRETCH,
                      apply, mul, nail_frame, phone, rotate, scale, svg_matrix, translate)
from svgkit import blur, fmt, lin, mix, rad, smooth, sparkle_path, star_path, heart_path, write_svg

# --- skin, the same as Emma's
SKIN_HI, SKIN, SKIN_SH, SKIN_LINE = "#ffe6d6", "#fcd3bc", "#eeb197", "#c8806c"
CUTICLE_Y = 235          # the nail's base, nail frame units (y down)

# --- the nails, in the nail frame (phone units about the nail centre, y down): the base and sides are common,
#     the free edge differs by shape. The fingertip's flesh ends at y -48.
BASE = "M 95,16 C 96,70 94,150 84,200 C 74,238 40,250 0,250 C -40,250 -74,238 -84,200 C -94,150 -96,70 -95,16 "
TIPS = {
    "default": "C -95,-30 -62,-58 0,-60 C 62,-58 95,-30 95,16 Z",
    "1": "C -95,-70 -88,-150 -58,-178 C -38,-196 38,-196 58,-178 C 88,-150 95,-70 95,16 Z",
    "2": "L -96,-176 C -96,-196 -88,-204 -68,-205 L 68,-205 C 88,-204 96,-196 96,-176 Z",
    "3": "C -96,-90 -62,-222 -14,-262 C -6,-269 6,-269 14,-262 C 62,-222 96,-90 95,16 Z",
    "4": "C -95,-90 -44,-236 -4,-316 C -2,-320 2,-320 4,-316 C 44,-236 95,-90 95,16 Z",
    "5": "C -95,-80 -70,-190 -54,-268 C -52,-280 -46,-284 -36,-284 L 36,-284 C 46,-284 52,-280 54,-268 "
         "C 70,-190 95,-80 95,16 Z",
}
SHAPES = ["default", "1", "2", "3", "4", "5"]


def nail_d(shape):
    return BASE + TIPS[shape]


def nail_bare(shape, gid):
    """A bare nail: opaque inside, a translucent rim (it stays outside the clip, so polish keeps an edge)."""
    d = nail_d(shape)
    long_tip = shape != "default"
    body = [
        f'<path d="{d}" fill="url(#nailBed)"/>',
        # the lunula
        '<path d="M -70,212 C -60,150 60,150 70,212 C 50,246 -50,246 -70,212 Z" fill="#fff1ee" opacity="0.75"/>',
        # the free edge beyond the fingertip, paler and a little see-through looking
        f'<g clip-path="url(#clip_{gid})"><path d="M -120,-26 C -60,-52 60,-52 120,-26 L 120,-400 L -120,-400 Z" '
        f'fill="url(#freeEdge)"/></g>',
        # shade on the right, gloss on the left
        f'<g clip-path="url(#clip_{gid})"><rect x="-120" y="-340" width="240" height="600" fill="url(#nailSide)"/></g>',
        f'<path d="M -52,150 C -62,60 -60,-40 -44,{-120 if long_tip else -30}" fill="none" stroke="#ffffff" '
        f'stroke-width="16" stroke-linecap="round" opacity="0.55" filter="url(#soft4)"/>',
    ]
    return (f'<clipPath id="clip_{gid}"><path d="{d}"/></clipPath>'
            f'<mask id="inner_{gid}" maskUnits="userSpaceOnUse" x="-130" y="-340" width="260" height="680">'
            f'<path d="{d}" fill="#ffffff" stroke="#000000" stroke-width="13"/></mask>',
            f'<g id="{gid}">'
            f'<g opacity="0.86"><path d="{d}" fill="url(#nailBed)" stroke="#c9727e" stroke-width="7"/></g>'
            f'<g mask="url(#inner_{gid})">' + "".join(body) + '</g></g>')


def gloss(shape, i, gid):
    """The soft shine a finished nail keeps, drawn in finger i's frame on the hand drawing."""
    d = nail_d(shape)
    m = svg_matrix(nail_frame(i))
    long_tip = shape != "default"
    top = {"default": -20, "1": -110, "2": -130, "3": -170, "4": -200, "5": -190}[shape]
    return (f'<g transform="{m}"><g clip-path="url(#gclip_{gid}_{i})">'
            f'<path d="M -50,170 C -64,80 -64,0 -46,{top}" fill="none" stroke="#ffffff" stroke-width="26" '
            f'stroke-linecap="round" opacity="0.9" filter="url(#soft6)"/>'
            f'<ellipse cx="40" cy="{top + 40 if long_tip else 10}" rx="14" ry="22" fill="#ffffff" opacity="0.7" '
            f'filter="url(#soft4)"/>'
            f'<path d="M 70,210 C 90,120 92,40 86,-20" fill="none" stroke="#ffffff" stroke-width="8" '
            f'opacity="0.45" filter="url(#soft4)"/></g></g>',
            f'<clipPath id="gclip_{gid}_{i}"><path d="{d}"/></clipPath>')


# --- the fingers, in their nail frames: (length to the knuckle in nail units, tip half-width, base half-width)
FINGER_BUILD = {1: (1900, 124, 212), 2: (2080, 124, 214), 3: (2160, 124, 214), 4: (1920, 126, 220),
                5: (1750, 140, 290)}


def finger_outline(i):
    """Points of finger i's outline in phone units, from the base's left, round the tip, to the base's right."""
    length, wt, wb = FINGER_BUILD[i]
    ext = length + {1: 90, 4: 90, 5: 40}.get(i, 260)   # runs on into the palm, no further than its edge
    m = nail_frame(i)

    def hw(y):
        t = max(0.0, min(1.0, y / length))
        w = wt + (wb - wt) * (t ** 1.6)
        # the joints stand out a little
        for jy, amp in ((0.24, 7), (0.55, 9)):
            w += amp * math.exp(-((t - jy) / 0.05) ** 2)
        return w

    ys = [ext, length, 0.8 * length, 0.62 * length, 0.5 * length, 0.35 * length, 0.22 * length, 0.1 * length,
          90, 10]
    left = [(-hw(y), y) for y in ys]
    tip = [(-0.92 * wt, -36), (-0.6 * wt, -64), (0, -74), (0.6 * wt, -64), (0.92 * wt, -36)]
    right = [(hw(y), y) for y in reversed(ys)]
    pts = left + tip + right
    return [apply(m, p) for p in pts], m


def half_width(i, y):
    length, wt, wb = FINGER_BUILD[i]
    t = max(0.0, min(1.0, y / length))
    w = wt + (wb - wt) * (t ** 1.6)
    for jy, amp in ((0.24, 7), (0.55, 9)):
        w += amp * math.exp(-((t - jy) / 0.05) ** 2)
    return w


def finger_path(i):
    pts, _m = finger_outline(i)
    return smooth(pts) + " Z"


def frame_pt(i, x, y):
    return apply(nail_frame(i), (x, y))


def hand_drawing():
    defs, body = [], []
    defs.append(lin("skinFill", -300, -1900, 1050, 300, (0, SKIN_HI), (0.5, SKIN), (1, SKIN_SH), user=True))
    defs.append(blur("soft4", 4))
    defs.append(blur("soft6", 6))
    defs.append(blur("soft10", 10))
    defs.append(blur("soft18", 18))
    defs.append(blur("soft30", 30))

    fingers = {i: finger_path(i) for i in (1, 2, 3, 4)}
    thumb = finger_path(5)

    # the back of the hand: through the webs between the fingers, down to the wrist, round the thumb's root
    def web(a, b, t=0.9):
        la, _wt, wba = FINGER_BUILD[a]
        lb, _wt2, wbb = FINGER_BUILD[b]
        p = frame_pt(a, wba * 0.9, la * t)
        q = frame_pt(b, -wbb * 0.9, lb * t)
        return ((p[0] + q[0]) / 2, (p[1] + q[1]) / 2 + 40)

    l1, _, w1 = FINGER_BUILD[1]
    l4, _, w4 = FINGER_BUILD[4]
    l5, _, w5 = FINGER_BUILD[5]
    palm_pts = [
        frame_pt(4, half_width(4, l4 * 0.8) * 0.98, l4 * 0.8),
        frame_pt(4, half_width(4, l4), l4 * 1.0),
        frame_pt(4, half_width(4, l4) * 1.0, l4 + 90),
        (700, -380),                                 # the web between index finger and thumb
        frame_pt(5, -w5 * 0.5, l5 * 0.62),
        frame_pt(5, 0, l5 * 0.8),
        frame_pt(5, half_width(5, l5 * 0.9), l5 * 0.9),
        frame_pt(5, half_width(5, l5 * 1.0) * 1.03, l5 * 1.02),
        frame_pt(5, half_width(5, l5 * 1.0) * 0.9, l5 * 1.16),
        (505, 330), (520, 760), (-120, 760), (-105, 330),       # wrist and forearm
        (-150, 40), (-175, -260),
        frame_pt(1, -half_width(1, l1), l1 + 90),
        frame_pt(1, -half_width(1, l1), l1 * 1.0),
        frame_pt(1, -half_width(1, l1 * 0.8) * 0.98, l1 * 0.8),
        web(1, 2), web(2, 3), web(3, 4),
    ]
    palm = smooth(palm_pts, closed=True, tension=0.9)
    defs.append(f'<clipPath id="handClip"><path d="{palm}"/><path d="{thumb}"/>'
                + "".join(f'<path d="{d}"/>' for d in fingers.values()) + '</clipPath>')

    g = ['<g id="hand">']
    # a soft shadow on what lies behind, so the hand stands before the room
    g.append(f'<g fill="#55245a" opacity="0.16" transform="translate(22,34)" filter="url(#soft30)">'
             f'<path d="{palm}"/><path d="{thumb}"/>' + "".join(f'<path d="{d}"/>' for d in fingers.values()) + '</g>')
    # the silhouette: every part stroked, then every part filled, so the outline goes round the whole hand
    g.append(f'<g fill="none" stroke="{SKIN_LINE}" stroke-width="9" stroke-linejoin="round">')
    g.append(f'<path d="{palm}"/><path d="{thumb}"/>' + "".join(f'<path d="{d}"/>' for d in fingers.values()))
    g.append('</g>')
    g.append(f'<g fill="url(#skinFill)"><path d="{palm}"/><path d="{thumb}"/>'
             + "".join(f'<path d="{d}"/>' for d in fingers.values()) + '</g>')
    # shading inside the hand
    g.append('<g clip-path="url(#handClip)">')
    # the fingers' roundness: light on the left, shade on the right, fading into the hand
    for i in (1, 2, 3, 4, 5):
        length, wt, wb = FINGER_BUILD[i]
        pl = frame_pt(i, -wt * 1.1, 300)
        pr = frame_pt(i, wt * 1.1, 300)
        defs.append(lin(f"round{i}", pl[0], pl[1], pr[0], pr[1], (0, "#ffffff", 0.45), (0.3, "#ffffff", 0),
                        (0.62, SKIN_SH, 0), (1, "#d98e78", 0.55), user=True))
        pa = frame_pt(i, 0, 0.55 * length)
        pb = frame_pt(i, 0, 1.05 * length)
        defs.append(lin(f"fade{i}", pa[0], pa[1], pb[0], pb[1], (0, "#ffffff"), (1, "#000000"), user=True))
        defs.append(f'<mask id="fadeMask{i}" maskUnits="userSpaceOnUse" x="-800" y="-2400" width="2800" '
                    f'height="3600"><rect x="-800" y="-2400" width="2800" height="3600" fill="url(#fade{i})"/></mask>')
        d = fingers.get(i, thumb)
        if i == 5:
            continue
        g.append(f'<g mask="url(#fadeMask{i})"><path d="{d}" fill="url(#round{i})"/></g>')
    # soft shade where fingers meet the hand, and the hollows between the knuckles
    for a, b in ((1, 2), (2, 3), (3, 4)):
        w = web(a, b)
        g.append(f'<ellipse cx="{w[0]:.1f}" cy="{w[1] + 70:.1f}" rx="70" ry="120" fill="{SKIN_SH}" opacity="0.45" '
                 f'filter="url(#soft30)"/>')
    # knuckles: a light dome and a little crease each
    for i in (1, 2, 3, 4):
        length, wt, wb = FINGER_BUILD[i]
        k = frame_pt(i, -10, length * 1.02)
        g.append(f'<ellipse cx="{k[0]:.1f}" cy="{k[1]:.1f}" rx="60" ry="48" fill="#ffffff" opacity="0.22" '
                 f'filter="url(#soft18)"/>')
    # the thumb lies a little over the hand: a soft shade along its upper edge, and its own roundness
    l5, wt5, wb5 = FINGER_BUILD[5]
    edge = [frame_pt(5, -(wt5 + (wb5 - wt5) * (t ** 1.6)) * 0.98, l5 * t) for t in (0.42, 0.55, 0.7, 0.85, 1.0)]
    g.append(f'<path d="{smooth(edge)}" fill="none" stroke="#d98e78" stroke-width="26" opacity="0.45" '
             f'filter="url(#soft18)"/>')
    pl = frame_pt(5, -wt5, 500)
    pr = frame_pt(5, wt5, 500)
    defs.append(lin("round5b", pl[0], pl[1], pr[0], pr[1], (0, "#ffffff", 0.45), (0.3, "#ffffff", 0),
                    (0.62, SKIN_SH, 0), (1, "#d98e78", 0.5), user=True))
    g.append(f'<g mask="url(#fadeMask5)"><path d="{thumb}" fill="url(#round5b)"/></g>')
    g.append('</g>')
    g.append(f'<path d="{smooth(edge[:3])}" fill="none" stroke="{SKIN_LINE}" stroke-width="5" stroke-linecap="round" '
             f'opacity="0.45"/>')
    # knuckle wrinkles
    kn = []
    for i in (1, 2, 3, 4):
        length, wt, wb = FINGER_BUILD[i]
        for dy, ww in ((-40, 0.32), (0, 0.42), (40, 0.3)):
            a, c, b = frame_pt(i, -wb * ww, length + dy), frame_pt(i, 0, length + dy - 22), frame_pt(i, wb * ww, length + dy)
            kn.append(f'<path d="M {fmt(a)} Q {fmt(c)} {fmt(b)}"/>')
    g.append(f'<g fill="none" stroke="{SKIN_LINE}" stroke-width="4" stroke-linecap="round" opacity="0.35">'
             + "".join(kn) + '</g>')
    # joint creases and the blush of the fingertips
    crease = []
    for i in (1, 2, 3, 4, 5):
        length, wt, wb = FINGER_BUILD[i]
        for t, width, op in ((0.24, 0.55, 0.55), (0.275, 0.4, 0.35), (0.55, 0.6, 0.5), (0.58, 0.45, 0.3)):
            if i == 5 and t > 0.5:
                t = t - 0.06
            y = length * t
            w = (wt + (wb - wt) * (t ** 1.6)) * width
            a, c, b = frame_pt(i, -w, y), frame_pt(i, 0, y - 16), frame_pt(i, w, y)
            crease.append(f'<path d="M {fmt(a)} Q {fmt(c)} {fmt(b)}" opacity="{op}"/>')
        tip = frame_pt(i, 0, 30)
        g.append(f'<ellipse cx="{tip[0]:.1f}" cy="{tip[1]:.1f}" rx="{wt * FINGERS[i][1] * 0.9:.1f}" '
                 f'ry="{wt * FINGERS[i][1] * 1.2:.1f}" fill="#ff9fb0" opacity="0.28" filter="url(#soft18)"/>')
    g.append(f'<g fill="none" stroke="{SKIN_LINE}" stroke-width="4.5" stroke-linecap="round">' + "".join(crease) + '</g>')
    # the tendons' faint lines on the back of the hand
    tend = []
    for i in (2, 3, 4):
        length, _wt, _wb = FINGER_BUILD[i]
        a = frame_pt(i, 0, length * 1.15)
        b = ((a[0] + 210) / 2 + 40, 60)
        tend.append(f'<path d="M {fmt(a)} Q {fmt(((a[0] + b[0]) / 2 + 10, (a[1] + b[1]) / 2))} {fmt(b)}"/>')
    g.append(f'<g fill="none" stroke="{SKIN_SH}" stroke-width="14" stroke-linecap="round" opacity="0.35" '
             f'filter="url(#soft10)">' + "".join(tend) + '</g>')

    # the sleeve: a soft lilac knit with a lace frill, over the wrist
    defs.append(lin("knit", -200, 0, 620, 0, (0, "#f6efff"), (0.35, "#dfcafa"), (1, "#9668d8"), user=True))
    defs.append(lin("frill", -200, 0, 620, 0, (0, "#ffffff"), (0.5, "#fff0f5"), (1, "#ffc9de"), user=True))
    scallops = []
    x0, x1 = -230, 640
    n = 11
    for k in range(n):
        xa = x0 + (x1 - x0) * k / n
        xb = x0 + (x1 - x0) * (k + 1) / n
        ya = 330 - 40 * math.sin(math.pi * k / n) - (xa - x0) * 0.05
        yb = 330 - 40 * math.sin(math.pi * (k + 1) / n) - (xb - x0) * 0.05
        scallops.append(f"Q {(xa + xb) / 2:.1f},{(ya + yb) / 2 + 52:.1f} {xb:.1f},{yb:.1f}")
    frill = f"M {x0},{330:.1f} " + " ".join(scallops) + " L 640,800 L -230,800 Z"
    g.append(f'<path d="{frill}" fill="url(#frill)" stroke="#d98fb0" stroke-width="6" stroke-linejoin="round"/>')
    dots = "".join(f'<circle cx="{x0 + (x1 - x0) * (k + 0.5) / n:.1f}" cy="{352 - 40 * math.sin(math.pi * (k + 0.5) / n) - ((x1 - x0) * (k + 0.5) / n) * 0.05:.1f}" r="7" fill="#f0569a" opacity="0.5"/>' for k in range(n))
    g.append(dots)
    cuff = ("M -240,380 C -40,330 300,330 650,350 L 650,800 L -240,800 Z")
    g.append(f'<path d="{cuff}" fill="url(#knit)" stroke="#6540a3" stroke-width="7"/>')
    ribs = "".join(f'<path d="M {x},{372 - 0.02 * (x + 240)} L {x + 6},800" />' for x in range(-200, 650, 42))
    g.append(f'<g stroke="#9668d8" stroke-width="5" opacity="0.45">{ribs}</g>')
    g.append('<path d="M -230,420 C 0,385 300,385 640,400" fill="none" stroke="#ffffff" stroke-width="14" '
             'opacity="0.45" filter="url(#soft6)"/>')
    g.append('</g>')
    body.append("".join(g))
    return defs, body


# --- the rings: each sits across the middle finger's first joint above the knuckle
RING_FINGER = 3


def ring_frame():
    """The ring's frame: the middle finger's nail frame moved down to where the ring is worn."""
    px, py = phone(*ring_scene_to_hand(RING_PLACE))
    m = nail_frame(RING_FINGER)
    inv = invert(m)
    local = apply(inv, (px, py))
    return m, local


def ring_scene_to_hand(p):
    x, y = p
    return (384 + (x - 384) / HAND_SCALE, 512 + (y - 512) / HAND_SCALE)


def invert(m):
    a, b, c, d, e, f = m
    det = a * d - b * c
    ia, ib, ic, id_ = d / det, -b / det, -c / det, a / det
    return (ia, ib, ic, id_, -(ia * e + ic * f), -(ib * e + id_ * f))


METALS = {
    "gold": ("#fff8d1", "#ffc943", "#e89a1f", "#a5620f"),
    "rose": ("#fff0ea", "#f5b8a0", "#d8826c", "#9c4f45"),
    "silver": ("#ffffff", "#e4e0ee", "#a9a2c0", "#6d6688"),
}
GEMS = {
    "pink": ("#fff0f5", "#ff8fbb", "#f0569a", "#b82d6f"),
    "sky": ("#eef9ff", "#8ccdf5", "#54a3e6", "#2f69ad"),
    "mint": ("#ecfdf5", "#84dfc0", "#42bb9c", "#22806f"),
    "lilac": ("#f6efff", "#bf9cf0", "#9668d8", "#6540a3"),
    "ruby": ("#ffd6de", "#ff5a7a", "#d81f4a", "#8a0f2c"),
    "sun": ("#fff8d1", "#ffe58a", "#ffc943", "#a5620f"),
    "clear": ("#ffffff", "#eef4ff", "#c4d4f0", "#7886b8"),
    "pearl": ("#ffffff", "#fff5ec", "#ead8cc", "#b39a8c"),
}

# twelve rings: metal, band style, setting
RINGS = [
    ("gold", "plain", "solitaire", "clear"),
    ("rose", "plain", "heart", "pink"),
    ("silver", "twist", "cluster", "sky"),
    ("gold", "plain", "pearl", "pearl"),
    ("silver", "pave", "none", "clear"),
    ("gold", "plain", "flower", "mint"),
    ("rose", "plain", "crown", "ruby"),
    ("silver", "plain", "oval", "lilac"),
    ("gold", "double", "star", "sun"),
    ("gold", "plain", "bow", "pink"),
    ("silver", "plain", "halo", "ruby"),
    ("rose", "plain", "butterfly", "sky"),
]


def gem_cut(cx, cy, r, colours, gid, shape="round"):
    """A faceted gem seen from above: a table, facets, a sparkle."""
    hi, base, sh, line = colours
    out = [rad(f"{gid}_g", 0.38, 0.32, 0.75, (0, hi), (0.45, base), (1, sh))]
    if shape == "round":
        outline = f'<circle cx="{cx}" cy="{cy}" r="{r}"/>'
        facets = "".join(
            f'<path d="M {cx},{cy} L {cx + r * math.cos(math.radians(a)):.2f},{cy + r * math.sin(math.radians(a)):.2f}"/>'
            for a in range(0, 360, 45))
        table = star_path(cx, cy, r * 0.55, r * 0.42, 8, -90 + 22.5)
    elif shape == "heart":
        outline = f'<path d="{heart_path(cx, cy, r)}"/>'
        facets = (f'<path d="M {cx},{cy - r * 0.5} L {cx},{cy + r * 0.95} M {cx - r},{cy - r * 0.3} L {cx},{cy + 0.1 * r} '
                  f'L {cx + r},{cy - r * 0.3}"/>')
        table = heart_path(cx, cy, r * 0.45)
    elif shape == "oval":
        outline = f'<ellipse cx="{cx}" cy="{cy}" rx="{r * 0.72}" ry="{r}"/>'
        facets = "".join(
            f'<path d="M {cx},{cy} L {cx + 0.72 * r * math.cos(math.radians(a)):.2f},{cy + r * math.sin(math.radians(a)):.2f}"/>'
            for a in range(0, 360, 45))
        table = f"M {cx - r * 0.36},{cy} L {cx},{cy - r * 0.5} L {cx + r * 0.36},{cy} L {cx},{cy + r * 0.5} Z"
    elif shape == "star":
        outline = f'<path d="{star_path(cx, cy, r * 1.1, r * 0.5)}" stroke-linejoin="round"/>'
        facets = "".join(
            f'<path d="M {cx},{cy} L {cx + 1.1 * r * math.cos(math.radians(-90 + a)):.2f},{cy + 1.1 * r * math.sin(math.radians(-90 + a)):.2f}"/>'
            for a in range(0, 360, 72))
        table = star_path(cx, cy, r * 0.45, r * 0.22)
    else:
        raise ValueError(shape)
    fill = f'fill="url(#{gid}_g)" stroke="{line}" stroke-width="{max(2, r * 0.12):.1f}"'
    body = [f'<g {fill}>{outline}</g>',
            f'<g fill="none" stroke="{sh}" stroke-width="{max(1.2, r * 0.06):.1f}" opacity="0.7">{facets}</g>',
            f'<path d="{table}" fill="{hi}" opacity="0.65" stroke="{base}" stroke-width="{max(1, r * 0.04):.1f}"/>',
            f'<path d="{sparkle_path(cx - r * 0.35, cy - r * 0.4, r * 0.45)}" fill="#ffffff"/>']
    return out, "".join(body)


def ring_drawing(n, kind, m, local):
    """Ring n in the ring frame: the band across the finger, a setting on top."""
    metal, band, setting, gem = kind
    hi, base, sh, line = METALS[metal]
    gid = f"r{n}"
    lx, ly = local
    length, wt, wb = FINGER_BUILD[RING_FINGER]
    t = ly / length
    w = wt + (wb - wt) * (t ** 1.6) + 6          # the finger's half-width where the ring is, a little over it
    defs = [lin(f"{gid}_band", -w, 0, w, 0, (0, line), (0.12, sh), (0.3, hi), (0.5, base), (0.8, sh), (1, line),
                user=True)]
    y = ly
    bw = 70 if band != "double" else 44
    # the band bends round the finger: a curve that dips at the middle on its near side
    front = (f"M {-w:.1f},{y - bw / 2:.1f} C {-w * 0.5:.1f},{y + 50 - bw / 2:.1f} {w * 0.5:.1f},{y + 50 - bw / 2:.1f} "
             f"{w:.1f},{y - bw / 2:.1f} L {w:.1f},{y + bw / 2:.1f} C {w * 0.5:.1f},{y + 50 + bw / 2:.1f} "
             f"{-w * 0.5:.1f},{y + 50 + bw / 2:.1f} {-w:.1f},{y + bw / 2:.1f} Z")
    parts = []
    # the shadow the ring leaves on the finger
    parts.append(f'<path d="{front}" fill="#b9735f" opacity="0.35" transform="translate(4,14)" filter="url(#soft6)"/>')
    bands = [front]
    if band == "double":
        y2 = y + 56
        front2 = (f"M {-w:.1f},{y2 - bw / 2:.1f} C {-w * 0.5:.1f},{y2 + 50 - bw / 2:.1f} {w * 0.5:.1f},{y2 + 50 - bw / 2:.1f} "
                  f"{w:.1f},{y2 - bw / 2:.1f} L {w:.1f},{y2 + bw / 2:.1f} C {w * 0.5:.1f},{y2 + 50 + bw / 2:.1f} "
                  f"{-w * 0.5:.1f},{y2 + 50 + bw / 2:.1f} {-w:.1f},{y2 + bw / 2:.1f} Z")
        bands = [front, front2]
    for d in bands:
        parts.append(f'<path d="{d}" fill="url(#{gid}_band)" stroke="{line}" stroke-width="4" stroke-linejoin="round"/>')
        parts.append(f'<path d="M {-w * 0.7:.1f},{y - bw * 0.15 + 8:.1f} C {-w * 0.3:.1f},{y + 4:.1f} {w * 0.1:.1f},{y + 4:.1f} '
                     f'{w * 0.3:.1f},{y + 2:.1f}" fill="none" stroke="#ffffff" stroke-width="8" stroke-linecap="round" '
                     f'opacity="0.8"/>')
    if band == "twist":
        for k in range(-4, 5):
            x = k * w / 5
            parts.append(f'<path d="M {x - 8:.1f},{y - bw / 2 + 8 + 6 * (1 - (x / w) ** 2):.1f} L {x + 8:.1f},{y + bw / 2 + 6 * (1 - (x / w) ** 2):.1f}" '
                         f'stroke="{sh}" stroke-width="4" stroke-linecap="round"/>')
    if band == "pave":
        g = GEMS[gem]
        for k in range(-4, 5):
            x = k * w / 5.2
            yy = y + 26 * (1 - (x / w) ** 2)
            d2, b2 = gem_cut(x, yy, 15, g, f"{gid}_p{k + 4}")
            defs += d2
            parts.append(b2)
    cy = y + 36
    top = []
    g = GEMS[gem]
    if setting == "solitaire":
        d2, b2 = gem_cut(0, cy - 14, 34, g, gid + "s")
        defs += d2
        top.append(f'<g fill="{base}" stroke="{line}" stroke-width="3">' + "".join(
            f'<path d="M {a * 26:.1f},{cy + 10:.1f} L {a * 30:.1f},{cy - 36:.1f} L {a * 22:.1f},{cy - 36:.1f} Z"/>'
            for a in (-1, 1)) + '</g>')
        top.append(b2)
        top.append(f'<g fill="url(#{gid}_band)" stroke="{line}" stroke-width="3">' + "".join(
            f'<circle cx="{a * 26:.1f}" cy="{cy - 40:.1f}" r="7"/>' for a in (-1, 1)) + '</g>')
    elif setting == "heart":
        d2, b2 = gem_cut(0, cy - 10, 34, g, gid + "s", "heart")
        defs += d2
        top.append(f'<path d="{heart_path(0, cy - 10, 42)}" fill="url(#{gid}_band)" stroke="{line}" stroke-width="4"/>')
        top.append(b2)
    elif setting == "cluster":
        for k, (dx, dy, r) in enumerate(((0, -18, 22), (-30, 0, 16), (30, 0, 16), (-18, 22, 13), (18, 22, 13))):
            d2, b2 = gem_cut(dx, cy + dy - 8, r, g, f"{gid}c{k}")
            defs += d2
            top.append(b2)
    elif setting == "pearl":
        defs.append(rad(f"{gid}_pearl", 0.35, 0.3, 0.8, (0, "#ffffff"), (0.5, "#fff3f0"), (0.85, "#ead4d8"),
                        (1, "#c9a8b4")))
        top.append(f'<circle cx="0" cy="{cy - 12}" r="34" fill="url(#{gid}_pearl)" stroke="#a88896" stroke-width="3"/>')
        top.append(f'<ellipse cx="-11" cy="{cy - 25}" rx="10" ry="7" fill="#ffffff" opacity="0.9"/>')
        top.append(f'<path d="M -40,{cy + 12} Q 0,{cy + 30} 40,{cy + 12}" fill="none" stroke="{base}" stroke-width="8" '
                   f'stroke-linecap="round"/>')
    elif setting == "flower":
        for k in range(5):
            a = math.radians(-90 + 72 * k)
            d2, b2 = gem_cut(round(22 * math.cos(a), 1), round(cy - 10 + 22 * math.sin(a), 1), 15, g, f"{gid}f{k}")
            defs += d2
            top.append(b2)
        d2, b2 = gem_cut(0, cy - 10, 11, GEMS["sun"], f"{gid}fc")
        defs += d2
        top.append(b2)
    elif setting == "crown":
        crown = (f"M -40,{cy + 10} L -44,{cy - 30} L -22,{cy - 10} L 0,{cy - 44} L 22,{cy - 10} L 44,{cy - 30} "
                 f"L 40,{cy + 10} Z")
        top.append(f'<path d="{crown}" fill="url(#{gid}_band)" stroke="{line}" stroke-width="4" stroke-linejoin="round"/>')
        for k, (dx, dy, r) in enumerate(((0, -16, 13), (-26, -2, 8), (26, -2, 8))):
            d2, b2 = gem_cut(dx, cy + dy, r, g, f"{gid}k{k}")
            defs += d2
            top.append(b2)
    elif setting == "oval":
        top.append(f'<ellipse cx="0" cy="{cy - 12}" rx="32" ry="42" fill="url(#{gid}_band)" stroke="{line}" stroke-width="4"/>')
        d2, b2 = gem_cut(0, cy - 12, 34, g, gid + "s", "oval")
        defs += d2
        top.append(b2)
    elif setting == "star":
        top.append(f'<path d="{star_path(0, cy - 12, 46, 22)}" fill="url(#{gid}_band)" stroke="{line}" '
                   f'stroke-width="4" stroke-linejoin="round"/>')
        d2, b2 = gem_cut(0, cy - 12, 28, g, gid + "s", "star")
        defs += d2
        top.append(b2)
    elif setting == "bow":
        hi2, base2, sh2, line2 = g
        bow = (f"M 0,{cy - 10} C -20,{cy - 40} -52,{cy - 40} -50,{cy - 10} C -50,{cy + 14} -22,{cy + 12} 0,{cy - 10} "
               f"C 22,{cy + 12} 50,{cy + 14} 50,{cy - 10} C 52,{cy - 40} 20,{cy - 40} 0,{cy - 10} Z")
        defs.append(lin(f"{gid}_bow", 0, 0, 1, 1, (0, hi2), (0.5, base2), (1, sh2)))
        top.append(f'<path d="{bow}" fill="url(#{gid}_bow)" stroke="{line2}" stroke-width="4"/>')
        d2, b2 = gem_cut(0, cy - 10, 12, GEMS["clear"], gid + "s")
        defs += d2
        top.append(b2)
    elif setting == "halo":
        for k in range(12):
            a = math.radians(30 * k)
            top.append(f'<circle cx="{34 * math.cos(a):.1f}" cy="{cy - 12 + 34 * math.sin(a):.1f}" r="8" '
                       f'fill="#ffffff" stroke="{sh}" stroke-width="2.5"/>')
        d2, b2 = gem_cut(0, cy - 12, 27, g, gid + "s")
        defs += d2
        top.append(b2)
    elif setting == "butterfly":
        hi2, base2, sh2, line2 = g
        defs.append(lin(f"{gid}_wing", 0, 0, 1, 1, (0, hi2), (0.5, base2), (1, sh2)))
        wing = (f"M 0,{cy - 8} C -16,{cy - 46} -56,{cy - 50} -52,{cy - 20} C -50,{cy - 4} -30,{cy} -8,{cy - 4} "
                f"C -34,{cy + 6} -42,{cy + 30} -24,{cy + 30} C -12,{cy + 30} -4,{cy + 14} 0,{cy} Z")
        top.append(f'<g fill="url(#{gid}_wing)" stroke="{line2}" stroke-width="3.5"><path d="{wing}"/>'
                   f'<path d="{wing}" transform="scale(-1,1)"/></g>')
        top.append(f'<rect x="-5" y="{cy - 26}" width="10" height="46" rx="5" fill="url(#{gid}_band)" stroke="{line}" stroke-width="3"/>')
        top.append(f'<g fill="#ffffff" opacity="0.8"><circle cx="-32" cy="{cy - 26}" r="6"/><circle cx="32" cy="{cy - 26}" r="6"/></g>')
    setting = f'<g transform="translate(0,{cy - 12:.1f}) scale(2.6) translate(0,{-cy:.1f})">' + "".join(top) + '</g>'
    body = (f'<g id="ring{n}"><g transform="{svg_matrix(m)}"><g>'
            + "".join(parts) + setting + '</g></g></g>')
    # the thumbnail: the same ring standing on its own, its band seen as a hoop
    hoop = (f'<ellipse cx="0" cy="40" rx="78" ry="30" fill="none" stroke="{line}" stroke-width="22"/>'
            f'<ellipse cx="0" cy="40" rx="78" ry="30" fill="none" stroke="url(#{gid}_hoop)" stroke-width="15"/>'
            f'<path d="M -62,54 C -30,70 30,70 62,54" fill="none" stroke="#ffffff" stroke-width="4" opacity="0.8"/>')
    defs.append(lin(f"{gid}_hoop", -80, 0, 80, 0, (0, sh), (0.3, hi), (0.55, base), (1, sh), user=True))
    pave = ""
    if band == "pave":
        for k in range(-3, 4):
            a = math.radians(90 + k * 22)
            d2, b2 = gem_cut(round(78 * math.cos(a), 1), round(40 + 30 * math.sin(a), 1), 8, GEMS[gem], f"{gid}_tp{k + 3}")
            defs += d2
            pave += b2
    if band == "twist":
        hoop += f'<ellipse cx="0" cy="40" rx="78" ry="30" fill="none" stroke="{sh}" stroke-width="4" stroke-dasharray="6 10"/>'
    if band == "double":
        hoop += hoop.replace('cy="40"', 'cy="56"')
    thumb = (f'<g id="ringThumb{n}">{hoop}{pave}<g transform="translate(0,6) scale(1.5) translate(0,{-cy:.1f})">'
             + "".join(top) + '</g></g>')
    body += thumb
    return defs, body


def main():
    defs, body = hand_drawing()
    # bare nails, drawn in the nail frame about (0, 0)
    defs.append(lin("nailBed", 0, 0, 0, 1, (0, "#fbd0d2"), (0.55, "#f5aab3"), (1, "#ee97a4")))
    defs.append(lin("freeEdge", 0, 0, 0, 1, (0, "#fff6f2"), (1, "#fde3df")))
    defs.append(lin("nailSide", 0, 0, 1, 0, (0, "#ffffff", 0.25), (0.35, "#ffffff", 0), (0.7, "#c96478", 0),
                    (1, "#c96478", 0.35)))
    for shape in SHAPES:
        gid = "nail_" + shape
        d, b = nail_bare(shape, gid)
        defs.append(d)
        body.append(b)
    # shape thumbnails: each bare nail on its fingertip
    for k, shape in enumerate(SHAPES[1:], 1):
        d, b = nail_bare(shape, f"tn{k}")
        defs.append(d)
        defs.append(b)
        body.append(f'<g id="shapeThumb{k}"><path d="M -126,480 L -126,40 C -126,-40 -82,-72 0,-74 C 82,-72 126,-40 126,40 '
                    f'L 126,480 Z" fill="url(#thumbSkin)" stroke="{SKIN_LINE}" stroke-width="8"/>'
                    f'<use xlink:href="#tn{k}"/></g>')
    defs.append(lin("thumbSkin", -126, 0, 126, 0, (0, SKIN_HI), (0.55, SKIN), (1, SKIN_SH), user=True))
    # the nails as they lie on the hand, for the guides
    for shape in SHAPES:
        body.append(f'<g id="handNails_{shape}">' + "".join(
            f'<use xlink:href="#nail_{shape}" transform="{svg_matrix(nail_frame(i))}"/>' for i in (1, 2, 3, 4, 5))
                    + '</g>')
    # the gloss overlays: one per shape, on all five nails
    for shape in SHAPES:
        parts = []
        for i in (1, 2, 3, 4, 5):
            g, c = gloss(shape, i, "gl" + shape)
            defs.append(c)
            parts.append(g)
        body.append(f'<g id="gloss_{shape}">' + "".join(parts) + '</g>')
    # the rings
    m, local = ring_frame()
    for n, kind in enumerate(RINGS, 1):
        d, b = ring_drawing(n, kind, m, local)
        defs += d
        body.append(b)
    write_svg("hand.svg", defs, body, viewbox="-500 -2000 1700 2700", size=(1700, 2700),
              note="Written by draw_hand.py: edit that and run it. Phone units: x = hand layer x, y = -1.25 hand layer y.")


if __name__ == "__main__":
    main()
